// result_shots_test.cpp — headless pictures of the clear panel, the defeat
// panel and the ending over a real battle of the built data: every sprite
// the screens put on the display list comes from a loaded texture with a
// size, every picture record they draw from is loaded, and no picture is
// blank. The pictures are kept in /tmp/shots-result/ to be looked at.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "art/pictures.h"
#include "battle/battle.h"
#include "flow/flow.h"
#include "player/champion.h"
#include "progress/progress.h"
#include "render/render.h"
#include "render/screen.h"
#include "resources/image.h"
#include "shell/engine/engine.h"
#include "shell/fonts.h"
#include "shell/shell.h"
#include "support/drawing_state.h"
#include "support/game_reset.h"
#include "support/headless_engine.h"
#include "units/units.h"

namespace {

namespace fs = std::filesystem;

const char* const kShotDir = "/tmp/shots-result";

class ResultShotsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(engine_.Open({.tag = "result-shots",
                              .builtData = true,
                              .fonts = TestFonts::Built,
                              .mute = true,
                              .log = TestLogSink::Quiet}));
    fs::create_directories(kShotDir);
    RegisterLayerHooks();
    ResetGameTo(RecordScope::Startup);
    InitGraphic();   // the texture table was emptied with the records
    ResetScreenRecord();
    ResetScreenMetrics();
    ResetDrawingLayer();
    InitFonts(1);
    InitGameState(GS_PLAY);
    InitHeroInfo();
    InitAvtMotDB();
  }

  void TearDown() override {
    SetChampionAvt(nullptr);
    ResetGameTo(RecordScope::Battle);
    engine_.Close();
  }

  // One frame of the game as the engine's draw hook runs it.
  static void Frame() {
    Eng_RemoveAllChildren();
    DrawShell();
    TickShell();
  }

  // A battle of the first campaign under way for a few seconds.
  static void StartBattle(int stage) {
    ASSERT_EQ(StartStageBattle(stage, true), 0);
    for (int i = 0; i < 90; ++i) Frame();
  }

  // Every sprite of this frame is a loaded texture's rectangle.
  static void ExpectEverySpriteReal(const char* screen) {
    int sprites = 0;
    for (int i = 0; i < Eng_DisplayCount(); ++i) {
      const EngDisplayItem* item = Eng_DisplayItem(i);
      if (item->isLabel) continue;
      ++sprites;
      int w = 0, h = 0;
      EXPECT_TRUE(item->sprite.texture > 0 && Eng_TextureSize(item->sprite.texture, &w, &h) && w > 0 && h > 0)
          << screen << ": sprite " << i << " has no loaded texture";
      EXPECT_GT(item->sprite.srcW, 0) << screen << ": sprite " << i;
      EXPECT_GT(item->sprite.srcH, 0) << screen << ": sprite " << i;
    }
    EXPECT_GT(sprites, 0) << screen;
  }

  // The picture records a screen draws from are loaded, with a size.
  static void ExpectLoaded(const _IMAGE* set, int first, int count, const char* what) {
    for (int i = first; i < first + count; ++i) {
      EXPECT_GT(set[i].tex, 0) << what << " " << i;
      EXPECT_GT(set[i].w, 0) << what << " " << i;
      EXPECT_GT(set[i].h, 0) << what << " " << i;
    }
  }

  // Saves the frame and checks the picture is not one flat colour; returns
  // how many distinct colours it holds.
  static size_t Shoot(const char* name) {
    const std::string path = std::string(kShotDir) + "/" + name + ".png";
    EXPECT_EQ(Eng_SaveScreenshot(path.c_str()), 0) << path;
    int w = 0, h = 0;
    uint32_t* px = Eng_ReadPNG(path.c_str(), &w, &h);
    EXPECT_NE(px, nullptr) << path;
    if (px == nullptr) return 0;
    std::set<uint32_t> colours;
    for (int i = 0; i < w * h && colours.size() < 4096; i += 7) colours.insert(px[i]);
    Eng_FreePNG(px);
    EXPECT_GT(colours.size(), 64u) << name << " looks blank";
    return colours.size();
  }

  TestEngine engine_;
};

TEST_F(ResultShotsTest, TheClearPanelShowsItsRealArt) {
  StartBattle(3);
  SetStageScore(1, 3, 1);
  stBattle.spiritPicked = 48;
  stBattle.goldPicked = 120;
  stBattle.leadersKilled = 1;
  SetGameState(GS_CLEAR);
  for (int i = 0; i < 10; ++i) Frame();
  ExpectEverySpriteReal("clear title");
  Shoot("clear_title");
  for (int i = 0; i < 80 && !(g.resultStep == CLEAR_PANEL && g.resultCount > 2); ++i) Frame();
  ASSERT_EQ(g.resultStep, CLEAR_PANEL);

  ExpectEverySpriteReal("clear panel");
  ExpectLoaded(imgClear, pic::clear::kClearTitle, 1, "clear title");
  ExpectLoaded(imgClear, pic::clear::kResultPanel, 11, "clear panel, labels and buttons");
  Shoot("clear");
}

TEST_F(ResultShotsTest, TheDefeatPanelShowsItsRealArt) {
  StartBattle(4);   // a hunt for the leader: the banner of each kind
  ExpectLoaded(imgClear, pic::clear::kDefeatBanner, 6, "defeat banners");
  SetGameState(GS_GAMEOVER);
  stBattle.timeLeft = 0;
  stBattle.seconds = 95;
  Frame();
  ASSERT_EQ(g_gameOverType, DEFEAT_TIME_OUT);
  for (int i = 0; i < 20; ++i) Frame();
  ExpectEverySpriteReal("defeat overlay");
  Shoot("defeat_overlay");

  for (int i = 0; i < 80 && ov.touch == 0; ++i) Frame();
  ASSERT_EQ(ov.touch, 1);
  while ((swFrame / 4) % 2 != 0) Frame();   // "Touch the screen." showing
  Frame();
  ExpectEverySpriteReal("defeat panel");
  ExpectLoaded(imgOver, pic::over::kDefeatTitle, 1, "defeat title");
  ExpectLoaded(imgOver, pic::over::kDefeatPanel, 4, "defeat panel");
  Shoot("defeat");
}

TEST_F(ResultShotsTest, TheEndingShowsFourRealPictures) {
  StartBattle(0);
  SetGameState(GS_ENDING);
  Frame();
  ExpectLoaded(imgEnding, pic::ending::kFirstPicture, 4 * kEndingPictures, "ending");

  const char* const names[] = {"ending_1", "ending_2", "ending_3", "ending_4"};
  for (int k = 0; k < kEndingPictures; ++k) {
    for (int i = 0; i < 400 && ov.step < k; ++i) Frame();
    for (int i = 0; i < 20; ++i) Frame();
    while ((swFrame / 4) % 2 != 0) Frame();   // the last one's "Touch the screen." showing
    Frame();
    ASSERT_EQ(ov.step, k);
    ExpectEverySpriteReal(names[k]);
    Shoot(names[k]);
  }
  EXPECT_EQ(ov.touch, 1);

  // Half-way through a cross-fade both pictures show.
  SetGameState(GS_ENDING);
  Frame();
  for (int i = 0; i < 3 * 24 + 8; ++i) Frame();
  ExpectEverySpriteReal("ending cross-fade");
  Shoot("ending_fade");
}

}  // namespace
