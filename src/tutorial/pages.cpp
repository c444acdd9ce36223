// pages.cpp — the kinds of page the lessons are made of: the guide speaking,
// the pointer arrow at a button, a gift of gold, a moment of free play.
#include "art/pictures.h"
#include "player/player.h"
#include "render/popup.h"
#include "render/render.h"
#include "render/screen.h"
#include "render/touch.h"
#include "resources/image.h"
#include "tutorial/tutorial_internal.h"

namespace {

constexpr int kOpeningFrames = 7;    // an opening text ignores taps this long
constexpr int kTextFrames = 1;
constexpr int kFreePlayFrames = 12;
constexpr int kNoFlip = 0;

// The shop list's entries: 130 apart, the arrow over the entry's left part.
constexpr int kListStep = 130;
constexpr int kListLeft = -240;
constexpr int kListArrowDx = -24;
constexpr int kListEdgeY = 110;

}  // namespace

void DrawLessonArrow(float x, float y, float angle) {
  M_CopyImageEx(x, y, IMG_ARGS(imgTuto[pic::tuto::kPointer]), kNoFlip, angle, 1.0f, 1.0f);
  stTuto.arrowShown = 1;
  stTuto.arrowX = x;
  stTuto.arrowY = y;
}

void PageOpening(const char* text, int balloon) {
  ++stTuto.count;
  stTuto.tapToGo = stTuto.count > kOpeningFrames ? 1 : 0;
  DrawZuruzanGuide(text, balloon, stTuto.tapToGo);
}

void PageText(const char* text, int balloon) {
  ++stTuto.count;
  stTuto.tapToGo = stTuto.count > kTextFrames ? 1 : 0;
  DrawZuruzanGuide(text, balloon, stTuto.tapToGo);
}

namespace {

// The topmost button of this frame with the key (the one a tap would hit),
// or none: the screens register their buttons before the lesson draws.
const MBtnEntry* FindButton(int key) {
  for (int i = kMaxMBtn - 1; i >= 0; --i) {
    if (MBtn[i].used && MBtn[i].key == key) return &MBtn[i];
  }
  return nullptr;
}

// The arrow's tip on the edge of the button it points at: the top for an
// arrow pointing down (180), the bottom for one pointing up (0), the right
// edge for one pointing left (90), the left edge for one pointing right
// (-90). The page's own position stands where the button is not drawn.
void PlaceOnButton(const MBtnEntry& b, float angle, float* x, float* y) {
  const float left = static_cast<float>(b.x), top = static_cast<float>(b.y);
  const float w = static_cast<float>(b.w), h = static_cast<float>(b.h);
  if (angle == 90.0f) {
    *x = left + w;
    *y = top + h / 2.0f;
  } else if (angle == -90.0f) {
    *x = left;
    *y = top + h / 2.0f;
  } else if (angle == 0.0f) {
    *x = left + w / 2.0f;
    *y = top + h;
  } else {
    *x = left + w / 2.0f;
    *y = top;
  }
}

}  // namespace

void PagePointer(float x, float y, float angle, int key, int bob) {
  ++stTuto.count;
  stTuto.awaitKey = key;
  stTuto.tapToGo = 0;
  if (const MBtnEntry* button = FindButton(key)) PlaceOnButton(*button, angle, &x, &y);
  // The arrow bobs away from the button and back.
  const float offset = static_cast<float>(swFrame % (bob > 0 ? bob : 1));
  if (angle == 90.0f) {
    DrawLessonArrow(x + offset, y, angle);
  } else if (angle == -90.0f) {
    DrawLessonArrow(x - offset, y, angle);
  } else if (angle == 0.0f) {
    DrawLessonArrow(x, y + offset, angle);
  } else {
    DrawLessonArrow(x, y - offset, angle);
  }
}

// Off the screen's edge the arrow stands at that edge and points along the
// list, where the entry lies.
void PageListPointer(int entry, int key, int y) {
  const float x = LessonShopScroll() + static_cast<float>(scrCx + kListLeft + kListStep * (entry + 2) + kListArrowDx);
  if (x > static_cast<float>(scrWidth)) {
    PagePointer(static_cast<float>(scrWidth), static_cast<float>(kListEdgeY), -90.0f, key);
  } else if (x < 0.0f) {
    PagePointer(0.0f, static_cast<float>(kListEdgeY), 90.0f, key);
  } else {
    PagePointer(x, static_cast<float>(y), -180.0f, key);
  }
}

void PageGift(int gold) {
  if (gold > 0) AddGold(gold);
  NextTutorial();
}

void PageFreePlay() {
  stTuto.freePlay = 1;
  if (++stTuto.count >= kFreePlayFrames) NextTutorial();
}

void PageEnd() { FinishTutorial(); }
