// shell_test.cpp — start-up: the design size for a surface, the screen
// metrics, the frame interval and the timers on the engine's clock.
#include <gtest/gtest.h>

#include "shell/engine/engine.h"
#include "shell/layer.h"
#include "shell/shell.h"
#include "shell_fixture.h"

namespace shelltest {
namespace {

struct DesignCase {
  int pixelW, pixelH, designW, designH;
};

TEST(ComputeDesignSize, WideSurfacesAre320HighNarrowOnes480Wide) {
  const DesignCase cases[] = {
      {800, 480, 533, 320},  {480, 320, 480, 320},  {1024, 768, 480, 360},
      {960, 640, 480, 320},  {1280, 720, 568, 320}, {320, 480, 480, 720},
      {1500, 1000, 480, 320}, {1499, 1000, 480, 320},  // just under 3:2 is 480 wide
  };
  for (const DesignCase& c : cases) {
    int w = 0, h = 0;
    ComputeDesignSize(c.pixelW, c.pixelH, &w, &h);
    EXPECT_EQ(w, c.designW) << c.pixelW << "x" << c.pixelH;
    EXPECT_EQ(h, c.designH) << c.pixelW << "x" << c.pixelH;
  }
}

TEST_F(ShellTest, MetricsComeFromTheEngineWindow) {
  Start(800, 480, 1);
  EXPECT_EQ(scrWidth, 533);
  EXPECT_EQ(scrHeight, 320);
  EXPECT_EQ(scrCx, 266);
  EXPECT_EQ(scrCy, 160);
  EXPECT_EQ(scrY, 0);
  EXPECT_FLOAT_EQ(mg.screenH, 320.0f);
  EXPECT_EQ(mg.opacity, 255);
  EXPECT_EQ(mg.language, 1);
  EXPECT_EQ(g.state, GS_LOGO);
}

TEST_F(ShellTest, GameFrameSetsTheIntervalOnlyWhenItChanges) {
  EXPECT_EQ(GetGameFrame(), 4);
  EXPECT_DOUBLE_EQ(Eng_AnimationInterval(), 4.0 / 60.0);

  SetGameFrame(2);
  EXPECT_EQ(GetGameFrame(), 2);
  EXPECT_DOUBLE_EQ(Eng_AnimationInterval(), 2.0 / 60.0);

  // The same value again leaves the director alone.
  Eng_SetAnimationInterval(0.5);
  SetGameFrame(2);
  EXPECT_DOUBLE_EQ(Eng_AnimationInterval(), 0.5);
}

TEST_F(ShellTest, TimersFollowTheClockNotTheFrames) {
  EXPECT_EQ(Eng_Run(45), 45);
  EXPECT_EQ(GetSecTickCount(), 3);
  EXPECT_EQ(GetSysSecTickCount(), 15);

  // At double speed the same 45 frames are half the time.
  Start(960, 640, 1);
  SetGameFrame(2);
  Eng_Run(45);
  EXPECT_EQ(GetSecTickCount(), 1);
  EXPECT_EQ(GetSysSecTickCount(), 7);
}

TEST_F(ShellTest, FrameCounterRestartsWithEveryStateChange) {
  Eng_Run(5);
  EXPECT_EQ(swFrame, 5);
  g.step = 3;
  SetGameState(g.state);   // the same state still restarts
  EXPECT_EQ(g.step, 0);
  EXPECT_EQ(swFrame, 0);
}

TEST_F(ShellTest, StateTableFillsTheNamedSlotsOnly) {
  const int empty[] = {1, 7, 13, 14, 16, 17, 18};
  for (int s : empty) {
    EXPECT_EQ(pGamePlay[s], nullptr) << s;
    EXPECT_EQ(pGameKeyPress[s], nullptr) << s;
  }
  const int filled[] = {0, 2, 3, 4, 5, 8, 9, 10, 11, 12, 15, 19, 20};
  for (int s : filled) {
    EXPECT_NE(pGamePlay[s], nullptr) << s;
    EXPECT_NE(pGameKeyPress[s], nullptr) << s;
  }
  EXPECT_NE(pGamePlay[GS_LOAD], nullptr);
  EXPECT_EQ(pGameKeyPress[GS_LOAD], nullptr);

  // An empty slot draws nothing and takes no key.
  SetGameState(7);
  Draw();
  EXPECT_EQ(Eng_DisplayCount(), 0);
  GameKeyPress();
}

}  // namespace
}  // namespace shelltest
