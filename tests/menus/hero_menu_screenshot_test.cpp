// hero_menu_screenshot_test.cpp — the champion page drawn headless on its
// stat panel, its active-skill panel with the preview battle and its
// level-up popup: every picture it draws is real (a texture and a size),
// the shot is not blank, and one PNG of each is kept for a person to see.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "art/pictures.h"
#include "magic/magic.h"
#include "menus/hero_menu_fixture.h"
#include "menus/menus.h"
#include "player/player.h"
#include "progress/progress.h"
#include "render/button_keys.h"
#include "resources/image.h"
#include "shell/engine/engine.h"
#include "units/slots.h"
#include "units/units.h"

namespace {

using HeroMenuShots = HeroMenuTest;

constexpr const char* kShotDir = "/tmp/shots-champ";

// Every sprite of the frame names a loaded texture and a non-empty piece.
void ExpectRealPictures(const char* what) {
  int sprites = 0;
  for (int i = 0; i < Eng_DisplayCount(); ++i) {
    const EngDisplayItem* item = Eng_DisplayItem(i);
    if (item->isLabel) continue;
    ++sprites;
    EXPECT_GT(item->sprite.texture, 0) << what << ": sprite " << i;
    EXPECT_GT(item->sprite.srcW, 0) << what << ": sprite " << i;
    EXPECT_GT(item->sprite.srcH, 0) << what << ": sprite " << i;
  }
  EXPECT_GT(sprites, 40) << what;
}

// Saves the frame and counts its colours: a blank or near-blank shot has few.
void SaveAndCheck(const std::string& name) {
  std::filesystem::create_directories(kShotDir);
  const std::string path = std::string(kShotDir) + "/" + name + ".png";
  ASSERT_EQ(Eng_SaveScreenshot(path.c_str()), 0) << path;
  int w = 0, h = 0;
  uint32_t* pixels = Eng_ReadPNG(path.c_str(), &w, &h);
  ASSERT_NE(pixels, nullptr);
  std::set<uint32_t> colours;
  for (int i = 0; i < w * h; i += 7) colours.insert(pixels[i]);
  Eng_FreePNG(pixels);
  EXPECT_GT(colours.size(), 200u) << name;
}

TEST_F(HeroMenuShots, EveryPictureOfThePageIsPainted) {
  const int pictures[] = {
      pic::menu::kSkillGridPanel,  pic::menu::kSkillCellFrame,   pic::menu::kSkillCellDark,
      pic::menu::kSkillCellHighlight, pic::menu::kSkillPointer,  pic::menu::kSkillLevelBadge,
      pic::menu::kSkillLock,       pic::menu::kPrereqMet,        pic::menu::kPrereqUnmet,
      pic::menu::kInfoBoardStat,   pic::menu::kInfoBoardActive,  pic::menu::kPreviewWindow,
      pic::menu::kLearnButton,     pic::menu::kLearnButtonDisabled, pic::menu::kStatIconHealth,
      pic::menu::kStatIconSpirit,  pic::menu::kStatIconAttack,   pic::menu::kStatIconTroops,
      pic::menu::kLevelUpPanel,    pic::menu::kLevelUpArrow,     pic::menu::kCloseButton,
      pic::menu::kButtonLock,
  };
  for (int index : pictures) {
    EXPECT_GT(imgMenu[index].w, 0) << "imgMenu " << index;
    EXPECT_GT(imgMenu[index].h, 0) << "imgMenu " << index;
  }
  for (int skill = 0; skill < kChamSkillsUsed; ++skill) EXPECT_GT(imgMenuIcon[skill].w, 0) << "skill icon " << skill;
}

TEST_F(HeroMenuShots, StatPanel) {
  SetGold(2400);
  SetSkillLevel(4, 3);
  SetSkillLevel(5, 1);
  InsertSkillSlot(4);
  Settle();
  ExpectRealPictures("stat panel");
  SaveAndCheck("champion_stats");
}

TEST_F(HeroMenuShots, ActiveSkillWithItsPreviewBattle) {
  SetGold(2400);
  SetSkillLevel(4, 3);
  InsertSkillSlot(4);
  Settle();
  Press(KEY_CHAMP_CELL + 4);
  bool dummySeen = false;
  for (int i = 0; i < 20; ++i) {
    Frame();
    dummySeen = dummySeen || GetTotalLiveEnemy() > 0;
  }
  EXPECT_TRUE(dummySeen);
  ExpectRealPictures("active panel");
  SaveAndCheck("champion_active_skill");

  Press(KEY_CHAMP_CELL + 9);   // a locked skill: the lock on its button
  Settle();
  ExpectRealPictures("locked skill");
  SaveAndCheck("champion_locked_skill");
}

TEST_F(HeroMenuShots, LevelUpPopup) {
  SetGold(2400);
  SetSkillLevel(0, 2);
  Settle();
  Press(KEY_CHAMP_LEARN);
  for (int i = 0; i <= kLevelUpSlide; ++i) Frame();
  ExpectRealPictures("level-up popup");
  SaveAndCheck("champion_level_up");
}

// The demonstration casts the skill and starts over, again and again.
TEST_F(HeroMenuShots, ThePreviewCastsAndStartsOver) {
  SetSkillLevel(9, 1);
  Settle();
  Press(KEY_CHAMP_CELL + 9);
  int restarts = 0;
  bool magicSeen = false;
  for (int i = 0; i < 200; ++i) {
    Frame();
    magicSeen = magicSeen || IsNoMagic() == 0;
    if (gsChamp.previewStep == 1 && gsChamp.previewFrame == 0) ++restarts;
  }
  EXPECT_TRUE(magicSeen);
  EXPECT_GE(restarts, 2);
}

}  // namespace
