// troops_rules_test.cpp — the troops page's rules as a player meets them:
// prices by level, prerequisites, recruiting and raising with gold, the
// level cap, the level-up popup bought only once, and the troop slots.
#include <cstring>
#include <string>

#include "menus/menus.h"
#include "player/player.h"
#include "progress/progress.h"
#include "render/button_keys.h"
#include "render/popup.h"
#include "render/render.h"
#include "render/screen.h"
#include "troops_fixture.h"
#include "units/slots.h"
#include "units/units.h"
#include "shell/engine/engine.h"
#include "shell/shell.h"

namespace {

// Drives the troops page through key presses and drawn frames, then reads the result back from
// levels, gold, slots, popups and played sounds. Each test starts with one frame already run, so
// the page is at step 1. Tests set levels and gold directly to reach a case, usually one unit
// either side of a limit. Popups and the curtain move by frames, so those tests call Frame()
// between key presses.
class TroopsRulesTest : public TroopsTest {
 protected:
  void SetUp() override {
    TroopsTest::SetUp();
    Frame();   // state 12 entered: the page runs
    ASSERT_EQ(g.step, 1);
  }
  static void Select(int kind) { SetTroopCursor(kind); }
  static int Slots(int i) { return gm.troopSlot[i]; }
  // Searches the whole list of effects, so a sound from an earlier press counts too.
  static bool EffectPlayed(const std::string& name) {
    for (const std::string& e : Effects())
      if (e == name) return true;
    return false;
  }
};

TEST_F(TroopsRulesTest, PriceGrowsByAQuarterOfTheBasePerLevel) {
  ASSERT_EQ(dbHeros[0].gold, 100) << "the table's first kind is the example kind";
  const struct {
    // The price is base + level * base / 4: at level 19 that is 100 + 19 * 25 = 575, the last
    // price before the cap of 20.
    int level, price;
  } cases[] = {{0, 100}, {1, 125}, {2, 150}, {19, 575}};
  for (const auto& c : cases) {
    SetTroopLevel(0, c.level);
    EXPECT_EQ(GetTroopPrice(0), c.price) << "level " << c.level;
  }
}

TEST_F(TroopsRulesTest, RecruitingTakesThePriceSavesAndRaisesToLevelOne) {
  // Exactly the level 0 price, so the purchase must succeed and leave 0.
  SetGold(100);
  Select(0);
  Press(KEY_TROOP_BUY);
  EXPECT_EQ(GetTroopLevel(0), 1);
  EXPECT_EQ(GetGold(), 0);
  EXPECT_FALSE(IsSelect());
  EXPECT_TRUE(EffectPlayed("103.ogg"));
  EXPECT_TRUE(EffectPlayed("22.ogg"));

  // What was bought is on the disk at once.
  ResetProgress();
  // Memory was reset just before, so the level and gold checked next can only come from the save.
  ASSERT_GT(Load(), 0);
  EXPECT_EQ(gm.troopLevel[0], 1);
  EXPECT_EQ(gm.gold, 0);
}

TEST_F(TroopsRulesTest, ShortOfGoldAsksForFundsAndChangesNothing) {
  // One short of the price of 100.
  SetGold(99);
  Select(0);
  Press(KEY_TROOP_BUY);
  EXPECT_EQ(GetTroopLevel(0), 0);
  EXPECT_EQ(GetGold(), 99);
  ASSERT_TRUE(IsSelect());
  EXPECT_STREQ(SelMenu.text, "Insufficient war funds. I should get more funds.");
}

TEST_F(TroopsRulesTest, ASoldierKindWaitsForTheKindBeforeItAtLevelSix) {
  SetGold(100000);
  // Kind 5 depends on kind 1, four places before it, and level 5 is one short of the required 6.
  SetTroopLevel(1, 5);
  Select(5);
  Press(KEY_TROOP_BUY);
  EXPECT_EQ(GetTroopLevel(5), 0);
  EXPECT_EQ(GetGold(), 100000) << "an unmet prerequisite charges nothing";
  ASSERT_TRUE(IsAlarm());
  EXPECT_STREQ(Alarm.text, (std::string("You must first upgrade ") + GetTroopName(1) + " to level 6.").c_str());
  EXPECT_FALSE(IsSelect());

  // Closed by hand so that the last check speaks for the second press alone; kind 5 is still
  // selected.
  CloseAlarm();
  SetTroopLevel(1, 6);
  Press(KEY_TROOP_BUY);
  EXPECT_EQ(GetTroopLevel(5), 1);
  EXPECT_EQ(GetGold(), 100000 - dbHeros[5].gold);
  EXPECT_FALSE(IsAlarm());
}

TEST_F(TroopsRulesTest, HeroesNeedNoPrerequisiteThoughTheirBadgeShowsIt) {
  SetGold(100000);
  for (int hero = kFirstHeroKind; hero < kTroopMenuKinds; ++hero) {
    // The kind four places before is unrecruited, so a soldier in this position would be refused.
    ASSERT_EQ(GetTroopLevel(hero - 4), 0);
    EXPECT_EQ(IsTroopLocked(hero), 0) << hero;
    Select(hero);
    Press(KEY_TROOP_BUY);
    EXPECT_EQ(GetTroopLevel(hero), 1) << hero;
  }
  EXPECT_FALSE(IsAlarm());
}

TEST_F(TroopsRulesTest, TheLevelUpPopupBuysOneLevelHoweverOftenConfirmIsPressed) {
  SetGold(1000);
  SetTroopLevel(0, 1);
  Select(0);
  Press(KEY_TROOP_BUY);
  ASSERT_TRUE(g_isTroopLevelInfo);
  EXPECT_EQ(GetTroopLevel(0), 1) << "upgrading asks first";

  // This press lands before any frame has moved the popup, so it must be ignored.
  Press(KEY_TROOP_BUY);
  EXPECT_EQ(GetTroopLevel(0), 1) << "nothing is bought while the popup slides in";
  Frame();
  Frame();
  Frame();
  ASSERT_EQ(IsTroopLevelUpSliding(), 0);
  EXPECT_TRUE(HasButton(KEY_TROOP_BUY));
  EXPECT_FALSE(HasButton(KEY_TROOP_CELL)) << "the page's buttons are gone under the popup";

  // Only the first of these three presses may buy. It costs the level 1 price of 125 and leaves
  // 875; a second purchase at 150 would leave 725.
  Press(KEY_TROOP_BUY);
  Press(KEY_TROOP_BUY);
  Frame();
  Press(KEY_TROOP_BUY);
  EXPECT_EQ(GetTroopLevel(0), 2);
  EXPECT_EQ(GetGold(), 1000 - 125);
  for (int i = 0; i < 4; ++i) Frame();
  EXPECT_FALSE(g_isTroopLevelInfo) << "the popup has left";
}

TEST_F(TroopsRulesTest, ThePopupClosesWithoutBuyingAndAsksForFundsWhenShort) {
  // One short of the 125 that level 2 costs.
  SetGold(124);
  SetTroopLevel(0, 1);
  Select(0);
  Press(KEY_TROOP_BUY);
  Frame();
  Frame();
  Press(KEY_TROOP_BUY);
  EXPECT_TRUE(IsSelect());
  EXPECT_EQ(GetTroopLevel(0), 1);
  EXPECT_EQ(GetGold(), 124);

  // An open question takes the keys, so it is cleared before the close key is sent to the popup.
  InitSelect();
  Press(KEY_TROOP_POPUP_CLOSE);
  for (int i = 0; i < 4; ++i) Frame();
  EXPECT_FALSE(g_isTroopLevelInfo);
  EXPECT_EQ(GetTroopLevel(0), 1);
}

TEST_F(TroopsRulesTest, AKindAtLevelTwentyHasNoButtonAndNoPopup) {
  SetGold(100000);
  SetTroopLevel(2, 20);
  Select(2);
  Frame();
  EXPECT_FALSE(HasButton(KEY_TROOP_BUY));
  // Pressed although no button is drawn: the key handler and BuyTroopLevel() must each hold the
  // cap themselves.
  Press(KEY_TROOP_BUY);
  EXPECT_FALSE(g_isTroopLevelInfo);
  EXPECT_EQ(BuyTroopLevel(2), 0);
  EXPECT_EQ(GetTroopLevel(2), 20);
  EXPECT_EQ(GetGold(), 100000);
}

TEST_F(TroopsRulesTest, TappingTheSelectedKindAgainPutsItInTheFirstFreeSlotOnce) {
  SetTroopLevel(3, 1);
  Press(KEY_TROOP_CELL + 3);
  EXPECT_EQ(g.troopCursor, 3);
  EXPECT_EQ(Slots(0), kEmptySlot) << "the first tap only selects";
  // Kind 3 is now the selected one, so the same key inserts it instead of selecting.
  Press(KEY_TROOP_CELL + 3);
  EXPECT_EQ(Slots(0), 3);
  Press(KEY_TROOP_CELL + 3);
  EXPECT_EQ(Slots(1), kEmptySlot) << "a kind is slotted once";
}

TEST_F(TroopsRulesTest, AnUnrecruitedKindNeverGoesIntoASlot) {
  Press(KEY_TROOP_CELL + 6);
  Press(KEY_TROOP_CELL + 6);
  // Tries the other way in as well: tapping an empty slot with the kind selected.
  Press(KEY_TROOP_SLOT + 0);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(Slots(i), kEmptySlot) << i;
}

TEST_F(TroopsRulesTest, SlotTapsFillTheFirstFreeSlotAndRemovalsCloseTheGap) {
  for (int kind = 0; kind < 6; ++kind) SetTroopLevel(kind, 1);
  // An empty slot takes the selected kind into the first free slot.
  for (int kind = 0; kind < 5; ++kind) {
    Select(kind);
    // The last slot is tapped each time, yet kind 0 lands in slot 0, kind 1 in slot 1 and so on.
    Press(KEY_TROOP_SLOT + 4);
  }
  // A sixth kind finds no room.
  Select(5);
  // Kind 5 is already selected, so this tap tries to insert it, and the full row must stay as it
  // was.
  Press(KEY_TROOP_CELL + 5);
  const int full[5] = {0, 1, 2, 3, 4};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(Slots(i), full[i]) << i;

  // Tapping a filled slot removes its kind. Kind 1 leaves, 2, 3 and 4 each move down one, and the
  // last slot becomes free.
  Press(KEY_TROOP_SLOT + 1);
  const int closed[5] = {0, 2, 3, 4, kEmptySlot};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(Slots(i), closed[i]) << i;
  EXPECT_TRUE(EffectPlayed("32.ogg"));

  Select(5);
  Press(KEY_TROOP_SLOT + 4);
  EXPECT_EQ(Slots(4), 5);
}

TEST_F(TroopsRulesTest, SelectingAKindSoundsBySoldierOrHero) {
  const struct {
    int kind;
    const char* sound;
  } cases[] = {{1, "120.ogg"}, {9, "121.ogg"}};
  for (const auto& c : cases) {
    // Drops earlier sounds so that the last effect belongs to this press.
    Eng_ClearAudioEvents();
    Press(KEY_TROOP_CELL + c.kind);
    EXPECT_EQ(g.troopCursor, c.kind);
    ASSERT_FALSE(Effects().empty());
    EXPECT_EQ(Effects().back(), c.sound) << c.kind;
  }
}

TEST_F(TroopsRulesTest, TheLeftArrowAndTheBackKeyLeaveForTheChampionMenu) {
  for (int key : {KEY_TROOP_PAGE_BACK, KEY_BACK}) {
    InitGameState(GS_TROOPS);
    Frame();
    // A tab other than 0, so the check below shows that leaving resets it.
    SetMenuTab(1);
    Press(key);
    EXPECT_EQ(g.state, GS_HERO) << key;
    EXPECT_EQ(g.menuTab, 0) << key;
    EXPECT_EQ(pPreUnit, kNoUnit);
  }
  // On the champion menu's page the page hands the way back to it.
  SetGameStep(1);
  // The loop left the state at GS_HERO. Here the key function is called directly and must return a
  // code for its caller to act on.
  swKey = KEY_TROOP_PAGE_BACK;
  EXPECT_EQ(KeyTroopsMenu(), kTroopsKeyPageBack);
}

TEST_F(TroopsRulesTest, TheRightArrowClosesTheCurtainSavesAndSetsTheBattleUp) {
  SetTroopLevel(0, 3);
  InsertTroopSlot(0);
  Press(KEY_TROOP_BATTLE);
  EXPECT_EQ(g.step, 3);
  EXPECT_TRUE(EffectPlayed("623.ogg"));
  // The limit of 40 frames ends the loop if the curtain never finishes, and the next check then
  // fails.
  for (int i = 0; i < 40 && g.state == GS_TROOPS; ++i) Frame();
  EXPECT_EQ(g.state, GS_LOAD);

  ResetProgress();
  ASSERT_GT(Load(), 0);
  // Both the level and the slot were set only in memory before the key, so finding them after the
  // reset proves that leaving saved them.
  EXPECT_EQ(gm.troopLevel[0], 3);
  EXPECT_EQ(gm.troopSlot[0], 0);
}

TEST_F(TroopsRulesTest, KeysWaitWhileAQuestionIsOpen) {
  SetGold(100);
  OpenNoFunds();
  // Without the question this tap would move the cursor from 0 to 2.
  Press(KEY_TROOP_CELL + 2);
  EXPECT_EQ(g.troopCursor, 0) << "the question takes the key";
  EXPECT_TRUE(IsSelect());
}

}  // namespace
