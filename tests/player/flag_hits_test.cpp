// flag_hits_test.cpp — blows against structures (hit cooldown, the weaker
// raising flag, the gate alarm, what is never struck) and the lookups
// bodies and touches use to find structures.
#include "battle/battle.h"
#include "flag_fixture.h"
#include "player/champion.h"
#include "player/flags.h"
#include "world/world.h"

namespace {

using FlagHits = FlagTest;

// An attack box reaching 20 pixels around a point on the ground.
_OBJECT BlowAt(float x, float z) {
  _OBJECT o{};
  o.x = x;
  o.y = static_cast<float>(FlagTest::kGround);
  o.z = z;
  o.attNum = 1;
  // Heights are negative upward, so the box stands on the ground and reaches 40 pixels up.
  o.att[0] = _BOX{-20, -40, -20, 20, 0, 20};
  return o;
}

TEST_F(FlagHits, SecondBlowInTheNextFrameIsIgnored) {
  _TOWER* flag = MakeTower(kSidePlayer, 11, 600, kGround + 100, 0);   // defense lv1, 1000
  _OBJECT blow = BlowAt(600.0f, 100.0f);
  // The first and third blows land and the second is ignored, so the life goes from 1000 to 940. A
  // blow within the cooldown returns null, just as a miss does. An ordinary flag does not raise
  // the gate alarm.
  EXPECT_EQ(CheckColTowerCol(kSidePlayer, &blow, 30, nullptr), flag);
  Frame();
  EXPECT_EQ(CheckColTowerCol(kSidePlayer, &blow, 30, nullptr), nullptr);
  Frame();
  EXPECT_EQ(CheckColTowerCol(kSidePlayer, &blow, 30, nullptr), flag);
  EXPECT_EQ(flag->hp, 940.0f);
  EXPECT_EQ(stBattle.gateAlarm, 0);
}

TEST_F(FlagHits, RaisingFlagTakesHalfAsMuchAgainAndCanBeStruckEveryFrame) {
  _TOWER* flag = MakeTower(kSideEnemy, 22, 1400, kGround + 100, 0);   // 300
  flag->raising = 1;
  _OBJECT blow = BlowAt(1400.0f, 100.0f);
  // Each blow of 20 counts as 30 while the flag is raising. All three land in consecutive frames,
  // with no cooldown between them, and leave 210 of 300.
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(CheckColTowerCol(kSideEnemy, &blow, 20, nullptr), flag);
    Frame();
  }
  EXPECT_EQ(flag->hp, 300.0f - 3 * 30.0f);
}

TEST_F(FlagHits, LifeNeverGoesBelowZeroAndTheHomeGateRaisesTheAlarm) {
  _TOWER* gate = MakeTower(kSidePlayer, kRowHomeGate, 64, kGround, 1);
  // The blow covers x from 80 to 120, so it meets the side of the gate and not its centre at 64.
  // Its damage is more than the gate's life, which must stop at zero.
  _OBJECT blow = BlowAt(100.0f, 120.0f);
  EXPECT_EQ(CheckColTowerCol(kSidePlayer, &blow, 500, nullptr), gate);
  EXPECT_EQ(gate->hp, 0.0f);
  EXPECT_EQ(stBattle.gateAlarm, 24);
  EXPECT_EQ(IsBaseTower(gate), 1);
}

