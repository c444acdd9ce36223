// touch.h — the touch record, gestures and the per-frame button registry.
//
// The game has no keys: every control is a touch. The layer's callbacks fill
// mTouch and route it through TouchEvent; buttons are re-registered by every
// drawn frame with MakeMBtn and a touch is tested against the last frame's.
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

// The game layer's pinch memory.
extern float pinchStart, pinchApplied;

// The layer's touch callbacks (points in design units, top-left origin).
void OnTouchesBegan(const float* xs, const float* ys, int n);
void OnTouchesMoved(const float* xs, const float* ys, int n);
void OnTouchesEnded(const float* xs, const float* ys, int n);

void InitMBtn();
int MakeMBtn(int x, int y, int w, int h, int key, const _IMAGE* image, const _IMAGE* pressedImage);
int CheckMBtn(int x, int y, int state);
void TouchEvent();
