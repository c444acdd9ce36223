// blind.cpp — the curtain that closes and opens between screens, and the
// slot covers that show cool-downs and unaffordable slots.
//
// The curtain's frame runs from -4 (shut, held) through 0 (just closed) to
// 8 (open): eight frames of movement and four held shut before a screen
// may change.
#include "render/draw_internal.h"
#include "art/pictures.h"
#include "render/render.h"
#include "resources/image.h"
#include "render/screen.h"

int g_blindFrame = 8;
bool g_isBlindOpen = true;

namespace {
constexpr int kBlindOpen = 8;
constexpr int kBlindShut = -4;
constexpr int kBlindStep = 40;   // pixels each half moves per frame
constexpr int kBlindLayer = 2;

// How far each half stands from the middle; wide windows move faster so the
// doors clear the window by the open frame.
int DoorOffset(int frame) {
  int step = kBlindStep;
  const int wide = (scrCx + kBlindOpen - 1) / kBlindOpen;
  if (wide > step) step = wide;
  return frame * step;
}

void DrawDoors(int frame) {
  const _IMAGE& half = imgMenu[pic::menu::kCurtainHalf];
  if (half.w <= 0 || half.h <= 0) return;

  DrawStateGuard keep;
  SetLookAt(1);
  M_SetImageLayer(kBlindLayer);
  const float sx = static_cast<float>(scrCx) / static_cast<float>(half.w);
  const float sy = static_cast<float>(scrHeight) / static_cast<float>(half.h);
  const int offset = frame > 0 ? DoorOffset(frame) : 0;

  M_CopyImageEx(static_cast<float>(scrCx - offset), 0.0f, IMG_ARGS(half), 0, 0.0f, sx, sy);
  M_CopyImageEx(static_cast<float>(scrWidth - scrCx + offset), 0.0f, IMG_ARGS(half), 1, 0.0f, sx, sy);
  if (frame < 0) {
    M_CopyImage(static_cast<float>(scrCx), static_cast<float>(scrCy), IMG_ARGS(imgMenu[pic::menu::kCurtainSeal]));
  }
}

// The black cover over the top part of a slot.
void DrawSlotCover(int x, int y, int w, int h, int value, int max) {
  if (max < 1) max = 1;
  const int shown = value < max ? value : max;
  const long long height = static_cast<long long>(h) * shown / max;
  SetColorRGB(0, 0, 0);
  FillRect(static_cast<float>(x), static_cast<float>(y), static_cast<float>(w), static_cast<float>(height));
}
}  // namespace

void SetBlind(int open) {
  g_blindFrame = open ? kBlindOpen : kBlindShut;
  g_isBlindOpen = open != 0;
}

bool IsBlindOpen() { return g_isBlindOpen; }

/*
==============
DrawBlind

Moves the curtain one frame toward open (1) or shut (0) and draws it.
Returns 1 once the movement is complete.
==============
*/
int DrawBlind(int open) {
  int done = 0;
  if (open) {
    if (g_blindFrame < kBlindOpen) ++g_blindFrame;
    if (g_blindFrame >= kBlindOpen) {
      g_blindFrame = kBlindOpen;
      g_isBlindOpen = true;
      done = 1;
    }
  } else {
    g_isBlindOpen = false;
    if (g_blindFrame > kBlindShut) --g_blindFrame;
    if (g_blindFrame <= kBlindShut) {
      g_blindFrame = kBlindShut;
      done = 1;
    }
  }

  // Fully open, the doors are out of the window: nothing to draw.
  if (g_blindFrame < kBlindOpen) DrawDoors(g_blindFrame);
  return done;
}

void DrawSlotBlind(int x, int y, int w, int h, int value, int max) {
  DrawStateGuard keep;
  SetImageAlpha(2);
  DrawSlotCover(x, y, w, h, value, max);
}

void DrawSlotBlindAlpha(int x, int y, int w, int h, int value, int max, int transparency) {
  DrawStateGuard keep;
  SetAlpha(transparency);
  DrawSlotCover(x, y, w, h, value, max);
}
