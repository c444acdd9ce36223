// pause_menu_test.cpp — the pause menu's buttons and the ways out of a
// battle.
#include "battle/battle.h"
#include "flow/flow.h"
#include "flow/flow_fixture.h"
#include "menus/menus.h"
#include "progress/progress.h"
#include "render/render.h"
#include "shell/shell.h"
#include "shell/touch.h"

namespace {

// The popup's answer buttons.
constexpr int kPopupNo = 5;
constexpr int kPopupYes = 6;

class PauseMenuTest : public FlowTest {
 protected:
  bool UseBuiltData() const override { return false; }
  void SetUp() override {
    FlowTest::SetUp();
    stBattle.phase = Running;
    SetGameState(GS_PAUSE);
  }

  bool ButtonShown(int key) {
    InitMBtn();
    Gp_PlayMenu();
    for (const MBtnEntry& b : MBtn) {
      if (b.used && b.key == key) return true;
    }
    return false;
  }

  // Runs the menu until it leaves (at most a few seconds of frames).
  int StateAfterLeaving() {
    for (int i = 0; i < 120 && g.state == GS_PAUSE; ++i) Gp_PlayMenu();
    return g.state;
  }
};

TEST_F(PauseMenuTest, NoRestartOnTheFirstStage) {
  gm.stage = 0;
  EXPECT_TRUE(ButtonShown(KEY_RESUME));
  EXPECT_TRUE(ButtonShown(KEY_EXIT));
  EXPECT_FALSE(ButtonShown(KEY_RESTART));
  Press(KEY_RESTART);
  EXPECT_EQ(g.step, PAUSE_SHOWN);
  EXPECT_FALSE(IsSelect());

  gm.stage = 4;
  EXPECT_TRUE(ButtonShown(KEY_RESTART));
}

TEST_F(PauseMenuTest, OpeningClosesTheAlarmAndResumeGoesBack) {
  OpenAlarm("Defense Object");
  Gp_PlayMenu();
  EXPECT_FALSE(IsAlarm());
  EXPECT_EQ(g.step, PAUSE_SHOWN);
  Press(KEY_RESUME);
  EXPECT_EQ(g.state, GS_PLAY);
}

TEST_F(PauseMenuTest, ExitAsksThenReturnsToTheTitle) {
  Gp_PlayMenu();
  Press(KEY_EXIT);
  ASSERT_TRUE(IsSelect());
  EXPECT_STREQ(SelMenu.text, "Do you want to exit this stage?");
  Press(kPopupNo);
  EXPECT_FALSE(IsSelect());
  EXPECT_EQ(g.step, PAUSE_SHOWN);

  Press(KEY_EXIT);
  Press(kPopupYes);
  EXPECT_FALSE(IsSelect());
  EXPECT_EQ(g.step, PAUSE_EXIT);
  SetGameFrame(2.0f);
  gm.stage = 7;
  EXPECT_EQ(StateAfterLeaving(), GS_TITLE);
  EXPECT_EQ(GetGameFrame(), 4);
  EXPECT_EQ(gm.stage, 0);   // the battle's progress is discarded for the saved one
}

TEST_F(PauseMenuTest, RestartReturnsToTheChampionMenu) {
  gm.stage = 3;
  Gp_PlayMenu();
  Press(KEY_RESTART);
  ASSERT_TRUE(IsSelect());
  EXPECT_STREQ(SelMenu.text, "Do you want to restart this stage?");
  Press(kPopupYes);
  EXPECT_EQ(g.step, PAUSE_RESTART);
  EXPECT_EQ(StateAfterLeaving(), GS_HERO);

  // Keys are ignored once the menu is leaving.
  SetGameState(GS_PAUSE);
  g.step = PAUSE_RESTART;
  Press(KEY_RESUME);
  EXPECT_EQ(g.state, GS_PAUSE);
}

}  // namespace
