// menus_placeholder.cpp — the popup, the guide figure and the store are
// built with the menus; until then no popup opens, and the guide speaks
// through a plain speech box: a dark panel with the text and, when asked,
// a bobbing arrow that invites a tap.
#include "menus/menus.h"

#include "render/render.h"
#include "resources/image.h"
#include "shell/shell.h"

int IsSelect() { return 0; }
void DrawSelect() {}
int KeySelect() { return 0; }

namespace {
constexpr int kGuideImageLayer = 99;
constexpr int kGuideTextLayer = 100;
constexpr int kTapArrow = 17;   // imgMenu: the down-pointing tap arrow
}  // namespace

void DrawZuruzanGuide(const char* text, int kind, int arrow) {
  const int imageLayer = g_ImageLayer;
  const int textLayer = g_TextLayer;
  const int lookAt = mg.lookAt;
  const uint8_t colorR = mg.colorR, colorG = mg.colorG, colorB = mg.colorB;
  const float fontR = g_fontR, fontG = g_fontG, fontB = g_fontB;

  SetLookAt(1);
  M_SetImageLayer(kGuideImageLayer);
  SetTextLayer(kGuideTextLayer);
  ClearFrame(120);

  // The confirmation box (kind 2) leaves room below the text for its buttons.
  const float textH = kind == 2 ? 96.0f : 114.0f;
  const float fontSize = kind == 1 ? 13.0f : 14.0f;
  SetColorRGB(24, 20, 16);
  SetAlpha(48);
  FillRect(static_cast<float>(scrCx - 118), static_cast<float>(scrCy - 116), 236.0f, textH + 20.0f);
  SetAlpha(0);

  SetFontColorRGB(244, 236, 214);
  DrawText(static_cast<float>(scrCx - 106), static_cast<float>(scrCy - 106), 212.0f, textH, text, fontSize, 11);

  if (arrow) {
    M_CopyImage(static_cast<float>(scrCx + 94), static_cast<float>(scrCy + 8 - swFrame % 5),
                IMG_ARGS(imgMenu[kTapArrow]));
  }

  SetFontColorRGB(fontR, fontG, fontB);
  SetColorRGB(colorR, colorG, colorB);
  SetTextLayer(textLayer);
  M_SetImageLayer(imageLayer);
  SetLookAt(lookAt);
}

void DrawStoreMenu(int, int) {}
