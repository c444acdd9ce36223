// champion_skills_test.cpp — casting from the skill slots: spirit, the
// slot's cooldown, the lock between casts, skills aimed at a unit, and
// what stops a cast.
#include <gtest/gtest.h>

#include "avatar/avatar.h"
#include "battle/battle.h"
#include "magic/skill.h"
#include "player/champion_fixture.h"
#include "player/player.h"
#include "progress/progress.h"
#include "units/units.h"

namespace {

using ChampionSkills = ChampionTest;

// Two different skills of the motion file, so that two slots can be filled without sharing one
// skill.
constexpr int kSkillA = 4;
constexpr int kSkillB = 5;

TEST_F(ChampionSkills, ExactSpiritCastsAndLeavesNone) {
  _UNIT* u = PlaceChampion(30.0f);
  // The cost equals the spirit held, 30 of 30, which is the lowest amount that still casts. The
  // slot then takes the skill's own cooldown of 7, while the lock of 2 holds back the other slots
  // too.
  SlotSkill(0, kSkillA, 30, 7);
  UsePlayerSlotSkill(0);
  EXPECT_FLOAT_EQ(u->avt.mp, 0.0f);
  EXPECT_EQ(stBattle.skillCooldown[0], 7);
  EXPECT_EQ(stBattle.castLock, 2);
  EXPECT_GE(u->avt.state, AVT_SKILL);
}

TEST_F(ChampionSkills, TooLittleSpiritRefusesSilently) {
  // One point short of the cost. A refused cast must change nothing: no spirit taken, no cooldown
  // started and no skill action begun.
  _UNIT* u = PlaceChampion(29.0f);
  SlotSkill(0, kSkillA, 30, 7);
  UsePlayerSlotSkill(0);
  EXPECT_FLOAT_EQ(u->avt.mp, 29.0f);
  EXPECT_EQ(stBattle.skillCooldown[0], 0);
  EXPECT_LT(u->avt.state, AVT_SKILL);
}

TEST_F(ChampionSkills, OneSlotsCooldownLeavesTheOthersFreeOnceTheLockEnds) {
  _UNIT* u = PlaceChampion(100.0f);
  SlotSkill(0, kSkillA, 10, 9);
  SlotSkill(1, kSkillB, 10, 9);
  UsePlayerSlotSkill(0);
  ASSERT_FLOAT_EQ(u->avt.mp, 90.0f);

  UsePlayerSlotSkill(1);
  EXPECT_FLOAT_EQ(u->avt.mp, 90.0f) << "the lock keeps casts apart";

  // The lock and the skill action are ended by hand, so slot 0 can now be refused only by its own
  // cooldown. Slot 1 then casts and the spirit goes from 90 to 80.
  stBattle.castLock = 0;
  SetAction(&u->avt, AVT_STAND);
  UsePlayerSlotSkill(0);
  EXPECT_FLOAT_EQ(u->avt.mp, 90.0f) << "slot 0 is cooling down";
  UsePlayerSlotSkill(1);
  EXPECT_FLOAT_EQ(u->avt.mp, 80.0f);
}

TEST_F(ChampionSkills, TheLockEndsWithTheSkillAction) {
  _UNIT* u = PlaceChampion(100.0f);
  SlotSkill(0, kSkillA, 10, 9);
  UsePlayerSlotSkill(0);
  ASSERT_EQ(stBattle.castLock, 2);
  // Plays the skill action to its end, with a limit of 120 frames in case it never leaves the
  // skill range. The extra frame after the loop lets the battle step notice the ended action and
  // release the lock.
  for (int i = 0; i < 120 && u->avt.action >= AVT_SKILL; ++i) Frame();
  Frame();
  EXPECT_EQ(stBattle.castLock, 0);
}

TEST_F(ChampionSkills, StunFreezeAndTheRevivalWaitForbidCasting) {
  _UNIT* u = PlaceChampion(100.0f);
  SlotSkill(0, kSkillA, 10, 9);
  const int blockers[] = {ABN_STUN, ABN_FREEZE};
  for (int abn : blockers) {
    // Spirit, slot and lock would all allow the cast here, so the abnormal state alone has to stop
    // it.
    u->avt.abnKind = static_cast<int8_t>(abn);
    UsePlayerSlotSkill(0);
    EXPECT_FLOAT_EQ(u->avt.mp, 100.0f) << "abnormal state " << abn;
  }
  u->avt.abnKind = 0;
  // The abnormal state was cleared first, which leaves the revival wait as the only reason to
  // refuse.
  u->reviveSec = 5;
  UsePlayerSlotSkill(0);
  EXPECT_FLOAT_EQ(u->avt.mp, 100.0f);
  u->reviveSec = 0;
  // An empty slot is marked -1. Slot numbers outside the table, below and above, must be ignored
  // in the same way, without any spirit being spent.
  gm.skillSlot[1] = -1;
  UsePlayerSlotSkill(1);
  UsePlayerSlotSkill(-1);
  UsePlayerSlotSkill(99);
  EXPECT_FLOAT_EQ(u->avt.mp, 100.0f);
}

TEST_F(ChampionSkills, AnAimedSkillWaitsForTheTapAndIsCastEvenOnEmptyGround) {
  _UNIT* u = PlaceChampion(100.0f);
  SlotSkill(2, kSkillA, 25, 6, kSkillKindTargeted);
  UsePlayerSlotSkill(2);
  // The pending skill is stored as the slot number plus one, so slot 2 gives 3 and zero is left to
  // mean that none is waiting. Spirit is not taken until the tap.
  EXPECT_EQ(pm.pendingSkill, 3);
  EXPECT_FLOAT_EQ(u->avt.mp, 100.0f);

  SetPlayerMovTar(300.0f, 150.0f);
  EXPECT_EQ(pm.dragging, 0) << "no drag while a skill waits for its target";

  // GroundY gives 266 + 80 = 346 on the screen, and the tap must turn that back into depth 80. The
  // cost of 25 is paid now, although no enemy stands there.
  SetPlayerTar(350.0f, GroundY(80.0f));
  EXPECT_EQ(pm.pendingSkill, 0);
  EXPECT_EQ(pm.aiming, 0);
  EXPECT_EQ(pm.skillTarget, nullptr);
  EXPECT_FLOAT_EQ(pm.aimX, 350.0f);
  EXPECT_FLOAT_EQ(pm.aimZ, 80.0f);
  EXPECT_FLOAT_EQ(u->avt.mp, 75.0f);
  EXPECT_EQ(pm.moving, 0) << "the tap aimed, it did not send the champion";
  EXPECT_EQ(u->avt.obj.flip, 1) << "turned toward the tap";
}

TEST_F(ChampionSkills, AnAimedSkillTakesTheEnemyUnderTheTap) {
  _UNIT* u = PlaceChampion(100.0f);
  _UNIT* e = PlaceEnemy(300.0f, 100.0f);
  _UNIT* other = PlaceEnemy(800.0f, 100.0f);
  Frame();
  // An earlier attack order on another enemy is in place, to show that aiming the skill replaces
  // it.
  pm.target = other;
  SlotSkill(0, kSkillA, 25, 6, kSkillKindTargeted);
  UsePlayerSlotSkill(0);
  // The tap lands 20 pixels above the enemy's feet, on its body and not on its ground point.
  SetPlayerTar(300.0f, GroundY(100.0f) - 20.0f);
  EXPECT_EQ(pm.skillTarget, e);
  EXPECT_EQ(pm.target, nullptr) << "the attack order gives way to the skill";
  EXPECT_EQ(u->goalAvt, &e->avt);
  EXPECT_FLOAT_EQ(u->avt.mp, 75.0f);
}

}  // namespace
