// uibox.cpp — small boxes: the gauge bar, rectangles with integer sizes and
// the Yes/No confirmation box of the front screens.
#include <cstdint>

#include "art/pictures.h"
#include "render/button_keys.h"
#include "render/draw_internal.h"
#include "render/render.h"
#include "resources/image.h"
#include "render/screen.h"
#include "render/touch.h"

namespace {
struct Rgb {
  uint8_t r, g, b;
};

// Four colours per gauge kind; the bar itself uses the second.
constexpr int kGaugeKinds = 6;
const Rgb GuageColor[kGaugeKinds][4] = {
    {{255, 181, 34}, {203, 89, 26}, {255, 105, 22}, {255, 133, 24}},
    {{122, 246, 242}, {56, 173, 133}, {61, 200, 153}, {111, 240, 193}},
    {{206, 152, 248}, {124, 101, 192}, {133, 105, 213}, {167, 144, 243}},
    {{34, 255, 56}, {0, 176, 52}, {20, 209, 76}, {82, 240, 129}},
    {{255, 255, 255}, {255, 255, 255}, {255, 255, 255}, {255, 255, 255}},
    {{94, 94, 94}, {64, 64, 64}, {94, 94, 94}, {120, 120, 120}},
};

}  // namespace

/*
==============
DrawUIBar

A bar filled to value / max of w (max below 1 counts as 1, value capped at
max) in the bar colour of its kind.
==============
*/
void DrawUIBar(int kind, int x, int y, int w, int h, int value, int max) {
  if (kind < 0 || kind >= kGaugeKinds) return;
  if (max <= 0) max = 1;
  const int shown = value < max ? value : max;
  const int64_t fill = static_cast<int64_t>(w) * shown / max;

  DrawStateGuard keep;
  const Rgb& c = GuageColor[kind][1];
  SetColorRGB(c.r, c.g, c.b);
  FillRect(static_cast<float>(x), static_cast<float>(y), static_cast<float>(fill), static_cast<float>(h));
}

// A negative size becomes 1; 0 stays 0 and draws nothing.
void FillRectR(int x, int y, int w, int h) {
  if (w < 0) w = 1;
  if (h < 0) h = 1;
  FillRect(static_cast<float>(x), static_cast<float>(y), static_cast<float>(w), static_cast<float>(h));
}

// The game draws no outlines.
/*
==============
DrawSelectMenu

The Yes/No box over everything: only its two buttons answer. Key 5 is the
left (refuse) button and key 6 the right (accept) one.
==============
*/
void DrawSelectMenu(const char* text, int size, int) {
  InitMBtn();
  const int imageLayer = g_ImageLayer;
  M_SetImageLayer(101);
  SetTextLayer(102);

  M_CopyImage(static_cast<float>(scrCx - 127), static_cast<float>(scrCy - 120), IMG_ARGS(imgMenu[pic::menu::kSelectPanel]));
  DrawText(static_cast<float>(scrCx - 100), static_cast<float>(scrCy - 86), 200.0f, 132.0f, text,
           static_cast<float>(size), 11);

  int p = MakeMBtn(scrCx - 103, scrCy + 48, 99, 53, KEY_NO, &imgMenu[pic::menu::kSelectButton], nullptr);
  M_CopyImage(static_cast<float>(scrCx - 54), static_cast<float>(scrCy + 74 + p), IMG_ARGS(imgMenu[pic::menu::kNoCaption]));
  p = MakeMBtn(scrCx + 4, scrCy + 48, 99, 53, KEY_YES, &imgMenu[pic::menu::kSelectButton], nullptr);
  M_CopyImage(static_cast<float>(scrCx + 53), static_cast<float>(scrCy + 74 + p), IMG_ARGS(imgMenu[pic::menu::kYesCaption]));

  SetTextLayer(imageLayer + 1);
  M_SetImageLayer(imageLayer);
}
