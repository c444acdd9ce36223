// world_map_enemy.cpp — the enemy-info popup of the world map: it slides in
// from above, shows the enemy standing and breathing (a live preview body
// kept between frames and made again only for another kind), its name,
// its description and its four stats, and only its close button works.
#include <cstring>

#include "art/pictures.h"
#include "avatar/avatar.h"
#include "menus/menus.h"
#include "menus/world_map_internal.h"
#include "render/button_keys.h"
#include "render/render.h"
#include "render/screen.h"
#include "render/touch.h"
#include "resources/image.h"
#include "units/units.h"

namespace {
constexpr int kSlideInY = -56;       // the first frame of the slide in, and of the slide out
constexpr int kSlideGoneY = -152;    // the last frame of the slide out
constexpr int kClosingFirst = -1;
constexpr int kClosingLast = -2;
constexpr int kDimTransparency = 128;
constexpr int kCloseButton = 48;
constexpr int kPanelW = 254;
constexpr int kStandAction = 0;
constexpr int kTeamOfEnemies = 1;

// The preview body (pPreUnit): one enemy standing, outside the battle's roster.
_AVATAR g_preview;
int g_previewKind = -1;

void ReleasePreview() {
  std::memset(&g_preview, 0, sizeof(g_preview));
  g_previewKind = -1;
}

void MakePreview(int kind) {
  if (kind == g_previewKind) return;
  ReleasePreview();
  g_previewKind = kind;
  g_preview.team = kTeamOfEnemies;
  g_preview.kind = kind;
  g_preview.motId = GetEnemyUnitID(kind);
  g_preview.scale = 1.0f;
  g_preview.avtMot = LoadAvMot(g_preview.motId);
  SetAction(&g_preview, kStandAction);
}

// The body only draws while its motion is the one it was made with: the
// motion database is emptied by every battle set-up.
void DrawPreview(float x, float y) {
  const _AVTMOT* mot = g_preview.avtMot;
  if (mot == nullptr || mot->inUse == 0 || mot->id != g_preview.motId) return;
  UpdateAvtAni(&g_preview);
  DrawAvtFrame(&g_preview, x, y, g_preview.sprite, g_preview.frameFx, 0, 1.0f, 1.0f);
}
}  // namespace

void OpenEnemyInfo(int entry) {
  g_isSelectEnemySlot = true;
  g_SelectEnemySlot = entry;
  g_SelectEnemySlotFrame = 0;
}

void StartClosingEnemyInfo() {
  if (g_isSelectEnemySlot && g_SelectEnemySlotFrame >= 0) g_SelectEnemySlotFrame = kClosingFirst;
}

void CloseEnemyInfo() {
  g_isSelectEnemySlot = false;
  g_SelectEnemySlot = 0;
  g_SelectEnemySlotFrame = 0;
  ReleasePreview();
}

/*
==============
StepEnemyInfoSlide

In over two frames (y -56, then 40 and resting there), out over two
(-56, then -152, after which it is closed).
==============
*/
bool StepEnemyInfoSlide(int* y) {
  if (!g_isSelectEnemySlot) return false;
  if (g_SelectEnemySlotFrame == kClosingFirst) {
    *y = kSlideInY;
    g_SelectEnemySlotFrame = kClosingLast;
    return true;
  }
  if (g_SelectEnemySlotFrame <= kClosingLast) {
    *y = kSlideGoneY;
    CloseEnemyInfo();
    return true;
  }
  *y = g_SelectEnemySlotFrame == 0 ? kSlideInY : kEnemyInfoRestY;
  if (g_SelectEnemySlotFrame < 2) ++g_SelectEnemySlotFrame;
  return true;
}

/*
==============
DrawEnemyInfo
==============
*/
void DrawEnemyInfo(int x, int y, int kind) {
  if (kind < 0 || kind > kMapEnemyKindMax) return;
  const int prev = CurrentTransparency();
  SetColorRGB(0, 0, 0);
  SetAlpha(kDimTransparency);
  FillRect(0.0f, 0.0f, static_cast<float>(scrWidth), static_cast<float>(scrHeight));
  SetAlpha(prev);

  InitMBtn();
  const float fx = static_cast<float>(x);
  const float fy = static_cast<float>(y);
  M_CopyImage(fx, fy, IMG_ARGS(imgMenu[pic::menu::kEnemyInfoPanel]));
  MakeMBtn(x + kPanelW - kCloseButton + 8, y - 8, kCloseButton, kCloseButton, KEY_INFO_CLOSE,
           &imgMenu[pic::menu::kInfoCloseButton], nullptr);

  MakePreview(kind);
  M_CopyImage(fx + 60.0f, fy + 138.0f, IMG_ARGS(imgMenu[pic::menu::kPreviewGround]));
  DrawPreview(fx + 60.0f, fy + 138.0f);

  const bool sliding = y != kEnemyInfoRestY;
  if (!sliding) {
    M_CopyImage(fx + kPanelW / 2.0f, fy + 34.0f, IMG_ARGS(imgMenu[pic::menu::kEnemyNamePlate]));
    SetFontColorRGB(255, 236, 190);
    DrawText(fx + 27.0f, fy + 20.0f, 200.0f, 28.0f, GetEnemyName(kind), 16.0f, 1);
  }
  SetFontColorRGB(62, 37, 21);
  DrawTextView(fx + 29.0f, fy + 166.0f, 200.0f, 54.0f, GetEnemyString(kind), 14.0f, 0);
  DrawEnemyState(x + 124, y + 64, kind, 0);
}
