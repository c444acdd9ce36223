// magic_move_test.cpp — the per-frame step of each magic type: the wait
// before it appears, straight flight and lifetime, chains, meteors, thrown
// magic landing, rollers, attached magic, homing, summons and hatchlings,
// and magic whose motion has gone.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <set>

#include "magic_fixture.h"
#include "player/champion.h"
#include "world/world.h"

namespace {

// Launches one or a few magics per test through the fixture, steps them with Frames or
// MoveMagicAll, and reads the result from the record itself. Magic records live in the fixed Magic
// array, so a pointer from Launch can still be read after its magic has ended. The summon and
// hatchling tests overwrite the global hero and enemy tables and their counts, so SetUp copies
// these after the base SetUp and TearDown puts them back before the base TearDown.
class MagicMoveTest : public MagicTest {
 protected:
  void SetUp() override {
    MagicTest::SetUp();
    savedHeroNum_ = HeroNum;
    savedUnitNum_ = UnitNum;
    // Only hero row 3 is kept, because it is the only row changed here; a test that edits another
    // row has to save that one too. The enemy table is copied whole because the egg test clears
    // all of it.
    std::memcpy(savedHero_, &dbHeros[3], sizeof(HeroRow));
    std::memcpy(savedEnemies_, dbEnemy, sizeof(dbEnemy));
  }
  void TearDown() override {
    HeroNum = savedHeroNum_;
    UnitNum = savedUnitNum_;
    std::memcpy(&dbHeros[3], savedHero_, sizeof(HeroRow));
    std::memcpy(dbEnemy, savedEnemies_, sizeof(dbEnemy));
    MagicTest::TearDown();
  }

