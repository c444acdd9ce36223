// layout_reader.h — a reader and writer of the save and research file
// layouts of the test's own, from the byte offsets of the layout alone: it
// shares no code with the game's loader, only the scrambler's key tables.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

using Bytes = std::vector<uint8_t>;

// The scrambled channel, position by position from the start of a file.
Bytes Unscramble(const Bytes& file);
inline Bytes Scramble(const Bytes& plain) { return Unscramble(plain); }

// Little-endian fields of a plain byte image.
int32_t I32At(const Bytes& plain, size_t at);
void PutI32At(Bytes* plain, size_t at, int32_t v);
std::string TextAt(const Bytes& plain, size_t at, size_t width);  // up to the first NUL
void PutTextAt(Bytes* plain, size_t at, const std::string& text);

// Offsets of the save file's current layout.
namespace svd {
constexpr size_t kVersion = 0, kDeviceId = 6, kLength = 38, kRecord = 42, kGoldText = 3798, kFileSize = 3830;
// Record offsets.
constexpr size_t kCampaign = 0, kStage = 4, kReserved0 = 8, kStageScore = 12, kGold = 2060, kChampion = 2064,
                 kTroopSkillLevel = 2068, kSkillLevel = 2072, kTroopLevel = 2104, kSkillSlot = 2168, kTroopSlot = 2232,
                 kItemCount = 2296, kItemSlot = 3320, kTutorialDone = 3384, kGoldPart = 3640, kReserved1 = 3644,
                 kInfinityFloor = 3740, kBonusDay = 3744, kBonusClaimedDay = 3748, kBonusClaimTime = 3752,
                 kRecordSize = 3756;
inline size_t StageScore(int c, int s) {
  return kStageScore + 4 * (32 * static_cast<size_t>(c) + static_cast<size_t>(s));
}
}  // namespace svd

// Offsets of the research file.
namespace rec {
constexpr size_t kRecord = 6, kFileSize = 16190;
constexpr size_t kLaunchCount = 0, kTotalClears = 14340, kTotalFails = 14344, kClearStreak = 14348,
                 kBestClearStreak = 14352, kFailStreak = 14356, kBestFailStreak = 14360, kPerfectStreak = 14364,
                 kBestPerfectStreak = 14368, kCleanStreak = 14372, kPlayTime = 14376, kLaunchPlayTime = 14388,
                 kFinishTime = 14400, kKills = 14412, kDeaths = 14432, kRated = 14520, kRewardGoldTotal = 14524,
                 kScoreTotal = 14528, kTermsAgreed = 14532, kChestHistory = 14568;
// A StageResult counter: 0 bestGrade, 1 clears, 2 clearStreak, 3 bestClearStreak, 4 fails, 5 failStreak,
// 6 bestFailStreak.
inline size_t StageField(int c, int s, int field) {
  return 4 + 896 * static_cast<size_t>(c) + 28 * static_cast<size_t>(s) + 4 * static_cast<size_t>(field);
}
}  // namespace rec
