// The director's clock: timers on the headless virtual clock, their order,
// pause, stop and a change of frame interval.
#include <string>
#include <vector>

#include "engine_fixture.h"

namespace {

// Runs a known number of frames and compares how often the callbacks fired. The timer and draw
// callbacks bump a counter and append their name to g_calls, which serves the test where order
// matters. These globals outlive a test, so Clock::SetUp clears them before each one.
int g_seconds = 0, g_fifths = 0, g_frames = 0, g_draws = 0;
std::vector<std::string> g_calls;

void OnSecond() { ++g_seconds; g_calls.push_back("second"); }
void OnFifth() { ++g_fifths; g_calls.push_back("fifth"); }
void OnFrame() { ++g_frames; g_calls.push_back("frame"); }
void OnDraw() { ++g_draws; g_calls.push_back("draw"); }
void OnFrameHook(long) { g_calls.push_back("hook"); }

class Clock : public enginetest::HeadlessEngine {
 protected:
  void SetUp() override {
    HeadlessEngine::SetUp();
    g_seconds = g_fifths = g_frames = g_draws = 0;
    g_calls.clear();
    // At 4/60 s a frame, 0.2 s is 3 frames and 1 s is 15, so due times fall on whole frames.
    Eng_SetAnimationInterval(4.0 / 60.0);
    EngHandlers h;
    h.draw = OnDraw;
    Eng_SetHandlers(h);
  }
};

TEST_F(Clock, TimersFollowTheFrameIntervalExactly) {
  Eng_Schedule(OnSecond, 1.0);
  Eng_Schedule(OnFifth, 0.2);
  Eng_Schedule(OnFrame, 0);
  EXPECT_EQ(Eng_Run(14), 14);
  EXPECT_EQ(g_seconds, 0);
  // Due on frames 3, 6, 9 and 12.
  EXPECT_EQ(g_fifths, 4);
  Eng_Run(1);
  EXPECT_EQ(g_seconds, 1) << "the 1-second tick falls on frame 15";
  Eng_Run(30);
  EXPECT_EQ(g_seconds, 3);
  EXPECT_EQ(g_fifths, 15);
  EXPECT_EQ(g_frames, 45);
  EXPECT_EQ(g_draws, 45);
  EXPECT_EQ(Eng_FrameCount(), 45);
}

TEST_F(Clock, LongRunsDoNotDrift) {
  Eng_Schedule(OnSecond, 1.0);
  Eng_Schedule(OnFifth, 0.2);
  // 54000 frames: a rounding error summed from 4/60 would show as a missed or extra tick.
  Eng_Run(15 * 3600);
  EXPECT_EQ(g_seconds, 3600);
  EXPECT_EQ(g_fifths, 5 * 3600);
}

TEST_F(Clock, FrameOrderIsHookTimersThenDraw) {
  EngHandlers h;
  h.draw = OnDraw;
  h.frame = OnFrameHook;
  Eng_SetHandlers(h);
  Eng_Schedule(OnSecond, 1.0);
  Eng_Schedule(OnFrame, 0);
  Eng_Schedule(OnFifth, 0.2);
  Eng_Run(15);
  // Frame 15 is the first on which all three timers are due, so its five calls end the log.
  const std::vector<std::string> last(g_calls.end() - 5, g_calls.end());
  EXPECT_EQ(last, (std::vector<std::string>{"hook", "second", "frame", "fifth", "draw"}))
      << "timers fire in the order they were scheduled, between the frame hook and the draw hook";
}

TEST_F(Clock, PauseStopsTimersButNotDrawing) {
  Eng_Schedule(OnFifth, 0.2);
  Eng_Run(3);
  EXPECT_EQ(g_fifths, 1);
  Eng_Pause();
  EXPECT_TRUE(Eng_IsPaused());
  Eng_Run(30);
  EXPECT_EQ(g_fifths, 1);
  EXPECT_EQ(g_draws, 33);
  Eng_Resume();
  // Paused time is not made up: the 30 paused frames would have been worth ten more ticks.
  Eng_Run(3);
  EXPECT_EQ(g_fifths, 2);
}

TEST_F(Clock, StoppedAnimationSkipsTheDrawHookAndTimers) {
  Eng_Schedule(OnFifth, 0.2);
  Eng_StopAnimation();
  Eng_Run(6);
  EXPECT_EQ(g_draws, 0);
  EXPECT_EQ(g_fifths, 0);
  Eng_StartAnimation();
  Eng_Run(3);
  EXPECT_EQ(g_draws, 3);
  EXPECT_EQ(g_fifths, 1);
}

TEST_F(Clock, FasterFramesKeepTheClock) {
  Eng_Schedule(OnSecond, 1.0);
  Eng_Schedule(OnFifth, 0.2);
  Eng_SetAnimationInterval(2.0 / 60.0);
  EXPECT_DOUBLE_EQ(Eng_AnimationInterval(), 2.0 / 60.0);
  Eng_Run(30);
  EXPECT_EQ(g_seconds, 1);
  EXPECT_EQ(g_fifths, 5);
  // Switching back mid-period keeps the time already counted.
  Eng_Run(3);
  Eng_SetAnimationInterval(4.0 / 60.0);
  // The 3 short frames counted 0.1 s and these two add 0.133 s, which passes 0.2 s; 0.133 s alone
  // would not.
  Eng_Run(2);
  EXPECT_EQ(g_fifths, 6);
}

TEST_F(Clock, UnscheduledTimerStopsAndQuitEndsTheRun) {
  const int second = Eng_Schedule(OnSecond, 1.0);
  EXPECT_GT(second, 0);
  EXPECT_EQ(Eng_Schedule(nullptr, 1.0), 0);
  Eng_Unschedule(second);
  Eng_Run(30);
  EXPECT_EQ(g_seconds, 0);

  EngHandlers h;
  h.draw = [] {
    if (++g_draws == 5) Eng_Quit();
  };
  Eng_SetHandlers(h);
  // The run above left g_draws at 30; without this reset it would never equal 5 and all 100 frames
  // would run.
  g_draws = 0;
  EXPECT_EQ(Eng_Run(100), 5);
}

}  // namespace
