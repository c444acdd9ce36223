// loading.cpp — the loading screen: a black window with the word in the
// middle, while a battle's field and bodies load.
#include "flow/flow.h"
#include "render/render.h"
#include "render/screen.h"

void DrawLoading() {
  SetColorRGB(0, 0, 0);
  Clear();
  SetFontColorRGB(255, 255, 255);
  DrawStr(static_cast<float>(scrCx), static_cast<float>(scrCy), "Loading...", 1);
}
