// stage_test.cpp — the stage table read from a campaign's stage file.
#include <cstring>

#include "battle/battle_fixture.h"
#include "progress/progress.h"
#include "shell/shell.h"

namespace {

class StageTest : public BattleTest {};

StageFields Numbered(int i) {
  StageFields s;
  s.mode = i % 4;
  s.mapWidth = 960 + i;
  s.enemyFlagKinds = 2;
  s.gateHP = 700 + i;
  s.sectionBase = 11;
  s.timeLimit = 300 + i;
  s.waveTotal = 10 + i;
  s.openingWaves = 3;
  s.sectionStep = 4;
  s.list0 = {1, 2, 3};
  s.laterInterval = 5;
  s.list1 = {7, 8};
  s.bossWaveMode = 2;
  s.bossMarker = 60;
  s.bossInterval = 6;
  s.bossList = {13};
  s.leaderKind = 14;
  s.goldBudget = 500 + i;
  s.clearGold = 900 + i;
  return s;
}

TEST_F(StageTest, EveryFieldIsReadFromItsOffset) {
  std::vector<StageFields> stages;
  for (int i = 0; i < 31; ++i) stages.push_back(Numbered(i));
  WriteStages(1, stages);
  gm.stage = 5;

  ASSERT_EQ(LoadStageInfo(1), 0);
  EXPECT_EQ(g.stageCount, 30);

  const StageRecord& r = stBattle.stage;
  EXPECT_EQ(r.battleMode, 1);
  EXPECT_EQ(r.mapWidth, 965);
  EXPECT_EQ(r.enemyFlagKinds, 2);
  EXPECT_EQ(r.gateHP, 705);
  EXPECT_EQ(r.sectionBase, 11);
  EXPECT_EQ(r.timeLimit, 305);
  EXPECT_EQ(r.waveTotal, 15);
  EXPECT_EQ(r.openingWaves, 3);
  EXPECT_EQ(r.sectionStep, 4);
  EXPECT_EQ(r.list0Count, 3);
  EXPECT_EQ(r.list0[2], 3);
  EXPECT_EQ(r.laterInterval, 5);
  EXPECT_EQ(r.list1Count, 2);
  EXPECT_EQ(r.list1[1], 8);
  EXPECT_EQ(r.bossWaveMode, 2);
  EXPECT_EQ(r.bossMarker, 60);
  EXPECT_EQ(r.bossInterval, 6);
  EXPECT_EQ(r.bossCount, 1);
  EXPECT_EQ(r.bossList[0], 13);
  EXPECT_EQ(r.leaderKind, 14);
  EXPECT_EQ(r.goldBudget, 505);
  EXPECT_EQ(r.clearGold, 905);
  EXPECT_EQ(GetStageBattleType(7), 3);
}

TEST_F(StageTest, OnlyWholeRecordsAndOnlyTheFirst120AreTaken) {
  Bytes table;
  for (int i = 0; i < 125; ++i) {
    const Bytes rec = StageBytes(Numbered(i));
    table.insert(table.end(), rec.begin(), rec.end());
  }
  WriteStageFile(1, table);
  ASSERT_EQ(LoadStageInfo(1), 0);
  EXPECT_EQ(g.stageCount, kMaxStages - 1);
  EXPECT_EQ(g_dbStage[119].mapWidth, 960 + 119);

  // A cut-off last record is ignored; the records after the loaded ones keep
  // what they held.
  Bytes shortTable;
  for (int i = 0; i < 3; ++i) {
    const Bytes rec = StageBytes(Numbered(50 + i));
    shortTable.insert(shortTable.end(), rec.begin(), rec.end());
  }
  shortTable.resize(shortTable.size() - 10);
  WriteStageFile(1, shortTable);
  ASSERT_EQ(LoadStageInfo(1), 0);
  EXPECT_EQ(g.stageCount, 1);
  EXPECT_EQ(g_dbStage[1].mapWidth, 960 + 51);
  EXPECT_EQ(g_dbStage[2].mapWidth, 960 + 2);
}

TEST_F(StageTest, AMissingFileChangesNothing) {
  WriteStages(1, {Numbered(0), Numbered(1)});
  ASSERT_EQ(LoadStageInfo(1), 0);
  InitBattle();

  EXPECT_NE(LoadStageInfo(2), 0);
  EXPECT_EQ(g.stageCount, 1);
  EXPECT_EQ(g_dbStage[1].mapWidth, 961);
  EXPECT_EQ(stBattle.stage.waveTotal, 0);
}

TEST_F(StageTest, NextStageStopsAtTheLastOne) {
  std::vector<StageFields> stages;
  for (int i = 0; i < 31; ++i) stages.push_back(Numbered(i));
  WriteStages(1, stages);
  gm.stage = 29;
  ASSERT_EQ(LoadStageInfo(1), 0);

  GoNextStage();
  EXPECT_EQ(gm.stage, 30);
  EXPECT_EQ(g.state, GS_WORLDMAP);
  GoNextStage();
  EXPECT_EQ(gm.stage, 30);
}

}  // namespace
