// clear_rules.cpp — what a won battle earns and records: the next stage
// opened, the reward gold of a stage's first clear, the score and the best
// score kept, and the play record's clear-side counters.
#include "battle/battle.h"
#include "flow/flow.h"
#include "player/player.h"
#include "progress/progress.h"

int32_t g_RewardGold = 0;
int32_t g_totalScore = 0;
int32_t g_gameOverType = 0;
OverlayRecord ov{};

namespace {

// A stage whose score is above this has been cleared before: its reward
// is not paid again.
constexpr int kClearedScore = 99;
constexpr int kPointsPerLeader = 100;
constexpr int kOpenStage = 1;

// Grades of a clear for the play record: no fall and no loss is perfect.
constexpr int kGradePerfect = 3;
constexpr int kGradeNoFall = 2;
constexpr int kGradeFought = 1;

bool OnTable(int campaign, int stage) {
  return campaign >= 0 && campaign < kCampaigns && stage >= 0 && stage < kStagesPerCampaign;
}

int ScoreOf(int campaign, int stage) { return OnTable(campaign, stage) ? gm.stageScore[campaign][stage] : 0; }

int ClearGrade() {
  if (stBattle.deaths > 0) return kGradeFought;
  return stBattle.troopsLost > 0 ? kGradeNoFall : kGradePerfect;
}

}  // namespace

void ResetResultScreens() {
  g_RewardGold = 0;
  g_totalScore = 0;
  g_gameOverType = 0;
  ov = OverlayRecord{};
}

/*
==============
SettleClear

Runs once, on the clear screen's first frame. The reward is the stage's
clear gold unless the stage's score shows an earlier clear; the score
counts the reward, what was picked up and the leaders felled.
==============
*/
void SettleClear() {
  const int campaign = gm.campaign;
  const int stage = gm.stage;

  if (OnTable(campaign, stage + 1) && ScoreOf(campaign, stage + 1) == 0) {
    SetStageScore(campaign, stage + 1, kOpenStage);
  }

  const int before = ScoreOf(campaign, stage);
  g_RewardGold = before > kClearedScore ? 0 : stBattle.stage.clearGold;
  AddGold(g_RewardGold);
  Record_RewardGold(g_RewardGold);

  g_totalScore = g_RewardGold + stBattle.spiritPicked + stBattle.goldPicked + kPointsPerLeader * stBattle.leadersKilled;
  if (g_totalScore > before && OnTable(campaign, stage)) {
    SetStageScore(campaign, stage, g_totalScore);
    Record_BestScore(g_totalScore);
  }

  Record_Clear(ClearGrade(), stBattle.deaths > 0 ? 1 : 0);
}
