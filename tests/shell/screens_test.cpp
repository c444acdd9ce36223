// screens_test.cpp — the screens before the first battle: the order of the
// logos, the title's start and options, and turning the story's pages.
#include <gtest/gtest.h>

#include "progress/progress.h"
#include "render/render.h"
#include "shell/engine/engine.h"
#include "shell/screens.h"
#include "shell/shell.h"
#include "shell/touch.h"
#include "shell_fixture.h"

namespace shelltest {
namespace {

constexpr int kKeyStart = 29;

// Runs frames until the game is in `state` or `limit` frames have passed.
bool RunUntilState(int state, int limit) {
  for (int i = 0; i < limit && g.state != state; ++i) Eng_Run(1);
  return g.state == state;
}

// Sends one key to the current screen as a released button would.
void PressKey(int key) {
  swKey = key;
  GameKeyPress();
}

TEST_F(ShellTest, LogosRunInOrderOneSecondEachThenTheTitle) {
  Frame();
  EXPECT_TRUE(isGameStart);
  EXPECT_EQ(g_logoState, 1);   // no splash outside Korean
  std::vector<int> seen;
  for (int i = 0; i < 120 && g.state == GS_LOGO; ++i) {
    if (seen.empty() || seen.back() != g_logoState) seen.push_back(g_logoState);
    Frame();
  }
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 4, 5}));
  EXPECT_EQ(g.state, GS_TITLE);
  EXPECT_TRUE(LogHas("offer wall connected"));
}

TEST_F(ShellTest, KoreanPlayersSeeTheSplashForTwoSecondsFirst) {
  Start(960, 640, 0);
  Frame();
  EXPECT_EQ(g_logoState, 0);
  long frames = 1;
  while (g_logoState == 0 && frames < 100) {
    Frame();
    ++frames;
  }
  EXPECT_EQ(frames, 30);   // two ticks of the one-second clock at 15 frames a second
}

TEST_F(ShellTest, StartOnTheTitleLeadsToTheStoryForANewPlayer) {
  ASSERT_TRUE(RunUntilState(GS_TITLE, 200));
  Frame();
  ASSERT_EQ(g.step, 1);
  PressKey(kKeyStart);
  EXPECT_EQ(g.step, 2);
  ASSERT_TRUE(RunUntilState(GS_INTRO, 40));
}

TEST_F(ShellTest, StartOnTheTitleWithASaveSkipsTheStory) {
  WriteSaveFile();
  ASSERT_TRUE(RunUntilState(GS_TITLE, 200));
  Frame();
  PressKey(kKeyStart);
  // Start of a game, then the battle set-up and the battle.
  ASSERT_TRUE(RunUntilState(GS_START, 40));
  ASSERT_TRUE(RunUntilState(GS_PLAY, 3));
  EXPECT_EQ(gm.campaign, 1);
  EXPECT_EQ(gm.stage, 0);
}

TEST_F(ShellTest, ATapOnTheTitleStartLabelStartsTheGame) {
  ASSERT_TRUE(RunUntilState(GS_TITLE, 200));
  Eng_Run(20);   // the curtain has opened
  const EngTouch t{static_cast<float>(scrCx + 108), static_cast<float>(scrCy + 75)};
  Eng_InjectTouches(1, &t, 1);
  Eng_InjectTouches(3, &t, 1);
  Frame();
  EXPECT_EQ(g.step, 2);
}

TEST_F(ShellTest, ResetWithoutASaveSaysSoAndClosesThePanel) {
  SetGameState(GS_TITLE);
  Frame();
  PressKey(40);
  EXPECT_EQ(gsOp.open, 1);
  PressKey(41);
  EXPECT_EQ(gsOp.open, 0);
  EXPECT_EQ(gsOp.mode, 0);
  EXPECT_STREQ(Alarm.text, "There is no saved data.");
}

TEST_F(ShellTest, ResetWithASaveAsksFirstThenDeletesIt) {
  WriteSaveFile();
  SetGameState(GS_TITLE);
  Frame();
  PressKey(41);
  EXPECT_EQ(gsOp.mode, 5);
  PressKey(40);   // other keys wait for the answer
  EXPECT_EQ(gsOp.open, 0);
  PressKey(5);    // no
  EXPECT_EQ(gsOp.mode, 1);
  EXPECT_EQ(IsSaveFile(), 1);

  PressKey(41);
  PressKey(6);    // yes
  EXPECT_EQ(gsOp.mode, 1);
  EXPECT_EQ(IsSaveFile(), 0);
  EXPECT_STREQ(Alarm.text, "The game has been initialized.\nEnjoy the new game.");
}

TEST_F(ShellTest, SoundKeyTogglesTheMainVolume) {
  SetGameState(GS_TITLE);
  Frame();
  SetBGMVolume(1.0f);
  PressKey(42);
  EXPECT_EQ(g_MainVolume, 0.0f);
  PressKey(42);
  EXPECT_EQ(g_MainVolume, 1.0f);
}

TEST_F(ShellTest, TheOptionsPanelSlidesOutAndBack) {
  SetGameState(GS_TITLE);
  Frame();
  PressKey(40);
  for (int i = 0; i < 10; ++i) Frame();
  EXPECT_EQ(gsOp.slide, 6);
  PressKey(40);
  Frame();
  EXPECT_EQ(gsOp.slide, 5);
}

TEST_F(ShellTest, TappingTheAnimatedPageGoesStraightToTheNextText) {
  SetGameState(GS_INTRO);
  Frame();
  ASSERT_EQ(g.step, 1);
  PressKey(2);
  EXPECT_EQ(introStep, 1);
  Frame();
  EXPECT_EQ(introFrame, 61);   // the animation starts at frame 60
  PressKey(2);
  EXPECT_EQ(introStep, 2);
  EXPECT_EQ(introFrame, 0);
}

TEST_F(ShellTest, AnimatedPagesTurnByThemselves) {
  SetGameState(GS_INTRO);
  Frame();
  PressKey(2);
  for (int i = 0; i < 45 && introStep == 1; ++i) Frame();
  EXPECT_EQ(introStep, 2);
  EXPECT_EQ(introFrame, 0);
}

TEST_F(ShellTest, BackKeyEndsTheStory) {
  SetGameState(GS_INTRO);
  Frame();
  Eng_InjectBack();
  Frame();   // the key ends the story and the loading screen moves on
  EXPECT_EQ(g.state, GS_START);
}

}  // namespace
}  // namespace shelltest
