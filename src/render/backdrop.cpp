// backdrop.cpp — full-window backdrops of four 240 x 160 quarters laid out
// for 480 x 320 around the window's centre, with mirrored copies of the
// outer quarters filling the sides of wider windows.
#include "render/render.h"
#include "resources/image.h"
#include "render/screen.h"

namespace {
constexpr int kMirrorX = 1;   // M_CopyImageDir: mirror horizontally

// Quarters first..first+3: top-left, top-right, bottom-left, bottom-right.
// The right quarters' mirrored copies go at rightMirrorX.
void DrawQuarters(const _IMAGE* set, int first, int rightMirrorX) {
  const float left = static_cast<float>(scrCx - 240);
  const float centre = static_cast<float>(scrCx);
  const float top = static_cast<float>(scrCy - 160);
  const float middle = static_cast<float>(scrCy);
  const float mirrorRight = static_cast<float>(rightMirrorX);

  M_CopyImage(left, top, IMG_ARGS(set[first]));
  M_CopyImage(centre, top, IMG_ARGS(set[first + 1]));
  M_CopyImage(left, middle, IMG_ARGS(set[first + 2]));
  M_CopyImage(centre, middle, IMG_ARGS(set[first + 3]));

  M_CopyImageDir(left, top, IMG_ARGS(set[first]), kMirrorX);
  M_CopyImageDir(left, middle, IMG_ARGS(set[first + 2]), kMirrorX);
  M_CopyImageDir(mirrorRight, top, IMG_ARGS(set[first + 1]), kMirrorX);
  M_CopyImageDir(mirrorRight, middle, IMG_ARGS(set[first + 3]), kMirrorX);
}
}  // namespace

void DrawTitle() { DrawQuarters(imgTitle, 0, scrCx + 481); }
void DrawBloodScreen() { DrawQuarters(imgTitle, 4, scrCx + 480); }
void DrawStoryScreen() { DrawQuarters(imgEvent, 0, scrCx + 479); }
