// touch.cpp — the game layer's touch callbacks: one finger becomes the touch
// record with its gesture, two fingers a pinch zoom or a two-finger drag.
#include <cmath>
#include <cstring>

#include "render/render.h"
#include "shell/engine/engine.h"
#include "render/touch.h"

TouchRecord mTouch;
float pinchStart = 0.0f;
float pinchApplied = 0.0f;

namespace {
TouchRouter g_touchRouter = nullptr;
PinchHandler g_pinchHandler = nullptr;

void ApplyPinch(float amount) {
  if (g_pinchHandler) g_pinchHandler(amount);
}

void RouteTouch() {
  if (g_touchRouter) g_touchRouter();
}
}  // namespace

void ResetTouch() {
  std::memset(&mTouch, 0, sizeof(mTouch));
  pinchStart = 0.0f;
  pinchApplied = 0.0f;
}

void SetTouchRouter(TouchRouter router) { g_touchRouter = router; }
void SetPinchHandler(PinchHandler handler) { g_pinchHandler = handler; }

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
    if (horizontal == GESTURE_HORIZONTAL) Eng_LogDebug("GESTURE_HORIZONTAL");
  } else if (ay >= kGestureTravel && ax <= kGestureSlack) {
    mTouch.gesture = vertical;
    if (vertical == GESTURE_VERTICAL) Eng_LogDebug("GESTURE_VERTICAL");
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
unit of squeeze zooms out. pinchApplied is the signed amount already turned
into zoom (spread positive, squeeze negative), so only the difference is
passed on: closing the fingers after a spread first takes the spread's zoom
back and then zooms out.
==============
*/
void MovePinch(const float* xs, const float* ys) {
  const float d = FingerDistance(xs, ys);
  if (pinchStart == 0.0f) {
    pinchStart = d;
    pinchApplied = 0.0f;
    return;
  }

  float amount = 0.0f;
  const bool spread = d - pinchStart > kPinchDeadZone;
  const bool squeeze = pinchStart - d > kPinchDeadZone;
  if (spread) amount = d - pinchStart - kPinchDeadZone;
  if (squeeze) amount = -(pinchStart - d - kPinchDeadZone);
  if (spread || squeeze) {
    mTouch.gesture = GESTURE_PINCH;
    ApplyPinch((amount - pinchApplied) * kZoomPerUnit);
    pinchApplied = amount;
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
    RouteTouch();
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
    RouteTouch();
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
    Eng_LogDebug("GESTURE_TAB");
  }
  RouteTouch();
}
