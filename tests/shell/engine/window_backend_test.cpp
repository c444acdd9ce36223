// The window backend on SDL's dummy video driver: it opens, runs frames on
// the wall clock through the same hooks, and snapshots its display list.
#include <cstdlib>

#include "engine_fixture.h"

namespace {

int g_windowDraws = 0;

TEST(WindowBackend, OpensRunsFramesAndSavesAScreenshot) {
  // The dummy driver gives a window and a software renderer without a display.
  const char* before = std::getenv("SDL_VIDEODRIVER");
  const std::string saved = before ? before : "";
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  char pattern[] = "/tmp/zuruza-window-XXXXXX";
  ASSERT_NE(mkdtemp(pattern), nullptr);
  const std::filesystem::path dir = pattern;
  const std::string data = dir.string();

  Eng_SetLogSink(enginetest::CollectLog);
  EngineConfig config;
  config.pixelW = 320;
  config.pixelH = 200;
  config.mute = true;
  config.dataDir = data.c_str();
  config.saveDir = data.c_str();
  ASSERT_EQ(Eng_Init(config), 0);
  EXPECT_FALSE(Eng_IsHeadless());
  EXPECT_EQ(Eng_PixelWidth(), 320);
  EXPECT_EQ(Eng_PixelHeight(), 200);
  Eng_SetDesignResolution(480, 300);
  Eng_SetAnimationInterval(1.0 / 120.0);

  EngHandlers h;
  h.draw = [] { ++g_windowDraws; };
  Eng_SetHandlers(h);
  g_windowDraws = 0;
  EXPECT_EQ(Eng_Run(3), 3);
  EXPECT_EQ(g_windowDraws, 3);

  std::vector<uint32_t> red(16 * 16, 0xFF0000FFu);
  ASSERT_EQ(Eng_WriteTestPNG((dir / "red.png").c_str(), 16, 16, red.data()), 0);
  EngSprite s;
  s.texture = Eng_LoadTexture("red.png");
  s.srcW = s.srcH = 16;
  s.x = 240;
  s.y = 150;
  s.anchorX = s.anchorY = 0.5f;
  Eng_AddSprite(s, 0);
  Eng_Run(1);  // presented once through the window's renderer
  ASSERT_EQ(Eng_RenderOffscreen(), 0);
  uint8_t c[4];
  ASSERT_TRUE(Eng_OffscreenPixel(160, 100, c));  // the design centre
  EXPECT_EQ(c[0], 255);
  EXPECT_EQ(c[1], 0);

  Eng_Shutdown();
  Eng_SetLogSink(nullptr);
  if (before) {
    setenv("SDL_VIDEODRIVER", saved.c_str(), 1);
  } else {
    unsetenv("SDL_VIDEODRIVER");
  }
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
}

}  // namespace
