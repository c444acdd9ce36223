// hero_menu_keys_test.cpp — the champion page's buttons: learning from the
// info panel, the locked and short-of-gold answers, the level-up popup,
// putting skills into the slots and taking them out, and the ways out.
#include <gtest/gtest.h>

#include <string>

#include "avatar/skill.h"
#include "menus/hero_menu_fixture.h"
#include "menus/menus.h"
#include "player/player.h"
#include "progress/progress.h"
#include "render/button_keys.h"
#include "render/popup.h"
#include "render/render.h"
#include "render/screen.h"
#include "shell/engine/engine.h"
#include "units/slots.h"

namespace {

using HeroMenuKeys = HeroMenuTest;

// Plays the champion page through its keys and reads the outcome from the game's globals. A
// typical case settles the page, sets gold or skill levels, presses a cell to select a skill and
// then a learn or slot key, and checks g, gm, gsChamp and the purse. Order matters: entering the
// page resets the cursor, so Settle comes before a selection, and HasButton reflects the last
// Frame, not the last Press.
int SlotAt(int i) { return gm.skillSlot[i]; }

TEST_F(HeroMenuKeys, LearningFromTheButtonPaysAndSaves) {
  Settle();
  SetGold(1000);
  Press(KEY_CHAMP_CELL + 4);
  EXPECT_EQ(g.skillCursor, 4);
  Press(KEY_CHAMP_LEARN);
  EXPECT_EQ(GetChampSkillLevel(4), 1);
  // Learning skill 4 from level 0 costs 150, so 1000 leaves 850.
  EXPECT_EQ(GetGold(), 850);
  EXPECT_EQ(IsSaveFile(), 1);
}

TEST_F(HeroMenuKeys, ALockedSkillNamesItsPrerequisiteAndChargesNothing) {
  Settle();
  SetGold(5000);
  Press(KEY_CHAMP_CELL + 8);
  Press(KEY_CHAMP_LEARN);
  ASSERT_EQ(IsAlarm(), 1);
  const _SKILL record = GetChampSkillRecord(8);
  EXPECT_EQ(std::string(Alarm.text), "You must first upgrade " + std::string(GetChampSkillName(record.preSkill)) +
                                          " to level " + std::to_string(record.preLevel) + ".");
  EXPECT_EQ(GetGold(), 5000);
  EXPECT_EQ(GetChampSkillLevel(8), 0);
}

TEST_F(HeroMenuKeys, ShortOfGoldAsksForFundsInstead) {
  Settle();
  SetGold(10);
  Press(KEY_CHAMP_CELL + 5);
  Press(KEY_CHAMP_LEARN);
  EXPECT_EQ(IsSelect(), 1);
  EXPECT_EQ(GetChampSkillLevel(5), 0);
  EXPECT_EQ(GetGold(), 10);
}

TEST_F(HeroMenuKeys, ConfirmingTwiceWhileThePopupLeavesRaisesOnce) {
  SetSkillLevel(4, 1);
  Settle();
  SetGold(10000);
  Press(KEY_CHAMP_CELL + 4);
  Press(KEY_CHAMP_LEARN);
  // The skill already has a level, so the learn key opens the popup instead of buying at once.
  ASSERT_EQ(gsChamp.levelUpOpen, 1);

  // Still sliding in: the button is not there and a press buys nothing.
  Press(KEY_CHAMP_LEARN);
  EXPECT_EQ(GetChampSkillLevel(4), 1);
  for (int i = 0; i <= kLevelUpSlide; ++i) Frame();   // two frames of slide, then at rest
  ASSERT_TRUE(HasButton(KEY_CHAMP_LEARN));
  // Read before buying, because the price depends on the current level.
  const int price = GetChampSkillPrice(4);

  Press(KEY_CHAMP_LEARN);
  // This second press arrives with the popup already leaving; one level and one price below prove
  // it was ignored.
  Press(KEY_CHAMP_LEARN);
  EXPECT_EQ(GetChampSkillLevel(4), 2);
  EXPECT_EQ(GetGold(), 10000 - price);

  // While it is open nothing on the page answers; then it slides away.
  Press(KEY_CHAMP_CELL + 6);
  EXPECT_EQ(g.skillCursor, 4);
  for (int i = 0; i < 4; ++i) Frame();
  EXPECT_EQ(gsChamp.levelUpOpen, 0);
  Press(KEY_CHAMP_CELL + 6);
  EXPECT_EQ(g.skillCursor, 6);
}

TEST_F(HeroMenuKeys, ThePopupClosesByItsButtonOrAroundIt) {
  SetSkillLevel(0, 3);
  Settle();
  // No cell is pressed first: entering the page leaves the cursor on skill 0, the one raised
  // above.
  Press(KEY_CHAMP_LEARN);
  ASSERT_EQ(gsChamp.levelUpOpen, 1);
  Frame();
  Frame();
  EXPECT_TRUE(HasButton(KEY_CHAMP_POPUP_CLOSE));
  EXPECT_FALSE(HasButton(KEY_CHAMP_CELL + 1));   // only the popup's buttons work
  Press(KEY_CHAMP_POPUP_CLOSE);
  for (int i = 0; i < 3; ++i) Frame();
  EXPECT_EQ(gsChamp.levelUpOpen, 0);
  EXPECT_EQ(GetChampSkillLevel(0), 3);
}

TEST_F(HeroMenuKeys, AtTheMaximumTheButtonHasNoKey) {
  SetSkillLevel(4, GetChampSkillMaxLevel(4));
  Settle();
  Press(KEY_CHAMP_CELL + 4);
  Frame();
  EXPECT_FALSE(HasButton(KEY_CHAMP_LEARN));
  Press(KEY_CHAMP_CELL + 5);
  Frame();
  EXPECT_TRUE(HasButton(KEY_CHAMP_LEARN));
}

TEST_F(HeroMenuKeys, TappingTheSelectedSkillAgainPutsItInTheFirstFreeSlot) {
  SetSkillLevel(4, 1);
  SetSkillLevel(6, 1);
  Settle();
  Press(KEY_CHAMP_CELL + 4);
  Press(KEY_CHAMP_CELL + 4);
  EXPECT_EQ(SlotAt(0), 4);
  Press(KEY_CHAMP_CELL + 4);   // already slotted: nothing more
  EXPECT_EQ(SlotAt(1), kEmptySlot);

  Press(KEY_CHAMP_CELL + 5);   // not learnt
  Press(KEY_CHAMP_CELL + 5);
  Press(KEY_CHAMP_CELL + 0);   // a stat
  Press(KEY_CHAMP_CELL + 0);
  EXPECT_EQ(SlotAt(1), kEmptySlot);

  Press(KEY_CHAMP_CELL + 6);
  // Slot 3 is pressed, but the skill lands in slot 1, the first free one after skill 4.
  Press(KEY_SKILL_SLOT + 3);   // an empty slot takes the selected skill
  EXPECT_EQ(SlotAt(1), 6);
}

TEST_F(HeroMenuKeys, RemovingASlotClosesTheGap) {
  for (int skill : {4, 5, 6}) {
    SetSkillLevel(skill, 1);
    InsertSkillSlot(skill);
  }
  Settle();
  // The slots hold 4, 5, 6; emptying the middle one moves 6 down and frees the last.
  Press(KEY_SKILL_SLOT + 1);
  EXPECT_EQ(SlotAt(0), 4);
  EXPECT_EQ(SlotAt(1), 6);
  EXPECT_EQ(SlotAt(2), kEmptySlot);
}

TEST_F(HeroMenuKeys, TheArrowsLeaveForTheMapAndTheTroops) {
  Settle();
  Press(KEY_MENU_LEFT);
  EXPECT_EQ(g.state, GS_WORLDMAP);

  // The first arrow left the champion state, so it must be entered again before the other arrow
  // can be tried.
  SetGameState(GS_HERO);
  Settle();
  Press(KEY_MENU_RIGHT);
  EXPECT_EQ(g.state, GS_TROOPS);
  EXPECT_EQ(g.menuTab, 1);
}

TEST_F(HeroMenuKeys, LeavingForTheBattleShutsTheCurtainThenSaves) {
  Settle();
  SetGameStep(3);
  // The limit of 30 frames makes a curtain that never shuts fail the check below instead of
  // hanging the run.
  for (int i = 0; i < 30 && g.state == GS_HERO; ++i) Frame();
  EXPECT_EQ(g.state, GS_LOAD);
  EXPECT_EQ(IsSaveFile(), 1);
}

TEST_F(HeroMenuKeys, EnteringStartsOnTheFirstSkillWithThePageSlidingIn) {
  // Cursor and tab start at values the page does not use on entry, so that the reset to 0 can be
  // seen.
  SetSkillCursor(9);
  SetMenuTab(1);
  Frame();
  EXPECT_EQ(g.step, 1);
  EXPECT_EQ(g.skillCursor, 0);
  EXPECT_EQ(g.menuTab, 0);
  // The one Frame above has already used up a step of the slide.
  EXPECT_EQ(gsChamp.scrollFrame, kChampPageSlide - 1);
  ASSERT_NE(GetChampionAvt(), nullptr);
}

}  // namespace
