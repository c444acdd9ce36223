// shop_test.cpp — the shop overlay, the gold dialog, the reward popup, the
// fortune chest and the daily bonus: their lists, keys, prices, locks and
// slots, the chest's draws and animation, and every day and gap of the
// daily bonus's cycle.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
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
#include "shell/engine/engine.h"
#include "shell/host/host.h"
#include "support/display_list.h"
#include "support/game_reset.h"

namespace {

// Exercises the shop overlay and the dialogs around it by setting swKey, calling their key
// functions and reading the game's globals. Purchases and slots run on records reset in SetUp;
// draw calls are added where a result depends on drawing, such as scrolling, button registration
// or the chest animation. The daily bonus cases move the host's clock with SetClock, check for a
// due gift and claim or dismiss it, so later checks depend on the times of earlier ones.
constexpr int kHour = 3600;
constexpr int kDay = 24 * kHour;

// Starts on the world map with stage 1 unlocked, and with the gold dialog's opener registered so
// that a shortage of gold can lead there. TearDown restores the default host settings, because the
// clock set here is global.
class ShopTest : public MenusTest {
 protected:
  void SetUp() override {
    MenusTest::SetUp();
    ResetGameTo(RecordScope::Game);
    ResetGameTo(RecordScope::Battle);
    ResetTouch();
    SetStagePosition(1, 0);
    UnlockStage(1, 1);
    SetGameState(GS_WORLDMAP);
    SetGoldDialogOpener(OpenBuyGold);   // as the shell registers it at start-up
    base_ = 1714552200;   // 2024-05-01T08:30 UTC, in seconds
    SetClock(0);
  }
  void TearDown() override {
    Host_Configure(HostConfig{});
    MenusTest::TearDown();
  }

  // The host's clock at base + seconds.
  void SetClock(long long seconds) {
    HostConfig c;
    // The engine's running time is subtracted because the clock keeps advancing from its start
    // value. With 2 seconds elapsed and 3600 wanted, the start is base_ + 3598 seconds, given in
    // milliseconds.
    c.clockStart1970 = (base_ + seconds) * 1000 - std::llround(Eng_ClockSeconds() * 1000.0);
    Host_Configure(c);
  }

  // The shop's key function, as a screen offers it a released button.
  void Press(int key) {
    swKey = key;
    KeyStoreMenu();
    swKey = 0;
  }
  void PressDaily(int key) {
    swKey = key;
    KeyDailyBonus();
    swKey = 0;
  }

  void DrawShop() {
    Eng_RemoveAllChildren();
    InitMBtn();
    DrawStoreMenu(0, 0);
    ++swFrame;
  }

  static bool HasButton(int key) {
    for (const MBtnEntry& b : MBtn) {
      if (b.used && b.key == key) return true;
    }
    return false;
  }

  // Checks at a time, as a visit of the world map makes them: a due gift
  // opens the dialog.
  int CheckAt(long long seconds) {
    SetClock(seconds);
    const int due = ChekcDailyBonus();
    // ChekcDailyBonus only reports the gift; the caller opens the dialog, which the claim and
    // close keys then act on.
    if (due) OpenDailyBonus();
    return due;
  }
  void Claim() {
    PressDaily(KEY_GIFT_RECEIVE);
    // Receiving a gift opens the reward popup, which has to be closed before the next step.
    CloseReward();
  }

