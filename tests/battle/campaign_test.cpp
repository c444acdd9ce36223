// campaign_test.cpp — the campaigns' stage files as built: the stage writer's
// records read back, and the rules the campaign design keeps.
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <set>
#include <string>

#include "battle/battle_fixture.h"
#include "progress/progress.h"
#include "shell/shell.h"

namespace {

class CampaignTest : public BuiltDataBattleTest {};

// Maps an enemy kind to its family, the last entry of firsts that is not above the kind. The table
// must stay in ascending order, since the loop keeps overwriting f without stopping. Kind 4 passes
// 0 and 3 but not 6, giving family 1; kind 39 passes all fourteen and gives 13.
int Family(int kind) {
  static const int firsts[] = {0, 3, 6, 9, 12, 15, 18, 21, 24, 27, 30, 33, 36, 39};
  int f = 0;
  for (int i = 0; i < 14; ++i) {
    if (kind >= firsts[i]) f = i;
  }
  return f;
}

TEST_F(CampaignTest, TheStageWriterRoundTrips) {
  const std::string source = tempDir + "/c.json";
  // The stream is a temporary, so the file is flushed and closed at the end of this statement,
  // before the writer is started on it.
  std::ofstream(source) << R"({"stages": [
    {"name": "a", "mode": "Champion", "mapWidth": 1440, "waveTotal": 7, "list0": [3, 4], "leaderKind": 5,
     "timeLimit": 200, "sectionBase": 6, "sectionStep": 2, "goldBudget": 90, "clearGold": 300},
    {"name": "b", "mode": "Attack", "gateHP": 1000, "waveTotal": 9, "openingWaves": 2, "laterInterval": 5,
     "list0": [1], "list1": [2, 3], "bossWaveMode": 1, "bossInterval": 4, "bossList": [8, 9], "bossMarker": 70}
  ]})";
  const std::string table = tempDir + "/c.stages";
  const std::string command = std::string(ZURUZA_BIN_DIR) + "/zuruza-stages " + source + " " + table;
  ASSERT_EQ(std::system(command.c_str()), 0);

  std::ifstream in(table, std::ios::binary);
  const Bytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Two stages must give exactly two records. The check is fatal because the copies below read
  // that many bytes without looking at the size again.
  ASSERT_EQ(bytes.size(), 2u * kStageRecordSize);

  StageRecord a, b;
  std::memcpy(&a, bytes.data(), sizeof(a));
  std::memcpy(&b, bytes.data() + kStageRecordSize, sizeof(b));
  EXPECT_EQ(a.battleMode, Champion);
  EXPECT_EQ(a.mapWidth, 1440);
  // The counts are not in the JSON: the writer takes them from the list lengths, so [3, 4] gives a
  // count of 2 and its second kind is 4.
  EXPECT_EQ(a.list0Count, 2);
  EXPECT_EQ(a.list0[1], 4);
  EXPECT_EQ(a.leaderKind, 5);
  EXPECT_EQ(a.timeLimit, 200);
  EXPECT_EQ(a.sectionStep, 2);
  EXPECT_EQ(a.clearGold, 300);
  // The stage's name is carried in the reserved bytes, and comparing it as a C string also
  // requires a terminating zero there.
  EXPECT_STREQ(reinterpret_cast<const char*>(a.reserved), "a");
  EXPECT_EQ(b.battleMode, Attack);
  EXPECT_EQ(b.gateHP, 1000);
  EXPECT_EQ(b.list1Count, 2);
  EXPECT_EQ(b.list1[1], 3);
  EXPECT_EQ(b.bossCount, 2);
  EXPECT_EQ(b.bossList[1], 9);
  EXPECT_EQ(b.bossMarker, 70);

  // A kind outside the enemy table stops the writer.
  std::ofstream(source) << R"({"stages": [{"mode": "Defense", "list0": [40]}]})";
  // Kinds run from 0 to 39, so 40 is the first one that must be refused, and the refusal has to
  // show in the exit status.
  EXPECT_NE(std::system(command.c_str()), 0);
}

