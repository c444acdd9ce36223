// stage_test.cpp — the stage table read from a campaign's stage file.
#include <climits>
#include <cstddef>
#include <cstring>

#include "battle/battle_fixture.h"
#include "progress/progress.h"
#include "shell/shell.h"
#include "support/test_log.h"

namespace {

// Each test writes a stage file and loads it with LoadStageInfo, which fills g_dbStage and copies
// the row chosen by gm.stage into stBattle.stage.
class StageTest : public BattleTest {};

// Builds a record that can be recognised by its number: record 5 has mode 5 % 4 = 1, width 965 and
// gate 705. The remainder keeps the mode within 0 to 3, since a mode of 4 would have the record
// refused.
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
  // Must be set before the load, because the load picks the battle's own record by it.
  gm.stage = 5;

  ASSERT_EQ(LoadStageInfo(1), 0);
  // stageCount is the number of the last stage, not the number of records: 31 records give 30.
  EXPECT_EQ(stMap.stageCount, 30);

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
  // Reads the loaded table rather than the current battle's record: stage 7 has mode 7 % 4 = 3.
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
  // 125 records are offered and 120 taken, so the last stage is 119.
  EXPECT_EQ(stMap.stageCount, kMaxStages - 1);
  EXPECT_EQ(g_dbStage[119].mapWidth, 960 + 119);

  // A cut-off last record is ignored; the records after the loaded ones keep
  // what they held.
  Bytes shortTable;
  for (int i = 0; i < 3; ++i) {
    const Bytes rec = StageBytes(Numbered(50 + i));
    shortTable.insert(shortTable.end(), rec.begin(), rec.end());
  }
  // Cutting 10 bytes leaves two whole records, so the last stage number becomes 1.
  shortTable.resize(shortTable.size() - 10);
  WriteStageFile(1, shortTable);
  ASSERT_EQ(LoadStageInfo(1), 0);
  EXPECT_EQ(stMap.stageCount, 1);
  EXPECT_EQ(g_dbStage[1].mapWidth, 960 + 51);
  // Row 2 still shows 962 from the first load; the cut record would have brought 960 + 52 = 1012.
  EXPECT_EQ(g_dbStage[2].mapWidth, 960 + 2);
}

TEST_F(StageTest, AMissingFileChangesNothing) {
  WriteStages(1, {Numbered(0), Numbered(1)});
  ASSERT_EQ(LoadStageInfo(1), 0);
  // Empties the battle's record, so that the zero waveTotal checked below shows that the failed
  // load copied nothing into it. Record 0 would have brought 10.
  InitBattle();

  EXPECT_NE(LoadStageInfo(2), 0);
  EXPECT_EQ(stMap.stageCount, 1);
  EXPECT_EQ(g_dbStage[1].mapWidth, 961);
  EXPECT_EQ(stBattle.stage.waveTotal, 0);
}

TEST_F(StageTest, NextStageStopsAtTheLastOne) {
  std::vector<StageFields> stages;
  for (int i = 0; i < 31; ++i) stages.push_back(Numbered(i));
  WriteStages(1, stages);
  // One short of the last stage, so the first call moves on to 30 and the second has nowhere to
  // go.
  gm.stage = 29;
  ASSERT_EQ(LoadStageInfo(1), 0);

  GoNextStage();
  EXPECT_EQ(gm.stage, 30);
  EXPECT_EQ(g.state, GS_WORLDMAP);
  GoNextStage();
  EXPECT_EQ(gm.stage, 30);
}

