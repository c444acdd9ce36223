// flag_effects_test.cpp — what each kind of structure does while it stands:
// healing, spirit, gates regaining life and healing their keeper, the
// leader planting enemy flags that raise, fire, fall and leave ruins, boxes
// and the endless mode's chest.
#include "battle/battle.h"
#include "flag_fixture.h"
#include "player/bullets.h"
#include "player/champion.h"
#include "player/flags.h"

namespace {

using FlagEffects = FlagTest;

// Counts the records in use over the whole bullet pool, since a bullet may sit in any of them.
int LiveBullets() {
  int n = 0;
  for (const _BULLET& b : stBullet) n += b.inUse ? 1 : 0;
  return n;
}

TEST_F(FlagEffects, HealFlagHealsOnlyWithinItsRangeOncePerSecond) {
  MakeTower(kSidePlayer, 5, 600, kGround + 100, 0);   // +5 HP a second, 72 pixels
  struct Case {
    float x;
    float expected;
  };
  // The reach is 72 pixels and includes its edge: at 72 the champion gains 5, at 73 nothing. The
  // third case stands on the left of the flag, so the distance has to work in both directions.
  for (const Case c : {Case{600.0f + 72.0f, 55.0f}, Case{600.0f + 73.0f, 50.0f}, Case{600.0f - 40.0f, 55.0f}}) {
    // Clears out the champion of the previous case. The flag is kept, so all three cases are
    // measured against the same one.
    InitUnitAll();
    _UNIT* champion = PlaceChampion(c.x, 100.0f, 50.0f, 100.0f);
    Frame();   // no new second: nothing
    EXPECT_EQ(champion->avt.hp, 50.0f);
    Seconds(1);
    EXPECT_EQ(champion->avt.hp, c.expected) << c.x;
  }
}

TEST_F(FlagEffects, HealingStopsAtFullHealth) {
  MakeTower(kSidePlayer, 7, 600, kGround + 100, 0);   // +50
  _UNIT* champion = PlaceChampion(600.0f, 100.0f, 80.0f, 100.0f);
  // The first second would give 80 + 50 = 130 and is cut to 100; the next one must leave the full
  // health alone.
  Seconds(2);
  EXPECT_EQ(champion->avt.hp, 100.0f);
}

TEST_F(FlagEffects, SpiritFlagRefillsSpiritAnywhereOnTheField) {
  MakeTower(kSidePlayer, 10, 300, kGround + 100, 0);   // +10 SP
  // The champion stands 1900 pixels from the flag, far outside the reach of a healing flag. Its
  // spirit goes from 85 to 95, then stops at the maximum of 100 instead of reaching 105.
  _UNIT* champion = PlaceChampion(2200.0f, 10.0f, 100.0f, 100.0f, 85.0f, 100.0f);
  Seconds(1);
  EXPECT_EQ(champion->avt.mp, 95.0f);
  Seconds(1);
  EXPECT_EQ(champion->avt.mp, 100.0f);
}

TEST_F(FlagEffects, HomeGateRegainsLifeAndHealsTheChampionInside) {
  _TOWER* gate = MakeTower(kSidePlayer, kRowHomeGate, 64, kGround, 1);
  gate->hp = 150.0f;
  _UNIT* inside = PlaceChampion(64.0f, 120.0f, 50.0f, 200.0f, 10.0f, 20.0f);
  // One second gives the gate 1 point, and the champion inside 10 health and 1 spirit. The step
  // also publishes the gate's life and maximum in stBattle.
  Seconds(1);
  EXPECT_EQ(gate->hp, 151.0f);
  EXPECT_EQ(inside->avt.hp, 60.0f);
  EXPECT_EQ(inside->avt.mp, 11.0f);
  EXPECT_EQ(stBattle.homeGateHP, 151.0f);
  EXPECT_EQ(stBattle.homeGateMaxHP, 200.0f);

  // Away from the gate the champion gets nothing more, while the gate goes on regaining life by
  // itself.
  inside->avt.obj.x = 400.0f;
  Seconds(1);
  EXPECT_EQ(inside->avt.hp, 60.0f);
  EXPECT_EQ(gate->hp, 152.0f);
}

TEST_F(FlagEffects, EnemyGateRegainsHalfAPointAndHealsTheLeader) {
  // The stage's gate life has to be set before the gate is made, because the enemy gate takes its
  // maximum from it.
  stBattle.stage.gateHP = 1000;
  _TOWER* gate = MakeTower(kSideEnemy, kRowEnemyGate, kMapW - 64, kGround + 100, 1);
  gate->hp = 900.0f;
  _UNIT* leader = PlaceUnit(kTeamEnemy, kMapW - 64.0f, 104.0f, 500.0f);
  leader->avt.hp = 100.0f;
  // The gate heals the unit registered as the leader, so being an enemy inside it is not what this
  // test relies on.
  stBattle.leaderUnit = leader;
  // Two seconds at half a point raise the gate from 900 to 901, and the leader gains 10 each
  // second, from 100 to 120.
  Seconds(2);
  EXPECT_EQ(gate->hp, 901.0f);
  EXPECT_EQ(leader->avt.hp, 120.0f);
  EXPECT_EQ(stBattle.enemyGateHP, 901.0f);
  EXPECT_EQ(stBattle.enemyGateMaxHP, 1000.0f);
}

TEST_F(FlagEffects, AFallenGateIsRemovedAndTheSumsDropToZero) {
  _TOWER* gate = MakeTower(kSidePlayer, kRowHomeGate, 64, kGround, 1);
  // The first frame publishes a sum of 200, so the later zero shows that the sum is worked out
  // again and not just left unset.
  Frame();
  EXPECT_EQ(stBattle.homeGateHP, 200.0f);
  gate->hp = 0.0f;
  Frame();
  EXPECT_FALSE(gate->inUse);
  EXPECT_EQ(stBattle.homeGateHP, 0.0f);
}

TEST_F(FlagEffects, SpotUnderTheChampionIsFoundEveryFrame) {
  _TOWER* spot = MakeTower(kSidePlayer, kRowSpot, 600, kGround + 100, 0);
  _UNIT* champion = PlaceChampion(640.0f, 100.0f, 100.0f, 100.0f);
  Frame();
  EXPECT_EQ(pm.spotUnderChampion, spot);
  // From 40 pixels away to 100: the pointer has to go back to null when the champion walks off, or
  // later orders would act on a spot it has left.
  champion->avt.obj.x = 700.0f;
  Frame();
  EXPECT_EQ(pm.spotUnderChampion, nullptr);
}

// The leader passing a free spot plants an enemy flag that raises for 25
// seconds, then stands at full life.
TEST_F(FlagEffects, LeaderPlantsARaisingFlagOnAFreeSpot) {
  stBattle.stage.enemyFlagKinds = 3;
  _TOWER* spot = MakeTower(kSideEnemy, kRowSpot, 1440, kGround + 100, 0);
  _UNIT* leader = PlaceUnit(kTeamEnemy, 1450.0f, 100.0f, 500.0f);
  stBattle.leaderUnit = leader;
  Frame();
  // A spot remembers its flag by record number, and GetTower turns that number into the structure.
  _TOWER* flag = GetTower(spot->spotFlag);
  ASSERT_NE(flag, nullptr);
  EXPECT_GE(flag->row, kRowFirstEnemyFlag);
  EXPECT_LT(flag->row, kRowFirstEnemyFlag + kEnemyFlagRows);
  EXPECT_EQ(flag->side, kSideEnemy);
  EXPECT_TRUE(flag->raising);
  EXPECT_EQ(flag->raiseTime, 25);

  Frame();   // one flag a spot
  int flags = 0;
  for (const _TOWER& t : stTower) flags += t.inUse && IsEnemyFlag(&t) ? 1 : 0;
  EXPECT_EQ(flags, 1);

  // Life is lowered first, so full life at the end must come from the raising being finished.
  flag->hp = 10.0f;
  // Frame only steps the structures, so the test has to draw the flag itself during each of the 25
  // seconds.
  for (int s = 0; s < 25; ++s) {
    Seconds(1);
    DrawTower(flag->index);
  }
  EXPECT_FALSE(flag->raising);
  EXPECT_EQ(flag->hp, flag->maxHp);
}

// A flag the leader plants during the flag step counts its first second on
// the next frame, whether it takes a record below the spot's or above.
TEST_F(FlagEffects, AFlagPlantedDuringTheStepActsFromTheNextFrameInAnyRecord) {
  struct Case {
    const char* what;
    bool freeLowRecord;
    int flagRecord;
  } const cases[] = {{"a record below the spot", true, 0}, {"a record above it", false, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    InitTowerAll();
    InitUnitAll();
    // Both cases start from the same clock value, and neither frame below advances it. The flag
    // still counts its first second on the second frame.
    stBattle.seconds = 5;
    // This filler takes record 0 and pushes the leader's spot to record 1. When the filler is
    // deleted, the new flag takes record 0; otherwise it takes record 2, which an upward pass over
    // the records would still reach in the same step.
    MakeTower(kSidePlayer, kRowSpot, 200, kGround + 100, 0);
    _TOWER* spot = MakeTower(kSideEnemy, kRowSpot, 1440, kGround + 100, 0);
    ASSERT_EQ(spot->index, 1);
    if (c.freeLowRecord) DelTower(&stTower[0]);
    stBattle.leaderUnit = PlaceUnit(kTeamEnemy, 1450.0f, 100.0f, 500.0f);

    Frame();
    ASSERT_EQ(spot->spotFlag, c.flagRecord);
    const _TOWER& flag = stTower[c.flagRecord];
    EXPECT_EQ(flag.secondCount, 0) << "not stepped in the step that planted it";
    EXPECT_EQ(flag.newSecond, 0.0f);
    Frame();
    EXPECT_EQ(flag.secondCount, 1) << "stepped from the next frame on";
  }
}

TEST_F(FlagEffects, TooManyFlagKindsStillPicksAnEnemyFlagRow) {
  // Far more kinds than there are enemy flag rows, so the pick has to be limited to the table. It
  // is repeated 30 times because a single pick could land inside the range by luck.
  stBattle.stage.enemyFlagKinds = 90;
  for (int i = 0; i < 30; ++i) {
    InitTowerAll();
    _TOWER* spot = MakeTower(kSideEnemy, kRowSpot, 1440, kGround + 100, 0);
    stBattle.leaderUnit = PlaceUnit(kTeamEnemy, 1440.0f, 100.0f, 500.0f);
    Frame();
    const _TOWER* flag = GetTower(spot->spotFlag);
    ASSERT_NE(flag, nullptr);
    EXPECT_LT(flag->row, kRowFirstEnemyFlag + kEnemyFlagRows);
    InitUnitAll();
  }
}

TEST_F(FlagEffects, RaisingFlagsHoldFireAndStandingOnesFireEveryIntervalPlusOne) {
  PlaceUnit(kTeamPlayer, 900.0f, 100.0f);
  _TOWER* flag = MakeTower(kSideEnemy, 23, 1000, kGround + 100, 0);   // ice, interval 3
  flag->raising = 1;
  flag->raiseTime = 25;
  // Six seconds are longer than the firing interval, so the silence is due to the raising and not
  // to the counter.
  Seconds(6);
  EXPECT_EQ(LiveBullets(), 0);

  flag->raising = 0;
  // The count restarts from zero, whatever was gathered while raising. With interval 3, seconds
  // one to three pass without a shot; the fourth fires and sets the count back to zero.
  flag->secondCount = 0;
  Seconds(3);
  EXPECT_EQ(LiveBullets(), 0);
  Seconds(1);
  EXPECT_EQ(LiveBullets(), 1);
  EXPECT_EQ(flag->secondCount, 0);
  // The pool was empty, so the first shot is in record 0.
  const _BULLET* shot = &stBullet[0];
  EXPECT_EQ(shot->kind, 1);
  EXPECT_EQ(shot->side, kSideEnemy);
  EXPECT_EQ(shot->object.y, kGround - 16.0f);
  EXPECT_LT(shot->object.vx, 0.0f);   // aimed at the body to its left
}

TEST_F(FlagEffects, EnemyFlagsFallWhenTheBattleFinishesAndLeaveRuins) {
  _TOWER* spot = MakeTower(kSideEnemy, kRowSpot, 1440, kGround + 100, 0);
  _TOWER* flag = MakeTower(kSideEnemy, 24, 1440, kGround + 100, 0);
  // The link is made by hand, as the flag was not planted by the leader. It lets the end of the
  // test check that the spot is released.
  spot->spotFlag = flag->index;
  _TOWER* box = MakeTower(kSideEnemy, kRowBox, 720, kGround + 16, 0);
  stBattle.phase = Finishing;
  // By the end of the two frames the flag has fallen and become a ruin that keeps its record for
  // 30 seconds.
  Frame();
  Frame();
  EXPECT_TRUE(flag->inUse);
  EXPECT_TRUE(IsTowerRuin(flag));
  EXPECT_EQ(flag->ruinTime, 30);
  EXPECT_TRUE(box->hp > 0.0f);   // boxes stay
  EXPECT_TRUE(spot->inUse);

  Seconds(29);
  EXPECT_TRUE(flag->inUse);
  // The thirtieth second removes the ruin, and only then is the spot free for another flag.
  Seconds(1);
  EXPECT_FALSE(flag->inUse);
  EXPECT_EQ(spot->spotFlag, kNoTower);
}

TEST_F(FlagEffects, AFallenPlayerFlagIsRemovedAtOnce) {
  _TOWER* spot = MakeTower(kSidePlayer, kRowSpot, 600, kGround + 100, 0);
  _TOWER* flag = MakeTower(kSidePlayer, 11, 600, kGround + 100, 0);
  spot->spotFlag = flag->index;
  // Unlike an enemy flag, this one has no time as a ruin: a single frame frees both its record and
  // its spot.
  flag->hp = 0.0f;
  Frame();
  EXPECT_FALSE(flag->inUse);
  EXPECT_EQ(spot->spotFlag, kNoTower);
}

TEST_F(FlagEffects, BoxesOpenOnceAndStay) {
  _TOWER* box = MakeTower(kSideEnemy, kRowBox, 720, kGround + 16, 0);
  EXPECT_EQ(box->object.body.x0, -48);
  EXPECT_EQ(box->object.body.y0, -48);
  EXPECT_EQ(box->object.body.z1, 8);
  box->hp = 0.0f;
  // An opened box stays in use with another state and picture. A second frame must not open it
  // again, and a touch on it no longer finds a target.
  Frame();
  EXPECT_TRUE(box->inUse);
  EXPECT_EQ(box->state, kBoxOpened);
  EXPECT_EQ(box->db.sprite, 98);
  Frame();
  EXPECT_EQ(box->state, kBoxOpened);
  EXPECT_EQ(TargetTower(kSideEnemy, box->object.x, box->object.y + box->object.z - 10.0f), nullptr);
}

TEST_F(FlagEffects, ChestOpensAfterTheFloorIsClearedAndUnlocksTheExit) {
  stBattle.mode = Infinity;
  // The chest starts on the player's side, where blows aimed at enemy structures pass it by. It
  // changes sides once the floor is cleared, which is what lets the champion strike it.
  _TOWER* chest = MakeTower(kSidePlayer, kRowChest, 480, kGround + 16, 0);
  pm.exitLocked = 1;
  Frame();
  EXPECT_EQ(chest->side, kSidePlayer);

  stBattle.floorState = FloorCleared;
  Frame();
  EXPECT_EQ(chest->side, kSideEnemy);

  _OBJECT blow{};
  blow.x = chest->object.x;
  blow.y = chest->object.y;
  blow.z = chest->object.z;
  blow.attNum = 1;
  blow.att[0] = _BOX{-10, -20, -10, 10, 0, 10};
  EXPECT_EQ(CheckColTowerCol(kSideEnemy, &blow, 30, nullptr), nullptr);   // no damage, the search goes on
  // The blow of 30 does not take life in the usual way: it marks the chest as opening and leaves
  // it at 1 point. The exit is unlocked on the next frame, before the opening has been played.
  EXPECT_EQ(chest->struck, CHEST_OPENING);
  EXPECT_EQ(chest->hp, 1.0f);
  Frame();
  EXPECT_EQ(pm.exitLocked, 0);

  // The opening advances with drawing, so 104 draws bring the life to zero. The next step then
  // turns the chest into an opened box.
  for (int i = 0; i < 80 + 24; ++i) DrawTower(chest->index);
  EXPECT_EQ(chest->hp, 0.0f);
  Frame();
  EXPECT_EQ(chest->state, kBoxOpened);
}

}  // namespace
