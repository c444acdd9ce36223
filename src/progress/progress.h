// progress.h — the progress record `gm`, the play record `playRec`, and the
// save and research files.
#pragma once

#include <cstdint>

constexpr int kCampaigns = 16;
constexpr int kStagesPerCampaign = 32;
constexpr int kProgressSlots = 16;   // entries of each slot list of the record

// The player's progress. One static instance; zeroed by Main, filled by
// loading the save file, written back by Save. Layout is the save file's.
struct ProgressRecord {
  int32_t campaign;
  int32_t stage;
  int32_t reserved0;
  int32_t stageScore[kCampaigns][kStagesPerCampaign];
  int32_t gold;
  int32_t champion;
  int32_t troopSkillLevel;
  uint8_t skillLevel[32];
  uint8_t troopLevel[64];
  int32_t skillSlot[kProgressSlots];
  int32_t troopSlot[kProgressSlots];
  int32_t itemCount[256];
  int32_t itemSlot[kProgressSlots];
  uint8_t tutorialDone[256];
  int32_t goldPart;
  uint8_t reserved1[96];
  int32_t infinityFloor;
  int32_t bonusDay;
  int32_t bonusClaimedDay;
  int32_t bonusClaimTime;
};
static_assert(sizeof(ProgressRecord) == 3756, "the save file's record layout");
extern ProgressRecord gm;
// The progress of a new game before its first stage is set: all zero.
void ResetProgress();

// The only ways other folders change the progress record. Each stores what
// it is given; the rules (prices, caps, the gold guard) are the callers'.
void SetStagePosition(int campaign, int stage);
void SetSkillLevel(int skill, int level);
void SetTroopLevel(int kind, int level);
void SetSkillSlot(int slot, int skill);
void SetTroopSlot(int slot, int kind);
void SetItemSlot(int slot, int item);
void SetItemCount(int item, int count);
// A lesson of the tutorial finished (done 1) or not; lessons outside the
// record's 256 entries are ignored.
// The lessons the save keeps a flag for, numbered kFirstLesson..kLastLesson.
constexpr int kFirstLesson = 1;
constexpr int kLastLesson = 14;
void SetTutorialDone(int lesson, int done);
void SetProgressGold(int gold);
void SetChampionKind(int kind);
void SetInfinityFloor(int floor);
// The daily bonus: the day of the cycle, the day whose gift was last taken,
// and the time (seconds since 1970) the day's offer began or was taken.
void SetDailyBonus(int day, int claimedDay, int claimTime);
// A stage never reached (score 0) becomes open (score 1); a stage already
// open or cleared keeps its score. Out-of-range stages are ignored.
void UnlockStage(int campaign, int stage);
// A stage's entry of the score table: 0 locked, 1 open, above 1 the best
// score of a clear. A position outside the table changes nothing.
void SetStageScore(int campaign, int stage, int score);

struct StageResult {
  int32_t bestGrade, clears, clearStreak, bestClearStreak, fails, failStreak, bestFailStreak;
};

struct PlayClock {
  int32_t hours, minutes, seconds;
};

// Play statistics. One static instance; the research file's layout.
struct PlayRecord {
  int32_t launchCount;
  StageResult stage[kCampaigns][kStagesPerCampaign];
  int32_t totalClears, totalFails;
  int32_t clearStreak, bestClearStreak;
  int32_t failStreak, bestFailStreak;
  int32_t perfectStreak, bestPerfectStreak;
  int32_t cleanStreak;
  PlayClock playTime;
  PlayClock launchPlayTime;
  PlayClock finishTime;
  int32_t kills;
  uint8_t reserved0[16];
  int32_t deaths;
  uint8_t reserved1[84];
  uint8_t rated;
  uint8_t reserved2[3];
  int32_t rewardGoldTotal;
  int32_t scoreTotal;
  uint8_t termsAgreed;
  uint8_t reserved3[35];
  int32_t chestHistory[4][101];
};
static_assert(sizeof(PlayRecord) == 16184, "the research file's record layout");
extern PlayRecord playRec;

// The files, in the writable directory.
constexpr const char* kSaveFileName = "V300.svd";
constexpr const char* kResearchFileName = "V300.rec";

// Start-up of the play record: read from the research file, one launch
// more, written back; the per-launch clock starts at 0.
// The play record emptied; InitRecord then reads the research file into it
// and counts this launch (written back at once).
void ResetPlayRecord();
void InitRecord();
// The device identifier written into saves; a save written under another
// one counts as absent. Set once at start-up, from the host.
void SetSaveDeviceId(const char* id);
// 1 when a usable save file (or its kept copy) exists for this device.
int IsSaveFile();
// Deletes the save file and its kept copy, clears the two progress totals of
// the play record and writes the research file.
void DelSaveFile();
// Writes the save file, then the research file (the kind is not used).
void Save(int kind);
// Writes the research file.
void SaveResearch();
// Reads the save file into gm; non-positive when there is nothing to read.
// A broken file is never loaded: it is kept aside under a new name and the
// previous good copy is read instead, when there is one.
int Load();
// Reads the research file into playRec; non-positive when there is nothing
// to read (playRec then keeps its contents).
int LoadResearch();
// The rating prompt is not offered any more; written at once.
void CheckRate();

// Play records of the battle: an enemy destroyed, a soldier of the player's
// side lost (the kind is not used). Written with the next research file.
void Record_Kill(int kind);
void Record_Dead(int kind);
// The battle of the current stage was lost; written at once.
void Record_Fail();
// The battle of the current stage was cleared with a grade (3 is perfect);
// flag set: the clear does not count toward the clean streak. Written at once.
void Record_Clear(int grade, int flag);
// The clear screen's sums: reward gold paid, and a score that became a new
// best. Written with the next research file.
void Record_RewardGold(int gold);
void Record_BestScore(int score);
// A fortune chest kind's draw history back to empty (count 0, every entry
// -1); a kind outside 0..3 is ignored.
void ResetChestHistory(int kind);
// The achievement hook: takes no action in this game.
void CheckArchieve(int id, int value);
