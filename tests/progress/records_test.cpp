// The play record: launches, kills and losses, defeat and clear streaks,
// what reaches the research file and when.
#include <cstring>

#include "progress/progress_fixture.h"

namespace {

using Records = ProgressTest;

// Drives the Record_ calls and compares the play record in memory with the copy in V300.rec, to
// pin down which events are written at once and which wait. InFile unscrambles a raw file and
// reads one field, adding the six bytes of version text before the record. Tests that count stages
// set gm first, because its campaign and stage choose the table entry. Reading the file needs an
// earlier call that wrote it, since I32At throws on an empty image.
int32_t InFile(const Bytes& raw, size_t offset) { return I32At(Unscramble(raw), rec::kRecord + offset); }

TEST_F(Records, EachLaunchIsCountedInTheFileAndItsClockStartsAtZero) {
  InitRecord();
  playRec.launchPlayTime = {0, 5, 6};
  playRec.playTime = {0, 5, 6};
  SaveResearch();
  InitRecord();
  EXPECT_EQ(playRec.launchCount, 2);
  EXPECT_EQ(InFile(ReadRaw("V300.rec"), rec::kLaunchCount), 2);
  EXPECT_EQ(playRec.launchPlayTime.minutes, 0);
  EXPECT_EQ(playRec.launchPlayTime.seconds, 0);
  EXPECT_EQ(playRec.playTime.seconds, 6) << "the total play time carries over";
  // Hours, minutes and seconds are three words, so seconds lie at + 8. The 6 still there beside a
  // launch count of 2 means InitRecord writes before it zeroes the clock in memory.
  EXPECT_EQ(InFile(ReadRaw("V300.rec"), rec::kLaunchPlayTime + 8), 6)
      << "the file keeps the last launch's time until the next write";
}

TEST_F(Records, KillsAndLossesCountButWaitForTheNextWrite) {
  InitRecord();
  Record_Kill(3);
  Record_Kill(7);
  Record_Dead(1);
  EXPECT_EQ(playRec.kills, 2);
  EXPECT_EQ(playRec.deaths, 1);
  // InitRecord has already written the file, so there is a zero to read here.
  EXPECT_EQ(InFile(ReadRaw("V300.rec"), rec::kKills), 0);
  Save(0);
  EXPECT_EQ(InFile(ReadRaw("V300.rec"), rec::kKills), 2);
  EXPECT_EQ(InFile(ReadRaw("V300.rec"), rec::kDeaths), 1);
}

TEST_F(Records, ThreeDefeatsOnOneStageMakeAStreakOfThree) {
  gm = NewGameProgress();
  gm.stage = 4;
  for (int i = 0; i < 3; ++i) Record_Fail();
  const StageResult& r = playRec.stage[1][4];
  EXPECT_EQ(r.fails, 3);
  EXPECT_EQ(r.failStreak, 3);
  EXPECT_EQ(r.bestFailStreak, 3);
  EXPECT_EQ(playRec.failStreak, 3);
  EXPECT_EQ(playRec.bestFailStreak, 3);
  EXPECT_EQ(playRec.totalFails, 3);
  EXPECT_EQ(InFile(ReadRaw("V300.rec"), rec::StageField(1, 4, 4)), 3) << "a defeat is written at once";
  EXPECT_EQ(InFile(ReadRaw("V300.rec"), rec::kFailStreak), 3);
}

TEST_F(Records, AClearEndsTheDefeatStreaksAndADefeatTheClearStreaks) {
  gm = NewGameProgress();
  gm.stage = 2;
  Record_Fail();
  Record_Fail();
  // A grade of 3 extends the perfect streak and a second argument of 0 the clean one; the call
  // with 2 and 1 below breaks both but still extends the clear streak.
  Record_Clear(3, 0);
  const StageResult& r = playRec.stage[1][2];
  EXPECT_EQ(r.failStreak, 0);
  EXPECT_EQ(r.bestFailStreak, 2);
  EXPECT_EQ(r.clears, 1);
  EXPECT_EQ(r.bestGrade, 3);
  EXPECT_EQ(playRec.failStreak, 0);
  EXPECT_EQ(playRec.bestFailStreak, 2);
  EXPECT_EQ(playRec.clearStreak, 1);
  EXPECT_EQ(playRec.perfectStreak, 1);
  EXPECT_EQ(playRec.cleanStreak, 1);

  Record_Clear(2, 1);
  EXPECT_EQ(r.bestGrade, 3) << "the best grade is kept";
  EXPECT_EQ(playRec.perfectStreak, 0);
  EXPECT_EQ(playRec.bestPerfectStreak, 1);
  EXPECT_EQ(playRec.cleanStreak, 0);
  EXPECT_EQ(playRec.bestClearStreak, 2);
  EXPECT_EQ(playRec.totalClears, 2);

  Record_Fail();
  EXPECT_EQ(r.clearStreak, 0);
  EXPECT_EQ(r.bestClearStreak, 2);
  EXPECT_EQ(playRec.clearStreak, 0);
  EXPECT_EQ(InFile(ReadRaw("V300.rec"), rec::kTotalClears), 2);
}

TEST_F(Records, TheLastStageOfTheSecondCampaignStopsTheFinishClock) {
  gm = NewGameProgress();
  playRec.playTime = {5, 4, 3};
  // Stages count from 0 to 31, so 30 is the last but one and must leave finishTime at zero.
  gm.stage = 30;
  gm.campaign = 2;
  Record_Clear(1, 0);
  EXPECT_EQ(playRec.finishTime.hours, 0);
  gm.stage = 31;
  Record_Clear(1, 0);
  EXPECT_EQ(playRec.finishTime.hours, 5);
  EXPECT_EQ(playRec.finishTime.seconds, 3);
}

TEST_F(Records, APositionOutsideTheTableCountsOnlyTheTotals) {
  gm = NewGameProgress();
  // Neither -1 nor 99 may index the stage table; one bad coordinate is enough to skip it.
  gm.campaign = -1;
  Record_Fail();
  gm.campaign = 1;
  gm.stage = 99;
  Record_Clear(1, 0);
  EXPECT_EQ(playRec.totalFails, 1);
  EXPECT_EQ(playRec.totalClears, 1);
}

TEST_F(Records, CheckRateIsWrittenAtOnce) {
  CheckRate();
  EXPECT_EQ(Unscramble(ReadRaw("V300.rec"))[rec::kRecord + rec::kRated], 1);
}

}  // namespace
