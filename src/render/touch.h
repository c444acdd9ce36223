// touch.h — the touch record, gestures and the per-frame button registry.
//
// The game has no keys: every control is a touch. The layer's callbacks fill
// mTouch and hand it to the touch router the shell registers; buttons are
// re-registered by every drawn frame with MakeMBtn and a touch is tested
// against the last frame's.
#pragma once

#include <cstdint>

#include "render/touch_phases.h"

struct _IMAGE;

// The touch record. Design units, origin top-left, y down.
struct TouchRecord {
  int32_t state;       // a TouchPhase
  int32_t count;
  int32_t gesture;     // a GestureCode
  float startX, startY;
  float x, y;
  float dragX, dragY;
  float liveDragX, liveDragY;
};
extern TouchRecord mTouch;
// The record and the pinch memory cleared.
void ResetTouch();

constexpr int kMaxMBtn = 64;

struct MBtnEntry {
  int32_t used;
  int32_t x, y, w, h;
  int32_t key;
  const _IMAGE* image;
  const _IMAGE* pressedImage;
};
extern MBtnEntry MBtn[kMaxMBtn];
extern int PressMBtn, PressMBtnKey, ClickMBtn, ClickMBtnKey;

// The game layer's pinch memory: the finger distance when the pinch began
// and the signed amount already turned into zoom (spread positive).
extern float pinchStart, pinchApplied;

// The layer's touch callbacks (points in design units, top-left origin).
void OnTouchesBegan(const float* xs, const float* ys, int n);
void OnTouchesMoved(const float* xs, const float* ys, int n);
void OnTouchesEnded(const float* xs, const float* ys, int n);

// The function that routes each touch of the layer's callbacks to the
// popups, the screen's keys, the tutorial or the battlefield; registered by
// the shell at start-up. Without one, touches only fill the record.
using TouchRouter = void (*)();
void SetTouchRouter(TouchRouter router);

// What a two-finger pinch does with each step of its amount; the camera
// registers its zoom. Without one, a pinch only fills the record.
using PinchHandler = void (*)(float amount);
void SetPinchHandler(PinchHandler handler);

void InitMBtn();
int MakeMBtn(int x, int y, int w, int h, int key, const _IMAGE* image, const _IMAGE* pressedImage);
int CheckMBtn(int x, int y, int state);
