// world_fixture.h — a headless engine over a fresh data directory (or the
// built data), the battlefield globals reset to a 480 x 320 window on a
// 960 x 720 map, and writers for map containers and tile sets.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assetlib.h"
#include "support/headless_engine.h"
#include "world/world.h"

// One record of a collision script.
struct ScriptRec {
  int kind, col, row, w, h;
  std::vector<uint8_t> args;
};

Bytes MapIndexEntry(const std::vector<int>& bases);
Bytes TileLayerEntry(int columns, int rows, uint8_t tile = 0);
Bytes ScriptEntry(const std::vector<ScriptRec>& records);
// The ground band of every battle map: floor from row 16 over 16 rows.
ScriptRec GroundBand();
// A tile set of n pictures, each w x h, with no atlas behind it.
Bytes TileSetFile(int n, int w, int h);

class WorldTest : public ::testing::Test {
 protected:
  virtual bool UseBuiltData() const { return false; }
  void SetUp() override;
  void TearDown() override;

  void WriteData(const std::string& name, const Bytes& bytes) const;
  // A container "fx.mix" with the given map index and layouts (tile layer,
  // script) at entries 1, 2, 3 ...
  void WriteMaps(const Bytes& index, const std::vector<std::pair<Bytes, Bytes>>& layouts) const;
  // A one-map container whose map 0 and 1 are the ground band, loaded.
  void LoadFlatMap();

  static int LogLinesWith(const std::string& text);
  static void ClearLog();

  TestEngine engine;
  std::string dataDir;
};

class BuiltDataTest : public WorldTest {
 protected:
  bool UseBuiltData() const override { return true; }
};
