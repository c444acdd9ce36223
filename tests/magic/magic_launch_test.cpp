// magic_launch_test.cpp — the table of live magic and the start of each
// magic type: placement on the caster, the side it acts on, aimed bolts,
// meteors, scattering seekers, standing magic, auras, and a full table.
#include <gtest/gtest.h>

#include <cmath>

#include "magic_fixture.h"
#include "player/champion.h"
#include "world/world.h"

namespace {

// The tests read the new record straight after the launch, before any frame moves it.
// MakeMagicSkill is called directly where the count or the scale matters; Launch fixes them at 0
// and 1.
class MagicLaunchTest : public MagicTest {};

TEST_F(MagicLaunchTest, AMagicStartsOnItsCasterWithTheSkillsNumbers) {
  // The fractions are there to show that the start is cut to whole numbers: 300.7 becomes 300 and
  // 100.2 becomes 100.
  _OBJECT caster = Caster(300.7f, 100.2f, true);
  _SKILL s = Skill(kMagicBolt, kActFlyHit, 12, 20);
  s.delay = 3;
  s.victimLimit = 2;
  s.count = 5;
  _MAGIC* m = MakeMagicSkill(kTeamPlayer, &caster, Motion(), &s, 0, nullptr, 0.8f);
  ASSERT_NE(m, nullptr);

  EXPECT_EQ(m->team, kTeamPlayer);
  EXPECT_EQ(m->magicType, kMagicBolt);
  EXPECT_FLOAT_EQ(m->obj.x, 300.0f);
  EXPECT_FLOAT_EQ(m->obj.y, static_cast<float>(swTY));
  EXPECT_FLOAT_EQ(m->obj.z, 100.0f);
  EXPECT_EQ(m->obj.owner, Index(m));
  EXPECT_EQ(m->obj.flip, 1);
  EXPECT_FLOAT_EQ(m->obj.dir, 2.0f);
  EXPECT_EQ(m->obj.body.x1 - m->obj.body.x0, 16);
  EXPECT_EQ(m->obj.body.y1 - m->obj.body.y0, 20);
  EXPECT_EQ(m->obj.body.z1 - m->obj.body.z0, 4);
  EXPECT_TRUE(IsRegistered(&m->obj));

  EXPECT_EQ(m->delay, 3);
  // The hits left come from the skill's victim limit, as the frames to live come from its
  // lifetime.
  EXPECT_EQ(m->hitsLeft, 2);
  EXPECT_EQ(m->count, 5) << "count 0 takes the skill's count";
  EXPECT_EQ(m->maxFrames, 20);
  EXPECT_EQ(m->spawnFrame, 20);
  EXPECT_FLOAT_EQ(m->obj.vx, 12.0f);
  EXPECT_EQ(m->startX, 300);
  EXPECT_EQ(m->groundY, swTY);
  EXPECT_EQ(m->startZ, 100);
  EXPECT_FLOAT_EQ(m->scale, 0.8f);
  EXPECT_EQ(m->caster, &caster);

  _OBJECT left = Caster(300.0f, 100.0f, false);
  // A count other than 0 replaces the skill's 5. The caster faces smaller x, so the step of 12
  // becomes -12.
  _MAGIC* m2 = MakeMagicSkill(kTeamPlayer, &left, Motion(), &s, 2, nullptr, 1.0f);
  ASSERT_NE(m2, nullptr);
  EXPECT_FLOAT_EQ(m2->obj.vx, -12.0f);
  EXPECT_EQ(m2->count, 2);
}

TEST_F(MagicLaunchTest, APlayerMagicSelectingNoFoeActsOnThePlayersSide) {
  struct Case {
    int team, selector, expected;
  };
  // Only the first case changes sides. An enemy's magic keeps its team whatever the selector says.
  const Case cases[] = {
      {kTeamPlayer, 0, kTeamEnemy},
      {kTeamPlayer, 1, kTeamPlayer},
      {kTeamEnemy, 0, kTeamEnemy},
      {kTeamEnemy, 1, kTeamEnemy},
  };
  _OBJECT caster = Caster(300.0f, 100.0f);
  for (const Case& c : cases) {
    _SKILL s = Skill(kMagicBolt, kActFlyHit);
    s.selector = static_cast<int16_t>(c.selector);
    _MAGIC* m = MakeMagicSkill(c.team, &caster, Motion(), &s, 0, nullptr, 1.0f);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->team, c.expected) << "team " << c.team << " selector " << c.selector;
  }
}

