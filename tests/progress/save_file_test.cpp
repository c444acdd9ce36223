// The save file as written: every field at its offset of the layout, read
// with the test's own reader; the gold split and joined; the device
// identifier; the older layout read; the kept copy of the previous save.
#include <cstring>

#include "progress/progress_fixture.h"

namespace {

using SaveFile = ProgressTest;

// Exercises Save, Load, IsSaveFile and DelSaveFile through the raw files in the save directory.
// Some tests save gm and inspect the unscrambled bytes; others write images built by HandMadeSave
// or OlderSave and inspect gm after Load. The current layout is a 42-byte header, a 3756-byte
// record and 32 bytes of gold text, 3830 in all. Gold is stored in two parts on disk and is whole
// in gm. Save also keeps a good previous file as V300.svd.bak, so the files one Save leaves affect
// what the next one does.
TEST_F(SaveFile, EveryFieldLiesAtItsOffset) {
  const ProgressRecord sample = SampleProgress(5);
  gm = sample;
  Save(0);
  EXPECT_EQ(std::memcmp(&gm, &sample, sizeof(gm)), 0) << "saving leaves the record as it was";

  const Bytes raw = ReadRaw("V300.svd");
  ASSERT_EQ(raw.size(), svd::kFileSize);
  const Bytes f = Unscramble(raw);
  EXPECT_NE(raw, f) << "the file is scrambled";

  EXPECT_EQ(TextAt(f, svd::kVersion, 6), "V1.0.1");
  EXPECT_EQ(TextAt(f, svd::kDeviceId, 32), kTestDevice);
  // The identifier takes 8 of its 32 bytes, so offsets 14 to 37 must be zero.
  for (size_t i = svd::kDeviceId + std::strlen(kTestDevice); i < svd::kLength; ++i) EXPECT_EQ(f[i], 0) << i;
  EXPECT_EQ(I32At(f, svd::kLength), 0);

  const auto at = [&](size_t recordOffset) { return I32At(f, svd::kRecord + recordOffset); };
  EXPECT_EQ(at(svd::kCampaign), sample.campaign);
  EXPECT_EQ(at(svd::kStage), sample.stage);
  EXPECT_EQ(at(svd::kReserved0), sample.reserved0);
  for (int c = 0; c < kCampaigns; ++c) {
    // Each campaign takes 32 words: campaign 1, stage 0 lies at 12 + 4 * 32 = 140 in the record.
    for (int s = 0; s < kStagesPerCampaign; ++s) ASSERT_EQ(at(svd::StageScore(c, s)), sample.stageScore[c][s]);
  }
  EXPECT_EQ(static_cast<int64_t>(at(svd::kGold)) + at(svd::kGoldPart), sample.gold);
  EXPECT_GT(at(svd::kGoldPart), 0) << "part of the gold is moved aside on disk";
  EXPECT_EQ(at(svd::kChampion), sample.champion);
  EXPECT_EQ(at(svd::kTroopSkillLevel), sample.troopSkillLevel);
  // Levels are single bytes, so they are indexed directly; I32At would join four of them.
  for (int i = 0; i < 32; ++i) EXPECT_EQ(f[svd::kRecord + svd::kSkillLevel + i], sample.skillLevel[i]);
  for (int i = 0; i < 64; ++i) EXPECT_EQ(f[svd::kRecord + svd::kTroopLevel + i], sample.troopLevel[i]);
  for (int i = 0; i < 16; ++i) {
    EXPECT_EQ(at(svd::kSkillSlot + 4 * i), sample.skillSlot[i]);
    EXPECT_EQ(at(svd::kTroopSlot + 4 * i), sample.troopSlot[i]);
    EXPECT_EQ(at(svd::kItemSlot + 4 * i), sample.itemSlot[i]);
  }
  for (int i = 0; i < 256; ++i) {
    ASSERT_EQ(at(svd::kItemCount + 4 * i), sample.itemCount[i]);
    ASSERT_EQ(f[svd::kRecord + svd::kTutorialDone + i], sample.tutorialDone[i]);
  }
  for (int i = 0; i < 96; ++i) EXPECT_EQ(f[svd::kRecord + svd::kReserved1 + i], sample.reserved1[i]);
  EXPECT_EQ(at(svd::kInfinityFloor), sample.infinityFloor);
  EXPECT_EQ(at(svd::kBonusDay), sample.bonusDay);
  EXPECT_EQ(at(svd::kBonusClaimedDay), sample.bonusClaimedDay);
  EXPECT_EQ(at(svd::kBonusClaimTime), sample.bonusClaimTime);

  EXPECT_EQ(TextAt(f, svd::kGoldText, 32), std::to_string(sample.gold));
  // Gold is 51940 for seed 5, so after five digits the zeros must run from 3803 to 3829.
  for (size_t i = svd::kGoldText + std::to_string(sample.gold).size(); i < svd::kFileSize; ++i) EXPECT_EQ(f[i], 0);
}

TEST_F(SaveFile, ANewGameSavedAtOnceReadsBackWhole) {
  gm = NewGameProgress();
  Save(0);
  EXPECT_EQ(ReadRaw("V300.svd").size(), 3830u);
  EXPECT_EQ(IsSaveFile(), 1);

  std::memset(&gm, 0xEE, sizeof(gm));
  gm = NewGameProgress();
  EXPECT_GT(Load(), 0);
  const ProgressRecord expected = NewGameProgress();
  EXPECT_EQ(std::memcmp(&gm, &expected, sizeof(gm)), 0);
}

TEST_F(SaveFile, GoldSplitsOnDiskAndJoinsOnLoad) {
  // Covers zero, small amounts where the part moved aside may be 0, and large ones; the sum must
  // hold for each.
  for (int gold : {0, 1, 7, 8, 999, 123456789, 199999999}) {
    gm = NewGameProgress();
    gm.gold = gold;
    Save(0);
    const Bytes f = Unscramble(ReadRaw("V300.svd"));
    const int32_t stored = I32At(f, svd::kRecord + svd::kGold), part = I32At(f, svd::kRecord + svd::kGoldPart);
    EXPECT_EQ(stored + part, gold);
    EXPECT_GE(part, 0);
    EXPECT_EQ(TextAt(f, svd::kGoldText, 32), std::to_string(gold));

    // Gold goes back to 0 first, so the amount checked below has to come from the file.
    gm = NewGameProgress();
    ASSERT_GT(Load(), 0);
    EXPECT_EQ(gm.gold, gold);
    EXPECT_EQ(gm.goldPart, 0);
  }
}

// A file made by the test's own writer, as another build of the game
// would write it.
Bytes HandMadeSave(const std::string& device, int32_t campaign, int32_t stage, int32_t gold, int32_t goldPart) {
  // What is not set here stays zero, including the length word and the padding after both texts.
  Bytes f(svd::kFileSize, 0);
  PutTextAt(&f, svd::kVersion, "V1.0.1");
  PutTextAt(&f, svd::kDeviceId, device);
  PutI32At(&f, svd::kRecord + svd::kCampaign, campaign);
  PutI32At(&f, svd::kRecord + svd::kStage, stage);
  PutI32At(&f, svd::kRecord + svd::kGold, gold);
  PutI32At(&f, svd::kRecord + svd::kGoldPart, goldPart);
  PutI32At(&f, svd::kRecord + svd::StageScore(1, 0), 250);
  f[svd::kRecord + svd::kSkillLevel + 5] = 3;
  PutI32At(&f, svd::kRecord + svd::kInfinityFloor, 9);
  // The text holds the joined amount: 600 and 400 give "1000".
  PutTextAt(&f, svd::kGoldText, std::to_string(gold + goldPart));
  return Scramble(f);
}

TEST_F(SaveFile, AHandMadeFileLoadsAndOutOfRangePositionsAreClamped) {
  // Campaign 5 is brought down to 2 and stage 40 to 31, while the gold parts join to 1000.
  WriteRaw("V300.svd", HandMadeSave(kTestDevice, 5, 40, 600, 400));
  EXPECT_EQ(IsSaveFile(), 1);
  gm = NewGameProgress();
  EXPECT_EQ(Load(), 3830);
  EXPECT_EQ(gm.campaign, 2);
  EXPECT_EQ(gm.stage, 31);
  EXPECT_EQ(gm.gold, 1000);
  EXPECT_EQ(gm.goldPart, 0);
  EXPECT_EQ(gm.stageScore[1][0], 250);
  EXPECT_EQ(gm.skillLevel[5], 3);
  EXPECT_EQ(gm.infinityFloor, 9);
}

TEST_F(SaveFile, ASaveOfAnotherDeviceCountsAsAbsentAndIsLeftAlone) {
  const Bytes foreign = HandMadeSave("OTHERDEV", 1, 3, 10, 0);
  WriteRaw("V300.svd", foreign);
  // Absent for the caller, but not broken: the file must stay byte for byte and no .broken- copy
  // may appear.
  EXPECT_EQ(IsSaveFile(), 0);
  EXPECT_EQ(ReadRaw("V300.svd"), foreign);
  EXPECT_EQ(BrokenCopies("V300.svd"), 0);
}

// The older layout: version, a one-byte length, a record without its last
// 16 bytes. Written by the test byte by byte.
Bytes OlderSave(size_t recordBytes) {
  // Six bytes of version text and one of length put the record at 7, not 42; the field offsets
  // inside it are the same.
  Bytes f(7 + recordBytes, 0);
  PutTextAt(&f, 0, "V1.0.0");
  f[6] = 0;
  PutI32At(&f, 7 + svd::kCampaign, 1);
  PutI32At(&f, 7 + svd::kStage, 4);
  PutI32At(&f, 7 + svd::StageScore(1, 3), 180);
  PutI32At(&f, 7 + svd::kGold, 4321);
  f[7 + svd::kTroopLevel + 2] = 6;
  PutI32At(&f, 7 + svd::kTroopSlot, 2);
  // With 3740 bytes the record ends exactly here and nothing is filled. With 3756 the last 16
  // bytes get nonzero filler, which a reader of this version must ignore.
  if (recordBytes > svd::kInfinityFloor) {
    for (size_t i = svd::kInfinityFloor; i < recordBytes; ++i) f[7 + i] = 0x5A;  // not in that layout yet
  }
  return Scramble(f);
}

TEST_F(SaveFile, TheOlderLayoutIsReadAndItsMissingFieldsComeBackZero) {
  for (size_t recordBytes : {size_t{3740}, size_t{3756}}) {
    SCOPED_TRACE(recordBytes);
    WriteRaw("V300.svd", OlderSave(recordBytes));
    EXPECT_EQ(IsSaveFile(), 1) << "the older layout has no device identifier to compare";
    gm = NewGameProgress();
    // Nonzero beforehand, so the zeros expected below show that Load clears fields the file does
    // not provide.
    gm.infinityFloor = 77;
    gm.bonusDay = 3;
    EXPECT_GT(Load(), 0);
    EXPECT_EQ(gm.stage, 4);
    EXPECT_EQ(gm.stageScore[1][3], 180);
    EXPECT_EQ(gm.gold, 4321);
    EXPECT_EQ(gm.troopLevel[2], 6);
    EXPECT_EQ(gm.troopSlot[0], 2);
    EXPECT_EQ(gm.infinityFloor, 0);
    EXPECT_EQ(gm.bonusDay, 0);
    EXPECT_EQ(gm.bonusClaimedDay, 0);
    EXPECT_EQ(gm.bonusClaimTime, 0);
    EXPECT_EQ(BrokenCopies("V300.svd"), 0);

    // Saved again, it is written in the current layout.
    Save(0);
    EXPECT_EQ(TextAt(Unscramble(ReadRaw("V300.svd")), 0, 6), "V1.0.1");
    // Removing the kept copy gives the second size a start without an earlier save to fall back
    // on.
    Remove("V300.svd.bak");
  }
}

TEST_F(SaveFile, EachSaveKeepsThePreviousGoodOneBesideIt) {
  gm = SampleProgress(1);
  Save(0);
  EXPECT_FALSE(Exists("V300.svd.bak"));
  const Bytes first = ReadRaw("V300.svd");

  gm = SampleProgress(2);
  Save(0);
  EXPECT_EQ(ReadRaw("V300.svd.bak"), first);
  EXPECT_FALSE(Exists("V300.svd.tmp"));
  EXPECT_TRUE(Exists("V300.rec")) << "a save writes the research file too";
}

TEST_F(SaveFile, ABrokenFileInPlaceIsNotKeptAsThePreviousGoodOne) {
  gm = SampleProgress(1);
  Save(0);
  gm = SampleProgress(2);
  Save(0);
  const Bytes good = ReadRaw("V300.svd.bak");
  // Three bytes can't hold even the version text, so the next save must not put this file over the
  // good copy.
  WriteRaw("V300.svd", Bytes{1, 2, 3});
  gm = SampleProgress(3);
  Save(0);
  EXPECT_EQ(ReadRaw("V300.svd.bak"), good);
}

TEST_F(SaveFile, DeletingRemovesTheSaveAndItsCopyAndClearsTheTotals) {
  gm = SampleProgress(1);
  Save(0);
  // The second save creates the .bak file that the deletion has to remove.
  Save(0);
  playRec.rewardGoldTotal = 500;
  playRec.scoreTotal = 900;
  playRec.kills = 12;
  DelSaveFile();
  EXPECT_EQ(IsSaveFile(), 0);
  EXPECT_FALSE(Exists("V300.svd"));
  EXPECT_FALSE(Exists("V300.svd.bak"));
  const Bytes r = Unscramble(ReadRaw("V300.rec"));
  EXPECT_EQ(I32At(r, rec::kRecord + rec::kRewardGoldTotal), 0);
  EXPECT_EQ(I32At(r, rec::kRecord + rec::kScoreTotal), 0);
  // kills was set after the last Save, so 12 in the file shows that DelSaveFile writes the record
  // and keeps this counter.
  EXPECT_EQ(I32At(r, rec::kRecord + rec::kKills), 12);
  EXPECT_EQ(Load(), 0);
}

TEST_F(SaveFile, NoSaveMeansNothingToLoad) {
  EXPECT_EQ(IsSaveFile(), 0);
  gm = SampleProgress(4);
  const ProgressRecord before = gm;
  // Zero and a negative result both mean that nothing was loaded, and gm must be untouched.
  EXPECT_LE(Load(), 0);
  EXPECT_EQ(std::memcmp(&gm, &before, sizeof(gm)), 0);
  WriteRaw("V300.svd", Bytes{});
  EXPECT_EQ(IsSaveFile(), 0);
  EXPECT_LE(Load(), 0);
}

}  // namespace
