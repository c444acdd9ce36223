// records.cpp — the play record playRec: launches, kills and losses,
// per-stage and overall streaks, and the achievement hook each counter
// reports to. The clocks are advanced by the one-second tick of the shell.
#include <cstdint>
#include <cstring>

#include "progress/progress.h"

PlayRecord playRec;

namespace {

// Ids the achievement hook is given, by what they count.
constexpr int kAchieveKills[] = {1, 15, 16};
constexpr int kAchieveDeaths[] = {13, 14};
constexpr int kAchieveClearStreak = 3;
constexpr int kAchieveFailStreak = 4;
constexpr int kAchieveFailStreakOnClear[] = {5, 6};
constexpr int kAchievePerfectStreak = 7;
constexpr int kAchieveCleanStreak = 8;

// The grade of a perfect clear.
constexpr int kPerfectGrade = 3;
// The stage whose clear ends the game: the last of the second campaign.
constexpr int32_t kFinalCampaign = 2;
constexpr int32_t kFinalStage = kStagesPerCampaign - 1;

// The result of the stage being played; none when the position lies
// outside the table.
StageResult* CurrentStageResult() {
  if (gm.campaign < 0 || gm.campaign >= kCampaigns || gm.stage < 0 || gm.stage >= kStagesPerCampaign) return nullptr;
  return &playRec.stage[gm.campaign][gm.stage];
}

// A streak one longer, its best following it. The best is compared as an
// unsigned count so that a wrapped counter never lowers it.
void Lengthen(int32_t* streak, int32_t* best) {
  *streak = static_cast<int32_t>(static_cast<uint32_t>(*streak) + 1u);
  if (static_cast<uint32_t>(*streak) > static_cast<uint32_t>(*best)) *best = *streak;
}

// A sum that stops at the largest count rather than wrapping negative.
void AddToSum(int32_t* sum, int amount) {
  if (amount <= 0) return;
  const int64_t total = static_cast<int64_t>(*sum) + amount;
  *sum = total > INT32_MAX ? INT32_MAX : static_cast<int32_t>(total);
}

}  // namespace

void CheckArchieve(int /*id*/, int /*value*/) {}

/*
==============
InitRecord

The launch count reaches the file at once; this launch's clock is reset
after the write, so the file keeps the last launch's time until the next.
==============
*/
void ResetPlayRecord() { std::memset(&playRec, 0, sizeof(playRec)); }

void InitRecord() {
  ResetPlayRecord();
  LoadResearch();
  playRec.launchCount += 1;
  SaveResearch();
  playRec.launchPlayTime = PlayClock{};
}

void Record_Kill(int /*kind*/) {
  playRec.kills += 1;
  for (int id : kAchieveKills) CheckArchieve(id, playRec.kills);
}

void Record_Dead(int /*kind*/) {
  playRec.deaths += 1;
  for (int id : kAchieveDeaths) CheckArchieve(id, playRec.deaths);
}

void Record_RewardGold(int gold) { AddToSum(&playRec.rewardGoldTotal, gold); }
void Record_BestScore(int score) { AddToSum(&playRec.scoreTotal, score); }

/*
==============
Record_Fail
==============
*/
void Record_Fail() {
  if (StageResult* r = CurrentStageResult()) {
    r->fails += 1;
    Lengthen(&r->failStreak, &r->bestFailStreak);
    r->clearStreak = 0;
  }
  playRec.totalFails += 1;
  Lengthen(&playRec.failStreak, &playRec.bestFailStreak);
  playRec.clearStreak = 0;

  SaveResearch();
  CheckArchieve(kAchieveFailStreak, playRec.failStreak);
}

/*
==============
Record_Clear
==============
*/
void Record_Clear(int grade, int flag) {
  for (int id : kAchieveFailStreakOnClear) CheckArchieve(id, playRec.failStreak);

  StageResult* r = CurrentStageResult();
  if (r != nullptr && grade > r->bestGrade) r->bestGrade = grade;

  if (grade == kPerfectGrade) {
    playRec.perfectStreak += 1;
    if (playRec.perfectStreak > playRec.bestPerfectStreak) {
      playRec.bestPerfectStreak = playRec.perfectStreak;
      CheckArchieve(kAchievePerfectStreak, playRec.bestPerfectStreak);
    }
  } else {
    playRec.perfectStreak = 0;
  }

  if (flag != 0) {
    playRec.cleanStreak = 0;
  } else {
    playRec.cleanStreak += 1;
    CheckArchieve(kAchieveCleanStreak, playRec.cleanStreak);
  }

  if (r != nullptr) {
    r->clears += 1;
    Lengthen(&r->clearStreak, &r->bestClearStreak);
    r->failStreak = 0;
  }
  playRec.totalClears += 1;
  Lengthen(&playRec.clearStreak, &playRec.bestClearStreak);
  playRec.failStreak = 0;

  if (gm.campaign == kFinalCampaign && gm.stage == kFinalStage) playRec.finishTime = playRec.playTime;

  SaveResearch();
  CheckArchieve(kAchieveClearStreak, playRec.clearStreak);
}
