// bullet_flight_test.cpp — shots aimed and unaimed, expiry by life, range
// and hits, rays growing link by link, what a hit does to a body, who is
// never hit, the full table, and sounds placed on the field.
#include <cmath>

#include "avatar/avatar.h"
#include "battle/battle.h"
#include "flag_fixture.h"
#include "player/bullets.h"
#include "player/flags.h"
#include "world/world.h"

namespace {

using BulletFlight = FlagTest;

// Checks a bullet's life from MakeBullet, which fills a record of the shared stBullet table,
// through DoBulletAll, which launches, moves, strikes with and ends bullets one frame per call.
// Tests about timing and position step DoBulletAll, while tests about who is struck and with what
// result place a body beside the shot and call CheckBulletCol directly on its record. Both tables
// outlive a loop pass, so table-driven tests call InitBulletAll, and InitUnitAll or InitTowerAll
// where needed, before each case. LiveBullets counts the records still in use.
int LiveBullets() {
  int n = 0;
  for (const _BULLET& b : stBullet) n += b.inUse ? 1 : 0;
  return n;
}

// A flag's world object standing at (x, depth) on the ground.
_OBJECT SourceAt(float x, float z) {
  // Zeroing the object leaves dir at 0, which makes an unaimed shot take its side's own facing; a
  // test that wants another facing sets dir afterwards.
  _OBJECT o{};
  o.x = x;
  o.y = static_cast<float>(FlagTest::kGround);
  o.z = z;
  return o;
}

TEST_F(BulletFlight, AimedShotFliesAtItsTargetAndTurnsToFaceIt) {
  _OBJECT source = SourceAt(600.0f, 100.0f);
  _OBJECT aim = SourceAt(600.0f + 30.0f, 140.0f);
  _BULLET* b = MakeBullet(kSideEnemy, 0, 0, &source, 0, -16, 0, &aim);
  ASSERT_NE(b, nullptr);
  // The target lies 30 across and 40 deeper, a distance of 50, so the speed of 8 splits into 8 *
  // 30/50 = 4.8 along x and 8 * 40/50 = 6.4 in depth.
  EXPECT_NEAR(b->object.vx, 8.0f * 0.6f, 1e-4);
  EXPECT_NEAR(b->object.vz, 8.0f * 0.8f, 1e-4);
  // The angle is 0 for a target straight toward smaller x (atan2 gives -90, plus 90) and 180
  // toward larger x. Here atan2(30, 40) is about 36.87, so the shot turns to about 126.87 degrees.
  EXPECT_NEAR(b->angle, std::atan2(30.0, 40.0) * 180.0 / M_PI + 90.0, 1e-3);
  EXPECT_EQ(b->object.y, kGround - 16.0f);
  DoBulletAll();
  EXPECT_TRUE(b->launched);
  EXPECT_NEAR(b->object.x, 604.8f, 1e-3);
  EXPECT_NEAR(b->object.z, 106.4f, 1e-3);
  EXPECT_EQ(b->object.y, kGround - 16.0f);   // stays at its launch height
}

TEST_F(BulletFlight, UnaimedShotFliesStraightAlongItsFacingAtFullSpeed) {
  struct Case {
    int side;
    float sourceDir;
    float vx;
  };
  // A dir of 0 falls back to the side's facing, +8 for the player and -8 for the enemy. A set dir
  // overrides the side, and only its sign counts: 2 gives a vx of 8, not 16.
  for (const Case c : {Case{kSidePlayer, 0.0f, 8.0f}, Case{kSideEnemy, 0.0f, -8.0f}, Case{kSideEnemy, 2.0f, 8.0f}}) {
    InitBulletAll();
    _OBJECT source = SourceAt(600.0f, 100.0f);
    source.dir = c.sourceDir;
    _BULLET* b = MakeBullet(c.side, 3, 0, &source, 0, 0, 0, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->object.vx, c.vx);
    EXPECT_EQ(b->object.vz, 0.0f);
    DoBulletAll();
    DoBulletAll();
    EXPECT_EQ(b->object.x, 600.0f + 2.0f * c.vx);
  }
}

TEST_F(BulletFlight, ShotsEndByRangeBeforeTheirLife) {
  // Kind 3 lives 28 frames but reaches 160 pixels after 20.
  _OBJECT source = SourceAt(600.0f, 100.0f);
  _BULLET* b = MakeBullet(kSidePlayer, 3, 0, &source, 0, 0, 0, nullptr);
  // At 8 pixels a frame the shot has covered 152 after 19 updates and is still flying; the 20th
  // brings it to 160 and ends it, 8 frames before its life would.
  for (int i = 0; i < 19; ++i) DoBulletAll();
  EXPECT_TRUE(b->inUse);
  DoBulletAll();
  EXPECT_FALSE(b->inUse);
}

TEST_F(BulletFlight, ShotsEndByLife) {
  // Kind 0 lives 20 frames; flying across the depth it never reaches 160.
  _OBJECT source = SourceAt(600.0f, 0.0f);
  _OBJECT aim = SourceAt(600.0f, 400.0f);
  _BULLET* b = MakeBullet(kSidePlayer, 0, 0, &source, 0, 0, 0, &aim);
  // At its usual speed of 8 the shot would cover 160 in its 20 frames, so range and life would run
  // out together. At 4 it covers only 80, leaving life as the sole cause. MakeBullet has already
  // worked out the velocity, so vz must be changed along with the speed.
  b->db.speed = 4;
  b->object.vz = 4.0f;
  for (int i = 0; i < 19; ++i) DoBulletAll();
  EXPECT_TRUE(b->inUse);
  DoBulletAll();
  EXPECT_FALSE(b->inUse);
}

TEST_F(BulletFlight, AShotThatHitsIsRemovedThatFrame) {
  _UNIT* enemy = PlaceUnit(kTeamEnemy, 620.0f, 100.0f, 100.0f);
  _OBJECT source = SourceAt(600.0f, 100.0f);
  _BULLET* b = MakeBullet(kSidePlayer, 0, 0, &source, 0, -16, 0, &enemy->avt.obj);
  DoBulletAll();   // 608: touching already (attack box 8 each way, body 16)
  EXPECT_FALSE(b->inUse);
  EXPECT_EQ(enemy->avt.hp, 80.0f);
  EXPECT_EQ(enemy->avt.blinkFrames, 2);
  EXPECT_EQ(enemy->avt.action, AVT_HIT);
}

TEST_F(BulletFlight, WhatAHitDoesToABody) {
  struct Case {
    const char* what;
    int kind;
    float hp;
    int castFrames;
    int abnKind;
    float hpAfter;
    int action;
    int abnAfter;
  };
  // Each hit takes 20 points, and the row starting at 15 must stop at 0 rather than go to -5. The
  // charm row fires the burning kind, showing that an affliction already held is not replaced
  // although the damage still lands.
  const Case cases[] = {
      {"fire burns", 1, 100.0f, 0, 0, 80.0f, AVT_HIT, ABN_BURN},
      {"poison poisons and does not stagger", 3, 100.0f, 0, 0, 80.0f, AVT_STAND, ABN_POISON},
      {"a casting body does not stagger", 0, 100.0f, 4, 0, 80.0f, AVT_STAND, 0},
      {"the last blow fells", 0, 15.0f, 0, 0, 0.0f, AVT_DYING, 0},
      {"a charmed body keeps its charm", 1, 100.0f, 0, ABN_CHARM, 80.0f, AVT_HIT, ABN_CHARM},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    InitUnitAll();
    InitBulletAll();
    _UNIT* enemy = PlaceUnit(kTeamEnemy, 600.0f, 100.0f, 100.0f);
    enemy->avt.hp = c.hp;
    enemy->avt.castFrames = static_cast<int8_t>(c.castFrames);
    enemy->avt.abnKind = static_cast<int8_t>(c.abnKind);
    _OBJECT source = SourceAt(592.0f, 100.0f);
    _BULLET* b = MakeBullet(kSidePlayer, c.kind, 0, &source, 0, -16, 0, nullptr);
    // Set by hand because CheckBulletCol is called directly here, with no DoBulletAll beforehand
    // to launch the shot.
    b->launched = 1;
    EXPECT_EQ(CheckBulletCol(static_cast<int>(b - stBullet)), 1);
    EXPECT_EQ(enemy->avt.hp, c.hpAfter);
    EXPECT_EQ(enemy->avt.action, c.action);
    EXPECT_EQ(enemy->avt.abnKind, c.abnAfter);
  }
}

TEST_F(BulletFlight, WhoIsNeverHit) {
  struct Case {
    const char* what;
    int team;
    bool barricade;
    bool summon;
    int blink;
    bool active;
  };
  // Each row departs in a single field from an acting, unblinking enemy body, so a failure points
  // to one exemption.
  const Case cases[] = {
      {"its own side", kTeamPlayer, false, false, 0, true},
      {"a barricade holding up its shields", kTeamEnemy, true, false, 0, true},
      {"a summoned caster", kTeamEnemy, false, true, 0, true},
      {"a body still blinking from a hit", kTeamEnemy, false, false, 2, true},
      {"a body not acting", kTeamEnemy, false, false, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    InitUnitAll();
    InitBulletAll();
    _UNIT* u = PlaceUnit(c.team, 600.0f, 100.0f, 100.0f);
    u->barricade = c.barricade ? 1 : 0;
    u->castOnce = c.summon ? 1 : 0;
    u->avt.blinkFrames = static_cast<int8_t>(c.blink);
    u->active = c.active ? 1 : 0;
    _OBJECT source = SourceAt(592.0f, 100.0f);
    _BULLET* b = MakeBullet(kSidePlayer, 0, 0, &source, 0, -16, 0, nullptr);
    EXPECT_EQ(CheckBulletCol(static_cast<int>(b - stBullet)), 0);
    EXPECT_EQ(u->avt.hp, 100.0f);
  }
}

TEST_F(BulletFlight, BulletsNeverHitStructures) {
  _TOWER* flag = MakeTower(kSideEnemy, 22, 600, kGround + 100, 0);
  _OBJECT source = SourceAt(592.0f, 100.0f);
  _BULLET* b = MakeBullet(kSidePlayer, 0, 0, &source, 0, -16, 0, nullptr);
  EXPECT_EQ(CheckBulletCol(static_cast<int>(b - stBullet)), 0);
  EXPECT_EQ(flag->hp, flag->maxHp);
}

TEST_F(BulletFlight, ARayGrowsOneStepEveryChainDelayUpToItsRange) {
  _OBJECT source = SourceAt(600.0f, 100.0f);
  _BULLET* first = MakeBullet(kSidePlayer, 2, 1, &source, 0, 0, 0, nullptr);   // 24 a step, every 2 frames
  ASSERT_NE(first, nullptr);
  int most = 0;
  float farthest = 0.0f;
  // Ten steps of 24 reach 240, one every 2 frames, so the last link appears around frame 20 and
  // its 12 frames of life end well within 40. With a new link every 2 frames and each lasting 12,
  // several overlap, hence at least 5 alive at once.
  for (int frame = 0; frame < 40; ++frame) {
    DoBulletAll();
    most = std::max(most, LiveBullets());
    for (const _BULLET& b : stBullet) {
      if (!b.inUse) continue;
      farthest = std::max(farthest, b.object.x - 600.0f);
      EXPECT_EQ(b.startX, 600);   // every link measures from the ray's origin
      EXPECT_EQ(b.object.vx, 24.0f);
    }
  }
  EXPECT_EQ(LiveBullets(), 0);
  // The link made at the range shows for the frame it is made and ends at
  // its first update, as every link starts updating on the next frame.
  EXPECT_LE(farthest, 240.0f);
  EXPECT_GE(farthest, 216.0f);
  EXPECT_GE(most, 5);
}

// A ray's next link starts updating on the frame after it is made, whether
// it takes a record below the link that made it or above.
TEST_F(BulletFlight, ARaysNextLinkUpdatesFromTheNextFrameInAnyRecord) {
  struct Case {
    const char* what;
    bool freeLowRecord;
    int nextRecord;
  } const cases[] = {{"a record below the first link", true, 3}, {"a record above it", false, 11}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    InitBulletAll();
    _OBJECT source = SourceAt(600.0f, 100.0f);
    // New bullets take the lowest free record, so ten parked shots put the ray's first link in
    // record 10. Its next link then goes to record 11, or to 3 once that is freed. A pass walking
    // up the table would still have 11 ahead of it but 3 behind it, which is why both places are
    // tried.
    for (int i = 0; i < 10; ++i) {
      _BULLET* parked = MakeBullet(kSidePlayer, 0, 0, &source, 0, 0, 0, nullptr);
      ASSERT_EQ(parked - stBullet, i);
      parked->launchDelay = 1000;   // waits without moving or striking
    }
    _BULLET* first = MakeBullet(kSidePlayer, 2, 1, &source, 0, 0, 0, nullptr);   // next link after 2 frames
    ASSERT_EQ(first - stBullet, 10);
    if (c.freeLowRecord) DelBullet(&stBullet[3]);

    DoBulletAll();
    ASSERT_FALSE(stBullet[c.nextRecord].inUse);
    DoBulletAll();
    const _BULLET& next = stBullet[c.nextRecord];
    ASSERT_TRUE(next.inUse);
    EXPECT_FLOAT_EQ(next.object.x, 624.0f);
    EXPECT_EQ(next.age, 0) << "not updated in the step that made it";
    EXPECT_EQ(next.chainCount, 0);
    DoBulletAll();
    EXPECT_EQ(next.age, 1) << "updated from the next frame on";
    EXPECT_EQ(next.chainCount, 1);
  }
}

TEST_F(BulletFlight, ARayLinkHitsADifferentBodyEveryFrame) {
  _UNIT* a = PlaceUnit(kTeamEnemy, 600.0f, 100.0f, 100.0f);
  _UNIT* b = PlaceUnit(kTeamEnemy, 602.0f, 100.0f, 100.0f);
  _UNIT* c = PlaceUnit(kTeamEnemy, 604.0f, 100.0f, 100.0f);
  _OBJECT source = SourceAt(600.0f, 100.0f);
  _BULLET* link = MakeBullet(kSidePlayer, 2, 0, &source, 0, -16, 0, nullptr);
  for (int i = 0; i < 3; ++i) DoBulletAll();
  // Each hit costs 1 point. Three frames and three bodies at 99 mean one new body per frame; a
  // repeated strike would leave one at 98 and another at 100.
  EXPECT_EQ(a->avt.hp, 99.0f);
  EXPECT_EQ(b->avt.hp, 99.0f);
  EXPECT_EQ(c->avt.hp, 99.0f);
  EXPECT_EQ(a->avt.abnKind, ABN_FREEZE);
  EXPECT_TRUE(link->inUse);   // no limit on hits: only its 12 frames end it
  EXPECT_EQ(link->hits, 3);
}

TEST_F(BulletFlight, WithoutTheEffectMotionABulletIsRemoved) {
  UnloadEffectMotion();
  _OBJECT source = SourceAt(600.0f, 100.0f);
  _BULLET* b = MakeBullet(kSidePlayer, 0, 0, &source, 0, 0, 0, nullptr);
  // The bullet must still be created without the motion, so its removal is shown to happen in the
  // first update and not in MakeBullet.
  ASSERT_NE(b, nullptr);
  DoBulletAll();
  EXPECT_FALSE(b->inUse);
}

TEST_F(BulletFlight, AFullTableMakesNoBulletAndUnknownKindsNone) {
  _OBJECT source = SourceAt(600.0f, 100.0f);
  for (int i = 0; i < kMaxBullets; ++i) ASSERT_NE(MakeBullet(kSidePlayer, 0, 0, &source, 0, 0, 0, nullptr), nullptr);
  EXPECT_EQ(MakeBullet(kSidePlayer, 0, 0, &source, 0, 0, 0, nullptr), nullptr);
  // Emptying the table first matters: in a full one the null results below would come from lack of
  // room, not from kinds just outside the valid range.
  InitBulletAll();
  EXPECT_EQ(MakeBullet(kSidePlayer, kBulletRows, 0, &source, 0, 0, 0, nullptr), nullptr);
  EXPECT_EQ(MakeBullet(kSidePlayer, -1, 0, &source, 0, 0, 0, nullptr), nullptr);
}

TEST_F(BulletFlight, AttackFlagsFireTheirOwnKinds) {
  struct Case {
    int row;
    int kind;
    float rise;
  };
  for (const Case c : {Case{22, 0, 16.0f}, Case{23, 1, 16.0f}, Case{24, 2, 0.0f}, Case{25, 3, 16.0f}}) {
    InitTowerAll();
    InitBulletAll();
    _TOWER* flag = MakeTower(kSidePlayer, c.row, 600, kGround + 100, 0);
    // Starting the count at the full interval makes the flag fire within the single second stepped
    // below, whatever interval its row has.
    flag->secondCount = flag->db.interval;
    Seconds(1);
    ASSERT_TRUE(stBullet[0].inUse) << c.row;
    EXPECT_EQ(stBullet[0].kind, c.kind);
    EXPECT_EQ(stBullet[0].object.y, kGround - c.rise);
    EXPECT_EQ(stBullet[0].chainLeft, c.kind == 2 ? 1 : 0);
  }
}

}  // namespace
