// engine_fixture.h — a headless engine over a throw-away data directory,
// with helpers to write pictures and fonts into it and read pixels back.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "shell/engine/engine.h"
#include "support/headless_engine.h"
#include "support/test_log.h"

namespace enginetest {

inline std::vector<std::string>& LogLines() { return CapturedLog(); }
inline void CollectLog(const char* line) { CaptureLog(line); }

inline bool LogMentions(const std::string& needle) { return CapturedLogHas(needle); }

class HeadlessEngine : public ::testing::Test {
 protected:
  // Surface and design size are equal unless a test changes the design, so
  // one design unit is one pixel.
  // The save directory is left for the engine to make.
  void StartEngine(int pixelW = 100, int pixelH = 100) {
    ASSERT_TRUE(engine_.Open({.tag = "engine",
                              .makeSaveDir = false,
                              .fonts = TestFonts::Empty,
                              .pixelW = pixelW,
                              .pixelH = pixelH,
                              .designW = pixelW,
                              .designH = pixelH,
                              .initGraphic = false,
                              .log = TestLogSink::Capture,
                              .keepOpeningLog = true}));
    dir_ = engine_.Root();
    dataDir_ = engine_.DataDir();
    saveDir_ = engine_.SaveDir();
  }

  void SetUp() override { StartEngine(); }

  void TearDown() override { engine_.Close(); }

  // A w x h picture of one colour (0xRRGGBBAA) in the data directory.
  int SolidTexture(const std::string& name, int w, int h, uint32_t rgba) {
    std::vector<uint32_t> pixels(static_cast<size_t>(w) * static_cast<size_t>(h), rgba);
    EXPECT_EQ(Eng_WriteTestPNG((dir_ / "data" / name).c_str(), w, h, pixels.data()), 0);
    return Eng_LoadTexture(name.c_str());
  }

  // A picture whose left half is one colour and right half another, and
  // whose top rows are a third: shows mirroring and turns.
  int MarkedTexture(const std::string& name, int w, int h, uint32_t left, uint32_t right, uint32_t top) {
    std::vector<uint32_t> pixels(static_cast<size_t>(w) * static_cast<size_t>(h));
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) {
        pixels[static_cast<size_t>(y * w + x)] = y < h / 4 ? top : (x < w / 2 ? left : right);
      }
    }
    EXPECT_EQ(Eng_WriteTestPNG((dir_ / "data" / name).c_str(), w, h, pixels.data()), 0);
    return Eng_LoadTexture(name.c_str());
  }

  // Copies a system font into the data directory's fonts folder.
  bool InstallFont(const char* systemPath, const std::string& asName) {
    std::error_code ec;
    std::filesystem::copy_file(systemPath, dir_ / "data" / asName,
                               std::filesystem::copy_options::overwrite_existing, ec);
    return !ec;
  }

  // 0xRRGGBB of a pixel of the last offscreen render.
  static uint32_t Pixel(int x, int y) {
    uint8_t c[4] = {};
    EXPECT_TRUE(Eng_OffscreenPixel(x, y, c)) << x << "," << y;
    return (uint32_t{c[0]} << 16) | (uint32_t{c[1]} << 8) | uint32_t{c[2]};
  }

  // The bounding box of pixels brighter than black in a region of the last
  // render; empty (w = 0) when none.
  struct Box {
    int x = 0, y = 0, w = 0, h = 0;
    long lit = 0;
  };
  static Box LitBox(int x0, int y0, int x1, int y1) {
    Box b;
    int minX = x1, minY = y1, maxX = x0 - 1, maxY = y0 - 1;
    for (int y = y0; y < y1; ++y) {
      for (int x = x0; x < x1; ++x) {
        uint8_t c[4] = {};
        if (!Eng_OffscreenPixel(x, y, c) || (c[0] | c[1] | c[2]) < 64) continue;
        ++b.lit;
        if (x < minX) minX = x;
        if (y < minY) minY = y;
        if (x > maxX) maxX = x;
        if (y > maxY) maxY = y;
      }
    }
    if (b.lit > 0) b = Box{minX, minY, maxX - minX + 1, maxY - minY + 1, b.lit};
    return b;
  }

  static EngSprite Sprite(int texture, int w, int h, float x, float y) {
    EngSprite s;
    s.texture = texture;
    s.srcW = w;
    s.srcH = h;
    s.x = x;
    s.y = y;
    return s;
  }

  TestEngine engine_;
  std::filesystem::path dir_;
  std::string dataDir_;
  std::string saveDir_;
};

constexpr const char* kLatinFont = "/usr/share/fonts/opentype/linux-libertine/LinBiolinum_R.otf";
constexpr const char* kHangulFont = "/usr/share/fonts/truetype/nanum/NanumGothic.ttf";

}  // namespace enginetest
