// gold_guard_test.cpp — gold stays inside what the save file holds, and the
// once-a-frame guard puts back gold edited behind the game's back while it
// keeps every amount the game set itself.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "player/player.h"
#include "support/game_reset.h"
#include "progress/progress.h"
#include "shell/shell.h"

namespace {

class GoldTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetGameTo(RecordScope::Game);
    SyncGold();
  }
};

struct AddCase {
  int start;
  int add;
  int expected;
};

TEST_F(GoldTest, AddGoldClampsToWhatTheSaveHolds) {
  const AddCase cases[] = {
      {300, -500, 0},
      {0, -1, 0},
      {1000, 250, 1250},
      {kMaxGold - 10, 10, kMaxGold},
      {kMaxGold - 10, 11, kMaxGold},
      {kMaxGold, 2147483647, kMaxGold},
      {5, -2147483647 - 1, 0},
  };
  for (const AddCase& c : cases) {
    gm.gold = c.start;
    SyncGold();
    AddGold(c.add);
    EXPECT_EQ(GetGold(), c.expected) << c.start << " + " << c.add;
    EXPECT_EQ(std::string(GetGoldText()), std::to_string(c.expected));
  }
}

TEST_F(GoldTest, GuardPutsBackGoldEditedInMemory) {
  AddGold(700);
  CheckGold();
  gm.gold = 150000000;   // a memory editor at work
  CheckGold();
  EXPECT_EQ(GetGold(), 700);
  EXPECT_EQ(std::string(GetGoldText()), "700");
}

TEST_F(GoldTest, GuardKeepsEveryAmountTheGameSet) {
  AddGold(700);
  for (int frame = 0; frame < 3; ++frame) CheckGold();
  AddGold(-200);
  CheckGold();
  EXPECT_EQ(GetGold(), 500);

  // A save read back: the loader trusts the amount it read.
  gm.gold = 9000;
  SyncGold();
  CheckGold();
  EXPECT_EQ(GetGold(), 9000);
}

TEST_F(GoldTest, GuardTrustsARecordReplacedWhole) {
  AddGold(4000);
  CheckGold();
  // A new game clears the whole record and sets it up afresh.
  ResetProgress();
  gm.campaign = 1;
  gm.skillLevel[0] = 1;
  CheckGold();
  EXPECT_EQ(GetGold(), 0);
  // Spending in the new game is still guarded.
  gm.gold = 123456;
  CheckGold();
  EXPECT_EQ(GetGold(), 0);
}

TEST_F(GoldTest, OtherProgressChangingDoesNotDisturbTheGold) {
  AddGold(50);
  CheckGold();
  gm.itemCount[3] += 2;   // the shop adds an item, the gold went through AddGold
  AddGold(-20);
  CheckGold();
  gm.itemCount[3] -= 1;
  CheckGold();
  EXPECT_EQ(GetGold(), 30);
}

}  // namespace
