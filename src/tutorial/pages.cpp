// pages.cpp — the kinds of page the lessons are made of: the guide speaking,
// the pointer arrow at a button, a gift of gold, a moment of free play.
#include "art/pictures.h"
#include "player/player.h"
#include "render/popup.h"
#include "render/render.h"
#include "render/screen.h"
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

// A vertical arrow bobs up and down, a sideways one left and right.
bool IsSideways(float angle) { return angle == 90.0f || angle == -90.0f; }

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

void PagePointer(float x, float y, float angle, int key, int bob) {
  ++stTuto.count;
  stTuto.awaitKey = key;
  stTuto.tapToGo = 0;
  const float offset = static_cast<float>(swFrame % (bob > 0 ? bob : 1));
  if (IsSideways(angle)) {
    DrawLessonArrow(x + (angle < 0.0f ? offset : -offset), y, angle);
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
