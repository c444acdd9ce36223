// play_keys_test.cpp — the play screen's buttons.
#include "battle/battle.h"
#include "flow/flow.h"
#include "flow/flow_fixture.h"
#include "menus/menus.h"
#include "player/champion.h"
#include "progress/progress.h"
#include "shell/touch.h"
#include "render/render.h"
#include "shell/shell.h"
#include "units/units.h"
#include "world/world.h"

namespace {

// Sends keys to the play screen through Press and reads the effect from the global records. SetUp
// makes a running defence with a living champion, the state in which the ordinary buttons work.
// Tests then change one condition, such as the mode, the phase or the champion's health, and check
// that the same key is refused or acts differently.
class PlayKeysTest : public FlowTest {
 protected:
  bool UseBuiltData() const override { return false; }
  void SetUp() override {
    FlowTest::SetUp();
    stBattle.mode = Defense;
    stBattle.phase = Running;
    SetChampionAvt(&champion);
  }
};

TEST_F(PlayKeysTest, SpeedTogglesBetweenFifteenAndThirtyFrames) {
  ASSERT_EQ(GetGameFrame(), 4);
  Press(KEY_SPEED);
  // The value is a divisor of 60 frames a second: 4 gives 15 and 2 gives 30.
  EXPECT_EQ(GetGameFrame(), 2);
  Press(KEY_SPEED);
  EXPECT_EQ(GetGameFrame(), 4);
}

TEST_F(PlayKeysTest, PauseEntersThePauseMenu) {
  Press(KEY_PAUSE);
  EXPECT_EQ(g.state, GS_PAUSE);
  EXPECT_EQ(g.step, PAUSE_OPEN);
}

TEST_F(PlayKeysTest, EagleEyeZoomsOutExceptInTheFog) {
  Press(KEY_EAGLE_EYE);
  EXPECT_TRUE(IsTouchScroll());
  Press(KEY_EAGLE_EYE);
  EXPECT_FALSE(IsTouchScroll());

  // In this mode the key opens an alarm and leaves the scroll off.
  stBattle.mode = Champion;
  Press(KEY_EAGLE_EYE);
  EXPECT_FALSE(IsTouchScroll());
  EXPECT_TRUE(IsAlarm());
}

TEST_F(PlayKeysTest, FlagKindsArePickedAndUnpicked) {
  Press(KEY_FLAG_KIND + 2);
  EXPECT_EQ(stBattle.flagPicked, 1);
  EXPECT_EQ(stBattle.pickedFlag, 2);
  Press(KEY_FLAG_KIND + 2);
  EXPECT_EQ(stBattle.flagPicked, 0);
  Press(KEY_FLAG_KIND + 5);
  Press(KEY_FLAG_KIND + 7);
  // Picking 7 while 5 is picked changes the flag at once; only the same key pressed twice drops
  // it.
  EXPECT_EQ(stBattle.pickedFlag, 7);

  // The information box's close button drops the pick.
  stBattle.infoBoxSlide = 8;
  Press(KEY_CLOSE);
  EXPECT_EQ(stBattle.flagPicked, 0);
}

TEST_F(PlayKeysTest, PlantFlagNeedsAStandingChampion) {
  // The champion is registered by address, so changing the member here changes what the key
  // handler sees.
  champion.hp = 0.0f;
  Press(KEY_PLANT_FLAG);
  EXPECT_EQ(stBattle.flagBarOpen, 0);
  champion.hp = 10.0f;
  Press(KEY_PLANT_FLAG);
  EXPECT_EQ(stBattle.flagBarOpen, 1);
}

TEST_F(PlayKeysTest, WhileTheChampionIsDownOnlyReviveAndGiveUpWork) {
  stBattle.championDown = 1;
  Press(KEY_SPEED);
  EXPECT_EQ(GetGameFrame(), 4);
  Press(KEY_PLANT_FLAG);
  EXPECT_EQ(stBattle.flagBarOpen, 0);

  Press(KEY_REVIVE);
  ASSERT_TRUE(IsSelect());
  EXPECT_STREQ(SelMenu.text, "Instant resurrection costs 200 Gold. Resurrect?");
  // Drops the question unanswered, so the next key reaches the play screen and not the popup.
  InitSelect();

  Press(KEY_GIVE_UP);
  EXPECT_EQ(g.state, GS_HERO);
  EXPECT_EQ(gm.campaign, 1);   // the saved game (a fresh one here) is back
}

TEST_F(PlayKeysTest, TheObjectiveIsShownOnceWhenTheBattleRuns) {
  stBattle.phase = Ready;
  PlayGame();
  EXPECT_FALSE(IsAlarm());
  stBattle.phase = Running;
  PlayGame();
  ASSERT_TRUE(IsAlarm());
  EXPECT_STREQ(Alarm.text, "Defense Object");
  // This flag keeps the alarm from opening again once it has been closed, as the last PlayGame
  // shows.
  EXPECT_EQ(stBattle.objectiveShown, 1);
  CloseAlarm();
  PlayGame();
  EXPECT_FALSE(IsAlarm());
}

TEST_F(PlayKeysTest, TouchesAreIgnoredBeforeTheBattleStarts) {
  stBattle.phase = Ready;
  swMapW = 1920;
  mTouch.state = 3;
  mTouch.count = 1;
  mTouch.gesture = 1;
  mTouch.x = mTouch.startX = 200.0f;
  mTouch.y = mTouch.startY = 200.0f;
  // A complete one-finger touch is in place, so only the Ready phase can hold it back. SetUp
  // zeroed pm, so zeros here mean that no move was ordered.
  TouchGame();
  EXPECT_EQ(pm.targetX, 0.0f);
  EXPECT_EQ(pm.moving, 0);
}

}  // namespace
