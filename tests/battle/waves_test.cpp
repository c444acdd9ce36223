// waves_test.cpp — when timed waves, boss waves and floor spawns leave, and
// where spawn spots lie.
#include <vector>

#include "battle/battle_fixture.h"
#include "progress/progress.h"
#include "shell/shell.h"
#include "units/units.h"
#include "world/world.h"

namespace {

// Drives the battle's spawners by hand and reads what they did from the counters in stBattle. A
// test builds a StageFields, starts it with StartRunning, sets the number of living enemies
// itself, and then steps either RunWaveSec, once per simulated second, or RunWave. Because
// liveEnemies is written directly, a test decides whether the field counts as almost empty, normal
// or crowded. WaveSeconds turns the per-second steps into a list of departure times, and
// PlaceLeader supplies the living boss that section spawning needs.
class WavesTest : public BattleTest {
 protected:
  // Runs the per-second step for n seconds and lists the seconds at which a
  // timed wave left.
  std::vector<int> WaveSeconds(int n) {
    std::vector<int> seconds;
    for (int i = 0; i < n; ++i) {
      // The clock moves before the step, so the first step runs at second 1, not 0.
      stBattle.seconds += 1;
      const int before = stBattle.wavesSent;
      RunWaveSec();
      // Compares for any change, not a rise, so a count that starts over is also listed as a
      // departure.
      if (stBattle.wavesSent != before) seconds.push_back(stBattle.seconds);
    }
    return seconds;
  }

