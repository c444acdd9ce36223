// stage_source.h — a campaign's stages read from JSON and written as the
// game's 168-byte stage records.
#pragma once

#include <string>
#include <vector>

#include "assetlib.h"

struct StageSource {
  std::string name;          // kept in the record's unread head, for people
  int mode = 0;              // 0 Defense, 1 Champion, 2 Attack, 3 Infinity
  int mapWidth = 0, enemyFlagKinds = 0, gateHP = 0;
  int sectionBase = 0, timeLimit = 0, waveTotal = 0, openingWaves = 0, sectionStep = 0;
  std::vector<int> list0, list1, bossList;
  int laterInterval = 0;
  int bossWaveMode = 0, bossMarker = 0, bossInterval = 0;
  int leaderKind = 0, goldBudget = 0, clearGold = 0;
};

// Reads a campaign source. A source may instead repeat another campaign
// ("repeat": file beside it) with its enemies promoted, waves added and
// gold raised. Returns false with *error naming the stage and field at fault.
bool ReadCampaign(const std::string& path, std::vector<StageSource>* stages, std::string* error);

// One 168-byte record. Fails when a list is too long or a kind does not fit.
bool WriteStageRecord(const StageSource& s, Bytes* out, std::string* error);
