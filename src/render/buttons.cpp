// buttons.cpp — the per-frame button registry: screens register (and draw)
// their buttons while drawing, and touches are tested against the last
// frame's buttons.
#include <cstring>

#include "render/button_keys.h"
#include "render/render.h"
#include "resources/image.h"
#include "render/screen.h"
#include "render/touch.h"

MBtnEntry MBtn[kMaxMBtn];
int PressMBtn = -1;
int PressMBtnKey = 0;
int ClickMBtn = -1;
int ClickMBtnKey = 0;

namespace {
#include "render/button_keys.h"
constexpr int kPressedDrop = 2;        // a pressed button sinks this far
constexpr int kPressedAlphaLevel = 2;  // half opacity when it has no pressed look
constexpr int kMadePressed = 4;
}  // namespace

void InitMBtn() { std::memset(MBtn, 0, sizeof(MBtn)); }

/*
==============
MakeMBtn

Registers a button for this frame and draws it. Buttons are recognised
across frames by their place in the registry and their key, so a screen
registers its buttons in the same order every frame. Returns 4 when the
finger rests on it, 0 otherwise (and when the registry is full).
==============
*/
int MakeMBtn(int x, int y, int w, int h, int key, const _IMAGE* image, const _IMAGE* pressedImage) {
  int index = 0;
  while (index < kMaxMBtn && MBtn[index].used) ++index;
  if (index == kMaxMBtn) return 0;

  MBtnEntry& b = MBtn[index];
  b.used = 1;
  b.x = x;
  b.y = y;
  b.w = w;
  b.h = h;
  b.key = key;
  b.image = image;
  b.pressedImage = pressedImage;
  if (image == nullptr) return 0;

  const float fx = static_cast<float>(x);
  if (index == ClickMBtn && key == ClickMBtnKey) {
    const float fy = static_cast<float>(y + kPressedDrop);
    if (pressedImage != nullptr) {
      M_CopyImage(fx, fy, IMG_ARGS(*pressedImage));
    } else {
      SetImageAlpha(kPressedAlphaLevel);
      M_CopyImage(fx, fy, IMG_ARGS(*image));
      SetImageAlpha(0);
    }
    return kMadePressed;
  }
  M_CopyImage(fx, static_cast<float>(y), IMG_ARGS(*image));
  return 0;
}

/*
==============
CheckMBtn

The topmost button under the point (the one registered last) takes the
touch. A release fires its key only on the button where the finger went
down; 0 means no button, -1 a button that fired nothing.
==============
*/
int CheckMBtn(int x, int y, int state) {
  ClickMBtn = -1;
  ClickMBtnKey = -1;

  int index = kMaxMBtn - 1;
  for (; index >= 0; --index) {
    const MBtnEntry& b = MBtn[index];
    if (b.used && b.x <= x && x <= b.x + b.w && b.y <= y && y <= b.y + b.h) break;
  }
  if (index < 0) return 0;

  const int key = MBtn[index].key;
  if (state == TOUCH_BEGAN) {
    PressMBtn = index;
    PressMBtnKey = key;
  }
  if (state == TOUCH_BEGAN || state == TOUCH_MOVED) {
    ClickMBtn = index;
    ClickMBtnKey = key;
    return -1;
  }
  return (index == PressMBtn && key == PressMBtnKey) ? key : -1;
}