  long long base_ = 0;
};

// ---------------------------------------------------------------------------
// The lists and their tabs
// ---------------------------------------------------------------------------

TEST_F(ShopTest, EachTabListsItsRowsAndTheRevivalStandsAloneWhenTheGameIsOver) {
  struct Case {
    int type;
    int first, last;
  } const cases[] = {
      {SHOP_LIST_ALL, 1, 17}, {SHOP_LIST_POTIONS, 1, 10}, {SHOP_LIST_TROOPS, 11, 18},
      {SHOP_LIST_GOLD, 19, 19}, {SHOP_LIST_REVIVAL, 0, 0},
  };
  for (const Case& c : cases) {
    ShopList list;
    BuildShopList(c.type, &list);
    // Both ends are included, so the full list from 1 to 17 has 17 rows. Row 18 appears on the
    // troops tab alone.
    ASSERT_EQ(list.count, c.last - c.first + 1) << c.type;
    for (int i = 0; i < list.count; ++i) EXPECT_EQ(list.rows[i], c.first + i) << c.type;
  }

  OpenShopMenu();
  EXPECT_EQ(g.menuTab, 3);
  Press(KEY_SHOP_TAB + 2);
  EXPECT_EQ(CurrentShopListType(), SHOP_LIST_TROOPS);
  Press(KEY_SHOP_ENTRY + 3);
  // The troops tab begins at row 11, so entry 3 is row 14.
  EXPECT_EQ(SelectedShopRow(), 14);
  Press(KEY_SHOP_TAB + 1);
  EXPECT_EQ(SelectedShopRow(), 1) << "a new tab starts at its first entry";

  SetGameState(GS_GAMEOVER);
  // The game-over state decides the list by itself; the tab chosen above no longer counts.
  EXPECT_EQ(CurrentShopListType(), SHOP_LIST_REVIVAL);
  EXPECT_EQ(SelectedShopRow(), 0);
}

TEST_F(ShopTest, TheListScrollsWithinItsRangeAndCentresOnTheSelection) {
  OpenShopMenu();
  Press(KEY_SHOP_ENTRY + 5);
  // Centring is a request: the next draw carries it out, so the position is read after DrawShop.
  g_isItemListCenter = true;
  DrawShop();
  // Entry 5 is the sixth card, and the list moves by 130 for each card.
  EXPECT_FLOAT_EQ(g_itemListScrollX, static_cast<float>(scrWidth / 2 - 109 - 130 * 6));
  // A long flick to the left stops at the last entry.
  g_itemListMoveScrollX = -5000.0f;
  DrawShop();
  // The 17 entries of the full list set the left limit, far short of the 5000 asked for.
  EXPECT_FLOAT_EQ(g_itemListScrollX, ShopListMinScroll(17));
  g_itemListMoveScrollX = 5000.0f;
  DrawShop();
  EXPECT_FLOAT_EQ(g_itemListScrollX, 0.0f);
  EXPECT_TRUE(HasButton(KEY_SHOP_ENTRY + 0));
  EXPECT_FALSE(HasButton(KEY_SHOP_ENTRY + 16)) << "cards off the screen are not pressable";
}

// ---------------------------------------------------------------------------
// Buying, prices and locks
// ---------------------------------------------------------------------------

TEST_F(ShopTest, BuyingTakesThePriceAddsOneAndTooLittleGoldOnlyAsks) {
  OpenShopMenu();
  Press(KEY_SHOP_ENTRY + 2);   // row 3, 100 gold
  // One gold short of the price, to test the edge.
  AddGold(99);
  Press(KEY_SHOP_BUY);
  EXPECT_TRUE(IsSelect());
  EXPECT_STREQ(SelMenu.text, "Insufficient war funds. I should get more funds.");
  EXPECT_EQ(GetGold(), 99);
  EXPECT_EQ(gm.itemCount[3], 0);
  // The press goes through KeyStoreMenu, so the shop has to hand keys to an open question before
  // its own buttons.
  Press(KEY_YES);   // the question's yes leads to the gold dialog
  EXPECT_EQ(g.goldDialog, 1);
  Press(KEY_BACK);
  EXPECT_EQ(g.goldDialog, 0);
  EXPECT_EQ(SelectedShopRow(), 3) << "the shop's selection came back";

  // 99 + 1 is exactly the price, which must be enough and leave nothing.
  AddGold(1);
  Press(KEY_SHOP_BUY);
  EXPECT_EQ(GetGold(), 0);
  EXPECT_EQ(gm.itemCount[3], 1);
  EXPECT_FALSE(IsSelect());
}

TEST_F(ShopTest, TroopCallsWaitForStageFiveAndHeroesForStageTen) {
  AddGold(5000);
  OpenShopMenu();
  Press(KEY_SHOP_TAB + 2);
  struct Case {
    int entry, row, stage;
  } const cases[] = {{0, 11, 5}, {3, 14, 5}, {4, 15, 10}, {7, 18, 10}};
  for (const Case& c : cases) {
    Press(KEY_SHOP_ENTRY + c.entry);
    ASSERT_EQ(SelectedShopRow(), c.row);
    // The registry is refilled by drawing, so the button check needs a fresh draw after the
    // selection.
    DrawShop();
    EXPECT_FALSE(HasButton(KEY_SHOP_BUY)) << c.row << ": a locked item has no buy button";
    bool lockText = false;
    for (const EngDisplayItem& l : DisplayedLabels()) {
      if (std::string(l.label.text) == "Can be used from stage " + std::to_string(c.stage)) lockText = true;
    }
    EXPECT_TRUE(lockText) << c.row;
    // The key is sent although no button offers it: the purchase itself must refuse a locked item,
    // not just the drawing.
    Press(KEY_SHOP_BUY);
    EXPECT_EQ(gm.itemCount[c.row], 0) << c.row;
  }
  // Stage 5 opens row 14 but not row 15, which shows that the two groups have separate limits.
  UnlockStage(1, 5);
  Press(KEY_SHOP_ENTRY + 3);
  Press(KEY_SHOP_BUY);
  EXPECT_EQ(gm.itemCount[14], 1);
  EXPECT_EQ(GetGold(), 5000 - 200);
  Press(KEY_SHOP_ENTRY + 4);
  Press(KEY_SHOP_BUY);
  EXPECT_EQ(gm.itemCount[15], 0) << "heroes still wait for stage 10";
}

TEST_F(ShopTest, TheRevivalInTheDefeatScreensShopCosts200AndReturnsToTheBattle) {
  // Static because the hook is a lambda without captures, which could not reach an ordinary local.
  // It keeps its value between runs, hence the reset below.
  static int revived = 0;
  revived = 0;
  // The current hooks are copied and one is replaced, so the others keep working.
  ItemHooks h = ItemHk();
  h.revivePlayer = [] { ++revived; };
  SetItemHooks(h);
  SetGameState(GS_GAMEOVER);
  AddGold(200);
  OpenShopMenu();
  Press(KEY_SHOP_BUY);
  EXPECT_EQ(revived, 1);
  EXPECT_EQ(GetGold(), 0);
  EXPECT_EQ(gm.itemCount[0], 0) << "the revival is used, never kept";
  EXPECT_EQ(stBattle.shopOpen, 0);
  EXPECT_EQ(g.state, GS_PLAY);
  // Puts the usual hooks back, since the replaced one is global.
  RegisterBattleHooks();
}

// ---------------------------------------------------------------------------
// The item slots
// ---------------------------------------------------------------------------

TEST_F(ShopTest, SlotsTakeTheSelectedOwnedItemAndGiveItBackWhenPressed) {
  SetItemCount(1, 2);
  SetItemCount(4, 1);
  OpenShopMenu();
  Press(KEY_SHOP_ENTRY + 0);   // row 1, owned
  Press(KEY_SHOP_ENTRY + 0);   // again: into the first empty slot
  // A slot stores the row plus one, so row 1 is kept as 2 and 0 means empty.
  EXPECT_EQ(gm.itemSlot[0], 2);
  Press(KEY_SHOP_ENTRY + 0);   // already in a slot: stays where it is
  EXPECT_EQ(gm.itemSlot[1], 0);

  Press(KEY_SHOP_SLOT + 2);    // an empty slot takes the selected item, out of slot 0
  EXPECT_EQ(gm.itemSlot[2], 2);
  // An item sits in one slot at a time: placing it in slot 2 takes it out of slot 0.
  EXPECT_EQ(gm.itemSlot[0], 0);

  Press(KEY_SHOP_ENTRY + 1);   // row 2, not owned
  Press(KEY_SHOP_ENTRY + 1);
  Press(KEY_SHOP_SLOT + 0);
  EXPECT_EQ(gm.itemSlot[0], 0) << "an item not owned goes into no slot";

  Press(KEY_SHOP_SLOT + 2);    // a filled slot is emptied
  EXPECT_EQ(gm.itemSlot[2], 0);

  // A slot whose item ran out is emptied when the bar is drawn.
  SetItemSlot(1, 5);
  // The slot above was given 5, which is row 4; taking away the last of that item leaves the slot
  // pointing at nothing owned.
  SetItemCount(4, 0);
  // The clean-up happens during drawing, so the slot is checked only after this call.
  DrawShop();
  EXPECT_EQ(gm.itemSlot[1], 0);
}

// ---------------------------------------------------------------------------
// The gold dialog
// ---------------------------------------------------------------------------

TEST_F(ShopTest, TheGoldDialogKeepsTheShopsPlaceAndSwallowsEveryKey) {
  OpenShopMenu();
  Press(KEY_SHOP_ENTRY + 6);
  DrawShop();
  // Taken after a draw, when the list has settled, and compared once the dialog has closed.
  const float scroll = g_itemListScrollX;
  Press(KEY_GOLD);
  EXPECT_EQ(g.goldDialog, 1);
  // The gold dialog has a list of its own with the single row 19, which replaces the shop's
  // selection for the time being.
  EXPECT_EQ(SelectedShopRow(), 19);
  DrawShop();
  EXPECT_TRUE(HasButton(KEY_OFFER_WALL));
  EXPECT_FALSE(HasButton(KEY_SHOP_TAB)) << "no tabs over the gold dialog";
  Press(KEY_SHOP_TAB + 1);
  Press(KEY_SHOP_SLOT);
  // The tab key would have set this to 1 if it had got through to the shop.
  EXPECT_EQ(g_ShopList, 0) << "every other key is swallowed";
  Press(KEY_BACK);
  EXPECT_EQ(g.goldDialog, 0);
  EXPECT_EQ(stBattle.shopOpen, 1);
  EXPECT_EQ(SelectedShopRow(), 7);
  EXPECT_FLOAT_EQ(g_goldListScrollX, scroll);
}

// ---------------------------------------------------------------------------
// The fortune chest and the reward popup
// ---------------------------------------------------------------------------

TEST_F(ShopTest, ChestDrawsStayInsideTheirTablesAndResetTheirHistory) {
  for (int kind = 0; kind <= 5; ++kind) {
    // Kinds 3, 4 and 5 share the last table, so the index stops at 3.
    const RandItemTable* t = GetRandTable(std::min(kind, 3));
    ASSERT_NE(t, nullptr);
    std::set<int> seen;
    for (int n = 0; n < 400; ++n) {
      const RandItem r = DrawChestItem(kind);
      const RandItemRow* row = nullptr;
      for (int i = 0; i < t->count; ++i) {
        // Finds the table row of the drawn item; a null row means the draw came from outside the
        // table.
        if (t->rows[i].item == r.item) row = &t->rows[i];
      }
      ASSERT_NE(row, nullptr) << "kind " << kind << " gave item " << r.item;
      EXPECT_GE(r.count, 1);
      EXPECT_LE(r.count, row->most);
      seen.insert(r.item);
    }
    // The set holds distinct items, so equal sizes mean that no row was left out in 400 draws.
    EXPECT_EQ(static_cast<int>(seen.size()), t->count) << "every row of kind " << kind << " turns up";
    const int k = std::min(kind, 3);
    // After these draws the history is back at its start: the count in place 0 is zero and the
    // places checked after it hold -1.
    EXPECT_EQ(playRec.chestHistory[k][0], 0);
    EXPECT_EQ(playRec.chestHistory[k][1], -1);
    EXPECT_EQ(playRec.chestHistory[k][100], -1);
  }
}

TEST_F(ShopTest, TheFortuneNeedsFiftyGoldAndItsPrizeIsGivenBeforeTheChestOpens) {
  AddGold(49);
  OpenSelect("Get Fortune!!\nValue 50 Gold.", SelectYes_ValueBonus, CloseSelect);
  swKey = KEY_YES;
  KeySelect();
  EXPECT_TRUE(IsSelect());
  EXPECT_STREQ(SelMenu.text, "Insufficient war funds. I should get more funds.");
  EXPECT_EQ(GetGold(), 49);
  EXPECT_EQ(g.rewardOpen, 0);
  // Drops the second question without running its actions, so the next attempt starts with no
  // popup.
  InitSelect();

  AddGold(1);
  // A copy of the whole record, because the prize is not known in advance and any row's count may
  // be the one that grows.
  ProgressRecord before = gm;
  OpenSelect("Get Fortune!!\nValue 50 Gold.", SelectYes_ValueBonus, CloseSelect);
  swKey = KEY_YES;
  KeySelect();
  EXPECT_FALSE(IsSelect());
  ASSERT_EQ(g.rewardOpen, 1);
  EXPECT_TRUE(g_isRewardRandomBox);
  // The prize is already in the inventory (or the gold), and among the 12.
  const int row = g_RewardItem;
  if (GetItemType(row) == ITEM_GOLD) {
    // The 50 gold went on the fortune, so whatever is in the purse now is the prize: the number
    // won times the gold per piece.
    EXPECT_EQ(GetGold(), g_RewardItemNum * GetItemArg(row));
  } else {
    EXPECT_EQ(GetGold(), 0);
    EXPECT_EQ(gm.itemCount[row], before.itemCount[row] + g_RewardItemNum);
  }
  bool among = false;
  // The prize must appear among the chest's shown items with the same count, or the animation
  // could not end on it.
  for (const RandItem& c : g_RandBoxItem) among = among || (c.item == row && c.count == g_RewardItemNum);
  EXPECT_TRUE(among);

  // No way out while the chest plays: every key is taken, nothing closes.
  for (int key : {KEY_REWARD_OK, KEY_REWARD_CLOSE, KEY_BACK}) {
    swKey = key;
    EXPECT_EQ(KeyReward(), 1);
    EXPECT_EQ(g.rewardOpen, 1);
  }
  swKey = KEY_CHEST_OPEN;
  KeyReward();
  EXPECT_EQ(g_RandomBoxState, 1);
  int frames = 0;
  // The second condition stops a stuck animation after 1000 frames; the exact count is checked
  // below.
  while (g_isRewardRandomBox && frames < 1000) {
    Eng_RemoveAllChildren();
    InitMBtn();
    InitPlayFXFrame();
    DrawReward();
    ++swFrame;
    ++frames;
  }
  // The stages add up to 156 frames from opening the chest to its end.
  EXPECT_EQ(frames, 12 + 24 + 96 + 24);
  EXPECT_EQ(g_RandomBoxState, 5);
  const std::vector<std::string> e = Effects();
  EXPECT_NE(std::find(e.begin(), e.end(), "623.ogg"), e.end()) << "the chest bursts open";
  Eng_RemoveAllChildren();
  InitMBtn();
  // The loop's last frame ended the animation, so the OK button is registered by this further
  // draw.
  DrawReward();
  EXPECT_TRUE(HasButton(KEY_REWARD_OK));
  swKey = KEY_REWARD_OK;
  KeyReward();
  EXPECT_EQ(g.rewardOpen, 0);
}

TEST_F(ShopTest, ARewardBoxPickedUpOnTheFieldOpensThePopupWithItsItem) {
  RegisterRewardHooks();
  ItemHk().openReward(5, 3);
  EXPECT_EQ(g.rewardOpen, 1);
  EXPECT_FALSE(g_isRewardRandomBox);
  EXPECT_EQ(gm.itemCount[5], 3);
  ItemHk().openReward(99, 1);   // no such item: refused, nothing given
  // Row 5 from the first reward is still in place, so the refused call did not overwrite it.
  EXPECT_EQ(g_RewardItem, 5);
}

// ---------------------------------------------------------------------------
// The daily bonus
// ---------------------------------------------------------------------------

TEST_F(ShopTest, TheFirstCheckOffersDayOneAndAClaimStoresItWithItsTime) {
  EXPECT_EQ(CheckAt(0), 1);
  EXPECT_EQ(gm.bonusDay, 1);
  EXPECT_EQ(gm.bonusClaimedDay, 0);
  Claim();
  EXPECT_EQ(gm.bonusClaimedDay, 1);
  // Stored in whole seconds of the host's clock, which is what later gaps are measured against.
  EXPECT_EQ(gm.bonusClaimTime, static_cast<int>(base_));
  EXPECT_EQ(GetGold(), 30);
  EXPECT_EQ(g.dailyBonusDue, 0);
}

TEST_F(ShopTest, EachGapAfterAClaimOffersTheRightDay) {
  struct Case {
    long long after;
    int due, day, claimed;
  } const cases[] = {
      {23 * kHour, 0, 1, 1},   // the same day: nothing
      {25 * kHour, 1, 2, 1},   // the next day
      {47 * kHour, 1, 2, 1},
      {48 * kHour, 1, 1, 0},   // two days away: the cycle starts again
      {49 * kHour, 1, 1, 0},
  };
  for (const Case& c : cases) {
    // Without the reset, the claim of one case would count as history for the next.
    ResetGameTo(RecordScope::Game);
    CheckAt(0);
    Claim();
    // Days are measured from the claim, not by the calendar: base_ is 08:30, so 23 hours later is
    // already the next date, yet nothing is due.
    EXPECT_EQ(CheckAt(c.after), c.due) << c.after / kHour << " hours";
    EXPECT_EQ(gm.bonusDay, c.day) << c.after / kHour << " hours";
    EXPECT_EQ(gm.bonusClaimedDay, c.claimed) << c.after / kHour << " hours";
    // The due cases leave the dialog open, and it must not carry over into the next one.
    CloseDailyBonus();
  }
}

TEST_F(ShopTest, SevenDaysOfGiftsThenTheCycleStartsAgain) {
  // Day d gives row 32 + d: gold on days 1, 3, 5, 6; chests on 2, 4, 7.
  const int gold[] = {30, 0, 50, 0, 70, 100, 0};
  // Indexed by day - 1; -1 marks a day that gives gold, other values choose the chest's table.
  const int chestKind[] = {-1, 0, -1, 1, -1, -1, 2};
  long long t = 0;
  // Steps of 25 hours pass the one-day mark and stay below two days, so the cycle moves on without
  // restarting.
  for (int day = 1; day <= 7; ++day, t += 25 * kHour) {
    ASSERT_EQ(CheckAt(t), 1) << day;
    ASSERT_EQ(gm.bonusDay, day);
    const int goldBefore = GetGold();
    // The gift is received without Claim, which would close the reward popup before it can be
    // examined.
    PressDaily(KEY_GIFT_RECEIVE);
    ASSERT_EQ(g.rewardOpen, 1) << day;
    if (chestKind[day - 1] >= 0) {
      EXPECT_TRUE(g_isRewardRandomBox) << day;
      const RandItemTable* table = GetRandTable(chestKind[day - 1]);
      bool inTable = false;
      for (int i = 0; i < table->count; ++i) inTable = inTable || table->rows[i].item == g_RewardItem;
      EXPECT_TRUE(inTable) << day;
    } else {
      EXPECT_FALSE(g_isRewardRandomBox) << day;
      EXPECT_EQ(GetGold() - goldBefore, gold[day - 1]) << day;
    }
    CloseReward();
    EXPECT_EQ(gm.bonusClaimedDay, day);
    EXPECT_EQ(CheckAt(t + 2 * kHour), 0) << "claimed today: nothing more";
  }
  // The loop moved t on once more after day 7, so t - 25 hours is the time of the last claim and
  // this check comes 30 hours after it.
  EXPECT_EQ(CheckAt(t - 25 * kHour + 30 * kHour), 1);
  EXPECT_EQ(gm.bonusDay, 1) << "after day 7 a new cycle";
  EXPECT_EQ(gm.bonusClaimedDay, 0);
}

TEST_F(ShopTest, ADismissedGiftStaysOfferedUntilItIsClaimed) {
  CheckAt(0);
  Claim();                            // day 1
  ASSERT_EQ(CheckAt(25 * kHour), 1);  // day 2 offered...
  PressDaily(KEY_GIFT_CLOSE);         // ...and dismissed
  EXPECT_EQ(g.dailyBonusDue, 0);
  EXPECT_EQ(gm.bonusClaimedDay, 1);
  EXPECT_EQ(CheckAt(30 * kHour), 1) << "a later visit the same day offers it again";
  EXPECT_EQ(gm.bonusDay, 2) << "and does not skip a day";
  PressDaily(KEY_GIFT_CLOSE);
  // This is 49 hours after the claim of day 1, a gap that restarts the cycle when nobody looks in
  // between. The earlier offers at 25 and 30 hours keep it going.
  EXPECT_EQ(CheckAt(49 * kHour), 1) << "the next day";
  EXPECT_EQ(gm.bonusDay, 2) << "day 2's gift still waits";
  Claim();
  EXPECT_EQ(gm.bonusClaimedDay, 2);
  // 74 - 49 = 25 hours after the claim of day 2, so one day has passed.
  EXPECT_EQ(CheckAt(74 * kHour), 1);
  EXPECT_EQ(gm.bonusDay, 3) << "one day on per claim";
  PressDaily(KEY_GIFT_CLOSE);
  // Now 48 hours go by without a check, and the unclaimed day 3 is lost to a new cycle.
  EXPECT_EQ(CheckAt(74 * kHour + 2 * kDay), 1) << "two days away";
  EXPECT_EQ(gm.bonusDay, 1);
  EXPECT_EQ(gm.bonusClaimedDay, 0);
}

TEST_F(ShopTest, NoClockNoGiftAndADayOutOfTheCycleStartsItAgain) {
  HostConfig c;
  c.clockStart1970 = 0;
  Host_Configure(c);
  // The check runs only when the zero setting really gives a time near 1970; a host that reports
  // another time skips it.
  if (GetCurrentTime1970() < 1000) EXPECT_EQ(ChekcDailyBonus(), 0);

  // Values below, just above and far above the seven days; the claimed day 4 is also cleared, so
  // nothing of the bad record survives.
  for (int bad : {-3, 8, 1000}) {
    SetDailyBonus(bad, 4, static_cast<int>(base_));
    EXPECT_EQ(CheckAt(kHour), 1) << bad;
    EXPECT_EQ(gm.bonusDay, 1) << bad;
    EXPECT_EQ(gm.bonusClaimedDay, 0) << bad;
  }
  SetDailyBonus(0, 1, static_cast<int>(base_));
  EXPECT_EQ(CheckAt(kHour), 0) << "day 0 with day 1 claimed: day 1, nothing due";
  EXPECT_EQ(gm.bonusDay, 1);
}

TEST_F(ShopTest, TheDialogTakesEveryKeyWhileOpen) {
  CheckAt(0);
  ASSERT_EQ(g.dailyBonusDue, 1);
  swKey = KEY_MAP_SHOP;
  // The dialog reports the map's shop key as taken, which keeps the screen below from acting on
  // it.
  EXPECT_EQ(KeyDailyBonus(), 1);
  EXPECT_EQ(g.dailyBonusDue, 1);
  Eng_RemoveAllChildren();
  InitMBtn();
  DrawDailyBonus();
  EXPECT_TRUE(HasButton(KEY_GIFT_RECEIVE));
  EXPECT_TRUE(HasButton(KEY_GIFT_CLOSE));
  CloseDailyBonus();
  swKey = KEY_MAP_SHOP;
  // The same key is now passed on, so a closed dialog does not block the map.
  EXPECT_EQ(KeyDailyBonus(), 0);
}

}  // namespace