TEST_F(MagicLaunchTest, TheTableHoldsTwoHundredFiftySixAndReusesFreedRecords) {
  _OBJECT caster = Caster(300.0f, 100.0f);
  const _SKILL s = Skill(kMagicBolt, kActFlyHit);
  for (int i = 0; i < kMaxMagic; ++i) ASSERT_NE(Launch(kTeamPlayer, &caster, s, 5.0f), nullptr) << i;
  EXPECT_EQ(Launch(kTeamPlayer, &caster, s, 5.0f), nullptr) << "a full table makes nothing";
  EXPECT_EQ(IsNoMagic(), 0);

  // With the table full, record 17 becomes the only free one, so the next launch has to land
  // there. The removal also takes its object out of pObject.
  DelMagic(&Magic[17]);
  EXPECT_FALSE(IsRegistered(&Magic[17].obj));
  _MAGIC* again = Launch(kTeamPlayer, &caster, s, 5.0f);
  EXPECT_EQ(again, &Magic[17]) << "the first free record is taken";

  DelMagicAll();
  EXPECT_EQ(IsNoMagic(), 1);
  for (const _OBJECT* p : pObject) EXPECT_EQ(p, nullptr);
}

TEST_F(MagicLaunchTest, AnAimedBoltFliesTowardTheAimPoint) {
  _OBJECT caster = Caster(300.0f, 100.0f);
  pm.aiming = 1;
  pm.aimX = 400.0f;
  pm.aimZ = 200.0f;
  _MAGIC* m = Launch(kTeamPlayer, &caster, Skill(kMagicBolt, kActFlyHit, 10), 5.0f);
  ASSERT_NE(m, nullptr);
  // The aim lies 100 ahead and 100 deeper, a bearing of 45 degrees. The step of 10 is the speed
  // along that line, so each axis gets 10 / sqrt(2), about 7.07, and the angle is 90 - 45 = 45.
  const float k = 10.0f / std::sqrt(2.0f);
  EXPECT_NEAR(m->obj.vx, k, 1e-4);
  EXPECT_NEAR(m->obj.vz, k, 1e-4);
  EXPECT_NEAR(m->angle, 45.0f, 1e-4) << "90 minus the bearing when the aim lies ahead";

  // The aim is now straight behind at the same depth, so the whole step goes into -x although the
  // caster faces right. The bearing of -90 plus 90 gives the angle 0.
  pm.aimX = 200.0f;
  pm.aimZ = 100.0f;
  m = Launch(kTeamPlayer, &caster, Skill(kMagicBolt, kActFlyHit, 10), 5.0f);
  EXPECT_NEAR(m->obj.vx, -10.0f, 1e-4);
  EXPECT_NEAR(m->obj.vz, 0.0f, 1e-4);
  EXPECT_NEAR(m->angle, 0.0f, 1e-4) << "the bearing plus 90 when the aim lies behind";

  pm.aiming = 0;
  m = Launch(kTeamPlayer, &caster, Skill(kMagicBolt, kActFlyHit, 10), 5.0f);
  EXPECT_FLOAT_EQ(m->obj.vx, 10.0f) << "without aiming the bolt flies straight";
  EXPECT_FLOAT_EQ(m->obj.vz, 0.0f);
}

TEST_F(MagicLaunchTest, ASeekerKeepsItsTargetOrBecomesABolt) {
  _OBJECT caster = Caster(300.0f, 100.0f);
  _UNIT* foe = Body(3, kTeamEnemy, 400.0f, 100.0f);
  _MAGIC* aimed = Launch(kTeamPlayer, &caster, Skill(kMagicSeeker, kActFlyHit), 5.0f, &foe->avt.obj);
  EXPECT_EQ(aimed->magicType, kMagicSeeker);
  EXPECT_EQ(aimed->targetObj, &foe->avt.obj);

  // Launch passes no target by default, so tests that need a real seeker have to name one.
  _MAGIC* loose = Launch(kTeamPlayer, &caster, Skill(kMagicSeeker, kActFlyHit), 5.0f);
  EXPECT_EQ(loose->magicType, kMagicBolt);
  EXPECT_EQ(loose->targetObj, nullptr);
}

