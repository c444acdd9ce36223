// progress_reset.cpp — the progress record back to a new game's.
#include <cstring>

#include "progress/progress.h"

// Plain setters write straight into the shared gm, and the chest reset into playRec. Nothing here
// touches the disk, so a change is kept only once Save or SaveResearch writes it. Setters that
// take an index drop one outside its table silently; the others store unchecked. ResetProgress
// leaves each stage locked until UnlockStage or SetStageScore opens it.
void ResetProgress() { std::memset(&gm, 0, sizeof(gm)); }

void SetStagePosition(int campaign, int stage) {
  gm.campaign = campaign;
  gm.stage = stage;
}

void SetSkillLevel(int skill, int level) {
  // Levels are single bytes, so sizeof counts entries and the cast keeps the low eight bits: 256
  // would be stored as 0.
  if (skill >= 0 && skill < static_cast<int>(sizeof(gm.skillLevel))) gm.skillLevel[skill] = static_cast<uint8_t>(level);
}

void SetTroopLevel(int kind, int level) {
  if (kind >= 0 && kind < static_cast<int>(sizeof(gm.troopLevel))) gm.troopLevel[kind] = static_cast<uint8_t>(level);
}

void SetSkillSlot(int slot, int skill) {
  if (slot >= 0 && slot < kProgressSlots) gm.skillSlot[slot] = skill;
}

void SetTroopSlot(int slot, int kind) {
  if (slot >= 0 && slot < kProgressSlots) gm.troopSlot[slot] = kind;
}

void SetItemSlot(int slot, int item) {
  if (slot >= 0 && slot < kProgressSlots) gm.itemSlot[slot] = item;
}

void SetItemCount(int item, int count) {
  // Counts are four bytes wide, so the size is divided: 1024 / 4 gives 256 items.
  constexpr int kItems = static_cast<int>(sizeof(gm.itemCount) / sizeof(gm.itemCount[0]));
  if (item >= 0 && item < kItems) gm.itemCount[item] = count;
}

void SetTutorialDone(int lesson, int done) {
  constexpr int kLessons = static_cast<int>(sizeof(gm.tutorialDone));
  if (lesson >= 0 && lesson < kLessons) gm.tutorialDone[lesson] = done != 0 ? 1 : 0;
}

void SetProgressGold(int gold) { gm.gold = gold; }

void SetChampionKind(int kind) { gm.champion = kind; }

void SetInfinityFloor(int floor) { gm.infinityFloor = floor; }

void SetDailyBonus(int day, int claimedDay, int claimTime) {
  gm.bonusDay = day;
  gm.bonusClaimedDay = claimedDay;
  gm.bonusClaimTime = claimTime;
}

void ResetChestHistory(int kind) {
  constexpr int kKinds = static_cast<int>(sizeof(playRec.chestHistory) / sizeof(playRec.chestHistory[0]));
  if (kind < 0 || kind >= kKinds) return;
  // Entry 0 holds the count, so the -1 fill starts at 1 and runs to 100.
  playRec.chestHistory[kind][0] = 0;
  for (int i = 1; i < static_cast<int>(sizeof(playRec.chestHistory[0]) / sizeof(int32_t)); ++i) {
    playRec.chestHistory[kind][i] = -1;
  }
}

void UnlockStage(int campaign, int stage) {
  if (campaign < 0 || campaign >= kCampaigns || stage < 0 || stage >= kStagesPerCampaign) return;
  // Only 0 is replaced, so a repeated call leaves a score of 500 at 500.
  if (gm.stageScore[campaign][stage] == 0) gm.stageScore[campaign][stage] = 1;
}

void SetStageScore(int campaign, int stage, int score) {
  if (campaign < 0 || campaign >= kCampaigns || stage < 0 || stage >= kStagesPerCampaign) return;
  // A lower score overwrites a higher one; keeping the best is the caller's part.
  gm.stageScore[campaign][stage] = score;
}
