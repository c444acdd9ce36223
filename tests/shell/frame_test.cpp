// frame_test.cpp — the frame: the host's pause hand-over, suspended frames,
// the back key, the offer wall; and the one-second tick's play clocks.
#include <gtest/gtest.h>

#include <cstring>

#include "battle/battle.h"
#include "player/player.h"
#include "progress/progress.h"
#include "render/render.h"
#include "shell/bridge.h"
#include "shell/engine/engine.h"
#include "shell/host/host.h"
#include "shell/shell.h"
#include "shell/touch.h"
#include "shell_fixture.h"

namespace shelltest {
namespace {

// The tests set the game's globals directly, call Draw or Frame, and check the state, gold, alarm
// and log that result. Replacing entries of pGamePlay and pGameKeyPress puts a stub screen in
// place of the real one, and RecordKey notes each key that reaches the screen's key handler.
// Pausing takes several steps, GameStart, GamePause, Draw, GameResume and Draw, and the checks
// between them depend on that order. The last test calls RunSec alone, without the fixture.
std::vector<int> g_keysSeen;
// The handler takes no argument; the key is read from the global swKey.
void RecordKey() { g_keysSeen.push_back(swKey); }

// A screen with one button, key 7, over its top-left corner.
void ScreenWithButton() { MakeMBtn(0, 0, 50, 50, 7, nullptr, nullptr); }
void EmptyScreen() {}

class FrameTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    g_keysSeen.clear();
  }
};

struct PauseCase {
  const char* what;
  int phase;
  int championDown;
  bool alarm;
  int expectedState;
};

TEST_F(FrameTest, HostPauseInARunningBattleLeavesThePauseMenuShowing) {
  const PauseCase cases[] = {
      {"running, champion alive", Running, 0, false, GS_PAUSE},
      {"ready phase", Ready, 0, false, GS_PLAY},
      {"finishing phase", Finishing, 0, false, GS_PLAY},
      {"champion down", Running, 1, false, GS_PLAY},
      {"alarm open", Running, 0, true, GS_PLAY},
  };
  // The cases share one fixture, so everything an earlier case may have changed is set again here,
  // the alarm included.
  for (const PauseCase& c : cases) {
    SetGameState(GS_PLAY);
    pGamePlay[GS_PLAY] = EmptyScreen;
    stBattle.phase = c.phase;
    stBattle.championDown = c.championDown;
    CloseAlarm();
    if (c.alarm) OpenAlarm("message");
    GameStart();

    GamePause();
    EXPECT_TRUE(Eng_IsPaused()) << c.what;
    Draw();
    // The request is used up by the suspended frame even in the cases where no pause menu follows,
    // so it cannot open one later.
    EXPECT_EQ(mg.pausePending, 0) << c.what;
    EXPECT_EQ(mTouch.state, 3) << c.what;
    GameResume();
    EXPECT_FALSE(Eng_IsPaused()) << c.what;
    Draw();
    EXPECT_EQ(g.state, c.expectedState) << c.what;
  }
}

TEST_F(FrameTest, PauseBeforeTheLogoHasRunChangesNothing) {
  ASSERT_FALSE(isGameStart);
  // State and phase are those that do lead to the pause menu once GameStart has run, so only the
  // missing start can explain that nothing happens.
  SetGameState(GS_PLAY);
  stBattle.phase = Running;
  GamePause();
  EXPECT_EQ(mg.suspended, 0);
  EXPECT_EQ(mg.pausePending, 0);
  EXPECT_FALSE(Eng_IsPaused());
  Draw();
  EXPECT_EQ(g.state, GS_PLAY);
}

TEST_F(FrameTest, SuspendedFramesDrawNothingAndKeepTheButtons) {
  pGamePlay[GS_LOGO] = ScreenWithButton;
  pGameKeyPress[GS_LOGO] = RecordKey;
  // The button exists only after its screen has been drawn once, so this frame has to come before
  // the pause.
  Draw();
  ASSERT_EQ(MBtn[0].used, 1);

  GameStart();
  GamePause();
  Draw();
  EXPECT_EQ(Eng_DisplayCount(), 0);
  EXPECT_EQ(MBtn[0].used, 1);

  // A touch while suspended still finds the last picture's button.
  Tap(10, 10);
  EXPECT_EQ(g_keysSeen, std::vector<int>{7});
}

