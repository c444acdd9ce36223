// world_fixture.cpp — see world_fixture.h.
#include "world/world_fixture.h"

#include <unistd.h>

#include <cstring>
#include <filesystem>

#include "render/render.h"
#include "resources/files.h"
#include "resources/image.h"
#include "shell/engine/engine.h"
#include "shell/shell.h"
#include "shell/touch.h"

namespace {

std::vector<std::string> g_log;
void CaptureLog(const char* line) { g_log.emplace_back(line); }

}  // namespace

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
  out.resize(4 + static_cast<size_t>(columns * rows), tile);
  return out;
}

Bytes ScriptEntry(const std::vector<ScriptRec>& records) {
  Bytes out = {static_cast<uint8_t>(records.size())};
  for (const ScriptRec& r : records) {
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
  g_log.clear();
  if (UseBuiltData()) {
    dataDir = ZURUZA_TEST_DATA_DIR;
  } else {
    std::string pattern = (std::filesystem::temp_directory_path() / "zuruza-world-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dataDir = pattern;
  }
  EngineConfig config;
  config.headless = true;
  config.mute = true;
  config.pixelW = 480;
  config.pixelH = 320;
  config.dataDir = dataDir.c_str();
  config.saveDir = dataDir.c_str();
  ASSERT_EQ(Eng_Init(config), 0);
  Eng_SetLogSink(CaptureLog);
  Eng_SetDesignResolution(480, 320);
  InitGraphic();

  std::memset(&mg, 0, sizeof(mg));
  mg.screenW = 480.0f;
  mg.screenH = 320.0f;
  mg.opacity = 255;
  mg.zoom = 1.0f;
  mg.zoomMin = 0.5f;
  mg.zoomMax = 1.0f;
  scrWidth = 480;
  scrHeight = 320;
  scrCx = 240;
  scrCy = 160;
  std::memset(&mTouch, 0, sizeof(mTouch));
  std::memset(imgTile, 0, sizeof(imgTile));

  InitCam();
  InitMap();
  InitObjPtr();
  swMapW = 960;
  swMapH = 720;
  swTY = 266;
  swTH = 240;
  swMapType = 0;
  g_log.clear();
}

void WorldTest::TearDown() {
  FreeMap();
  FreeWipi();
  Eng_SetLogSink(nullptr);
  Eng_Shutdown();
  if (!UseBuiltData()) {
    std::error_code ignored;
    std::filesystem::remove_all(dataDir, ignored);
  }
}

void WorldTest::WriteData(const std::string& name, const Bytes& bytes) const {
  ASSERT_TRUE(WriteFileBytes(dataDir + "/" + name, bytes));
}

void WorldTest::WriteMaps(const Bytes& index, const std::vector<std::pair<Bytes, Bytes>>& layouts) const {
  std::vector<Bytes> entries = {index};
  for (const auto& [tiles, script] : layouts) {
    entries.push_back(tiles);
    entries.push_back(script);
  }
  Bytes mix;
  ASSERT_TRUE(WriteMix(entries, &mix));
  WriteData("fx.mix", mix);
}

void WorldTest::LoadFlatMap() {
  WriteMaps(MapIndexEntry({0, 0}), {{TileLayerEntry(60, 45), ScriptEntry({{MAP_NONE, 0, 0, 0, 0, {1}}, GroundBand()})}});
  ASSERT_EQ(LoadMap("fx", 1, 0, 1), 1);
}

void WorldTest::ClearLog() { g_log.clear(); }

int WorldTest::LogLinesWith(const std::string& text) {
  int n = 0;
  for (const std::string& line : g_log) n += line.find(text) != std::string::npos ? 1 : 0;
  return n;
}
