// magic_alloc_test.cpp — the battle frame's magic work (launching, moving,
// striking, drawing, removing) takes nothing from the heap. Every
// allocation of the program is counted while a few hundred frames run.
#include <gtest/gtest.h>

#include "magic_fixture.h"
#include "player/champion.h"
#include "shell/engine/engine.h"
#include "support/alloc_counter.h"

namespace {

class MagicAllocTest : public MagicTest {
 protected:
  // A volley of every kind of magic at a row of foes, then the frames that
  // play it out. Returns the most sprites one frame drew.
  static int Battle(_AVTMOT* champion, int frames) {
    InitMagicAll();
    InitObjPtr();
    InitUnitAll();
    _UNIT* caster = Body(0, kTeamPlayer, 300.0f, 120.0f);
    caster->avt.avtMot = champion;
    caster->avt.scale = 1.0f;
    caster->avt.range = 80.0f;
    caster->avt.attMin = caster->avt.attMax = 20.0f;
    for (int f = 1; f <= 40; ++f) Body(f, kTeamEnemy, 300.0f + 15.0f * f, 40.0f + static_cast<float>((f * 37) % 160), 1e6f);

    _SKILL skill;
    for (int record = 4; record < 20; ++record) {
      if (!GetSkill(&skill, &champion->mot, record) || skill.magicType == 0) continue;
      skill.level = 5;
      for (int copy = 0; copy < 3; ++copy) MakeAvtMagic1(copy, kTeamPlayer, &caster->avt, &skill, &stUnit[1].avt.obj);
    }
    const int types[] = {kMagicTrail, kMagicChain, kMagicHoming, kMagicTrap, kMagicLobbed, kMagicRoller, kMagicAurora,
                         kMagicAttached};
    for (int type : types) {
      _SKILL s = Skill(type, type == kMagicTrap ? kActTrapWait : kActFlyHit, 8, 40);
      s.count = 3;
      s.radius = 200;
      if (type == kMagicRoller) s.abnCode = ABN_POISON, s.abnSec = 3;
      for (int copy = 0; copy < 3; ++copy) Launch(kTeamPlayer, &caster->avt.obj, s, 12.0f);
    }

    int mostSprites = 0;
    for (int f = 0; f < frames; ++f) {
      Eng_RemoveAllChildren();
      Frames(1);
      if (Eng_DisplayCount() > mostSprites) mostSprites = Eng_DisplayCount();
    }
    return mostSprites;
  }
};

TEST_F(MagicAllocTest, PlayingOutMagicOfEveryKindAllocatesNothing) {
  _AVTMOT* champion = LoadAvMot(1);
  ASSERT_NE(champion, nullptr);
  ASSERT_TRUE(champion->inUse);
  Battle(champion, 120);   // sounds and textures load on their first use

  StartCountingAllocations();
  const int mostSprites = Battle(champion, 120);
  EXPECT_EQ(StopCountingAllocations(), 0);

  EXPECT_GT(mostSprites, 0) << "the magic was drawn";
  bool struck = false;
  for (int f = 1; f <= 40; ++f) struck |= stUnit[f].avt.hp < 1e6f;
  EXPECT_TRUE(struck) << "the magic struck";
}

}  // namespace
