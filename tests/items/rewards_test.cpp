// rewards_test.cpp — the reward tables and their draws, and the endless
// chest's reward box.
#include <set>

#include "battle/battle.h"
#include "items/items.h"
#include "items/items_fixture.h"
#include "progress/progress.h"
#include "render/render.h"

namespace {

using RewardsTest = ItemsTest;

// A most of at least 1 is what lets the draw test demand a count from 1 up to the row's most. A
// row with 0 here would leave that range empty.
TEST_F(RewardsTest, EveryRewardRowNamesAnItemAndGivesAtLeastOne) {
  for (int t = 0; t < kRandTables; ++t) {
    const RandItemTable* table = GetRandTable(t);
    ASSERT_NE(table, nullptr);
    ASSERT_GT(table->count, 0);
    for (int r = 0; r < table->count; ++r) {
      EXPECT_TRUE(IsItemRow(table->rows[r].item)) << "table " << t << " row " << r;
      EXPECT_GE(table->rows[r].most, 1);
    }
  }
  const RandItemTable* large = GetRandTable(2);
  const RandItemTable* fortune = GetRandTable(3);
  // The count is asserted before the last row is read at count - 1. Item 32, the gold, must stay
  // the final row, with up to 200 in one draw.
  ASSERT_EQ(fortune->count, large->count + 1) << "the fortune table is the large chest's and gold";
  EXPECT_EQ(fortune->rows[fortune->count - 1].item, 32);
  EXPECT_EQ(fortune->rows[fortune->count - 1].most, 200);
}

TEST_F(RewardsTest, DrawsStayWithinTheTableAndReachEveryRowAndTheMost) {
  for (int t = 0; t < kRandTables; ++t) {
    const RandItemTable* table = GetRandTable(t);
    std::set<int> items;
    std::set<int> rowsSeen;
    int mostSeen = 0;
    for (int n = 0; n < 4000; ++n) {
      // Both fields start at -1 so that a draw that reports success without filling them fails
      // below: -1 matches no row and lies under the least count of 1.
      RandItem out{-1, -1};
      ASSERT_EQ(GetRandomItem(&out, t), 1);
      int row = -1;
      for (int r = 0; r < table->count; ++r) {
        // The search keeps the last row that holds the item. If one table listed an item twice,
        // the earlier row would never enter rowsSeen and the size check after the loop would fail,
        // so the items within a table must differ.
        if (table->rows[r].item == out.item) row = r;
      }
      ASSERT_GE(row, 0) << "an item of table " << t;
      ASSERT_GE(out.count, 1);
      ASSERT_LE(out.count, table->rows[row].most);
      rowsSeen.insert(row);
      // One row reaching its most is enough, and a row whose most is 1 counts at each draw.
      if (out.count == table->rows[row].most) mostSeen += 1;
    }
    EXPECT_EQ(static_cast<int>(rowsSeen.size()), table->count) << "every row is drawn, table " << t;
    EXPECT_GT(mostSeen, 0);
  }
}

TEST_F(RewardsTest, ATableNumberOutsideTheFourIsRefusedWithOneLine) {
  CaptureLogs(true);
  // The 7s are marks: a refused draw must leave the caller's record as it was.
  RandItem out{7, 7};
  EXPECT_EQ(GetRandomItem(&out, 4), 0);
  EXPECT_EQ(GetRandomItem(&out, -1), 0);
  EXPECT_EQ(out.item, 7) << "left untouched";
  EXPECT_EQ(LogLinesWith("reward table 4"), 1);
  EXPECT_EQ(LogLinesWith("reward table -1"), 1);
}

struct ChestCase {
  int floor;
  int leastPotions, mostPotions;
};

class ChestRewardTest : public RewardsTest, public ::testing::WithParamInterface<ChestCase> {};

TEST_P(ChestRewardTest, TheChestDropsPotionsThatGrowWithTheFloorOrOneTroopCall) {
  const ChestCase c = GetParam();
  SetInfinityFloor(c.floor);
  int potions = 0, calls = 0;
  for (int n = 0; n < 400; ++n) {
    // Emptying the drops each round puts the new reward in record 0, which is the one read below.
    InitDropItemAll();
    MakeRandomBoxItem(500, kGround, 100);
    ASSERT_EQ(IsDropItem(DROP_REWARD), 1);
    const DropItem& d = stDropItem[0];
    if (d.rewardItem >= 1 && d.rewardItem <= 9) {
      ++potions;
      EXPECT_GE(d.value, c.leastPotions);
      EXPECT_LE(d.value, c.mostPotions);
    } else {
      ++calls;
      EXPECT_GE(d.rewardItem, 11);
      EXPECT_LE(d.rewardItem, 17);
      EXPECT_EQ(d.value, 1);
    }
  }
  // Of 400 boxes about 280 should hold potions and 120 a troop call, so limits of 200 and 60 leave
  // wide room for chance.
  EXPECT_GT(potions, 200) << "about 70 in 100";
  EXPECT_GT(calls, 60);
}

// From floor 6 up the bounds are half the floor and the floor less one: 10 gives 5 to 9, 40 gives
// 20 to 39. Floor 0 shows the least range, 3 to 4.
INSTANTIATE_TEST_SUITE_P(Floors, ChestRewardTest,
                         ::testing::Values(ChestCase{0, 3, 4}, ChestCase{6, 3, 5}, ChestCase{10, 5, 9},
                                           ChestCase{40, 20, 39}));

}  // namespace
