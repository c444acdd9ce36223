// battle_fixture.h — a headless engine over a fresh data directory (or the
// built data), the battle records cleared, a 1920-wide field with the
// standard ground band, and writers for stage records and stage files.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assetlib.h"
#include "avatar/avatar.h"
#include "battle/battle.h"
#include "support/headless_engine.h"

// The fields of one stage record, written at the file's own offsets.
struct StageFields {
  int mode = 0, mapWidth = 1920, enemyFlagKinds = 0, gateHP = 0;
  int sectionBase = 0, timeLimit = 0, waveTotal = 0, openingWaves = 0, sectionStep = 0;
  std::vector<int> list0, list1, bossList;
  int laterInterval = 0;
  int bossWaveMode = 0, bossMarker = 0, bossInterval = 0;
  int leaderKind = 0, goldBudget = 0, clearGold = 0;
};
Bytes StageBytes(const StageFields& s);
// The same record as the game holds it.
StageRecord StageOf(const StageFields& s);

class BattleTest : public ::testing::Test {
 protected:
  virtual bool UseBuiltData() const { return false; }
  void SetUp() override;
  void TearDown() override;

  // "world1_N.mot" whose table is the given bytes.
  void WriteStageFile(int campaign, const Bytes& table) const;
  void WriteStages(int campaign, const std::vector<StageFields>& stages) const;
  // A running battle of that stage in the play screen, without loading a map.
  void StartRunning(const StageFields& s);
  // The champion's stand-in body (no unit behind it).
  _AVATAR champion{};

  static int LogLinesWith(const std::string& text);
  std::string dataDir;
  int savedUnitNum = 0;   // tests may pretend to a larger enemy table
  std::string tempDir;   // saves go below here, and the fixture files unless built data is used
  TestEngine engine;
};

class BuiltDataBattleTest : public BattleTest {
 protected:
  bool UseBuiltData() const override { return true; }
};