  // A boss that counts as alive for the spawners.
  void PlaceLeader() {
    stUnit[7].inUse = 1;
    stUnit[7].active = 1;
    stUnit[7].isBoss = 1;
    stUnit[7].avt.team = kTeamEnemy;
    stUnit[7].avt.hp = 100.0f;
  }
};

// The two lists hold different kinds and have different numbers, so waveList shows which one is in
// use.
StageFields TimedStage(int mode, int waves, int opening, int later) {
  StageFields s;
  s.mode = mode;
  s.waveTotal = waves;
  s.openingWaves = opening;
  s.laterInterval = later;
  s.list0 = {0};
  s.list1 = {1};
  return s;
}

TEST_F(WavesTest, OpeningWavesThenLaterWaves) {
  StartRunning(TimedStage(Defense, 10, 3, 5));
  // Fifty is neither few enough to hurry the next wave nor enough to hold it, so the timer alone
  // decides.
  stBattle.liveEnemies = 50;
  // The three opening waves leave nine seconds apart. After that an interval of 5 gives gaps of
  // six, as in 19, 25, 31. The steps from 62 to 80 show that no eleventh wave follows.
  const std::vector<int> expected = {1, 10, 19, 25, 31, 37, 43, 49, 55, 61};
  EXPECT_EQ(WaveSeconds(80), expected);
  EXPECT_EQ(stBattle.waveList, 1);
  EXPECT_EQ(stBattle.waveInterval, 5);
}

TEST_F(WavesTest, AnAlmostEmptyFieldBringsTheNextWaveAtOnce) {
  StartRunning(TimedStage(Defense, 5, 2, 7));
  stBattle.liveEnemies = 3;
  // One wave leaves each second in spite of the interval of 7, and the three steps after the fifth
  // wave send nothing.
  const std::vector<int> expected = {1, 2, 3, 4, 5};
  EXPECT_EQ(WaveSeconds(8), expected);
}

TEST_F(WavesTest, ACrowdedFieldHoldsTheWaves) {
  StartRunning(TimedStage(Defense, 5, 2, 7));
  stBattle.liveEnemies = kWaveCrowd + 1;
  EXPECT_TRUE(WaveSeconds(20).empty());
  // Twenty steps are more than two opening gaps of nine, yet the timer still shows 8.
  EXPECT_EQ(stBattle.waveTimer, 8);
}

TEST_F(WavesTest, NothingLeavesOutsideARunningBattleOnThePlayScreen) {
  StartRunning(TimedStage(Defense, 5, 2, 7));
  stBattle.liveEnemies = 50;
  stBattle.phase = Ready;
  EXPECT_TRUE(WaveSeconds(10).empty());
  // Running again, so the screen is the only thing left that can stop the waves.
  stBattle.phase = Running;
  g.state = GS_HERO;
  EXPECT_TRUE(WaveSeconds(10).empty());
  g.state = GS_PLAY;
  stBattle.phase = Finishing;
  EXPECT_TRUE(WaveSeconds(10).empty());
}

TEST_F(WavesTest, DefenseStopsAfterTheLastWaveAttackStartsAgain) {
  StartRunning(TimedStage(Defense, 3, 3, 4));
  stBattle.liveEnemies = 50;
  EXPECT_EQ(WaveSeconds(60).size(), 3u);

  // Clears the counters of the first battle before the second stage starts.
  InitBattle();
  StartRunning(TimedStage(Attack, 3, 3, 4));
  stBattle.liveEnemies = 50;
  EXPECT_GT(WaveSeconds(60).size(), 3u);
  // More than three departures with a count that stays within 3 means the count began again.
  EXPECT_LE(stBattle.wavesSent, 3);
}

TEST_F(WavesTest, BossPhasesHalfWayAndAtTheEnd) {
  StageFields s = TimedStage(Defense, 20, 20, 8);
  s.bossWaveMode = 2;
  s.bossList = {2, 5};
  s.bossInterval = 0;
  StartRunning(s);
  stBattle.liveEnemies = 50;

  std::vector<int> startedAt;     // waves sent when each phase began
  std::vector<int> bossWaves;     // boss waves sent in each phase
  // 400 is only an upper bound; the loop leaves when the second phase ends.
  for (int i = 0; i < 400; ++i) {
    stBattle.seconds += 1;
    const int sentBefore = stBattle.bossWavesSent;
    const int onBefore = stBattle.bossWaveOn;
    RunWaveSec();
    if (stBattle.bossWaveOn && !onBefore) {
      startedAt.push_back(stBattle.wavesSent);
      // The entry must exist before back() is used below, even if a boss wave leaves in the step
      // that opens the phase.
      bossWaves.push_back(0);
      EXPECT_EQ(stBattle.warningTimer, 32);
      EXPECT_EQ(stBattle.bossPhase, static_cast<int>(startedAt.size()));
    }
    // The last boss wave of a phase ends it in the same step.
    const bool ended = onBefore && !stBattle.bossWaveOn;
    // The two conditions are joined, so a step that shows both adds one wave, not two.
    if (stBattle.bossWavesSent > sentBefore || ended) bossWaves.back() += 1;
    if (ended && stBattle.bossPhase == 2) break;
  }
  // Must stop the test here, since the checks below index both vectors.
  ASSERT_EQ(startedAt.size(), 2u);
  EXPECT_EQ(startedAt[0], 9);
  EXPECT_EQ(startedAt[1], 18);
  EXPECT_EQ(bossWaves[0], 2);
  EXPECT_EQ(bossWaves[1], 4);
}

TEST_F(WavesTest, ChampionAndInfinityRunTheClockNotTimedWaves) {
  StageFields s = TimedStage(Champion, 5, 2, 3);
  s.timeLimit = 3;
  StartRunning(s);
  stBattle.liveEnemies = 50;
  EXPECT_TRUE(WaveSeconds(5).empty());
  // Five steps against a limit of 3 leave the clock at 0, not at -2.
  EXPECT_EQ(stBattle.timeLeft, 0);
}

TEST_F(WavesTest, FloorSpawnsOnEvenSecondsUntilTheFloorIsCleared) {
  g_dbStage[2].list0Count = 1;   // floor 1 takes its kinds from stage record 2
  StageFields s;
  s.mode = Infinity;
  gm.infinityFloor = 1;
  StartRunning(s);
  ASSERT_EQ(stBattle.floorBossCount, 0);

  std::vector<int> spawnSeconds;
  for (int i = 0; i < 6; ++i) {
    stBattle.seconds += 1;
    const int before = stBattle.floorSpawned;
    RunWaveSec();
    if (stBattle.floorSpawned != before) spawnSeconds.push_back(stBattle.seconds);
  }
  EXPECT_EQ(spawnSeconds, (std::vector<int>{2, 4, 6}));

  stBattle.floorState = FloorCleared;
  // The next four steps run seconds 8 to 11, so two even seconds pass at which a spawn would
  // otherwise be due.
  stBattle.seconds = 7;
  const int spawned = stBattle.floorSpawned;
  for (int i = 0; i < 4; ++i) {
    stBattle.seconds += 1;
    RunWaveSec();
  }
  EXPECT_EQ(stBattle.floorSpawned, spawned);
}

TEST_F(WavesTest, SpawnSpotsCoverTheFieldInLanes) {
  StageFields s;
  s.mode = Champion;
  StartRunning(s);
  // 1680 / 24 gives 70 spots.
  const int n = (1920 - 240) / 24;
  ASSERT_EQ(stBattle.spotCount, n);
  for (int i = 0; i < n; ++i) {
    const RegenSpot& spot = stRegenSpot[i];
    ASSERT_TRUE(spot.inUse);
    EXPECT_GE(spot.x, 216 + 24 * i);
    // Each spot has a 48-wide range but the ranges start 24 apart, so neighbours overlap: spot 0
    // lies in 216 to 263, spot 1 in 240 to 287.
    EXPECT_LT(spot.x, 216 + 24 * i + 48);
    // Lanes are 60 deep and a spot keeps to offsets 10 to 39. A spot above the field would give a
    // negative remainder and fail too.
    const int inLane = (spot.y - stBattle.fieldTop) % 60;
    EXPECT_GE(inLane, 10);
    EXPECT_LT(inLane, 40);
    EXPECT_LT(spot.y - stBattle.fieldTop, stBattle.fieldDepth);
  }

  // At the same spacing this width would ask for 823 spots, so the pool's size has to limit the
  // count.
  swMapW = 20000;
  RandMakeRegenSpotAll();
  EXPECT_EQ(stBattle.spotCount, kMaxRegenSpots);
}

TEST_F(WavesTest, ASectionOpensOnlyWhenClearedAndTheChampionIsNear) {
  StageFields s;
  s.mode = Champion;
  s.sectionBase = 4;
  s.sectionStep = 2;
  s.timeLimit = 100;
  StartRunning(s);
  PlaceLeader();
  champion.range = 40.0f;
  SetChampionAvt(&champion);

  stBattle.sectionLeft = 0;
  // 408 + 40 + 32 is exactly 480, and reaching the line is not enough; 409 passes it by one.
  champion.obj.x = 480 - 40 - 32;   // not yet past the line
  RunWave();
  EXPECT_EQ(stBattle.section, 0);

  champion.obj.x = 480 - 40 - 31;
  RunWave();
  EXPECT_EQ(stBattle.section, 1);
  EXPECT_EQ(stBattle.frontier, 960);
  // Section 1 needs 4 + 2 * 1 enemies, and opening it adds 60 to the 100 seconds on the clock.
  EXPECT_EQ(stBattle.sectionLeft, 6);
  EXPECT_EQ(stBattle.timeLeft, 160);
}

TEST_F(WavesTest, SectionSpawnsKeepCountWhileTheSectionNeedsEnemies) {
  StageFields s;
  s.mode = Champion;
  s.sectionBase = 3;
  // Here this is the most section enemies alive at once, so with the leader spawning stops at 3.
  s.waveTotal = 2;
  s.list0 = {0, 1};
  StartRunning(s);
  PlaceLeader();
  SetChampionAvt(&champion);

  stBattle.liveEnemies = 1;   // the leader alone
  RunWave();
  EXPECT_EQ(stBattle.sectionSpawned, 1);
  stBattle.liveEnemies = 3;   // the leader and the section's most alive at once
  RunWave();
  EXPECT_EQ(stBattle.sectionSpawned, 1);

  // No spawning at all without a leader alive.
  stUnit[7].active = 0;
  // The same count that allowed a spawn above, so only the missing leader can prevent one.
  stBattle.liveEnemies = 1;
  RunWave();
  EXPECT_EQ(stBattle.sectionSpawned, 1);
}

TEST_F(WavesTest, KindsOutsideTheEnemyTableAreSkippedAndReportedOnce) {
  UnitNum = 10;
  StageFields s = TimedStage(Defense, 4, 4, 5);
  s.list0 = {33};
  StartRunning(s);
  stBattle.liveEnemies = 50;
  // The waves still leave and count although none of their enemies appears.
  EXPECT_EQ(WaveSeconds(40).size(), 4u);
  EXPECT_EQ(GetTotalLiveEnemy(), 0);
  EXPECT_EQ(LogLinesWith("enemy kind 33"), 1);
  EXPECT_EQ(GetStageEnemyKind(kNoSpawnKind), -1);
  EXPECT_EQ(GetStageEnemyKind(-3), -1);
  // With ten kinds in the table, 9 is the last valid one and comes back unchanged.
  EXPECT_EQ(GetStageEnemyKind(9), 9);
}

}  // namespace
