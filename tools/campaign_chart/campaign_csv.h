// campaign_csv.h — the campaign report: one row per battle the built-in
// player fought, in the order fought.
#pragma once

#include <string>
#include <vector>

// The header line the game writes and the reader expects.
inline constexpr const char* kCampaignCsvHeader = "stage,result,seconds,reward,score,gold";

struct BattleRow {
  int stage = 0;
  bool cleared = false;
  int seconds = 0;
  int reward = 0;
  int score = 0;
  int gold = 0;   // after the battle
};

// Reads the report; false with a message naming the line on anything else.
bool ReadCampaignCsv(const std::string& path, std::vector<BattleRow>* rows, std::string* error);
// One row as the game writes it ("3,cleared,97,500,200,1450").
std::string FormatCampaignRow(const BattleRow& row);
