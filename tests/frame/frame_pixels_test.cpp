// frame_pixels_test.cpp — one frame drawn through the game's own calls (an
// image record, a filled rectangle, a text label and a number) and written
// as a headless screenshot lands where the calls put it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "render/render.h"
#include "resources/image.h"
#include "shell/engine/engine.h"
#include "shell/fonts.h"
#include "shell/shell.h"
#include "support/drawing_state.h"
#include "support/headless_engine.h"

namespace {

// Colours are packed as 0xRRGGBBAA, the layout At() unpacks: kRed gives r = 255, g = 0, b = 0,
// with alpha in the lowest byte.
constexpr uint32_t kRed = 0xFF0000FF;
constexpr uint32_t kWhite = 0xFFFFFFFF;
constexpr uint32_t kGreen = 0x00FF00FF;
constexpr uint32_t kClear = 0x00000000;

// ASSERT_EQ needs a function returning void, and on failure it leaves only this helper; the caller
// carries on with the test marked as failed.
void WriteSolid(const std::string& path, int w, int h, uint32_t rgba) {
  std::vector<uint32_t> px(static_cast<size_t>(w) * h, rgba);
  ASSERT_EQ(Eng_WriteTestPNG(path.c_str(), w, h, px.data()), 0) << path;
}

// Ten digit glyphs of 8 x 12 side by side, 10 texels apart, each a solid
// green block on a transparent strip.
void WriteDigits(const std::string& path) {
  const int w = 100, h = 12;
  std::vector<uint32_t> px(static_cast<size_t>(w) * h, kClear);
  for (int d = 0; d < 10; ++d)
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < 8; ++x) px[static_cast<size_t>(y) * w + d * 10 + x] = kGreen;
  ASSERT_EQ(Eng_WriteTestPNG(path.c_str(), w, h, px.data()), 0);
}

struct Rgb {
  int r, g, b;
};

class FramePixels : public ::testing::Test {
 protected:
  // The engine has to be open before its data directory is known, and the three PNGs are written
  // before any image record names them.
  void SetUp() override {
    ASSERT_TRUE(engine_.Open({.tag = "frame", .fonts = TestFonts::Built, .initGraphic = false}));
    data_ = engine_.DataDir();
    save_ = engine_.SaveDir();
    InitFonts(1);
    WriteSolid(data_ + "/solid.png", 40, 30, kRed);
    WriteSolid(data_ + "/square.png", 100, 100, kWhite);
    WriteDigits(data_ + "/digits.png");

    ResetScreenRecord();
    ResetScreenMetrics();
    InitGraphic();
    // FillRect draws this white square tinted with the current colour, so white times blue comes
    // out as blue.
    M_MakeImage(&imgRect[0], 0, 0, 100, 100, 0, 0, "square.png");
    for (int d = 0; d < 10; ++d) M_MakeImage(&imgNum[d], d * 10, 0, 8, 12, 0, 0, "digits.png");
  }

  void TearDown() override { engine_.Close(); }

  // Draws the frame and reads back its screenshot.
  void Shoot() {
    Eng_RemoveAllChildren();
    Eng_SetClearColor(0, 0, 0, 1);
    _IMAGE solid;
    M_MakeImage(&solid, 0, 0, 40, 30, 0, 0, "solid.png");
    // The 40 x 30 image covers x 50 to 89 and y 60 to 89, which puts the probes at x 45 and y 95
    // just outside it.
    M_CopyImage(50, 60, IMG_ARGS(solid));
    SetColorRGB(0, 0, 255);
    FillRect(200, 40, 60, 50);
    SetFontColorRGB(255, 255, 0);
    DrawText(40, 200, 200, 40, "HELLO", 24, 0);
    // The pen advances 7 for each 8-wide glyph, so the digits start at x 300, 307 and 314 and the
    // last one ends at 321.
    DrawNum(300, 200, 123, 0, 0);

    const std::string shot = save_ + "/frame.png";
    ASSERT_EQ(Eng_SaveScreenshot(shot.c_str()), 0);
    pixels_ = Eng_ReadPNG(shot.c_str(), &w_, &h_);
    ASSERT_NE(pixels_, nullptr);
  }

  // There is no bounds check: Shoot() must have filled pixels_, and x and y must lie inside w_ by
  // h_.
  Rgb At(int x, int y) const {
    const uint32_t p = pixels_[static_cast<size_t>(y) * w_ + x];
    return {static_cast<int>(p >> 24), static_cast<int>((p >> 16) & 0xFF), static_cast<int>((p >> 8) & 0xFF)};
  }

  // The box is half-open: column x1 and row y1 are not examined.
  bool AnyPixel(int x0, int y0, int x1, int y1, bool (*match)(Rgb)) const {
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x)
        if (match(At(x, y))) return true;
    return false;
  }

  TestEngine engine_;
  std::string data_, save_;
  // Filled by Eng_ReadPNG in Shoot() and given back with Eng_FreePNG once the last pixel has been
  // read.
  uint32_t* pixels_ = nullptr;
  int w_ = 0, h_ = 0;
};

// The red and green floors reject the green digits and the blue fill, and the blue ceiling rejects
// white, so only label text matches.
bool IsYellow(Rgb c) { return c.r > 150 && c.g > 150 && c.b < 100; }

TEST_F(FramePixels, EachCallLandsWhereItWasPut) {
  Shoot();
  // An ASSERT failing inside Shoot() returns only from Shoot(). If the screenshot was not saved,
  // w_ is still 0 and the test stops here, before At() reads a null buffer.
  ASSERT_EQ(w_, 480);
  ASSERT_EQ(h_, 320);

  struct Probe {
    const char* what;
    int x, y;
    Rgb want;
  };
  const Probe probes[] = {
      {"image inside", 70, 75, {255, 0, 0}},
      {"image left of its pivot", 45, 75, {0, 0, 0}},
      {"image below its bottom edge", 70, 95, {0, 0, 0}},
      {"fill inside (white square tinted blue)", 230, 65, {1, 1, 254}},
      {"fill right of its width", 265, 65, {0, 0, 0}},
      {"first digit", 303, 205, {0, 255, 0}},
      {"third digit (pen advances width - 1)", 317, 205, {0, 255, 0}},
      {"past the last digit", 326, 205, {0, 0, 0}},
  };
  for (const Probe& p : probes) {
    const Rgb c = At(p.x, p.y);
    EXPECT_NEAR(c.r, p.want.r, 3) << p.what;
    EXPECT_NEAR(c.g, p.want.g, 3) << p.what;
    EXPECT_NEAR(c.b, p.want.b, 3) << p.what;
  }

  EXPECT_TRUE(AnyPixel(40, 200, 240, 240, IsYellow)) << "the label's text is inside its box";
  EXPECT_FALSE(AnyPixel(0, 0, 480, 195, IsYellow)) << "no text above the box";
  EXPECT_FALSE(AnyPixel(260, 200, 480, 240, IsYellow)) << "no text right of the box";
  Eng_FreePNG(pixels_);
}

}  // namespace
