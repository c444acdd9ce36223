// hud_ready.cpp — the start overlay: "BATTLE" grows in, "FIGHT!" crashes
// down with a flash, and the HUD slides in as the titles fade; the endless
// mode also shows its floor number.
#include "art/pictures.h"
#include "battle/battle.h"
#include "battle/hud.h"
#include "battle/hud_kit.h"
#include "render/render.h"
#include "render/sound_ids.h"
#include "resources/image.h"
#include "render/screen.h"

HudRecord g_hud;

namespace {

constexpr int kFirstTitleFrames = 16;    // the first title's frames, then the second
constexpr int kFadeInFrames = 8;
constexpr int kZoomFrames = 4;
constexpr int kFlashFirst = 5, kFlashLast = 8;
constexpr int kFadeOutFrom = 16;
constexpr int kSecondTitleFrames = 24;   // then the battle runs
constexpr int kSlideStep = 4;

constexpr int kFloorFont = 10;
constexpr int kAlignLeft = 0;

void SetShift(int shift) {
  g_hud.shiftX = shift;
  g_hud.shiftY = shift;
}

int Transparency(int part, int whole) {
  if (part <= 0) return 0;
  if (part >= whole) return 255;
  return 255 * part / whole;
}

void DrawCentred(const _IMAGE& img, float scale) {
  M_CopyImageEx(static_cast<float>(scrCx), static_cast<float>(scrCy), IMG_ARGS(img), 0, 0.0f, scale, scale);
}

// The floor: its label ends at x, the number follows it.
void DrawFloor(int x, int y, float scale) {
  M_CopyImageEx(static_cast<float>(x), static_cast<float>(y), IMG_ARGS(imgClear[pic::clear::kFloorLabel]), 0, 0.0f, scale,
                scale);
  DrawNumEx(x + static_cast<int>(4 * scale), y - static_cast<int>(12 * scale), stBattle.floor, kFloorFont,
            kAlignLeft, scale);
}

void DrawFirstTitle(int n) {
  if (n == 1) PlayFXSound(kSoundReadyFirst);
  HudAlphaKeep keepAlpha;
  const int transparency = 255 - 255 * (n < kFadeInFrames ? n : kFadeInFrames) / kFadeInFrames;
  SetAlpha(transparency);
  DrawCentred(imgClear[pic::clear::kFirstTitle], 0.5f + 0.02f * static_cast<float>(n));
  if (stBattle.mode == Infinity) DrawFloor(scrCx + 40, scrCy - scrHeight / 4, 1.0f);
}

void DrawSecondTitle(int n) {
  if (n == 3) PlayFXSound(kSoundReadySecond);
  HudAlphaKeep keepAlpha;
  const int fade = n > kFadeOutFrom ? Transparency(n - kFadeOutFrom, kSecondTitleFrames - kFadeOutFrom) : 0;
  const float scale = n < kZoomFrames ? 2.0f * static_cast<float>(kZoomFrames - n) : 1.0f;

  if (n >= kFlashFirst && n <= kFlashLast) {
    SetAlpha(Transparency(n - kFlashFirst + 1, kFlashLast - kFlashFirst + 2));
    DrawCentred(imgClear[pic::clear::kFlash], 1.2f + 0.1f * static_cast<float>(n - kFlashFirst));
  }
  SetAlpha(fade);
  DrawCentred(imgClear[pic::clear::kSecondTitle], scale < 1.0f ? 1.0f : scale);
}

}  // namespace

/*
==============
DrawBattleUI_Ready

Runs on the overlay's own frame counter: the first title for 17 frames,
then the second for 25, after which the battle is Running and the HUD is
in place.
==============
*/
void DrawBattleUI_Ready() {
  if (stBattle.phase != Ready) {
    SetShift(0);
    if (stBattle.mode == Infinity) DrawFloor(scrCx + 28, 20, 0.5f);
    return;
  }

  const int n = stBattle.readyFrame;
  if (stBattle.readyStep == 0) {
    SetShift(kHudOffScreen);
    DrawFirstTitle(n);
    if (n > kFirstTitleFrames) {
      stBattle.readyStep = 1;
      stBattle.readyFrame = 0;
    } else {
      stBattle.readyFrame = n + 1;
    }
  } else {
    SetShift(n <= kFadeOutFrom ? kHudOffScreen : (kSecondTitleFrames - n) * kSlideStep);
    DrawSecondTitle(n);
    if (n > kSecondTitleFrames) {
      SetShift(0);
      stBattle.phase = Running;
      stBattle.readyFrame = 0;
    } else {
      stBattle.readyFrame = n + 1;
    }
  }
}