TEST_F(CampaignTest, TheFirstCampaignKeepsItsDesign) {
  ASSERT_EQ(LoadStageInfo(1), 0);
  // The count is the number of the last stage, not the number of records: stages 0 to 31 make 32
  // records.
  ASSERT_EQ(stMap.stageCount, 31);
  EXPECT_EQ(g_dbStage[31].battleMode, Infinity);

  std::set<int> modes, metFamilies;
  int leaders = 0;
  // The loop stops at 30 because stage 31 is the endless one and does not follow these rules.
  for (int i = 0; i <= 30; ++i) {
    SCOPED_TRACE(i);
    const StageRecord& s = g_dbStage[i];
    modes.insert(s.battleMode);
    EXPECT_GE(s.list0Count, 1);
    EXPECT_LE(s.list0Count, kStageList0);
    EXPECT_LE(s.list1Count, kStageList1);
    EXPECT_LE(s.bossCount, kStageBossList);
    // A leader kind of 0 means the stage has no leader, so enemy kind 0 can't be used as one.
    if (s.battleMode == Champion || s.battleMode == Attack) EXPECT_NE(s.leaderKind, 0);
    if (s.battleMode == Attack) EXPECT_GT(s.gateHP, 0);
    if (s.battleMode == Champion) EXPECT_GT(s.timeLimit, 0);
    if (s.battleMode == Defense || s.battleMode == Attack) EXPECT_GT(s.waveTotal, 0);
    // Stage 30 is left out of this count, so the check after the loop demands a leader somewhere
    // before the final stage.
    if (i < 30 && s.leaderKind != 0) ++leaders;

    // A family is met in the opening list, or as a leader, before it fills
    // the later lists.
    for (int k = 0; k < s.list0Count; ++k) metFamilies.insert(Family(s.list0[k]));
    if (s.leaderKind != 0) metFamilies.insert(Family(s.leaderKind));
    // The set grows from stage to stage, and this stage's opening list and leader went in first.
    // With list0 {3}, a later kind 4 passes because both are family 1, while 6 fails unless family
    // 2 was met here or earlier.
    for (int k = 0; k < s.list1Count; ++k) EXPECT_TRUE(metFamilies.count(Family(s.list1[k]))) << int(s.list1[k]);
    for (int k = 0; k < s.bossCount; ++k) EXPECT_TRUE(metFamilies.count(Family(s.bossList[k]))) << int(s.bossList[k]);
  }
  EXPECT_EQ(modes.size(), 3u);   // Defense, Champion and Attack; Infinity is stage 31
  EXPECT_GT(leaders, 0);

  // Waves and widths climb: the last Defense stage asks more than the first.
  EXPECT_GT(g_dbStage[29].waveTotal, g_dbStage[1].waveTotal);
  EXPECT_GT(g_dbStage[30].mapWidth, g_dbStage[0].mapWidth);
}

TEST_F(CampaignTest, TheSecondCampaignIsTheFirstOneHarder) {
  ASSERT_EQ(LoadStageInfo(1), 0);
  StageRecord first[32];
  // Loading the second campaign overwrites g_dbStage, so the first one has to be copied out before
  // that.
  std::memcpy(first, g_dbStage, sizeof(first));
  ASSERT_EQ(LoadStageInfo(2), 0);
  ASSERT_EQ(stMap.stageCount, 31);
  for (int i = 0; i < 32; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(g_dbStage[i].battleMode, first[i].battleMode);
    EXPECT_GE(g_dbStage[i].waveTotal, first[i].waveTotal);
    EXPECT_GE(g_dbStage[i].goldBudget, first[i].goldBudget);
    // Kinds are compared position by position, so the second campaign must keep the order of the
    // first one's opening lists. An equal kind passes, a lower number does not.
    for (int k = 0; k < first[i].list0Count; ++k) EXPECT_GE(g_dbStage[i].list0[k], first[i].list0[k]);
  }
}

}  // namespace