TEST_F(FrameTest, BackKeyOnTheTitleAsksForTheExitWindowAndSendsNoKey) {
  SetGameState(GS_TITLE);
  pGamePlay[GS_TITLE] = EmptyScreen;
  pGameKeyPress[GS_TITLE] = RecordKey;
  // Called directly, without Eng_InjectBack; the press then waits for Draw to act on it.
  TouchCLR();
  Draw();
  EXPECT_TRUE(LogHas("host: exit window"));
  EXPECT_TRUE(g_keysSeen.empty());
  EXPECT_EQ(mg.backPressed, 0);
  // The code is still stored in swKey, but the screen's key handler was not called with it.
  EXPECT_EQ(swKey, 3);
}

TEST_F(FrameTest, BackKeyIs31OnTheFirstTwoChampionPagesElse3) {
  struct Case {
    int state, menuTab, key;
  } const cases[] = {
      {GS_HERO, 0, 31}, {GS_HERO, 1, 31}, {GS_HERO, 2, 3}, {GS_WORLDMAP, 0, 3}, {GS_INTRO, 1, 3},
  };
  // GS_INTRO with tab 1 gives 3, so the tab counts only in GS_HERO.
  for (const Case& c : cases) {
    g_keysSeen.clear();
    SetGameState(c.state);
    g.menuTab = c.menuTab;
    pGamePlay[c.state] = EmptyScreen;
    pGameKeyPress[c.state] = RecordKey;
    // Injected input is delivered at the start of a frame, so the single Frame below both receives
    // the press and handles it.
    Eng_InjectBack();
    Frame();
    EXPECT_EQ(g_keysSeen, std::vector<int>{c.key}) << "state " << c.state << " tab " << c.menuTab;
    EXPECT_FALSE(LogHas("host: exit window"));
  }
}

TEST_F(FrameTest, OfferWallGoldIsPaidOnceOnScreensThatShowGold) {
  Start(960, 640, 1, 150);
  SetGameState(GS_TITLE);
  pGamePlay[GS_TITLE] = EmptyScreen;
  // The title neither pays the points nor loses them: the 150 are still there for the world map.
  Draw();
  EXPECT_EQ(GetGold(), 0);
  EXPECT_EQ(IsAlarm(), 0);

  SetGameState(GS_WORLDMAP);
  Draw();
  EXPECT_EQ(GetGold(), 150);
  EXPECT_STREQ(Alarm.text, "I have earned 150 Golds!!");
  EXPECT_EQ(OfferWall_GetPoint(0), 0);

  // Closed so that a second payment would show up as a newly opened alarm.
  CloseAlarm();
  Draw();
  EXPECT_EQ(GetGold(), 150);
  EXPECT_EQ(IsAlarm(), 0);
}

TEST_F(FrameTest, NoOfferPointsLeaveGoldAlone) {
  SetGameState(GS_PLAY);
  Draw();
  EXPECT_EQ(GetGold(), 0);
  EXPECT_EQ(IsAlarm(), 0);
}

TEST(RunSec, PlayClocksRollOverSecondsAndMinutes) {
  InitRecord();
  g.state = GS_TITLE;
  // Hours, minutes, seconds: one tick carries 2:59:59 through both places to 3:00:00, while the
  // launch clock goes from 58 to 59 and carries only on the next tick.
  playRec.playTime = {2, 59, 59};
  playRec.launchPlayTime = {0, 0, 58};
  RunSec();
  EXPECT_EQ(playRec.playTime.hours, 3);
  EXPECT_EQ(playRec.playTime.minutes, 0);
  EXPECT_EQ(playRec.playTime.seconds, 0);
  EXPECT_EQ(playRec.launchPlayTime.minutes, 0);
  EXPECT_EQ(playRec.launchPlayTime.seconds, 59);
  RunSec();
  EXPECT_EQ(playRec.launchPlayTime.minutes, 1);
  EXPECT_EQ(playRec.launchPlayTime.seconds, 0);
}

}  // namespace
}  // namespace shelltest
