// flick.cpp — the one flick-scroll rule of every horizontal list: the list
// follows a dragging finger, glides on after release with a decaying
// momentum, and stays inside its range.
#include <cmath>

#include "render/draw_internal.h"
#include "art/pictures.h"
#include "render/render.h"
#include "resources/image.h"
#include "render/screen.h"

namespace {
constexpr float kMomentumDecay = 1.4f;
constexpr float kMomentumStop = 1.0f;
constexpr int kArrowTransparency = 96;
}  // namespace

/*
==============
FlickDrag

Called every frame while a finger is on the list (fingerDown true) and once
when it lifts. The first contact only remembers where the finger is, so a
finger lifted without moving leaves the list where it was.
==============
*/
void FlickDrag(FlickScroll* list, float fingerX, bool fingerDown) {
  if (!fingerDown) {
    list->dragging = false;
    return;
  }
  if (!list->dragging) {
    list->dragging = true;
    list->lastX = fingerX;
    list->momentum = 0.0f;
    return;
  }
  list->momentum = fingerX - list->lastX;
  list->pos += list->momentum;
  list->lastX = fingerX;
}

/*
==============
FlickStep

One frame of glide after release, then the clamp to [minPos, maxPos].
==============
*/
void FlickStep(FlickScroll* list, float minPos, float maxPos) {
  if (!list->dragging) {
    list->pos += list->momentum;
    list->momentum /= kMomentumDecay;
    if (std::fabs(list->momentum) < kMomentumStop) list->momentum = 0.0f;
  }
  if (list->pos < minPos) {
    list->pos = minPos;
    list->momentum = 0.0f;
  } else if (list->pos > maxPos) {
    list->pos = maxPos;
    list->momentum = 0.0f;
  }
}

void FlickCentre(FlickScroll* list, float pos) {
  list->pos = pos;
  list->momentum = 0.0f;
}

/*
==============
DrawFlickArrows

The arrows show only the ways the list can still move: the left one while
earlier entries are hidden (pos below maxPos), the right one while later
ones are. Faint, and bobbing outward.
==============
*/
void DrawFlickArrows(const FlickScroll* list, float minPos, float maxPos, int leftX, int rightX, int y) {
  DrawStateGuard keep;
  SetAlpha(kArrowTransparency);
  const int bob = swFrame % 5;
  if (list->pos < maxPos) {
    M_CopyImage(static_cast<float>(leftX - bob), static_cast<float>(y), IMG_ARGS(imgMenu[pic::menu::kArrowLeft]));
  }
  if (list->pos > minPos) {
    M_CopyImage(static_cast<float>(rightX + bob), static_cast<float>(y), IMG_ARGS(imgMenu[pic::menu::kArrowRight]));
  }
}
