// setup_test.cpp — the battle record as each mode sets it up, Champion
// sections, Infinity floors with their bosses, and map requests.
#include "battle/battle_fixture.h"
#include "progress/progress.h"
#include "shell/shell.h"
#include "units/units.h"
#include "world/world.h"

namespace {

// Runs without the built data, so each test writes the stage rows, unit count and map values it
// depends on.
class SetupTest : public BattleTest {};

TEST_F(SetupTest, GeometryFollowsTheMap) {
  swMapW = 2000;
  StageFields s;
  s.gateHP = 900;
  s.goldBudget = 321;
  StartRunning(s);

  // (2000 - 128) / 48 gives 39 columns, and the field is then 39 * 48 = 1872 wide.
  EXPECT_EQ(stBattle.cols, (2000 - 128) / 48);
  EXPECT_EQ(stBattle.fieldWidth, stBattle.cols * 48);
  EXPECT_EQ(stBattle.lanes, 4);
  EXPECT_EQ(stBattle.fieldDepth, 240);
  EXPECT_EQ(stBattle.fieldTop, 266);
  EXPECT_EQ(stBattle.baseZone, 128);
  EXPECT_EQ(stBattle.goldBudget, 321);
  EXPECT_FLOAT_EQ(stBattle.enemyGateHP, 900.0f);
  EXPECT_FLOAT_EQ(stBattle.enemyGateMaxHP, 900.0f);
  EXPECT_EQ(stBattle.camFollow, 1);
}

struct ModeCase {
  int mode;
  int frontier;
  int waveTimer;
  int timeLeft;
  int championMode;
};

// The same stage values are given to every mode, so a field that stays 0 shows that the mode
// ignores it: the limit of 240 reaches timeLeft in Champion only. Spawn spots exist in Champion
// and Infinity, (1920 - 240) / 24 = 70 of them.
TEST_F(SetupTest, EachModeSetsItsOwnPart) {
  const ModeCase cases[] = {
      {Defense, 1920 - 96, 8, 0, 0},
      {Attack, 1920 - 96, 8, 0, 0},
      {Champion, 480, 8, 240, 1},
      {Infinity, 1920 - 160, 8, 0, 0},
  };
  for (const ModeCase& c : cases) {
    SCOPED_TRACE(c.mode);
    // Clears the record between cases, so that Champion's clock and mode flag cannot carry over
    // into the Infinity case.
    InitBattle();
    StageFields s;
    s.mode = c.mode;
    s.timeLimit = 240;
    s.sectionBase = 9;
    s.sectionStep = 3;
    s.waveTotal = 6;
    StartRunning(s);
    EXPECT_EQ(stBattle.mode, c.mode);
    EXPECT_EQ(stBattle.frontier, c.frontier);
    EXPECT_EQ(stBattle.waveInterval, 8);
    EXPECT_EQ(stBattle.waveTimer, c.waveTimer);
    EXPECT_EQ(stBattle.timeLeft, c.timeLeft);
    EXPECT_EQ(stBattle.championMode, c.championMode);
    if (c.mode == Champion) {
      EXPECT_EQ(stBattle.sectionLeft, 9);
      EXPECT_EQ(stBattle.sectionMaxLive, 6);
    }
    if (c.mode == Champion || c.mode == Infinity) {
      EXPECT_EQ(stBattle.spotCount, (1920 - 240) / 24);
    } else {
      EXPECT_EQ(stBattle.spotCount, 0);
    }
  }
}

// Each section moves the frontier on by a quarter of the 1920 map, so section 2 ends at 3 * 480 =
// 1440. Its enemies number base plus step per section: 10 + 2 * 5 = 20.
TEST_F(SetupTest, ChampionSectionsMoveTheFrontier) {
  StageFields s;
  s.mode = Champion;
  s.sectionBase = 10;
  s.sectionStep = 5;
  StartRunning(s);
  SetBattleChampionMode(2);
  EXPECT_EQ(stBattle.section, 2);
  EXPECT_EQ(stBattle.frontier, 1440);
  EXPECT_EQ(stBattle.sectionLeft, 20);
}

TEST_F(SetupTest, InfinityStartsAtFloorOneAndStoresIt) {
  // Floor 0 means no floor has been reached yet; the start turns it into 1 and writes that back to
  // the progress record.
  gm.infinityFloor = 0;
  StageFields s;
  s.mode = Infinity;
  StartRunning(s);
  EXPECT_EQ(gm.infinityFloor, 1);
  EXPECT_EQ(stBattle.floor, 1);
  EXPECT_EQ(stBattle.floorEnemiesLeft, 11);
  EXPECT_EQ(stBattle.floorState, FloorFighting);
}

struct BossCase {
  int floor;
  int kind;
  int count;
};

// The leaders are taken in turn, and each full round adds one boss: index (floor - 1) % n, count 1
// + (floor - 1) / n. With n = 3, floor 8 gives index 1, kind 6, and a count of 1 + 7 / 3 = 3.
TEST_F(SetupTest, FloorBossesByFloorNumber) {
  // Leaders on stages 2, 5 and 29 (n = 3); stage 30 is past the leaders' range.
  const int leaders[] = {3, 6, 9};
  g_dbStage[2].leaderKind = leaders[0];
  g_dbStage[5].leaderKind = leaders[1];
  g_dbStage[29].leaderKind = leaders[2];
  // If this row were counted, n would be 4 and floor 4 would bring one boss of kind 12 instead of
  // two of kind 3.
  g_dbStage[30].leaderKind = 12;
  UnitNum = 40;   // a full enemy table; only the kinds' numbers matter here

  const BossCase cases[] = {{1, 3, 1}, {3, 9, 1}, {4, 3, 2}, {7, 3, 3}, {8, 6, 3}};
  for (const BossCase& c : cases) {
    SCOPED_TRACE(c.floor);
    GetInfinityBoss(c.floor);
    EXPECT_EQ(stBattle.floorBossKind, c.kind);
    EXPECT_EQ(stBattle.floorBossCount, c.count);
  }
}

TEST_F(SetupTest, AFloorWithoutLeadersHasNoBossAndStillRuns) {
  // No stage file at all: the table is empty.
  gm.infinityFloor = 4;
  StageFields s;
  s.mode = Infinity;
  StartRunning(s);
  // With no leaders n is 0, so the choice of boss must stop before dividing by it.
  EXPECT_EQ(stBattle.floorBossCount, 0);
  EXPECT_EQ(stBattle.floorBossKind, 0);
  EXPECT_EQ(stBattle.floor, 4);
  EXPECT_EQ(stBattle.floorState, FloorFighting);
}

TEST_F(SetupTest, LeadersOutsideTheEnemyTableAreSkipped) {
  UnitNum = 10;
  g_dbStage[1].leaderKind = 50;   // no such row
  g_dbStage[2].leaderKind = 4;
  GetInfinityBoss(2);
  EXPECT_EQ(stBattle.floorBossKind, 4);
  // The count proves the skip: with one usable leader, floor 2 is already the second round. Had
  // kind 50 been counted, n would be 2 and the count 1.
  EXPECT_EQ(stBattle.floorBossCount, 2);
  EXPECT_EQ(LogLinesWith("enemy kind 50"), 1);
  GetInfinityBoss(3);
  // The second call meets the same bad row but adds no line, so the fault is logged once.
  EXPECT_EQ(LogLinesWith("enemy kind 50"), 1);
}

TEST_F(SetupTest, MapRequests) {
  stMap.loadedMap = 3;
  stMap.mapSubIndex = 1;
  stMap.mapIndex = 3;
  // Asking for the map that is already loaded returns 0 and changes nothing.
  EXPECT_EQ(SetMapIndex(3, 1), 0);
  EXPECT_EQ(stMap.mapIndex, 3);

  // Map 0 is raised to 1, and the return value of 1 reports a new request.
  EXPECT_EQ(SetMapIndex(0, 0), 1);
  EXPECT_EQ(stMap.mapIndex, 1);
  EXPECT_EQ(stMap.mapSubIndex, 0);
}

// The widening happens inside DrawField and writes swMapW itself, which is why the width is set
// again before the second draw. Here 480 becomes 1600, twice the screen width.
TEST_F(SetupTest, NarrowMapsAreWidenedOutsideTheEndlessMode) {
  scrWidth = 800;
  swMapW = 480;
  stBattle.mode = Defense;
  DrawField();
  EXPECT_EQ(swMapW, 1600);

  swMapW = 480;
  stBattle.mode = Infinity;
  DrawField();
  EXPECT_EQ(swMapW, 480);
}

}  // namespace