TEST_F(MagicLaunchTest, AMeteorStartsHighAboveAndBehindItsMark) {
  _OBJECT caster = Caster(300.0f, 100.0f);
  _MAGIC* m = Launch(kTeamPlayer, &caster, Skill(kMagicMeteor, kActFlyQuiet, 6), 5.0f);
  // The start lies ten steps of 6 behind the mark, 300 - 60 = 240, and 320 above the ground, which
  // is 20 frames of fall at 16 a frame.
  EXPECT_FLOAT_EQ(m->obj.x, 300.0f - 5.0f * 6.0f * 2.0f);
  EXPECT_FLOAT_EQ(m->obj.y, static_cast<float>(swTY) - 320.0f);
  EXPECT_FLOAT_EQ(m->obj.vy, 16.0f);
  // startX keeps the mark and not the place where the meteor appears.
  EXPECT_EQ(m->startX, 300);

  pm.aiming = 1;
  pm.aimX = 700.0f;
  pm.aimZ = 180.0f;
  m = Launch(kTeamPlayer, &caster, Skill(kMagicMeteor, kActFlyQuiet, 6), 5.0f);
  // The aim replaces the caster's position as the mark in both x and depth, and the same 60 is
  // taken off: 700 - 60 = 640.
  EXPECT_FLOAT_EQ(m->obj.x, 700.0f - 60.0f) << "an aimed meteor falls on the aim";
  EXPECT_FLOAT_EQ(m->obj.z, 180.0f);
  EXPECT_EQ(m->startX, 700);
  EXPECT_EQ(m->startZ, 180);
}

TEST_F(MagicLaunchTest, SeekersScatterAtRandomSpeeds) {
  _OBJECT right = Caster(300.0f, 100.0f, true);
  _OBJECT left = Caster(300.0f, 100.0f, false);
  bool upSeen = false;
  bool downSeen = false;
  for (int i = 0; i < 60; ++i) {
    _MAGIC* m = Launch(kTeamPlayer, (i % 2) ? &left : &right, Skill(kMagicHoming, kActFlyHit), 5.0f);
    ASSERT_NE(m, nullptr);
    // The sign is turned for the caster facing left, so one range of 8 to 15 checks both
    // directions. Vertical and depth speeds may have either sign and are checked by size.
    const float vx = (i % 2) ? -m->obj.vx : m->obj.vx;
    EXPECT_GE(vx, 8.0f);
    EXPECT_LE(vx, 15.0f);
    EXPECT_GE(std::fabs(m->obj.vy), 4.0f);
    EXPECT_LE(std::fabs(m->obj.vy), 5.0f);
    EXPECT_GE(std::fabs(m->obj.vz), 4.0f);
    EXPECT_LE(std::fabs(m->obj.vz), 5.0f);
    upSeen |= m->obj.vy < 0.0f;
    downSeen |= m->obj.vy > 0.0f;
    DelMagic(m);
  }
  // The direction is random, but 60 launches make it very unlikely that one of the two is never
  // seen.
  EXPECT_TRUE(upSeen && downSeen);
}

TEST_F(MagicLaunchTest, StandingMagicLivesOnePlayOfItsActionAndAnAuraLeavesTheDrawingOrder) {
  _OBJECT caster = Caster(300.0f, 100.0f);
  // The step of 10 and the lifetime of 50 are given to show that both are ignored: the magic stays
  // put and lives for the three frames of its action.
  _MAGIC* standing = Launch(kTeamPlayer, &caster, Skill(kMagicStanding, kActImpact, 10, 50), 5.0f);
  EXPECT_FLOAT_EQ(standing->obj.vx, 0.0f);
  EXPECT_EQ(standing->maxFrames, kImpactFrames);

  _MAGIC* aura = Launch(kTeamPlayer, &caster, Skill(kMagicAurora, kActFlyHit), 5.0f);
  // An aura is left out of pObject because DrawMagicAurora draws it in a pass of its own; if it
  // were in both, its animation would advance twice a frame.
  EXPECT_FALSE(IsRegistered(&aura->obj));
  EXPECT_TRUE(IsRegistered(&standing->obj));
}

}  // namespace