TEST_F(FlagHits, WhatIsNeverStruck) {
  struct Case {
    const char* what;
    int row;
    int side;
    int askedSide;
    int damage;
    bool ruin;
    bool onlyOther;
  };
  // Each case spoils one condition of a blow that would otherwise land on a structure at the same
  // place.
  const Case cases[] = {
      {"a spot", kRowSpot, kSidePlayer, kSidePlayer, 30, false, false},
      {"the other side", 11, kSidePlayer, kSideEnemy, 30, false, false},
      {"no damage", 11, kSidePlayer, kSidePlayer, 0, false, false},
      {"a ruin", 22, kSideEnemy, kSideEnemy, 30, true, false},
      {"not the one asked for", 11, kSidePlayer, kSidePlayer, 30, false, true},
      {"the chest while the floor is fought", kRowChest, kSidePlayer, kSidePlayer, 30, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Starts each case with no structures, so the one under test is the only one the blow could
    // meet.
    InitTowerAll();
    _TOWER* t = MakeTower(c.side, c.row, 600, kGround + 100, 0);
    if (c.ruin) t->ruinTime = 10;
    _OBJECT blow = BlowAt(600.0f, 100.0f);
    // Its address belongs to no structure, so passing it as the one asked for must exclude the
    // flag, even though the blow overlaps it.
    _OBJECT other = BlowAt(0.0f, 0.0f);
    const float before = t->hp;
    EXPECT_EQ(CheckColTowerCol(c.askedSide, &blow, c.damage, c.onlyOther ? &other : nullptr), nullptr);
    // The life is checked as well, because a null result alone does not prove that nothing was
    // struck: a chest being opened also returns null.
    EXPECT_EQ(t->hp, before);
  }
}

TEST_F(FlagHits, BlowsOutOfReachMissAndTheFirstOverlapWins) {
  _TOWER* near = MakeTower(kSidePlayer, 11, 600, kGround + 100, 0);
  _TOWER* next = MakeTower(kSidePlayer, 12, 620, kGround + 100, 0);
  // This blow starts at x 780, well past both flags.
  _OBJECT far = BlowAt(800.0f, 100.0f);
  EXPECT_EQ(CheckColTowerCol(kSidePlayer, &far, 30, nullptr), nullptr);
  // The box from 590 to 630 covers the centres of both flags, and the one in the earlier record is
  // struck. Naming the other flag's object as the only target makes the search pass over the
  // first.
  _OBJECT both = BlowAt(610.0f, 100.0f);
  EXPECT_EQ(CheckColTowerCol(kSidePlayer, &both, 30, nullptr), near);
  EXPECT_EQ(CheckColTowerCol(kSidePlayer, &both, 30, &next->object), next);
}

TEST_F(FlagHits, NearestStandingStructureInReachIgnoresSpotsBoxesAndRuins) {
  MakeTower(kSidePlayer, kRowSpot, 560, kGround + 100, 0);
  MakeTower(kSidePlayer, kRowBox, 570, kGround + 100, 0);
  _TOWER* ruin = MakeTower(kSidePlayer, 11, 575, kGround + 100, 0);
  ruin->ruinTime = 5;
  _TOWER* fallen = MakeTower(kSidePlayer, 11, 578, kGround + 100, 0);
  fallen->hp = 0.0f;
  _TOWER* far = MakeTower(kSidePlayer, 11, 640, kGround + 100, 0);
  _TOWER* near = MakeTower(kSidePlayer, 12, 600, kGround + 100, 0);
  // From x 560 the spot, the box, the ruin and the fallen flag are 0, 10, 15 and 18 pixels away,
  // all nearer than the right answer at 40. The flag at 640 is 80 away, beyond the reach of 64.
  _UNIT* enemy = PlaceUnit(kTeamEnemy, 560.0f, 100.0f);

  EXPECT_EQ(GetCloseTowerRecord(kSidePlayer, &enemy->avt.obj, 64), near);
  EXPECT_EQ(GetCloseTower(kSidePlayer, &enemy->avt.obj, 64), &near->object);
  EXPECT_EQ(GetCloseTower(kSideEnemy, &enemy->avt.obj, 64), nullptr);
  // From here even the nearest standing flag is 200 pixels away, so the search ends with null.
  enemy->avt.obj.x = 400.0f;
  EXPECT_EQ(GetCloseTower(kSidePlayer, &enemy->avt.obj, 64), nullptr);
  (void)far;
}

TEST_F(FlagHits, EqualDistancesKeepTheEarlierRecord) {
  _TOWER* first = MakeTower(kSidePlayer, 11, 560, kGround + 100, 0);
  MakeTower(kSidePlayer, 11, 640, kGround + 100, 0);
  // Both flags are exactly 40 pixels away. A later record has to be strictly nearer to replace the
  // one already found, which keeps the choice steady from frame to frame.
  _UNIT* enemy = PlaceUnit(kTeamEnemy, 600.0f, 100.0f);
  EXPECT_EQ(GetCloseTowerRecord(kSidePlayer, &enemy->avt.obj, 64), first);
}

TEST_F(FlagHits, BodiesInsideAStandingGate) {
  _TOWER* gate = MakeTower(kSidePlayer, kRowHomeGate, 64, kGround, 1);
  // Both bodies have the same depth, so only the distance along the field separates inside from
  // outside.
  _UNIT* inside = PlaceUnit(kTeamPlayer, 90.0f, 200.0f);
  _UNIT* outside = PlaceUnit(kTeamPlayer, 200.0f, 200.0f);
  EXPECT_EQ(CheckInBaseTower(&inside->avt, kSidePlayer), 1);
  EXPECT_EQ(CheckInBaseTower(&inside->avt, kSideEnemy), 0);
  EXPECT_EQ(CheckInBaseTower(&outside->avt, kSidePlayer), 0);
  // A gate without life shelters nobody, even while its record is still in use.
  gate->hp = 0.0f;
  EXPECT_EQ(CheckInBaseTower(&inside->avt, kSidePlayer), 0);
}

TEST_F(FlagHits, TouchFindsTheStructureDrawnUnderTheFinger) {
  // With the camera at the origin, screen and field positions are the same, so the touches can be
  // worked out from the flag's own place.
  SetCamPos(0, 0);
  _TOWER* flag = MakeTower(kSideEnemy, 23, 700, kGround + 100, 0);
  // A spot shares the flag's place and side, and the touch must still give the flag.
  MakeTower(kSideEnemy, kRowSpot, 700, kGround + 100, 0);
  // A structure's foot is drawn at its height plus its depth, so 20 pixels less is a touch on the
  // picture above it.
  const float footY = flag->object.y + flag->object.z;
  EXPECT_EQ(TargetTower(kSideEnemy, 700.0f, footY - 20.0f), flag);
  EXPECT_EQ(TargetTower(kSidePlayer, 700.0f, footY - 20.0f), nullptr);
  EXPECT_EQ(TargetTower(kSideEnemy, 800.0f, footY - 20.0f), nullptr);
  flag->ruinTime = 3;
  EXPECT_EQ(TargetTower(kSideEnemy, 700.0f, footY - 20.0f), nullptr);
}

TEST_F(FlagHits, RemovingAStructureForgetsTheChampionsTarget) {
  _TOWER* flag = MakeTower(kSideEnemy, 23, 700, kGround + 100, 0);
  pm.targetStructure = flag;
  // The record can be given to another structure later, so a target pointer left behind would send
  // the champion after the wrong one.
  DelTower(flag);
  EXPECT_EQ(pm.targetStructure, nullptr);
  EXPECT_FALSE(flag->inUse);
}

}  // namespace
