// magic_draw_test.cpp — the drawing of magic advances its animation: the
// next action follows the last frame, a trap ends with its burst, a bolt
// without lifetime ends with its first play, and a fading burst puts the
// opacity back.
#include <gtest/gtest.h>

#include "magic_fixture.h"
#include "shell/shell.h"

namespace {

// The tests call DrawMagic directly when only the animation matters, so no movement, strike or
// ageing mixes in, and use Frames when a strike has to come between drawings. The expected counts
// follow from the action lengths in the fixture's action table.
class MagicDrawTest : public MagicTest {};

TEST_F(MagicDrawTest, EachDrawnFrameAdvancesTheAnimationAndLoopsIntoTheNextAction) {
  _OBJECT caster = Caster(300.0f, 100.0f);
  _MAGIC* m = Launch(kTeamPlayer, &caster, Skill(kMagicBolt, kActFlyQuiet, 0, 50), 5.0f);
  // Three drawings take the frame to 1, 2 and 3. The fourth passes the end of the four-frame
  // action and wraps to 0, and the action stays the same because its next action is itself.
  for (int f = 1; f < kFlyFrames; ++f) {
    DrawMagic(Index(m));
    EXPECT_EQ(m->frame, f);
  }
  DrawMagic(Index(m));
  EXPECT_EQ(m->frame, 0);
  EXPECT_EQ(m->skill.magicAction, kActFlyQuiet);
  EXPECT_TRUE(m->inUse);
}

TEST_F(MagicDrawTest, BoltsWithoutLifetimeEndWithTheirFirstPlay) {
  struct Case {
    int type, lifetime;
    bool ends;
  };
  const Case cases[] = {
      {kMagicBolt, 0, true}, {kMagicSeeker, 0, true}, {kMagicBolt, 30, false}, {kMagicTrail, 0, false}};
  for (const Case& c : cases) {
    InitMagicAll();
    InitObjPtr();
    _OBJECT caster = Caster(300.0f, 100.0f);
    _MAGIC* m = Launch(kTeamPlayer, &caster, Skill(c.type, kActFlyQuiet, 0, c.lifetime), 5.0f);
    // A seeker launched without a target is turned into a bolt, so the type is written back to
    // test the seeker's own ending.
    m->magicType = c.type;
    for (int f = 0; f < kFlyFrames; ++f) DrawMagic(Index(m));
    EXPECT_EQ(m->inUse != 0, !c.ends) << "type " << c.type << " lifetime " << c.lifetime;
  }
}

TEST_F(MagicDrawTest, ATrapWaitsBurstsAtItsFirstVictimAndEndsWithTheBurst) {
  _OBJECT caster = Caster(300.0f, 100.0f);
  _MAGIC* m = Launch(kTeamPlayer, &caster, Skill(kMagicTrap, kActTrapWait, 0), 10.0f);
  // Six frames are three full loops of the two-frame waiting action, whose sprite does carry an
  // attack box.
  Frames(6);
  EXPECT_TRUE(m->inUse) << "with nobody near it waits";
  EXPECT_EQ(m->skill.magicAction, kActTrapWait);

  _UNIT* foe = Body(1, kTeamEnemy, 310.0f, 100.0f);
  Frames(1);
  EXPECT_FLOAT_EQ(foe->avt.hp, 90.0f);
  EXPECT_EQ(m->skill.magicAction, kActTrapBurst);
  // Seven frames have run by now, so an age of 1 shows that the burst starts the age over.
  EXPECT_EQ(m->age, 1);
  // The burst has three frames. The first was drawn in the frame that struck, so two more finish
  // it.
  Frames(2);
  EXPECT_FALSE(m->inUse) << "removed when its burst has played";
}

TEST_F(MagicDrawTest, AFadingBurstPutsTheOpacityBack) {
  _OBJECT caster = Caster(300.0f, 100.0f);
  _MAGIC* m = Launch(kTeamPlayer, &caster, Skill(kMagicLobbed, kActImpact, 8), 5.0f);
  // These fields are set by hand to stand halfway through the fade, at age 12 of 24, without
  // flying the magic there.
  m->landed = 1;
  m->maxFrames = 24;
  m->age = 12;
  DrawMagic(Index(m));
  EXPECT_EQ(mg.opacity, 255);
  m->delay = 3;
  // The drawing above advanced the frame, so it goes back to 0 to make any further advance
  // visible.
  m->frame = 0;
  DrawMagic(Index(m));
  EXPECT_EQ(m->frame, 0) << "a waiting magic is not drawn";
}

TEST_F(MagicDrawTest, OnlyAurasPastTheirDelayAreDrawnByTheGroundPass) {
  _OBJECT caster = Caster(300.0f, 100.0f);
  _MAGIC* aura = Launch(kTeamPlayer, &caster, Skill(kMagicAurora, kActFlyQuiet, 0, 30), 5.0f);
  _MAGIC* waiting = Launch(kTeamPlayer, &caster, Skill(kMagicAurora, kActFlyQuiet, 0, 30), 5.0f);
  waiting->delay = 2;
  _MAGIC* bolt = Launch(kTeamPlayer, &caster, Skill(kMagicBolt, kActFlyQuiet, 0, 30), 5.0f);
  DrawMagicAurora();
  EXPECT_EQ(aura->frame, 1);
  EXPECT_EQ(waiting->frame, 0);
  EXPECT_EQ(bolt->frame, 0);
}

}  // namespace