// A damaged or modded stage file: a field outside what the battle can play
// refuses its record with one line naming the file, the record and the
// field; the record plays as an empty stage and the others load as written.
TEST_F(StageTest, AFieldOutsideItsRangeRefusesItsRecord) {
  struct Case {
    const char* field;
    size_t offset;
    int32_t value;
    bool kept;
  };
// Takes the name and the offset from one token, so the field named in the expected log line is the
// one whose bytes are changed.
#define AT(f) #f, offsetof(StageRecord, f)
  // Where a limit is given from both sides, the last accepted value and the first refused one
  // differ by one, as with gateHP at 1000000 and 1000001. A limit changed in the loader has to be
  // changed here too.
  const Case cases[] = {
      {AT(battleMode), 4, false},
      {AT(battleMode), -1, false},
      {AT(mapWidth), INT32_MAX, false},
      {AT(mapWidth), -480, false},
      {AT(mapWidth), 0, true},   // counts as the narrowest field
      {AT(mapWidth), 11520, true},
      {AT(enemyFlagKinds), 13, false},
      {AT(gateHP), 1000001, false},
      {AT(gateHP), 1000000, true},
      {AT(sectionBase), INT32_MIN, false},
      {AT(timeLimit), 36001, false},
      {AT(waveTotal), INT32_MAX, false},
      {AT(waveTotal), -1, false},
      {AT(openingWaves), 10001, false},
      {AT(sectionStep), INT32_MAX, false},
      {AT(list0Count), 13, false},
      {AT(list0Count), -1, false},
      {AT(laterInterval), -5, false},
      {AT(list1Count), 9, false},
      {AT(bossWaveMode), 3, false},
      {AT(bossMarker), INT32_MAX, false},
      {AT(bossInterval), INT32_MIN, false},
      {AT(bossCount), INT32_MAX, false},
      {AT(leaderKind), 128, false},
      {AT(goldBudget), INT32_MAX, false},
      {AT(clearGold), -1, false},
  };
#undef AT
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.field) + " " + std::to_string(c.value));
    Bytes table;
    for (int i = 0; i < 4; ++i) {
      const Bytes rec = StageBytes(Numbered(i));
      table.insert(table.end(), rec.begin(), rec.end());
    }
    // The value is written into the finished bytes of record 2. Records 1 and 3 stay intact and
    // show that a refusal does not shift or drop its neighbours.
    std::memcpy(table.data() + 2 * kStageRecordSize + c.offset, &c.value, sizeof(c.value));
    WriteStageFile(1, table);
    // Makes the damaged record the current one, so the battle's copy can be checked as well as the
    // table row.
    gm.stage = 2;
    ClearCapturedLog();

    ASSERT_EQ(LoadStageInfo(1), 0);
    // A refused record keeps its place, so four records still give a last stage of 3.
    EXPECT_EQ(stMap.stageCount, 3);
    EXPECT_EQ(g_dbStage[1].mapWidth, 961);
    EXPECT_EQ(g_dbStage[3].mapWidth, 963);
    // The space after the field name keeps it from matching a longer name that begins the same
    // way.
    const std::string line = std::string("world1_1.mot: record 2 refused: ") + c.field + " ";
    if (c.kept) {
      EXPECT_EQ(LogLinesWith("refused"), 0);
      int32_t held = 0;
      // The field is known only by its offset, so its four bytes are copied out instead of being
      // read through a member.
      std::memcpy(&held, reinterpret_cast<const uint8_t*>(&stBattle.stage) + c.offset, sizeof(held));
      EXPECT_EQ(held, c.value);
    } else {
      EXPECT_EQ(LogLinesWith("refused"), 1);
      EXPECT_EQ(LogLinesWith(line), 1);
      const StageRecord empty{};
      EXPECT_EQ(std::memcmp(&g_dbStage[2], &empty, sizeof(empty)), 0) << "a refused record is an empty stage";
      EXPECT_EQ(std::memcmp(&stBattle.stage, &empty, sizeof(empty)), 0);
    }
  }
}

// Only entries within a list's count are checked. Numbered fills three entries of list0, so a -1
// at index 3 is accepted while the same value at index 2 refuses the record. Negative kinds are
// refused, but 127, the highest an int8_t holds, is kept.
TEST_F(StageTest, AListEntryThatNamesNoKindRefusesItsRecord) {
  struct Case {
    const char* what;
    size_t entry;
    int8_t kind;
    bool kept;
  };
  const Case cases[] = {
      {"list0[2]", offsetof(StageRecord, list0) + 2, -1, false},
      {"list1[1]", offsetof(StageRecord, list1) + 1, -128, false},
      {"bossList[0]", offsetof(StageRecord, bossList), -7, false},
      {"an unused list0 entry", offsetof(StageRecord, list0) + 3, -1, true},
      {"a kind that is never spawned", offsetof(StageRecord, list0), 127, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Bytes rec = StageBytes(Numbered(0));
    rec[c.entry] = static_cast<uint8_t>(c.kind);
    WriteStageFile(1, rec);
    ClearCapturedLog();
    ASSERT_EQ(LoadStageInfo(1), 0);
    EXPECT_EQ(LogLinesWith("record 0 refused"), c.kept ? 0 : 1);
    // For kept cases the text is only a description, so it is looked for in the log only after a
    // refusal.
    if (!c.kept) EXPECT_EQ(LogLinesWith(std::string("refused: ") + c.what), 1);
    // Record 0 has width 960 when kept; a refused record is emptied, so its width reads 0.
    EXPECT_EQ(g_dbStage[0].mapWidth, c.kept ? 960 : 0);
  }
}

}  // namespace
