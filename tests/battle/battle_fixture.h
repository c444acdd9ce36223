// battle_fixture.h — a headless engine over a fresh data directory (or the
// built data), the battle records cleared, a 1920-wide field with the
// standard ground band, and writers for stage records and stage files.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assetlib.h"
#include "stage_record.h"
#include "avatar/avatar.h"
#include "battle/battle.h"
#include "support/headless_engine.h"

// The fields of one stage record, on a field 1920 wide unless a test says
// otherwise.
struct StageFields : StageRecordFields {
  StageFields() { mapWidth = 1920; }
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