 private:
  int savedHeroNum_ = 0;
  int savedUnitNum_ = 0;
  // Raw aligned bytes hold the rows, so saving and restoring are plain memcpy calls, which is
  // valid only while the row types stay trivially copyable.
  alignas(HeroRow) unsigned char savedHero_[sizeof(HeroRow)];
  alignas(EnemyRow) unsigned char savedEnemies_[sizeof(dbEnemy)];
};

TEST_F(MagicMoveTest, AMagicWaitsOutItsDelayWithoutMovingOrShowing) {
  _OBJECT caster = Caster(300.0f, 100.0f);
  _SKILL s = Skill(kMagicBolt, kActFlyQuiet, 10, 20);
  // With a delay of 2, the first frame leaves the magic hidden, the second shows it still at 300
  // with age 0, and the third is the first to move it, to 310. The wait therefore costs nothing
  // from its lifetime.
  s.delay = 2;
  _MAGIC* m = Launch(kTeamPlayer, &caster, s, 5.0f);
  Frames(1);
  EXPECT_FLOAT_EQ(m->obj.x, 300.0f);
  EXPECT_EQ(m->frame, 0) << "a waiting magic is not drawn";
  Frames(1);
  EXPECT_FLOAT_EQ(m->obj.x, 300.0f) << "the frame its wait ends it only shows";
  EXPECT_EQ(m->frame, 1);
  EXPECT_EQ(m->age, 0);
  Frames(1);
  EXPECT_FLOAT_EQ(m->obj.x, 310.0f);
  EXPECT_EQ(m->age, 1);
}

TEST_F(MagicMoveTest, ABoltFliesStraightUntilItsLifetimeEnds) {
  _OBJECT caster = Caster(300.0f, 100.0f);
  _MAGIC* m = Launch(kTeamPlayer, &caster, Skill(kMagicBolt, kActFlyQuiet, 10, 5), 5.0f);
  // Four steps of 10 carry it from 300 to 340 at age 4; the fifth brings the age to the lifetime
  // of 5.
  Frames(4);
  EXPECT_TRUE(m->inUse);
  EXPECT_FLOAT_EQ(m->obj.x, 340.0f);
  EXPECT_EQ(m->age, 4);
  Frames(1);
  EXPECT_FALSE(m->inUse) << "removed as its age reaches its lifetime";
  EXPECT_FALSE(IsRegistered(&m->obj));
}

TEST_F(MagicMoveTest, MagicReleasedInTheAirSinksBackToItsLaunchHeight) {
  _OBJECT caster = Caster(300.0f, 100.0f);
  caster.y = static_cast<float>(swTY) - 30.0f;
  _MAGIC* m = Launch(kTeamPlayer, &caster, Skill(kMagicBolt, kActFlyQuiet, 10, 50), 5.0f);
  // A negative vy is upward. The step moves first and changes the speed afterwards: 30 above swTY
  // becomes 36 above, and only then does -6 become -4.
  m->obj.vy = -6.0f;
  Frames(1);
  EXPECT_FLOAT_EQ(m->obj.y, static_cast<float>(swTY) - 36.0f);
  EXPECT_FLOAT_EQ(m->obj.vy, -4.0f) << "above its launch height it is pulled down";
  Frames(20);
  EXPECT_FLOAT_EQ(m->obj.y, static_cast<float>(m->groundY)) << "and it stops there";
  EXPECT_FLOAT_EQ(m->obj.vy, 0.0f);
}

TEST_F(MagicMoveTest, AChainOfCountThreeLaysThreeLinksEachOneStepAhead) {
  _OBJECT caster = Caster(300.0f, 100.0f);
  _SKILL s = Skill(kMagicChain, kActOnce, 10, 1);
  s.count = 3;
  Launch(kTeamPlayer, &caster, s, 7.0f);

  // Links come and go in different frames, so every frame is sampled and the set folds repeated
  // sightings into one. Sampling comes before Frames, so the chain's own place at 300 is counted
  // along with the three links at 310, 320 and 330.
  std::set<int> positions;
  for (int f = 0; f < 20; ++f) {
    for (const _MAGIC& m : Magic) {
      if (!m.inUse) continue;
      positions.insert(static_cast<int>(m.obj.x));
      EXPECT_FLOAT_EQ(m.damage, 7.0f);
      EXPECT_FLOAT_EQ(m.obj.vx, 10.0f);
    }
    Frames(1);
  }
  EXPECT_EQ(positions, (std::set<int>{300, 310, 320, 330}));
  EXPECT_EQ(IsNoMagic(), 1) << "each link ends with its action";
}

// A link laid during the step starts moving on the next frame, whether it
// takes a record below the chain's (already passed in this step) or above.
TEST_F(MagicMoveTest, ALinkLaidDuringTheStepMovesFromTheNextFrameInAnyRecord) {
  struct Case {
    const char* what;
    bool freeLowRecord;
    int linkRecord;
  } const cases[] = {{"a record below the chain", true, 3}, {"a record above the chain", false, 11}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The pool must be empty before each case, since the record numbers below depend on filling it
    // from 0.
    DelMagicAll();
    _OBJECT caster = Caster(300.0f, 100.0f);
    _SKILL parked = Skill(kMagicBolt, kActFlyQuiet, 10);
    // The long delay keeps these ten bolts idle, so they do nothing but occupy records 0 to 9 and
    // push the chain into record 10.
    parked.delay = 200;
    for (int i = 0; i < 10; ++i) ASSERT_EQ(Index(Launch(kTeamPlayer, &caster, parked, 1.0f)), i);
    _SKILL s = Skill(kMagicChain, kActOnce, 10, 1);
    s.count = 1;
    _MAGIC* chain = Launch(kTeamPlayer, &caster, s, 7.0f);
    ASSERT_EQ(Index(chain), 10);
    // Record 3 is freed only after the chain has been launched; freed earlier, it would be taken
    // by the chain itself. With it free the link lands in 3, otherwise in 11, the next after the
    // chain.
    if (c.freeLowRecord) DelMagic(&Magic[3]);

    Frames(1);
    ASSERT_FALSE(Magic[c.linkRecord].inUse) << "no link before the chain's age reaches its spawn frame";
    Frames(1);
    const _MAGIC& link = Magic[c.linkRecord];
    ASSERT_TRUE(link.inUse);
    EXPECT_EQ(link.age, 0) << "not stepped in the step that made it";
    EXPECT_FLOAT_EQ(link.obj.x, 310.0f);
    Frames(1);
    EXPECT_EQ(link.age, 1) << "stepped from the next frame on";
  }
}

TEST_F(MagicMoveTest, AMeteorFallsLandsAndScattersDelayedCopiesAroundItsMark) {
  _OBJECT caster = Caster(300.0f, 100.0f);
  _SKILL s = Skill(kMagicMeteor, kActFlyQuiet, 6);
  s.count = 2;
  _MAGIC* m = Launch(kTeamPlayer, &caster, s, 9.0f);
  // The range is set on the record after launch but before the first step, because that step makes
  // the copies and they are expected to carry the same 40.
  m->range = 40.0f;

  MoveMagicAll();
  // The meteor gives up its whole count in one step, and the copies start with a count of 0, so a
  // copy does not scatter copies of its own.
  EXPECT_EQ(m->count, 0);
  int copies = 0;
  for (int i = 0; i < kMaxMagic; ++i) {
    const _MAGIC& c = Magic[i];
    if (!c.inUse || &c == m) continue;
    // Copies are numbered by record order, which stands in for the order they were made. The delay
    // bounds rest on it: 0 to 3 for the first copy, 2 to 5 for the second.
    const int n = copies++;
    EXPECT_EQ(c.count, 0);
    EXPECT_EQ(c.startX, 300);
    EXPECT_EQ(c.startZ, 100);
    EXPECT_EQ(c.groundY, swTY);
    EXPECT_FLOAT_EQ(c.damage, 9.0f);
    EXPECT_FLOAT_EQ(c.range, 40.0f);
    // The mark is at depth 100 and the range is 40, so the scatter runs from 39 below the mark to
    // 40 above it.
    EXPECT_GE(c.obj.z, 61.0f);
    EXPECT_LE(c.obj.z, 140.0f);
    EXPECT_GE(c.delay, 2 * n) << "a copy waits from the frame after it is made";
    EXPECT_LE(c.delay, 2 * n + 3);
    EXPECT_LE(c.obj.y, static_cast<float>(swTY) - 640.0f + 32.0f) << "each copy starts another 320 higher";
  }
  EXPECT_EQ(copies, 2);

  // Counting starts at 1 for the step already taken above. The limit of 40 ends the loop if the
  // meteor never lands, and the assertion after it then reports that.
  int frames = 1;
  while (!m->landed && frames < 40) {
    Frames(1);
    ++frames;
  }
  ASSERT_TRUE(m->landed);
  EXPECT_FLOAT_EQ(m->obj.y, static_cast<float>(swTY));
  EXPECT_FLOAT_EQ(m->obj.vx, 0.0f);
  EXPECT_FLOAT_EQ(m->obj.vy, 0.0f);
  EXPECT_EQ(m->skill.magicAction, kActImpact) << "the impact plays on landing";
}

TEST_F(MagicMoveTest, ALobbedMagicComesDownAfterStepFramesAboutWhereItWasAimed) {
  // The landing point is scattered, so the throw is repeated on a cleared pool to sample several
  // outcomes. Aimed 200 ahead, it may come down between 184 and 214 ahead, which is 16 short to 14
  // long.
  for (int round = 0; round < 8; ++round) {
    InitMagicAll();
    InitObjPtr();
    _OBJECT caster = Caster(300.0f, 100.0f);
    pm.aiming = 1;
    pm.aimX = 500.0f;
    pm.aimZ = 100.0f;
    _MAGIC* m = Launch(kTeamPlayer, &caster, Skill(kMagicLobbed, kActFlyQuiet, 12), 5.0f);
    // Aiming is switched off before the first step, so the throw must have taken its aim during
    // Launch.
    pm.aiming = 0;
    EXPECT_FLOAT_EQ(m->obj.vy, -12.0f);

    int frames = 0;
    while (!m->landed && frames < 40) {
      Frames(1);
      ++frames;
    }
    EXPECT_EQ(frames, 12);
    EXPECT_GE(m->obj.x, 300.0f + 184.0f - 0.01f);
    EXPECT_LE(m->obj.x, 300.0f + 214.0f + 0.01f);
    EXPECT_NEAR(m->obj.z, 100.0f, 12.0f);
    EXPECT_EQ(m->skill.magicAction, kActImpact);
    // Landing restarts the age, which is already 1 here. After 22 more frames it is 23 and the
    // burst still lives; one further frame reaches 24 and removes it.
    EXPECT_EQ(m->maxFrames, 24) << "the burst lives 24 frames";
    EXPECT_EQ(m->age, 1);
    Frames(22);
    EXPECT_TRUE(m->inUse);
    Frames(1);
    EXPECT_FALSE(m->inUse);
  }
}

TEST_F(MagicMoveTest, AThrowWithoutAimLandsOnItsTargetOrAheadOfTheCaster) {
  _OBJECT caster = Caster(300.0f, 100.0f);
  _UNIT* foe = Body(5, kTeamEnemy, 300.0f, 300.0f);
  _MAGIC* atFoe = Launch(kTeamPlayer, &caster, Skill(kMagicLobbed, kActFlyQuiet, 10), 5.0f, &foe->avt.obj);
  // The foe stands straight in depth from the caster, so scatter may lengthen or shorten this
  // throw but must not turn it sideways. The ideal vz is 200 / 10 = 20, and 17 leaves room for a
  // short one.
  EXPECT_NEAR(atFoe->obj.vx, 0.0f, 1e-3);
  EXPECT_GT(atFoe->obj.vz, 17.0f) << "about 200 pixels of depth in 10 frames";

  _SKILL ahead = Skill(kMagicLobbed, kActFlyQuiet, 10);
  // A radius of 40 lies under the shortest throw of 80. With scatter of 16 short to 14 long over
  // 10 frames, the speed must fall between 6.4 and 9.4.
  ahead.radius = 40;
  _MAGIC* m = Launch(kTeamPlayer, &caster, ahead, 5.0f);
  EXPECT_GE(m->obj.vx, (80.0f - 16.0f) / 10.0f - 0.01f) << "a short throw still carries 80 pixels";
  EXPECT_LE(m->obj.vx, (80.0f + 14.0f) / 10.0f + 0.01f);
}

TEST_F(MagicMoveTest, TheChampionThrowsTowardItsMovePoint) {
  _UNIT* champion = Body(0, kTeamPlayer, 300.0f, 100.0f);
  // The throw follows the move point only for the registered champion. The point is 300 deeper, so
  // the ideal vz is 300 / 10 = 30.
  SetChampionAvt(&champion->avt);
  pm.targetX = 300.0f;
  pm.targetZ = 400.0f;
  _MAGIC* m = Launch(kTeamPlayer, &champion->avt.obj, Skill(kMagicLobbed, kActFlyQuiet, 10), 5.0f);
  EXPECT_NEAR(m->obj.vx, 0.0f, 1e-3);
  EXPECT_GT(m->obj.vz, 26.0f);

  // This caster stands on the same spot while the move point is still set, so the different
  // direction can only come from who is throwing.
  _OBJECT other = Caster(300.0f, 100.0f);
  _SKILL ahead = Skill(kMagicLobbed, kActFlyQuiet, 10);
  ahead.radius = 40;
  _MAGIC* troop = Launch(kTeamPlayer, &other, ahead, 5.0f);
  EXPECT_GT(troop->obj.vx, 6.0f) << "only the champion's own throws follow the move point";
}

TEST_F(MagicMoveTest, ARollerRollsOnAfterLandingOnlyWhenItPoisons) {
  struct Case {
    int abnCode;
    bool rolls;
  };
  for (const Case c : {Case{ABN_POISON, true}, Case{ABN_BURN, false}}) {
    InitMagicAll();
    InitObjPtr();
    _OBJECT caster = Caster(300.0f, 100.0f);
    _SKILL s = Skill(kMagicRoller, kActFlyQuiet, 8, 60);
    s.abnCode = c.abnCode;
    s.radius = 200;
    _MAGIC* m = Launch(kTeamPlayer, &caster, s, 5.0f);
    // The flight speed is read before landing, because a rolling magic goes on at half of it:
    // three frames then cover 3 * vx / 2.
    const float vx = m->obj.vx;
    for (int f = 0; f < 40 && !m->landed; ++f) Frames(1);
    ASSERT_TRUE(m->landed);
    EXPECT_FLOAT_EQ(m->angle, 0.0f);
    EXPECT_EQ(m->age, 1);
    const float x = m->obj.x;
    Frames(3);
    if (c.rolls) {
      EXPECT_FLOAT_EQ(m->obj.vx, vx / 2.0f);
      EXPECT_NEAR(m->obj.x, x + 3.0f * vx / 2.0f, 1e-3);
    } else {
      EXPECT_FLOAT_EQ(m->obj.x, x);
    }
  }
}

TEST_F(MagicMoveTest, AttachedMagicAndAurasStayOnTheirCaster) {
  _OBJECT caster = Caster(300.0f, 100.0f);
  _MAGIC* attached = Launch(kTeamPlayer, &caster, Skill(kMagicAttached, kActFlyQuiet, 10, 30), 5.0f);
  _MAGIC* aura = Launch(kTeamPlayer, &caster, Skill(kMagicAurora, kActFlyQuiet, 10, 30), 5.0f);
  // The caster moves after both launches, so matching its new position shows that the magic reads
  // the caster's object on each step. That object has to outlive the magic.
  caster.x = 420.0f;
  caster.y = 200.0f;
  caster.z = 150.0f;
  Frames(1);
  for (const _MAGIC* m : {attached, aura}) {
    EXPECT_FLOAT_EQ(m->obj.x, 420.0f);
    EXPECT_FLOAT_EQ(m->obj.y, 200.0f);
    EXPECT_FLOAT_EQ(m->obj.z, 150.0f);
  }
  EXPECT_EQ(aura->frame, 1) << "the aura is drawn by the ground pass";
}

TEST_F(MagicMoveTest, AHomingMagicFindsTheNearestFoeStrikesItAndIsSpent) {
  _OBJECT caster = Caster(300.0f, 100.0f);
  _UNIT* foe = Body(4, kTeamEnemy, 520.0f, 130.0f);
  _UNIT* far = Body(5, kTeamEnemy, 900.0f, 100.0f);
  _MAGIC* m = Launch(kTeamPlayer, &caster, Skill(kMagicHoming, kActFlyQuiet, 10, 150), 5.0f);

  // The search runs in the step that begins at age 4, which is the fifth frame; until then the
  // magic has no target.
  Frames(4);
  EXPECT_EQ(m->targetObj, nullptr);
  Frames(1);
  EXPECT_EQ(m->targetObj, &foe->avt.obj) << "at age 4 the nearest foe in sight";

  int frames = 0;
  while (m->inUse && frames < 150) {
    Frames(1);
    ++frames;
  }
  EXPECT_FALSE(m->inUse);
  // Five frames have already passed, so the lifetime of 150 would end it only after 145 more.
  // Ending in under 140 means it was spent on the foe.
  EXPECT_LT(frames, 140) << "touching the target spends it before its lifetime ends";
  EXPECT_FLOAT_EQ(far->avt.hp, 100.0f);
}

TEST_F(MagicMoveTest, TracingSteersEachAxisTowardTheMiddleOfTheTarget) {
  struct Case {
    float own, v, expected;
  };
  // Target x 100: beyond the dead zone the speed changes by one toward it
  // (capped at 16); inside it the speed eases toward 0.
  const Case cases[] = {
      {150.0f, 0.0f, -1.0f}, {150.0f, -16.0f, -16.0f}, {50.0f, 3.0f, 4.0f}, {50.0f, 16.0f, 16.0f},
      {110.0f, 5.0f, 4.0f},  {90.0f, -5.0f, -4.0f},    {100.0f, 0.5f, 0.0f}, {116.0f, 0.0f, 0.0f},
  };
  for (const Case& c : cases) {
    _OBJECT own{};
    own.x = c.own;
    own.y = 1000.0f;
    own.vx = c.v;
    own.body = _BOX{-2, -2, -2, 2, 2, 2};
    _OBJECT target{};
    target.x = 100.0f;
    target.y = 1000.0f;
    target.body = _BOX{-2, -2, -2, 2, 2, 2};
    TraceObject(&own, &target);
    EXPECT_FLOAT_EQ(own.vx, c.expected) << "own " << c.own << " speed " << c.v;
  }

  _OBJECT own{};
  own.y = 266.0f;
  own.body = _BOX{-4, -4, -4, 4, 0, 4};
  _OBJECT target{};
  target.y = 266.0f;
  target.body = _BOX{-10, -51, -4, 10, 0, 4};
  EXPECT_EQ(TraceObject(&own, &target), 1) << "touching bodies";
  own.y = 266.0f + 20.0f;
  // The same object is reused and the call above may have changed its speed, so vy is cleared to
  // make the single step of -1 visible.
  own.vy = 0.0f;
  TraceObject(&own, &target);
  EXPECT_FLOAT_EQ(own.vy, -1.0f) << "the aim is halfway up the target's body (266 - 26)";
  own.x = 500.0f;
  EXPECT_EQ(TraceObject(&own, &target), 0);
}

TEST_F(MagicMoveTest, ASummonCallsUnitsOfItsSideAndEndsEvenWhenNoneCanBeMade) {
  // Row 3 becomes the last row in range, and the units called are expected to be of kind 3, the
  // row's own index.
  HeroNum = 4;
  dbHeros[3].enabled = 1;
  dbHeros[3].motion = 10;
  _OBJECT caster = Caster(300.0f, 100.0f);
  // The lifetime is 3, yet the summon must be gone after one frame: calling its units ends it, not
  // its age.
  _SKILL s = Skill(kMagicSummon, kActFlyQuiet, 0, 3);
  s.count = 2;
  _MAGIC* m = Launch(kTeamPlayer, &caster, s, 0.0f);
  Frames(1);
  EXPECT_FALSE(m->inUse);

  int called = 0;
  for (const _UNIT& u : stUnit) {
    if (!u.inUse) continue;
    ++called;
    EXPECT_EQ(u.avt.team, kTeamPlayer);
    EXPECT_EQ(u.avt.kind, 3);
    EXPECT_FLOAT_EQ(u.avt.obj.x, 300.0f);
    EXPECT_FLOAT_EQ(u.avt.obj.z, 100.0f);
    // Called units start on the caster and are tossed up and outward, with vy from -15 to -4 and
    // sideways speeds from -8 to 7.
    EXPECT_LE(u.avt.obj.vy, -4.0f);
    EXPECT_GE(u.avt.obj.vy, -15.0f);
    EXPECT_GE(u.avt.obj.vx, -8.0f);
    EXPECT_LE(u.avt.obj.vx, 7.0f);
    EXPECT_GE(u.avt.obj.vz, -8.0f);
    EXPECT_LE(u.avt.obj.vz, 7.0f);
  }
  EXPECT_EQ(called, 2);

  // Setting the flag on each unit leaves no free slot, so this summon can create nobody.
  for (_UNIT& u : stUnit) u.inUse = 1;
  m = Launch(kTeamPlayer, &caster, s, 0.0f);
  Frames(1);
  EXPECT_FALSE(m->inUse) << "a full roster still ends the summon";
}

TEST_F(MagicMoveTest, AnEggThrowersShellHatchesAnEnemyWhereItLands) {
  // The egg thrower is the large skeletons' second rank, its hatchling the
  // soldiers' third, wherever the table puts them.
  std::memset(dbEnemy, 0, sizeof(dbEnemy));
  // The count must reach past row 37, the higher of the two rows filled in. With the rest of the
  // table zeroed, only these rows can match a family and rank.
  UnitNum = 38;
  dbEnemy[2] = {.enabled = 1, .motion = 5, .family = static_cast<int32_t>(EnemyFamily::Soldier), .rank = 2};
  dbEnemy[37] = {.enabled = 1, .motion = 5, .family = static_cast<int32_t>(EnemyFamily::Large), .rank = 1};
  _OBJECT caster = Caster(600.0f, 100.0f, false);
  _SKILL s = Skill(kMagicLobbed, kActFlyQuiet, 8);
  s.radius = 160;
  _MAGIC* m = Launch(kTeamEnemy, &caster, s, 5.0f);
  // The caster is a bare object and not a unit, so the kind is written by hand, before the landing
  // that needs it.
  m->casterKind = 37;
  int frames = 0;
  while (m->inUse && frames < 20) {
    Frames(1);
    ++frames;
  }
  EXPECT_EQ(frames, 8) << "it is removed as it lands";

  int hatched = 0;
  for (const _UNIT& u : stUnit) {
    if (!u.inUse) continue;
    ++hatched;
    EXPECT_EQ(u.avt.team, kTeamEnemy);
    EXPECT_EQ(u.avt.kind, 2);
    EXPECT_FLOAT_EQ(u.avt.obj.y, static_cast<float>(swTY));
    EXPECT_LT(u.avt.obj.x, 600.0f - 60.0f);
  }
  EXPECT_EQ(hatched, 1);
}

TEST_F(MagicMoveTest, MagicWhoseMotionIsGoneIsRemoved) {
  _OBJECT caster = Caster(300.0f, 100.0f);
  _MAGIC* unloaded = Launch(kTeamPlayer, &caster, Skill(kMagicBolt, kActFlyQuiet, 10, 30), 5.0f);
  _SKILL s = Skill(kMagicBolt, kActFlyQuiet, 10, 30);
  // This magic is made with no motion at all, while the first one has a motion that is then marked
  // unloaded. The next step must drop both.
  _MAGIC* missing = MakeMagicSkill(kTeamPlayer, &caster, nullptr, &s, 0, nullptr, 1.0f);
  ASSERT_NE(missing, nullptr);
  Motion()->inUse = 0;
  MoveMagicAll();
  EXPECT_FALSE(unloaded->inUse);
  EXPECT_FALSE(missing->inUse);
  Motion()->inUse = 1;

  _MAGIC* drawnOnly = MakeMagicSkill(kTeamPlayer, &caster, nullptr, &s, 0, nullptr, 1.0f);
  // No step runs here: drawing alone must also remove a magic that has no motion.
  DrawMagic(Index(drawnOnly));
  EXPECT_FALSE(drawnOnly->inUse);
}

}  // namespace
