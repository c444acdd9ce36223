// stage_record.h — the fields of one stage and their 168-byte record, as
// the game reads it from resource 4 of a campaign's world1_N.mot.
#pragma once

#include <string>
#include <vector>

#include "assetlib.h"

constexpr int kStageRecordBytes = 168;
constexpr size_t kStageNameBytes = 64;
constexpr size_t kStageList0Kinds = 12;
constexpr size_t kStageList1Kinds = 8;
constexpr size_t kStageBossKinds = 8;

struct StageRecordFields {
  std::string name;          // kept in the record's unread head, for people
  int mode = 0;              // 0 Defense, 1 Champion, 2 Attack, 3 Infinity
  int mapWidth = 0, enemyFlagKinds = 0, gateHP = 0;
  int sectionBase = 0, timeLimit = 0, waveTotal = 0, openingWaves = 0, sectionStep = 0;
  std::vector<int> list0, list1, bossList;
  int laterInterval = 0;
  int bossWaveMode = 0, bossMarker = 0, bossInterval = 0;
  int leaderKind = 0, goldBudget = 0, clearGold = 0;
};

// The record, field by field at its own offsets; a name longer than the
// head is cut to fit. It checks nothing: a list longer than its room runs
// into the field after it, so a writer of real stages checks the lists
// first (the stage tool does).
Bytes StageRecordBytes(const StageRecordFields& s);
