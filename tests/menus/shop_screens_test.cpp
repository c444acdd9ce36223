// shop_screens_test.cpp — headless pictures of the shop on each tab, the gold
// dialog, the reward popup, the fortune chest opening and the daily bonus,
// over the world map, saved to /tmp/shots-shop; every drawn picture is real
// art and each picture is more than a flat colour.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "battle/battle.h"
#include "items/items.h"
#include "menus/menus.h"
#include "menus/shop_internal.h"
#include "menus_fixture.h"
#include "player/player.h"
#include "progress/progress.h"
#include "render/button_keys.h"
#include "render/popup.h"
#include "render/render.h"
#include "render/screen.h"
#include "render/touch.h"
#include "resources/image.h"
#include "resources/resources.h"
#include "shell/engine/engine.h"
#include "shell/fonts.h"
#include "shell/host/host.h"
#include "support/display_list.h"
#include "support/game_reset.h"
#include "units/units.h"

namespace {

// Renders the shop, gold dialog, rewards and daily bonus over a populated world map and checks the
// saved images. SetUp resets the records, loads texts and stage data, and fills in scores, gold
// and items before entering the map state. Frame and Press then run the map's own draw and key
// functions, and Shot checks the sprites, saves the frame and reads it back. TearDown undoes the
// text and host settings, which are global and would reach later tests.
class ShopScreensTest : public MenusTest {
 protected:
  void SetUp() override {
    MenusTest::SetUp();
    ResetGameTo(RecordScope::Game);
    ResetGameTo(RecordScope::Battle);
    InitHeroInfo();
    ResetTouch();
    SetGoldDialogOpener(OpenBuyGold);
    InitFonts(1);
    M_LoadImageAllFromMotFile("play.mot", 0, imgNum, kImageSetCap);
    ASSERT_EQ(M_OpenLocalString("Localizable_english.txt"), 1);
    ASSERT_EQ(LoadStageInfo(1), 0);
    // Scores rise by 40 per stage, from 900 at stage 0 to 1140 at stage 6.
    for (int s = 0; s <= 6; ++s) gm.stageScore[1][s] = 900 + 40 * s;
    gm.stageScore[1][7] = 1;
    SetStagePosition(1, 6);
    AddGold(2450);
    // Counts cycle through 1, 2, 3, 0, so rows 4, 8 and 12 show what an item that is not owned
    // looks like.
    for (int row = 1; row <= 12; ++row) SetItemCount(row, row % 4);
    InsertItemSlot(0, 1);
    InsertItemSlot(1, 5);
    SetGameState(GS_WORLDMAP);
    SetBlind(1);
    std::filesystem::create_directories(kDir);
  }
  void TearDown() override {
    g_localTextNum = 0;
    g_isLocalText = false;
    Host_Configure(HostConfig{});
    MenusTest::TearDown();
  }

  void Frame() {
    Eng_RemoveAllChildren();
    InitMBtn();
    InitPlayFXFrame();
    PlayWorldMap();
    ++swFrame;
  }
  void Press(int key) {
    swKey = key;
    KeyWorldMap();
    swKey = 0;
  }

  static void ExpectRealPictures(const char* what) {
    int sprites = 0;
    for (const EngDisplayItem& s : DisplayedSprites()) {
      ++sprites;
      EXPECT_GT(s.sprite.texture, 0) << what << ": sprite " << sprites << " has no texture";
      EXPECT_GT(s.sprite.srcW, 0) << what << ": sprite " << sprites;
    }
    EXPECT_GT(sprites, 20) << what;
  }

  static void Shot(const std::string& name) {
    ExpectRealPictures(name.c_str());
    const std::string path = std::string(kDir) + "/" + name + ".png";
    ASSERT_EQ(Eng_SaveScreenshot(path.c_str()), 0);
    int w = 0, h = 0;
    uint32_t* px = Eng_ReadPNG(path.c_str(), &w, &h);
    ASSERT_NE(px, nullptr) << path;
    // The pixels are copied so that the engine's buffer can be freed before the counting.
    std::vector<uint32_t> all(px, px + static_cast<size_t>(w) * h);
    Eng_FreePNG(px);
    // std::unique drops only neighbouring repeats, so the sort is needed to make its result the
    // number of distinct colours.
    std::sort(all.begin(), all.end());
    EXPECT_GT(std::unique(all.begin(), all.end()) - all.begin(), 300) << path;
  }

  static constexpr const char* kDir = "/tmp/shots-shop";
};

TEST_F(ShopScreensTest, TheShopOnEachTabAndTheGoldDialog) {
  for (int i = 0; i < 10; ++i) Frame();
  Press(KEY_MAP_SHOP);
  ASSERT_EQ(stBattle.shopOpen, 1);
  const char* names[] = {"shop_all", "shop_potions", "shop_troops"};
  for (int tab = 0; tab < 3; ++tab) {
    Press(KEY_SHOP_TAB + tab);
    Press(KEY_SHOP_ENTRY + 1);
    // A key changes state but draws nothing; these frames bring the new tab to the screen before
    // the shot.
    for (int i = 0; i < 3; ++i) Frame();
    EXPECT_GT(DisplayedLabels().size(), 3u);
    Shot(names[tab]);
  }
  Press(KEY_GOLD);
  ASSERT_EQ(g.goldDialog, 1);
  for (int i = 0; i < 3; ++i) Frame();
  Shot("gold_dialog");
}

TEST_F(ShopScreensTest, TheRewardPopupAndTheChestOpening) {
  for (int i = 0; i < 10; ++i) Frame();
  OpenReward(3, 2, 0, 0);
  for (int i = 0; i < 6; ++i) Frame();
  Shot("reward_popup");
  // The key goes straight to the reward popup instead of through Press, which would call the map's
  // key function.
  swKey = KEY_REWARD_OK;
  KeyReward();

  OpenReward(9, 2, 1, 2);
  for (int i = 0; i < 3; ++i) Frame();
  Shot("chest_0_closed");
  swKey = KEY_CHEST_OPEN;
  KeyReward();
  // Frame totals since the chest was opened, not gaps: the loop draws 6, then 14, 40 and 80 more.
  // With stages of 12, 24, 96 and 24 frames, each mark falls in a different one.
  const int marks[] = {6, 20, 60, 140};
  int frame = 0;
  for (int k = 0; k < 4; ++k) {
    while (frame < marks[k]) {
      Frame();
      ++frame;
    }
    Shot("chest_" + std::to_string(k + 1) + "_state" + std::to_string(g_RandomBoxState));
  }
  while (g_isRewardRandomBox) Frame();
  // The loop ends once the chest animation is over, so one more frame is needed to draw the prize.
  Frame();
  Shot("chest_prize");
}

TEST_F(ShopScreensTest, TheDailyBonus) {
  HostConfig c;
  // The host takes milliseconds, while the claim time below is in seconds.
  c.clockStart1970 = 1714552200000LL;
  Host_Configure(c);
  // Day 3 with day 2 claimed 25 hours ago: one day has passed but not two, so the cycle goes on.
  SetDailyBonus(3, 2, static_cast<int>(1714552200 - 25 * 3600));
  SetDailyBonusDue(1);
  for (int i = 0; i < 12; ++i) Frame();
  ASSERT_EQ(g.dailyBonusDue, 1);
  EXPECT_EQ(gm.bonusDay, 3);
  Shot("daily_bonus");
}

}  // namespace
