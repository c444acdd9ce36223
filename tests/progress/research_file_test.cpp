// The research file: the play record at its offsets, the older shorter
// files read with the rest zero, broken files set aside like saves.
#include <cstring>

#include "progress/progress_fixture.h"

namespace {

using ResearchFile = ProgressTest;

// Checks SaveResearch and LoadResearch against raw V300.rec images: six bytes of version text,
// then the record. A full write is read back field by field at fixed offsets, and hand-built
// images go the other way, into playRec. Where a load should succeed, playRec is first filled with
// other data, so a match has to come from the load. An older version may be short, the current one
// must have its full size, and a broken file is replaced by the kept copy.
TEST_F(ResearchFile, TheRecordLiesAtItsOffsets) {
  std::memset(&playRec, 0, sizeof(playRec));
  playRec.launchCount = 4;
  playRec.stage[1][5].fails = 3;
  playRec.stage[2][31].bestFailStreak = 6;
  playRec.totalFails = 9;
  playRec.bestFailStreak = 5;
  playRec.cleanStreak = 2;
  playRec.playTime = {1, 59, 58};
  playRec.finishTime = {3, 2, 1};
  playRec.kills = 321;
  playRec.deaths = 45;
  playRec.rated = 1;
  playRec.rewardGoldTotal = 7000;
  playRec.scoreTotal = 8000;
  playRec.termsAgreed = 1;
  playRec.chestHistory[2][0] = 17;
  playRec.chestHistory[3][100] = 99;
  SaveResearch();

  const Bytes raw = ReadRaw("V300.rec");
  ASSERT_EQ(raw.size(), rec::kFileSize);
  const Bytes f = Unscramble(raw);
  const auto at = [&](size_t offset) { return I32At(f, rec::kRecord + offset); };
  EXPECT_EQ(TextAt(f, 0, 6), "V1.0.1");
  EXPECT_EQ(at(rec::kLaunchCount), 4);
  EXPECT_EQ(at(rec::StageField(1, 5, 4)), 3);
  // 4 + 2 * 896 + 31 * 28 + 6 * 4 = 2688 within the record, the last counter of that stage.
  EXPECT_EQ(at(rec::StageField(2, 31, 6)), 6);
  EXPECT_EQ(at(rec::kTotalFails), 9);
  EXPECT_EQ(at(rec::kBestFailStreak), 5);
  EXPECT_EQ(at(rec::kCleanStreak), 2);
  EXPECT_EQ(at(rec::kPlayTime), 1);
  EXPECT_EQ(at(rec::kPlayTime + 4), 59);
  EXPECT_EQ(at(rec::kPlayTime + 8), 58);
  EXPECT_EQ(at(rec::kFinishTime), 3);
  EXPECT_EQ(at(rec::kKills), 321);
  EXPECT_EQ(at(rec::kDeaths), 45);
  EXPECT_EQ(f[rec::kRecord + rec::kRated], 1);
  EXPECT_EQ(at(rec::kRewardGoldTotal), 7000);
  EXPECT_EQ(at(rec::kScoreTotal), 8000);
  EXPECT_EQ(f[rec::kRecord + rec::kTermsAgreed], 1);
  EXPECT_EQ(at(rec::kChestHistory + 4 * (2 * 101)), 17);
  // Rows have 101 entries, so this is word 403: 14568 + 1612 = 16180, the last four bytes of the
  // 16184-byte record.
  EXPECT_EQ(at(rec::kChestHistory + 4 * (3 * 101 + 100)), 99);

  const PlayRecord written = playRec;
  std::memset(&playRec, 0, sizeof(playRec));
  EXPECT_EQ(LoadResearch(), 16190);
  EXPECT_EQ(std::memcmp(&playRec, &written, sizeof(playRec)), 0);
}

TEST_F(ResearchFile, AnOlderShorterFileFillsItsPartAndTheRestIsZero) {
  Bytes f(1000);
  // Values run from 1 to 251, so no filler byte is zero and the border between file data and the
  // cleared rest is visible.
  for (size_t i = 0; i < f.size(); ++i) f[i] = static_cast<uint8_t>(i % 251 + 1);
  PutTextAt(&f, 0, "V1.0.0");
  WriteRaw("V300.rec", Scramble(f));
  playRec = SamplePlay(3);
  EXPECT_EQ(LoadResearch(), 1000);
  const auto* bytes = reinterpret_cast<const uint8_t*>(&playRec);
  // 1000 bytes less 6 of version text leave 994 for the record.
  for (size_t i = 0; i < 994; ++i) ASSERT_EQ(bytes[i], f[6 + i]) << i;
  for (size_t i = 994; i < sizeof(playRec); ++i) ASSERT_EQ(bytes[i], 0) << i;
}

TEST_F(ResearchFile, MissingLeavesTheRecordAsItIs) {
  playRec = SamplePlay(2);
  const PlayRecord before = playRec;
  // Unlike a short file, a missing one must not clear the record; 0 says that nothing was read.
  EXPECT_EQ(LoadResearch(), 0);
  EXPECT_EQ(std::memcmp(&playRec, &before, sizeof(playRec)), 0);
}

TEST_F(ResearchFile, BrokenFilesAreSetAsideAndTheKeptCopyRead) {
  struct Case {
    const char* name;
    size_t size;
    const char* version;
  } const cases[] = {
      {"too short for its version text", 4, "V1.0.1"},
      {"current version cut", 9000, "V1.0.1"},
      {"current version one byte short", 16189, "V1.0.1"},
      {"unknown version", 16190, "X9.9.9"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    playRec = SamplePlay(1);
    SaveResearch();
    SaveResearch();  // the first becomes the kept copy
    const PlayRecord good = playRec;

    Bytes f = Unscramble(ReadRaw("V300.rec"));
    // For size 4 just "V1.0" is put in and the file ends there; the other cases get all six
    // characters.
    PutTextAt(&f, 0, std::string(c.version).substr(0, std::min<size_t>(6, c.size)));
    f.resize(c.size);
    WriteRaw("V300.rec", Scramble(f));
    // Cleared so that the count of 1 below belongs to this load alone.
    ClearLog();

    std::memset(&playRec, 0, sizeof(playRec));
    EXPECT_EQ(LoadResearch(), 16190);
    EXPECT_EQ(std::memcmp(&playRec, &good, sizeof(playRec)), 0);
    EXPECT_EQ(LogLinesWith("V300.rec is broken"), 1);
    EXPECT_EQ(BrokenCopies("V300.rec"), 1);
    // Left in place, this copy would make the next case count 2.
    RemoveBrokenCopies("V300.rec");
  }
}

}  // namespace
