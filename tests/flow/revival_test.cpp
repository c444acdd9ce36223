// revival_test.cpp — the yes-answer of the revival offer.
#include "battle/battle.h"
#include "flow/flow.h"
#include "flow/flow_fixture.h"
#include "menus/menus.h"
#include "player/champion.h"
#include "player/player.h"
#include "progress/progress.h"
#include "units/units.h"

namespace {

// Each test starts in a running Defense battle with the champion already down, the state in which
// KEY_REVIVE opens the offer.
class RevivalTest : public FlowTest {
 protected:
  bool UseBuiltData() const override { return false; }
  void SetUp() override {
    FlowTest::SetUp();
    stBattle.mode = Defense;
    stBattle.phase = Running;
    stBattle.championDown = 1;
    SetChampionAvt(&champion);
  }
};

TEST_F(RevivalTest, TwoHundredGoldBringsTheChampionBack) {
  // AddGold takes a difference, so this sets exactly 250; the price of 200 then leaves 50.
  AddGold(250 - GetGold());
  Press(KEY_REVIVE);
  ASSERT_TRUE(IsSelect());
  SelMenu.yesAction(1);

  EXPECT_EQ(GetGold(), 50);
  EXPECT_EQ(stBattle.championDown, 0);
  EXPECT_FALSE(IsSelect());
}

TEST_F(RevivalTest, WithoutTheGoldThePlayerIsToldAndKeepsWhatHeHas) {
  // One gold short of the price. The yes-answer must replace the offer with a notice, so a
  // selection box is still open afterwards.
  AddGold(199 - GetGold());
  Press(KEY_REVIVE);
  ASSERT_TRUE(IsSelect());
  SelMenu.yesAction(1);

  EXPECT_EQ(GetGold(), 199);
  EXPECT_EQ(stBattle.championDown, 1);
  ASSERT_TRUE(IsSelect());
  EXPECT_STREQ(SelMenu.text, "Insufficient war funds. I should get more funds.");
}

}  // namespace
