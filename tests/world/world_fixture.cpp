// world_fixture.cpp — see world_fixture.h.
#include "world/world_fixture.h"
#include "support/game_reset.h"

#include <cstring>

#include "render/render.h"
#include "resources/files.h"
#include "resources/image.h"
#include "shell/engine/engine.h"
#include "shell/shell.h"
#include "shell/touch.h"
#include "support/drawing_state.h"
#include "support/test_log.h"

// Layout by offset: a zero at 0, the count at 2, then base i at 4 + 2i, so {0, 0} gives eight
// bytes with a count of 2.
Bytes MapIndexEntry(const std::vector<int>& bases) {
  Bytes out;
  PutU16(&out, 0, 0);
  PutU16(&out, 2, static_cast<uint16_t>(bases.size()));
  for (size_t i = 0; i < bases.size(); i++) PutU16(&out, 4 + 2 * i, static_cast<uint16_t>(bases[i]));
  return out;
}

Bytes TileLayerEntry(int columns, int rows, uint8_t tile) {
  Bytes out;
  PutU16(&out, 0, static_cast<uint16_t>(columns));
  PutU16(&out, 2, static_cast<uint16_t>(rows));
  // Resizing keeps the four header bytes and fills only the cells: 60 x 45 gives 2704 bytes.
  out.resize(4 + static_cast<size_t>(columns * rows), tile);
  return out;
}

Bytes ScriptEntry(const std::vector<ScriptRec>& records) {
  Bytes out = {static_cast<uint8_t>(records.size())};
  for (const ScriptRec& r : records) {
    // Each field is cut to one byte, so values past 255 wrap. The argument count comes last, just
    // before the arguments.
    for (int v : {r.kind, r.col, r.row, r.w, r.h, static_cast<int>(r.args.size())}) out.push_back(static_cast<uint8_t>(v));
    out.insert(out.end(), r.args.begin(), r.args.end());
  }
  return out;
}

ScriptRec GroundBand() { return {MAP_FLOOR, 0, 16, 60, 16, {0}}; }

Bytes TileSetFile(int n, int w, int h) {
  std::vector<ImageSlot> slots(static_cast<size_t>(n));
  for (int i = 0; i < n; i++) {
    slots[i].present = true;
    // Pictures lie side by side in one row: at width 240, picture 2 starts at x 480.
    slots[i].entry = ImageEntry{i * w, 0, w, h, 0, 0};
  }
  Bytes set, dir, mot;
  EXPECT_TRUE(WriteImageSet(slots, &set));
  EXPECT_TRUE(WriteImageDir({set}, &dir));
  MotContents contents;
  contents.imageDir = dir;
  EXPECT_TRUE(WriteMotFile(contents, &mot));
  return mot;
}

void WorldTest::SetUp() {
  // A failed open ends this function early; gtest then skips the test body but still runs
  // TearDown.
  ASSERT_TRUE(engine.Open({.tag = "world", .builtData = UseBuiltData(), .mute = true, .log = TestLogSink::Capture}));
  dataDir = engine.DataDir();

  ResetGameTo(RecordScope::Startup);
  ResetScreenRecord();
  ResetScreenMetrics();
  std::memset(imgTile, 0, sizeof(imgTile));
  // 60 columns by 45 rows of 16-pixel cells, the size LoadFlatMap writes.
  swMapW = 960;
  swMapH = 720;
  swTY = 266;
  swTH = 240;
  swMapType = 0;
  // Cleared last, so LogLinesWith doesn't count lines logged during setup.
  ClearCapturedLog();
}

void WorldTest::TearDown() {
  FreeMap();
  FreeWipi();
  engine.Close();
}

void WorldTest::WriteData(const std::string& name, const Bytes& bytes) const {
  ASSERT_TRUE(WriteFileBytes(dataDir + "/" + name, bytes));
}

void WorldTest::WriteMaps(const Bytes& index, const std::vector<std::pair<Bytes, Bytes>>& layouts) const {
  std::vector<Bytes> entries = {index};
  for (const auto& [tiles, script] : layouts) {
    // Layout i, from 0, lands at entries 2i + 1 and 2i + 2, after the index.
    entries.push_back(tiles);
    entries.push_back(script);
  }
  Bytes mix;
  ASSERT_TRUE(WriteMix(entries, &mix));
  WriteData("fx.mix", mix);
}

void WorldTest::LoadFlatMap() {
  WriteMaps(MapIndexEntry({0, 0}), {{TileLayerEntry(60, 45), ScriptEntry({{MAP_NONE, 0, 0, 0, 0, {1}}, GroundBand()})}});
  // A failed assertion here returns only from this helper; the calling test runs on.
  ASSERT_EQ(LoadMap("fx", 1, 0, 1), 1);
}

void WorldTest::ClearLog() { ClearCapturedLog(); }

int WorldTest::LogLinesWith(const std::string& text) { return CapturedLinesWith(text); }
