// Screenshots written at once and by the background writer hold exactly the
// rendered pixels; pictures loaded headless are decoded only when drawn.
#include <fstream>

#include "engine_fixture.h"

namespace {

using Screenshots = enginetest::HeadlessEngine;

// A picture with every channel varying, alpha included, so a filter or a
// channel order mistake shows.
int GradientTexture(const std::filesystem::path& dataDir, const char* name, int w, int h) {
  std::vector<uint32_t> pixels(static_cast<size_t>(w) * static_cast<size_t>(h));
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const uint32_t r = static_cast<uint32_t>(x * 255 / (w - 1)), g = static_cast<uint32_t>(y * 255 / (h - 1));
      const uint32_t b = static_cast<uint32_t>((x * 7 + y * 13) & 255), a = static_cast<uint32_t>(96 + (x + y) % 160);
      pixels[static_cast<size_t>(y * w + x)] = (r << 24) | (g << 16) | (b << 8) | a;
    }
  }
  EXPECT_EQ(Eng_WriteTestPNG((dataDir / name).c_str(), w, h, pixels.data()), 0);
  return Eng_LoadTexture(name);
}

// The whole last render against a PNG read back by SDL's own decoder.
void ExpectFileHoldsRender(const std::string& path) {
  int w = 0, h = 0;
  uint32_t* pixels = Eng_ReadPNG(path.c_str(), &w, &h);
  ASSERT_NE(pixels, nullptr) << path;
  EXPECT_EQ(w, Eng_PixelWidth());
  EXPECT_EQ(h, Eng_PixelHeight());
  long wrong = 0;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      uint8_t c[4] = {};
      ASSERT_TRUE(Eng_OffscreenPixel(x, y, c));
      const uint32_t want = (uint32_t{c[0]} << 24) | (uint32_t{c[1]} << 16) | (uint32_t{c[2]} << 8) | c[3];
      wrong += pixels[static_cast<size_t>(y * w + x)] != want ? 1 : 0;
    }
  }
  Eng_FreePNG(pixels);
  EXPECT_EQ(wrong, 0) << path << ": pixels that differ from the render";
}

TEST_F(Screenshots, FilesHoldTheRenderedPixelsExactly) {
  Eng_Shutdown();
  StartEngine(161, 97);  // odd sizes: rows that are not a multiple of anything
  const int tex = GradientTexture(dir_ / "data", "gradient.png", 120, 80);
  EngSprite s = Sprite(tex, 120, 80, 10, 5);
  s.rotation = 17;
  s.opacity = 200;
  Eng_SetClearColor(0.2f, 0.4f, 0.6f, 1);
  Eng_AddSprite(s, 0);

  const std::string now = (dir_ / "now.png").string();
  ASSERT_EQ(Eng_SaveScreenshot(now.c_str()), 0);
  ExpectFileHoldsRender(now);

  const std::string queued[2] = {(dir_ / "queued1.png").string(), (dir_ / "queued2.png").string()};
  for (const std::string& path : queued) ASSERT_EQ(Eng_QueueScreenshot(path.c_str()), 0);
  Eng_FinishScreenshots();
  for (const std::string& path : queued) ExpectFileHoldsRender(path);
}

TEST_F(Screenshots, QueuedPicturesKeepTheFrameTheyWereTakenIn) {
  const int red = SolidTexture("red.png", 20, 20, 0xFF0000FF);
  const int green = SolidTexture("green.png", 20, 20, 0x00FF00FF);
  const std::string paths[5] = {(dir_ / "q0.png").string(), (dir_ / "q1.png").string(), (dir_ / "q2.png").string(),
                                (dir_ / "q3.png").string(), (dir_ / "q4.png").string()};
  // More pictures than the writer has buffers, each frame different.
  for (int i = 0; i < 5; ++i) {
    Eng_RemoveAllChildren();
    Eng_AddSprite(Sprite(i % 2 ? green : red, 20, 20, static_cast<float>(10 * i), 10), 0);
    ASSERT_EQ(Eng_QueueScreenshot(paths[i].c_str()), 0);
  }
  Eng_FinishScreenshots();
  for (int i = 0; i < 5; ++i) {
    int w = 0, h = 0;
    uint32_t* pixels = Eng_ReadPNG(paths[i].c_str(), &w, &h);
    ASSERT_NE(pixels, nullptr) << paths[i];
    const int x = 10 * i + 5, y = 100 - 15;
    EXPECT_EQ(pixels[y * w + x], i % 2 ? 0x00FF00FFu : 0xFF0000FFu) << paths[i];
    EXPECT_EQ(pixels[y * w + (x + 20) % 100], 0x000000FFu) << paths[i];
    Eng_FreePNG(pixels);
  }
}

TEST_F(Screenshots, AnUnwritablePathFailsAtOnce) {
  Eng_AddSprite(Sprite(SolidTexture("red.png", 20, 20, 0xFF0000FF), 20, 20, 10, 10), 0);
  EXPECT_EQ(Eng_QueueScreenshot((dir_ / "no" / "such" / "dir.png").c_str()), -1);
  EXPECT_TRUE(enginetest::LogMentions("dir.png"));
  Eng_FinishScreenshots();
  EXPECT_FALSE(std::filesystem::exists(dir_ / "no"));
}

TEST_F(Screenshots, HeadlessPicturesAreSizedFromTheHeaderAndDecodedWhenDrawn) {
  // A file whose header is sound and whose pixels are not: loading it
  // headless gives its size, and the fault is named once, when it is drawn.
  const int good = SolidTexture("good.png", 30, 20, 0x00FF00FF);
  {
    std::ifstream in(dir_ / "data" / "good.png", std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_GT(bytes.size(), 40u);
    bytes.resize(40);  // the header chunk and a little of the pixels
    std::ofstream(dir_ / "data" / "cut.png", std::ios::binary) << bytes;
  }
  const int cut = Eng_LoadTexture("cut.png");
  ASSERT_GT(cut, 0);
  int w = 0, h = 0;
  EXPECT_TRUE(Eng_TextureSize(cut, &w, &h));
  EXPECT_EQ(w, 30);
  EXPECT_EQ(h, 20);
  EXPECT_FALSE(enginetest::LogMentions("cut.png")) << "not decoded before it is drawn";

  Eng_AddSprite(Sprite(cut, 30, 20, 10, 10), 0);
  Eng_AddSprite(Sprite(good, 30, 20, 50, 10), 0);
  ASSERT_EQ(Eng_RenderOffscreen(), 0);
  ASSERT_EQ(Eng_RenderOffscreen(), 0);
  int lines = 0;
  for (const std::string& line : enginetest::LogLines()) lines += line.find("cut.png") != std::string::npos;
  EXPECT_EQ(lines, 1);
  EXPECT_FALSE(Eng_TextureSize(cut, nullptr, nullptr)) << "a picture that cannot be decoded has no size";
  EXPECT_EQ(Pixel(20, 85), 0x000000u);
  EXPECT_EQ(Pixel(60, 85), 0x00FF00u);
}

}  // namespace
