// menuframe.cpp — the pieces every menu screen shares: the title bar with
// its arrow buttons, the bottom bar with the stage and the gold, and the
// decorative screen frame.
//
// All of them are screen furniture: they ignore the battlefield zoom and
// leave the drawing state as they found it.

#include "progress/progress.h"
#include "render/button_keys.h"
#include "render/draw_internal.h"
#include "art/pictures.h"
#include "render/render.h"
#include "resources/image.h"
#include "render/screen.h"
#include "render/touch.h"

namespace {
constexpr int kBarWidth = 480;          // both bars are two mirrored halves of 240
constexpr int kTitleButtonW = 80;
constexpr int kTitleButtonH = 48;
constexpr int kCaptionDrop = 18;        // caption centre below the bar top
constexpr float kCaptionFontSize = 19.6f;
constexpr int kFrameLayer = 2;
constexpr int kGoldFont = 0;
constexpr int kGoldButtonW = 57;
constexpr int kGoldButtonH = 53;

// What each title-bar type shows. 0 for a key means no button; a caption
// picture of -1 means the caption is text.
struct TitleKind {
  int type;
  int leftKey;
  int rightKey;
  int caption;
  const char* text;
};
const TitleKind kTitleKinds[] = {
    {0, KEY_MENU_LEFT, KEY_MENU_RIGHT, pic::menu::kCaptionChampion, nullptr},
    {1, KEY_MENU_LEFT, KEY_MENU_RIGHT, pic::menu::kCaptionTroops, nullptr},
    {3, KEY_BACK, 0, pic::menu::kCaptionShop, nullptr},
    {4, KEY_BACK, 0, pic::menu::kCaptionGold, nullptr},
    {5, KEY_BACK, KEY_GO, pic::menu::kCaptionWorldMap, nullptr},
    {7, 0, 0, -1, "Daily Bonus"},
    {8, 0, 0, -1, "Fortune Chest"},
};

const TitleKind* FindTitleKind(int type) {
  for (const TitleKind& kind : kTitleKinds) {
    if (kind.type == type) return &kind;
  }
  return nullptr;
}

// A bar of two halves: the picture, then the picture mirrored to its right.
void DrawMirroredBar(int x, int y, const _IMAGE& half) {
  M_CopyImage(static_cast<float>(x), static_cast<float>(y), IMG_ARGS(half));
  M_CopyImageDir(static_cast<float>(x + kBarWidth), static_cast<float>(y), IMG_ARGS(half), 1);
}

// Whether the world map's selected spot has been reached (score above 0).
bool IsSelectedStageOpen() {
  if (gm.campaign < 0 || gm.campaign >= kCampaigns) return false;
  if (g.cursor < 0 || g.cursor >= kStagesPerCampaign) return false;
  return gm.stageScore[gm.campaign][g.cursor] > 0;
}

// A title button with its arrow bobbing outward; pressed, it sinks by the
// button's press offset.
void DrawTitleButton(int x, int y, int key, int plate, int arrow, int bob) {
  const int p = MakeMBtn(x, y, kTitleButtonW, kTitleButtonH, key, &imgMenu[plate], nullptr);
  M_CopyImage(static_cast<float>(x + kTitleButtonW / 2 + bob), static_cast<float>(y + kTitleButtonH / 2 + p),
              IMG_ARGS(imgMenu[arrow]));
}
}  // namespace

/*
==============
DrawMenuTitle

The title bar at (x, y) with its caption and, by type, the arrow buttons in
its two corners.
==============
*/
void DrawMenuTitle(int x, int y, int type) {
  DrawStateGuard keep;
  SetLookAt(1);
  DrawMirroredBar(x, y, imgMenu[pic::menu::kTitleBar]);

  const TitleKind* kind = FindTitleKind(type);
  if (kind == nullptr) return;

  const int bob = swFrame % 5;
  if (kind->leftKey != 0) {
    DrawTitleButton(x, y, kind->leftKey, pic::menu::kTitleButtonLeft, pic::menu::kArrowLeft, -bob);
  }

  const int rightX = x + kBarWidth - kTitleButtonW;
  if (kind->rightKey == KEY_GO && !IsSelectedStageOpen()) {
    M_CopyImage(static_cast<float>(rightX + kTitleButtonW / 2), static_cast<float>(y + kTitleButtonH / 2),
                IMG_ARGS(imgMenu[pic::menu::kArrowDisabled]));
  } else if (kind->rightKey != 0) {
    DrawTitleButton(rightX, y, kind->rightKey, pic::menu::kTitleButtonRight, pic::menu::kArrowRight, bob);
  }

  if (kind->caption >= 0) {
    M_CopyImage(static_cast<float>(x + kBarWidth / 2), static_cast<float>(y + kCaptionDrop),
                IMG_ARGS(imgMenu[kind->caption]));
  } else {
    SetFontColorRGB(78, 63, 30);
    DrawText(static_cast<float>(scrCx - 120), static_cast<float>(y + kCaptionDrop - 15), 240.0f, 30.0f, kind->text,
             kCaptionFontSize, 1);
  }
}

/*
==============
DrawMenuTail

The bottom bar at (x, y): the stage, the gold with its icon, the gold
button at the right edge of the window, then the screen frame.
==============
*/
void DrawMenuTail(int x, int y) {
  {
    DrawStateGuard keep;
    SetLookAt(1);
    DrawMirroredBar(x, y, imgMenu[pic::menu::kTailBar]);

    char stage[48];
    FormatLocalNumber(stage, sizeof(stage), "Stage %d", gm.stage);
    SetFontColorRGB(255, 255, 255);
    DrawStr(static_cast<float>(x + 255), static_cast<float>(y + 26), stage, 0);

    const int goldWidth = DrawNum(x + 402, y + 19, gm.gold, kGoldFont, 2);
    M_CopyImage(static_cast<float>(x + 402 - goldWidth - 3), static_cast<float>(y + 26),
                IMG_ARGS(imgMenu[pic::menu::kGoldIcon]));

    MakeMBtn(scrWidth - kGoldButtonW, y + 64 - kGoldButtonH, kGoldButtonW, kGoldButtonH, KEY_GOLD,
             &imgMenu[pic::menu::kGoldButton], nullptr);
  }
  DrawScreenFrame();
}

void DrawMenuTail(int y) { DrawMenuTail(scrCx - 240, y); }

/*
==============
DrawScreenFrame

Four edge pictures: two along the top, two along the bottom, the right ones
mirrored against the window's right edge.
==============
*/
void DrawScreenFrame() {
  DrawStateGuard keep;
  SetLookAt(1);
  M_SetImageLayer(kFrameLayer);
  const _IMAGE& top = imgMenu[pic::menu::kFrameTop];
  const _IMAGE& bottom = imgMenu[pic::menu::kFrameBottom];
  const float right = static_cast<float>(scrWidth);
  const float base = static_cast<float>(scrHeight);

  M_CopyImage(0.0f, -24.0f, IMG_ARGS(top));
  M_CopyImageDir(right, -24.0f, IMG_ARGS(top), 1);
  M_CopyImage(0.0f, base, IMG_ARGS(bottom));
  M_CopyImageDir(right, base, IMG_ARGS(bottom), 1);
}
