// touch.cpp — the game layer's touch callbacks: one finger becomes the touch
// record with its gesture, two fingers a pinch zoom or a two-finger drag.
#include <cmath>

#include "render/render.h"
#include "shell/engine/engine.h"
#include "shell/touch.h"

TouchRecord mTouch;
float pinchStart = 0.0f;
float pinchApplied = 0.0f;

namespace {
constexpr float kGestureTravel = 12.0f;   // at least this far along the gesture's axis
constexpr float kGestureSlack = 8.0f;     // at most this far across it
constexpr float kPinchDeadZone = 24.0f;
constexpr float kZoomPerUnit = 0.005f;


float FingerDistance(const float* xs, const float* ys) {
  return std::hypot(xs[0] - xs[1], ys[0] - ys[1]);
}

// The 12 / 8 rule on the first finger's travel from where it went down:
// horizontal, vertical, or leave the gesture as it is.
void ApplyTravelRule(int horizontal, int vertical) {
  const float ax = std::fabs(mTouch.startX - mTouch.x);
  const float ay = std::fabs(mTouch.startY - mTouch.y);
  if (ax >= kGestureTravel && ay <= kGestureSlack) {
    mTouch.gesture = horizontal;
    if (horizontal == GESTURE_HORIZONTAL) Eng_Log("GESTURE_HORIZONTAL");
  } else if (ay >= kGestureTravel && ax <= kGestureSlack) {
    mTouch.gesture = vertical;
    if (vertical == GESTURE_VERTICAL) Eng_Log("GESTURE_VERTICAL");
  }
}

void UpdateDrag() {
  mTouch.dragX = mTouch.liveDragX = mTouch.x - mTouch.startX;
  mTouch.dragY = mTouch.liveDragY = mTouch.y - mTouch.startY;
}

/*
==============
MovePinch

Beyond the dead zone every unit of spread zooms in by one step and every
unit of squeeze zooms out; only the part not yet applied is passed on, so
the zoom follows the fingers without drifting.
==============
*/
void MovePinch(const float* xs, const float* ys) {
  const float d = FingerDistance(xs, ys);
  if (pinchStart == 0.0f) {
    pinchStart = d;
    pinchApplied = 0.0f;
    return;
  }

  if (d - pinchStart > kPinchDeadZone) {
    mTouch.gesture = GESTURE_PINCH;
    const float v = d - pinchStart - kPinchDeadZone;
    SetZoomRate((v - pinchApplied) * kZoomPerUnit);
    pinchApplied = v;
  } else if (pinchStart - d > kPinchDeadZone) {
    mTouch.gesture = GESTURE_PINCH;
    const float v = pinchStart - d - kPinchDeadZone;
    SetZoomRate((pinchApplied - v) * kZoomPerUnit);
    pinchApplied = v;
  } else {
    mTouch.x = xs[0];
    mTouch.y = ys[0];
    ApplyTravelRule(GESTURE_PAN_HORIZONTAL, GESTURE_PAN_VERTICAL);
    UpdateDrag();
  }
}
}  // namespace

void OnTouchesBegan(const float* xs, const float* ys, int n) {
  mTouch.state = TOUCH_BEGAN;
  mTouch.count = n;
  if (n == 1) {
    mTouch.startX = mTouch.x = xs[0];
    mTouch.startY = mTouch.y = ys[0];
    mTouch.gesture = GESTURE_NONE;
    mTouch.liveDragX = mTouch.liveDragY = 0.0f;
    pinchStart = 0.0f;
    pinchApplied = 0.0f;
    TouchEvent();
  } else if (n == 2) {
    mTouch.startX = xs[0];
    mTouch.startY = ys[0];
    mTouch.gesture = GESTURE_NONE;
    pinchStart = FingerDistance(xs, ys);
    pinchApplied = 0.0f;
  }
}

void OnTouchesMoved(const float* xs, const float* ys, int n) {
  mTouch.state = TOUCH_MOVED;
  mTouch.count = n;
  if (n == 1) {
    mTouch.x = xs[0];
    mTouch.y = ys[0];
    ApplyTravelRule(GESTURE_HORIZONTAL, GESTURE_VERTICAL);
    UpdateDrag();
    TouchEvent();
  } else if (n == 2) {
    MovePinch(xs, ys);
  }
}

void OnTouchesEnded(const float* xs, const float* ys, int n) {
  mTouch.state = TOUCH_ENDED;
  mTouch.count = n;
  if (n != 1) return;
  mTouch.x = xs[0];
  mTouch.y = ys[0];
  mTouch.liveDragX = mTouch.liveDragY = 0.0f;
  if (mTouch.gesture == GESTURE_NONE) {
    mTouch.gesture = GESTURE_TAB;
    Eng_Log("GESTURE_TAB");
  }
  TouchEvent();
}
