// troops_screen_test.cpp — headless pictures of the troops page and its
// level-up popup: every sprite they put on the screen comes from a loaded
// texture with a real size, and the picture is not blank. One PNG of each
// is kept in /tmp/shots-troops/ for a person to look at.
#include <filesystem>
#include <set>
#include <string>

#include "menus/menus.h"
#include "player/player.h"
#include "progress/progress.h"
#include "render/button_keys.h"
#include "render/screen.h"
#include "resources/resources.h"
#include "shell/engine/engine.h"
#include "troops_fixture.h"
#include "units/slots.h"
#include "units/units.h"

namespace {

const char* const kShotDir = "/tmp/shots-troops";

class TroopsScreenTest : public TroopsTest {
 protected:
  void SetUp() override {
    TroopsTest::SetUp();
    M_OpenLocalString("Localizable_english.txt");
    // A game some way in: soldiers raised, one kind waiting on its
    // prerequisite, one open, a hero recruited, three slots filled.
    SetGold(4321);
    SetTroopLevel(0, 7);
    SetTroopLevel(1, 3);
    SetTroopLevel(2, 20);
    SetTroopLevel(4, 2);
    SetTroopLevel(8, 1);
    InsertTroopSlot(0);
    InsertTroopSlot(4);
    InsertTroopSlot(8);
    SetTroopCursor(0);
    Frame();   // entering
    SetTroopCursor(4);
  }

  // Every sprite of the frame drawn from a picture that exists.
  static void ExpectEveryPictureReal(const char* what) {
    const std::vector<EngDisplayItem> sprites = Sprites();
    ASSERT_GT(sprites.size(), 40u) << what;
    for (size_t i = 0; i < sprites.size(); ++i) {
      const EngSprite& s = sprites[i].sprite;
      int w = 0, h = 0;
      EXPECT_GT(s.texture, 0) << what << ": sprite " << i;
      EXPECT_TRUE(Eng_TextureSize(s.texture, &w, &h)) << what << ": sprite " << i << " has no texture";
      EXPECT_GT(s.srcW, 0) << what << ": sprite " << i;
      EXPECT_GT(s.srcH, 0) << what << ": sprite " << i;
    }
  }

  // Saves the frame and checks it shows a picture, not one flat colour.
  static void Shoot(const char* name) {
    std::filesystem::create_directories(kShotDir);
    const std::string path = std::string(kShotDir) + "/" + name;
    ASSERT_EQ(Eng_SaveScreenshot(path.c_str()), 0) << path;
    int w = 0, h = 0;
    uint32_t* px = Eng_ReadPNG(path.c_str(), &w, &h);
    ASSERT_NE(px, nullptr);
    std::set<uint32_t> colours;
    for (int i = 0; i < w * h; i += 7) colours.insert(px[i]);
    free(px);
    EXPECT_GT(colours.size(), 200u) << path << " looks blank";
  }
};

TEST_F(TroopsScreenTest, ThePageShowsRealArtForEveryKindAndSlot) {
  Frame();
  Frame();
  ExpectEveryPictureReal("troops page");
  // Every cell, the buy button, the title arrows and the five slots are
  // buttons a tap can reach.
  for (int kind = 0; kind < kTroopMenuKinds; ++kind) EXPECT_TRUE(HasButton(KEY_TROOP_CELL + kind)) << kind;
  for (int slot = 0; slot < 5; ++slot) EXPECT_TRUE(HasButton(KEY_TROOP_SLOT + slot)) << slot;
  EXPECT_TRUE(HasButton(KEY_TROOP_BUY));
  EXPECT_TRUE(HasButton(KEY_TROOP_PAGE_BACK));
  EXPECT_TRUE(HasButton(KEY_TROOP_BATTLE));
  Shoot("troops_menu.png");
}

TEST_F(TroopsScreenTest, ALockedKindAndAHeroShowRealArt) {
  for (int kind : {5, 9}) {
    SetTroopCursor(kind);
    Frame();
    ExpectEveryPictureReal(kind == 5 ? "locked kind" : "hero");
  }
  Shoot("troops_menu_hero.png");
}

TEST_F(TroopsScreenTest, TheLevelUpPopupShowsRealArt) {
  SetTroopCursor(1);
  OpenTroopLevelUp();
  for (int i = 0; i < 3; ++i) Frame();
  ExpectEveryPictureReal("level-up popup");
  EXPECT_TRUE(HasButton(KEY_TROOP_BUY));
  EXPECT_TRUE(HasButton(KEY_TROOP_POPUP_CLOSE));
  Shoot("troops_levelup.png");
}

TEST_F(TroopsScreenTest, LeavingForTheBattleDrawsTheCurtainOverThePage) {
  Press(KEY_TROOP_BATTLE);
  for (int i = 0; i < 5; ++i) Frame();
  ExpectEveryPictureReal("curtain closing");
  Shoot("troops_to_battle.png");
}

}  // namespace
