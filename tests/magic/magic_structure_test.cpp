// magic_structure_test.cpp — magic that strikes no body reaches the
// structures of the other side: poison and frost never harm them, fire
// licks them for 1, a blessing never wounds them, and a body in the way is
// struck instead.
#include <gtest/gtest.h>

#include "battle/battle.h"
#include "magic_fixture.h"
#include "player/flags.h"

namespace {

// Sets an enemy flag with 500 hp 30 pixels ahead of a caster, launches a player magic of damage 40
// at it, and reads the flag's hp afterwards. Two tests call CheckMagicCol directly to see its
// result, and the last goes through a whole frame. Towers are global, so the table is cleared
// before and after each test.
class MagicStructureTest : public MagicTest {
 protected:
  void SetUp() override {
    MagicTest::SetUp();
    InitTowerAll();
  }
  void TearDown() override {
    InitTowerAll();
    MagicTest::TearDown();
  }

  // An enemy flag standing just ahead of the caster.
  static _TOWER* EnemyFlag() {
    _TOWER* t = MakeTower(kSideEnemy, kRowFirstEnemyFlag, 330, stBattle.fieldTop + 100, 0);
    // ASSERT_NE cannot be used in a function that returns a value, so a failure is only recorded
    // here and each caller asserts the pointer again.
    EXPECT_NE(t, nullptr);
    if (t != nullptr) t->hp = t->maxHp = 500.0f;
    return t;
  }
};

TEST_F(MagicStructureTest, WhatAMagicDoesToAFlagDependsOnItsState) {
  struct Case {
    const char* what;
    int abnCode;
    int order;
    float hpAfter;
    int result;
  };
  const Case cases[] = {
      {"a plain blow", 0, kOrderPercentDamage, 460.0f, kMagicHitBody},
      {"fire", ABN_BURN, kOrderPercentDamage, 499.0f, kMagicHitBody},
      {"poison", ABN_POISON, kOrderPercentDamage, 500.0f, kMagicHitNone},
      {"frost", ABN_FREEZE, kOrderFixedDamage, 500.0f, kMagicHitNone},
      {"a blessing", 0, kOrderRegen, 500.0f, kMagicHitNone},
  };
  // Magic, objects and towers are all reset so that each case strikes a fresh flag: 500 - 40 = 460
  // for a plain blow.
  for (const Case& c : cases) {
    InitMagicAll();
    InitObjPtr();
    InitTowerAll();
    _TOWER* flag = EnemyFlag();
    ASSERT_NE(flag, nullptr);
    _OBJECT caster = Caster(300.0f, 100.0f);
    _SKILL s = Skill(kMagicStanding, kActFlyHit, 0);
    s.abnCode = c.abnCode;
    s.abnSec = 3;
    s.order = c.order;
    _MAGIC* m = Launch(kTeamPlayer, &caster, s, 40.0f);
    EXPECT_EQ(CheckMagicCol(Index(m)), c.result) << c.what;
    EXPECT_FLOAT_EQ(flag->hp, c.hpAfter) << c.what;
  }
}

TEST_F(MagicStructureTest, ABodyInReachIsStruckBeforeTheFlag) {
  _TOWER* flag = EnemyFlag();
  ASSERT_NE(flag, nullptr);
  _UNIT* foe = Body(1, kTeamEnemy, 320.0f, 100.0f);
  _OBJECT caster = Caster(300.0f, 100.0f);
  _SKILL s = Skill(kMagicStanding, kActFlyHit, 0);
  // The single victim place goes to the foe, whose hp drops from 100 to 60, and nothing is left
  // for the flag.
  s.victimLimit = 1;
  _MAGIC* m = Launch(kTeamPlayer, &caster, s, 40.0f);
  EXPECT_EQ(CheckMagicCol(Index(m)), kMagicHitBody);
  EXPECT_FLOAT_EQ(foe->avt.hp, 60.0f);
  EXPECT_FLOAT_EQ(flag->hp, 500.0f);
}

TEST_F(MagicStructureTest, AFlagStrikeCountsAsAVictim) {
  _TOWER* flag = EnemyFlag();
  ASSERT_NE(flag, nullptr);
  _OBJECT caster = Caster(300.0f, 100.0f);
  _SKILL s = Skill(kMagicBolt, kActFlyHit, 0, 30);
  s.victimLimit = 1;
  _MAGIC* m = Launch(kTeamPlayer, &caster, s, 40.0f);
  Frames(1);
  // Its lifetime is 30, so ending after one frame shows that the flag used up the limit of 1.
  EXPECT_FALSE(m->inUse);
  EXPECT_FLOAT_EQ(flag->hp, 460.0f);
}

}  // namespace
