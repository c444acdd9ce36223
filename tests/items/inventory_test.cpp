// inventory_test.cpp — each item type's effect and refusal in battle and
// outside it, buying with its price checks and the revival, gold items,
// the shop's stage locks, and the three item slots.
#include <climits>

#include "avatar/avatar.h"
#include "battle/battle.h"
#include "items/items.h"
#include "items/items_fixture.h"
#include "player/player.h"
#include "progress/progress.h"
#include "render/screen.h"

namespace {

// These ids index gm.itemCount directly. The item slots store id + 1 instead, so that 0 can mean
// an empty slot.
constexpr int kSmallHeal = 1;
constexpr int kSmallSpirit = 4;
constexpr int kSmallAntidote = 7;
constexpr int kRecall = 10;
constexpr int kPeltasts = 11;
constexpr int kHeroKorvanthes = 15;
constexpr int kRevival = 0;
constexpr int kThirtyGold = 33;
constexpr int kSmallChest = 34;
constexpr int kOfferWall = 19;

using InventoryTest = ItemsTest;

// Sets the count rather than adding to it, so 0 takes the item away.
void Own(int id, int n) { SetItemCount(id, n); }

TEST_F(InventoryTest, HealAndSpiritAreRefusedAtTheirMaximumInBattleAndAllowedOutside) {
  _UNIT* c = PlaceChampion(400, 120);
  ASSERT_NE(c, nullptr);
  Own(kSmallHeal, 2);
  Own(kSmallSpirit, 2);
  EXPECT_EQ(CanUseItem(kSmallHeal), 0) << "full health";
  EXPECT_EQ(CanUseItem(kSmallSpirit), 0) << "full spirit";
  EXPECT_EQ(UseItem(kSmallHeal), 0);
  EXPECT_EQ(gm.itemCount[kSmallHeal], 2) << "a refused use keeps the item";

  // The champion is still at both maxima; only the game state changes, and that alone lifts the
  // refusal.
  SetGameState(GS_WORLDMAP);
  EXPECT_EQ(CanUseItem(kSmallHeal), 1) << "outside a battle an owned item may be used";
  EXPECT_EQ(CanUseItem(kSmallSpirit), 1);
  SetGameState(GS_PLAY);

  // With 300 missing, the heal of 100 fits whole and is not cut at the maximum.
  c->avt.hp = c->avt.maxHp - 300.0f;
  c->avt.mp = 0.0f;
  const float hp = c->avt.hp;
  ASSERT_EQ(UseItem(kSmallHeal), 1);
  EXPECT_FLOAT_EQ(c->avt.hp, hp + 100.0f);
  EXPECT_EQ(gm.itemCount[kSmallHeal], 1);
  ASSERT_EQ(UseItem(kSmallSpirit), 1);
  // The spirit item gives 50, but never lifts the champion above his maximum.
  EXPECT_FLOAT_EQ(c->avt.mp, std::min(50.0f, c->avt.maxMp));
  EXPECT_EQ(gm.itemCount[kSmallSpirit], 1);
}

TEST_F(InventoryTest, NothingOwnedOrNoSuchItemIsNeverUsable) {
  // With health at 10, the refusal can only come from owning none.
  PlaceChampion(400, 120, 10.0f);
  EXPECT_EQ(CanUseItem(kSmallHeal), 0) << "none owned";
  CaptureLogs(true);
  // -1 and kItemRows lie just outside the table, while 20 and 31 are ids within it that name no
  // item.
  for (int id : {-1, 20, 31, kItemRows, 1000}) {
    EXPECT_EQ(CanUseItem(id), 0) << id;
    EXPECT_EQ(UseItem(id), 0) << id;
    EXPECT_EQ(AddItem(id, 1), 0) << id;
  }
  // One line for each of the three calls made with id 1000.
  EXPECT_EQ(LogLinesWith("item 1000 is not in the item table"), 3);
}

TEST_F(InventoryTest, AntidoteClearsTheAbnormalStateAndProtectsForItsSeconds) {
  _UNIT* c = PlaceChampion(400, 120);
  c->avt.abnKind = ABN_STUN;
  // The end lies far ahead, so the state cannot run out by itself and only the antidote can clear
  // it.
  c->avt.abnEnd = 1 << 20;
  Own(kSmallAntidote, 1);
  ASSERT_EQ(UseItem(kSmallAntidote), 1);
  EXPECT_EQ(c->avt.abnKind, 0);
  EXPECT_EQ(c->avt.immuneSec, 5);
  EXPECT_EQ(gm.itemCount[kSmallAntidote], 0);
}

TEST_F(InventoryTest, RecallPutsTheChampionAtTheGateStandingWithNoOrders) {
  _UNIT* c = PlaceChampion(1800, 30);
  // Speed and a walk order are both given first, so the checks below show that the recall cancels
  // them rather than finding them unset.
  c->avt.obj.vx = 6.0f;
  SetPlayerTar(2000.0f, static_cast<float>(kGround + 100));
  ASSERT_NE(pm.moving, 0);
  Own(kRecall, 1);
  ASSERT_EQ(UseItem(kRecall), 1);
  EXPECT_FLOAT_EQ(c->avt.obj.x, 104.0f);
  EXPECT_FLOAT_EQ(c->avt.obj.y, static_cast<float>(kGround));
  EXPECT_FLOAT_EQ(c->avt.obj.z, static_cast<float>(kDepth / 2));
  EXPECT_EQ(c->avt.obj.vx, 0.0f);
  EXPECT_EQ(c->avt.action, AVT_STAND);
  EXPECT_EQ(pm.moving, 0) << "the walk order is dropped";
}

TEST_F(InventoryTest, RevivalIsUsableOnlyWhileTheChampionIsDown) {
  PlaceChampion(400, 120);
  Own(kRevival, 1);
  EXPECT_EQ(CanUseItem(kRevival), 0);
  // Nothing but this flag changes between the two checks, so it alone decides whether the revival
  // may be used.
  stBattle.championDown = 1;
  EXPECT_EQ(CanUseItem(kRevival), 1);
  ASSERT_EQ(UseItem(kRevival), 1);
  EXPECT_EQ(stBattle.championDown, 0) << "the champion is back on his feet";
  EXPECT_EQ(gm.itemCount[kRevival], 0);
}

TEST_F(InventoryTest, TroopCallsNeedAFreePlaceAndAHeroKindNotAlreadyOnTheField) {
  PlaceChampion(400, 120);
  Own(kPeltasts, 2);
  Own(kHeroKorvanthes, 2);
  SetTroopLimit(0);
  EXPECT_EQ(CanUseItem(kPeltasts), 0) << "no troop places";
  SetTroopLimit(3);
  EXPECT_EQ(CanUseItem(kPeltasts), 1);
  const int before = stBattle.liveAllies;
  ASSERT_EQ(UseItem(kPeltasts), 1);
  // The squad is counted only after a unit pass has run, so liveAllies is compared after
  // DoUnitAll.
  DoUnitAll();
  EXPECT_GT(stBattle.liveAllies, before) << "the squad marched onto the field";

  ASSERT_EQ(UseItem(kHeroKorvanthes), 1);
  DoUnitAll();
  EXPECT_EQ(IsUnitInBattle(kTeamPlayer, 8), 1);
  // Two were owned and one was used, so the refusal is not for want of stock. Item 15 calls unit
  // kind 8, the kind found on the field above.
  EXPECT_EQ(CanUseItem(kHeroKorvanthes), 0) << "one hero of a kind at a time";
}

TEST_F(InventoryTest, ItemsWithoutAnEffectInBattleAreRefusedThere) {
  PlaceChampion(400, 120);
  // One of each is owned, so an empty count cannot be the reason for the refusal.
  Own(kSmallChest, 1);
  Own(kOfferWall, 1);
  EXPECT_EQ(CanUseItem(kSmallChest), 0);
  EXPECT_EQ(CanUseItem(kOfferWall), 0);
}

TEST_F(InventoryTest, BuyingTakesThePriceAndRefusesWhatTheGoldCannotCover) {
  // The price is 25: 24 is one short and must change neither gold nor count, and one more covers
  // it exactly.
  AddGold(24 - GetGold());
  EXPECT_EQ(CanBuyItem(kSmallHeal), 0);
  EXPECT_EQ(BuyItem(kSmallHeal), BUY_REFUSED);
  EXPECT_EQ(GetGold(), 24);
  EXPECT_EQ(gm.itemCount[kSmallHeal], 0);

  AddGold(1);
  EXPECT_EQ(CanBuyItem(kSmallHeal), 1) << "exactly the price";
  EXPECT_EQ(BuyItem(kSmallHeal), BUY_ADDED);
  EXPECT_EQ(GetGold(), 0);
  EXPECT_EQ(gm.itemCount[kSmallHeal], 1);
}

TEST_F(InventoryTest, BuyingTheRevivalWith200GoldWhileDownRevivesAtOnceAndLeavesNothing) {
  PlaceChampion(400, 120);
  stBattle.championDown = 1;
  AddGold(200 - GetGold());
  // BUY_USED tells the caller that the item took effect at once, where BUY_ADDED means it went
  // into the inventory.
  EXPECT_EQ(BuyItem(kRevival), BUY_USED);
  EXPECT_EQ(GetGold(), 0);
  EXPECT_EQ(stBattle.championDown, 0);
  EXPECT_EQ(gm.itemCount[kRevival], 0) << "a bought revival is never kept";
}

TEST_F(InventoryTest, GoldItemsAddTheirWorthInGoldInsteadOfACount) {
  AddGold(-GetGold());
  ASSERT_EQ(AddItem(kThirtyGold, 3), 1);
  EXPECT_EQ(GetGold(), 90);
  EXPECT_EQ(gm.itemCount[kThirtyGold], 0);
  // INT_MAX times 30 does not fit an int, so the sum has to be limited to kMaxGold before it can
  // wrap to a negative balance.
  AddItem(kThirtyGold, INT_MAX);
  EXPECT_EQ(GetGold(), kMaxGold) << "clamped, not wrapped";
}

TEST_F(InventoryTest, CountsGrowWithoutWrapping) {
  // Adding 5 would pass INT_MAX by 4; the count must stop at the limit instead.
  SetItemCount(kSmallHeal, INT_MAX - 1);
  AddItem(kSmallHeal, 5);
  EXPECT_EQ(gm.itemCount[kSmallHeal], INT_MAX);
}

struct LockCase {
  int item;
  int openStage;   // -1: nothing open
  int locked;
};

class ShopLockTest : public InventoryTest, public ::testing::WithParamInterface<LockCase> {};

TEST_P(ShopLockTest, TroopCallsWaitForStageFiveAndHeroesForStageTen) {
  const LockCase c = GetParam();
  // A score in the current campaign is what counts as an open stage; with -1 none is written.
  if (c.openStage >= 0) gm.stageScore[gm.campaign][c.openStage] = 100;
  EXPECT_EQ(IsLockItem(c.item), c.locked);
}

// The rows sit on both sides of each limit: item 11 is locked at stage 4 and free at 5, item 15
// locked at 5 and free at 10. Items 10 and 19, just outside the troop calls, are never locked.
INSTANTIATE_TEST_SUITE_P(Rows, ShopLockTest,
                         ::testing::Values(LockCase{10, -1, 0}, LockCase{11, -1, 1}, LockCase{14, -1, 1},
                                           LockCase{11, 4, 1}, LockCase{11, 5, 0}, LockCase{14, 5, 0},
                                           LockCase{15, 5, 1}, LockCase{18, 5, 1}, LockCase{15, 10, 0},
                                           LockCase{18, 10, 0}, LockCase{19, -1, 0}));

TEST_F(InventoryTest, AnItemMovedIntoAnotherSlotLeavesItsOldSlot) {
  // The item goes into slot 2 first, so that inserting it into slot 0 has an old place to clear.
  InsertItemSlot(2, kSmallHeal);
  InsertItemSlot(0, kSmallHeal);
  EXPECT_EQ(gm.itemSlot[0], kSmallHeal + 1);
  EXPECT_EQ(gm.itemSlot[2], 0);
  EXPECT_EQ(IsItemSlot(kSmallHeal), 1);
  InsertItemSlot(0, kSmallSpirit);
  EXPECT_EQ(gm.itemSlot[0], kSmallSpirit + 1) << "the slot's item is replaced";
  EXPECT_EQ(IsItemSlot(kSmallHeal), 0);
  DelItemSlot(0);
  // Every slot is empty by now, and the search returns the lowest one.
  EXPECT_EQ(GetEmptyItemSlot(), 0);
}

TEST_F(InventoryTest, BlankInsertFillsTheFirstEmptySlotUntilAllThreeAreFull) {
  EXPECT_EQ(InsertItemSlotBlank(kSmallHeal), 1);
  // An item already in a slot counts as success, so 1 does not mean that a slot was newly filled.
  EXPECT_EQ(InsertItemSlotBlank(kSmallHeal), 1) << "already in a slot";
  EXPECT_EQ(gm.itemSlot[1], 0) << "and not twice";
  EXPECT_EQ(InsertItemSlotBlank(kSmallSpirit), 1);
  EXPECT_EQ(InsertItemSlotBlank(kRecall), 1);
  EXPECT_EQ(GetEmptyItemSlot(), -1);
  EXPECT_EQ(InsertItemSlotBlank(kSmallAntidote), 0) << "all three full";
  EXPECT_EQ(IsItemSlot(kSmallAntidote), 0);
}

TEST_F(InventoryTest, ASlotNamingNoItemOrAUsedUpItemIsEmptiedWhenRead) {
  // Slots hold id + 1, so 201 stands for item 200, which is not in the table.
  SetItemSlot(0, 200 + 1);
  SetItemSlot(1, kSmallHeal + 1);
  Own(kSmallHeal, 0);
  // The valid slot is the counter-example: its item is owned, so reading must return it and leave
  // it in place.
  SetItemSlot(2, kRecall + 1);
  Own(kRecall, 1);
  CaptureLogs(true);
  EXPECT_EQ(GetItemSlotItem(0), -1);
  // The second read finds the slot empty and logs nothing, which keeps the line count at 1.
  EXPECT_EQ(GetItemSlotItem(0), -1);
  EXPECT_EQ(LogLinesWith("item 200"), 1) << "refused once, then the slot is empty";
  EXPECT_EQ(gm.itemSlot[0], 0);
  EXPECT_EQ(GetItemSlotItem(1), -1);
  EXPECT_EQ(gm.itemSlot[1], 0);
  EXPECT_EQ(GetItemSlotItem(2), kRecall);
}

TEST_F(InventoryTest, DescriptionsAreFormattedWithTheValue) {
  EXPECT_STREQ(GetItemInfo(kSmallHeal), "Heal champion. HP + 100");
  EXPECT_STREQ(GetItemInfo(kRevival), "Revival my champion.");
  EXPECT_STREQ(GetItemInfo(25), "");
}

}  // namespace
