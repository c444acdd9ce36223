// touch_test.cpp — the touch record: taps, the 12 / 8 gesture rule, drag
// distances, and the two-finger pinch zoom and drag.
#include <gtest/gtest.h>

#include "render/render.h"
#include "shell/shell.h"
#include "shell/touch.h"
#include "shell_fixture.h"
#include "world/world.h"

namespace shelltest {
namespace {

class TouchTest : public ShellTest {
 protected:
  static void Fingers(void (*callback)(const float*, const float*, int), float x0, float x1) {
    const float xs[2] = {x0, x1};
    const float ys[2] = {100, 100};
    callback(xs, ys, 2);
  }
  // Two fingers `d` apart around x = 200.
  static void PinchDown(float d) { Fingers(OnTouchesBegan, 200 - d / 2, 200 + d / 2); }
  static void PinchMove(float d) { Fingers(OnTouchesMoved, 200 - d / 2, 200 + d / 2); }

  // A map wide enough that zooming is never undone, and room to zoom in.
  void SetUp() override {
    ShellTest::SetUp();
    swMapW = 100000;
    SetZoomSize(0.5f, 2.0f);
    SetZoom(1.0f);
  }
  void TearDown() override {
    swMapW = 0;
    ShellTest::TearDown();
  }
};

TEST_F(TouchTest, ATouchThatEndsWithNoGestureIsATap) {
  Down(100, 100);
  EXPECT_EQ(mTouch.state, 1);
  EXPECT_EQ(mTouch.gesture, GESTURE_NONE);
  Move(105, 104);
  Up(105, 104);
  EXPECT_EQ(mTouch.state, 3);
  EXPECT_EQ(mTouch.gesture, GESTURE_TAB);
  EXPECT_TRUE(LogHas("GESTURE_TAB"));
}

TEST_F(TouchTest, TwelveAlongAndAtMostEightAcrossMakesAGesture) {
  struct Case {
    float dx, dy;
    int gesture;
  } const cases[] = {
      {12, 0, GESTURE_HORIZONTAL}, {-12, 8, GESTURE_HORIZONTAL}, {12, 9, GESTURE_NONE},
      {0, 12, GESTURE_VERTICAL},   {8, -30, GESTURE_VERTICAL},   {9, 12, GESTURE_NONE},
      {11, 0, GESTURE_NONE},       {30, 30, GESTURE_NONE},
  };
  for (const Case& c : cases) {
    Down(100, 100);
    Move(100 + c.dx, 100 + c.dy);
    EXPECT_EQ(mTouch.gesture, c.gesture) << c.dx << "," << c.dy;
    Up(100 + c.dx, 100 + c.dy);
  }
}

TEST_F(TouchTest, AGestureStaysUntilAMoveMeetsTheOtherRule) {
  Down(100, 100);
  Move(120, 100);
  ASSERT_EQ(mTouch.gesture, GESTURE_HORIZONTAL);
  Move(120, 120);   // neither rule
  EXPECT_EQ(mTouch.gesture, GESTURE_HORIZONTAL);
  Move(100, 130);   // vertical
  EXPECT_EQ(mTouch.gesture, GESTURE_VERTICAL);
  Up(100, 130);
  EXPECT_EQ(mTouch.gesture, GESTURE_VERTICAL);   // not a tap
}

TEST_F(TouchTest, DragDistancesAreKeptAfterTheReleaseButNotLive) {
  Down(100, 100);
  Move(130, 90);
  EXPECT_FLOAT_EQ(mTouch.liveDragX, 30);
  EXPECT_FLOAT_EQ(mTouch.liveDragY, -10);
  Up(130, 90);
  EXPECT_FLOAT_EQ(mTouch.dragX, 30);
  EXPECT_FLOAT_EQ(mTouch.dragY, -10);
  EXPECT_FLOAT_EQ(mTouch.liveDragX, 0);
  EXPECT_FLOAT_EQ(mTouch.liveDragY, 0);
  Down(50, 50);
  EXPECT_FLOAT_EQ(mTouch.liveDragX, 0);
  EXPECT_FLOAT_EQ(mTouch.startX, 50);
}

TEST_F(TouchTest, SpreadBeyondTheDeadZoneZoomsByHalfAPercentAUnit) {
  PinchDown(100);
  PinchMove(124);   // inside the 24-unit dead zone
  EXPECT_FLOAT_EQ(GetZoom(), 1.0f);
  EXPECT_NE(mTouch.gesture, GESTURE_PINCH);
  for (float d = 130; d <= 150; d += 5) PinchMove(d);
  EXPECT_EQ(mTouch.gesture, GESTURE_PINCH);
  EXPECT_NEAR(GetZoom(), 1.0f + 26 * 0.005f, 1e-5);
  EXPECT_FLOAT_EQ(pinchApplied, 26);
}

TEST_F(TouchTest, SqueezeZoomsOutByTheSameSteps) {
  PinchDown(150);
  PinchMove(100);
  EXPECT_EQ(mTouch.gesture, GESTURE_PINCH);
  EXPECT_NEAR(GetZoom(), 1.0f - 26 * 0.005f, 1e-5);
}

// After a spread of 26 units beyond the dead zone, closing the fingers takes
// that zoom back first and then zooms out by the squeeze beyond the dead zone.
TEST_F(TouchTest, SqueezeAfterASpreadUndoesItAndThenZoomsOut) {
  struct Case {
    float squeezeTo;
    float zoom;
  } const cases[] = {
      {60, 1.0f - 16 * 0.005f},   // 16 beyond the dead zone on the squeeze side
      {50, 1.0f - 26 * 0.005f},
      {76, 1.0f + 26 * 0.005f},   // back inside the dead zone: nothing applied yet
  };
  for (const Case& c : cases) {
    SetZoom(1.0f);
    PinchDown(100);
    PinchMove(150);
    ASSERT_NEAR(GetZoom(), 1.0f + 26 * 0.005f, 1e-5);
    PinchMove(c.squeezeTo);
    EXPECT_NEAR(GetZoom(), c.zoom, 1e-5) << "squeezed to " << c.squeezeTo;
  }
}

TEST_F(TouchTest, SpreadAfterASqueezeZoomsBackIn) {
  PinchDown(150);
  PinchMove(100);
  PinchMove(200);   // 26 beyond the dead zone on the spread side
  EXPECT_NEAR(GetZoom(), 1.0f + 26 * 0.005f, 1e-5);
  EXPECT_FLOAT_EQ(pinchApplied, 26);
}

TEST_F(TouchTest, TwoFingersInsideTheDeadZoneDragAndReachNoButton) {
  MakeMBtn(0, 0, 480, 320, 9, nullptr, nullptr);
  PinchDown(60);
  Fingers(OnTouchesMoved, 170 + 20, 230 + 20);
  EXPECT_EQ(mTouch.gesture, GESTURE_PAN_HORIZONTAL);
  EXPECT_FLOAT_EQ(mTouch.dragX, 20);
  EXPECT_FLOAT_EQ(GetZoom(), 1.0f);
  EXPECT_EQ(ClickMBtn, -1);   // no TouchEvent for two fingers
}

}  // namespace
}  // namespace shelltest
