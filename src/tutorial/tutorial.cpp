// tutorial.cpp — the lesson record and the lesson table: which lesson is
// due, the running lesson's page drawn over the screen, and the one button
// (or tap) each page lets through.
#include "tutorial/tutorial.h"

#include <cstring>

#include "progress/progress.h"
#include "render/popup.h"
#include "render/render.h"
#include "render/screen.h"
#include "render/sound_ids.h"
#include "render/touch.h"
#include "tutorial/tutorial_internal.h"

TutoRecord stTuto;
LessonEntry pTutorial[kLessonCount];

namespace {

constexpr int kLessonImageLayer = 99;
constexpr int kLessonTextLayer = 100;
// Pages that follow "at once" (gifts, the shop closing, a free play's end)
// run in the same frame; a lesson never chains more pages than this.
constexpr int kPagesPerFrame = 8;

LessonShop g_lessonShop = {nullptr, nullptr, nullptr};

void ClearRecord() { std::memset(&stTuto, 0, sizeof(stTuto)); }

// A touch phase the router left in the touch record.
bool TouchEnded() { return mTouch.state == TOUCH_ENDED; }

void TurnPage() {
  NextTutorial();
  PlayFXSound(kSoundClick);
}

}  // namespace

/*
==============
InitTutorial

The lesson table filled (entry 0 stays empty) and no lesson running.
==============
*/
void InitTutorial() {
  std::memset(pTutorial, 0, sizeof(pTutorial));
  FillBattleLessons();
  FillMenuLessons();
  FillShopLessons();
  ClearRecord();
}

int IsTutorial() { return stTuto.active; }

int IsTutorialFinish(int lesson) {
  if (lesson < 0 || lesson >= static_cast<int>(sizeof(gm.tutorialDone))) return 0;
  return gm.tutorialDone[lesson];
}

void StartTutorial(int lesson) {
  ClearRecord();
  stTuto.active = 1;
  stTuto.lesson = lesson;
  stTuto.page = 1;
}

void NextTutorial() {
  ++stTuto.page;
  stTuto.count = 0;
  stTuto.awaitKey = 0;
  stTuto.freePlay = 0;
  stTuto.tapToGo = 0;
}

// The flag reaches the disk with the next save of the progress record.
void FinishTutorial() {
  SetTutorialDone(stTuto.lesson, 1);
  ClearRecord();
}

int IsTutorialWait() {
  if (!stTuto.active) return 0;
  return (stTuto.freePlay == 0 || stTuto.tapToGo != 0 || stTuto.awaitKey != 0) ? 1 : 0;
}

/*
==============
PlayTutorial

No lesson starts over an alarm or a question. Lessons are tried from 1 up
(entry 0 is empty and never called); the first whose trigger holds starts.
==============
*/
int PlayTutorial() {
  if (IsAlarm() || IsSelect()) return IsTutorialWait();
  if (!stTuto.active) {
    stTuto.page = 0;
    for (int lesson = kFirstLesson; lesson <= kLastLesson; ++lesson) {
      const LessonEntry& entry = pTutorial[lesson];
      if (IsTutorialFinish(lesson) || entry.trigger == nullptr) continue;
      if (!entry.trigger()) continue;
      StartTutorial(lesson);
      if (entry.onStart != nullptr) entry.onStart();
      break;
    }
  }
  return IsTutorialWait();
}

/*
==============
DrawTutorial

The running lesson's page over everything, on the guide's layers. A page
that hands on at once lets the next one run in the same frame.
==============
*/
void DrawTutorial() {
  stTuto.arrowShown = 0;
  if (!stTuto.active) return;
  const int lesson = stTuto.lesson;
  if (lesson < kFirstLesson || lesson > kLastLesson || pTutorial[lesson].page == nullptr) {
    ClearRecord();   // a record naming no lesson is dropped, never run
    return;
  }
  if (IsTutorialFinish(lesson)) {
    ClearRecord();
    return;
  }

  const int imageLayer = g_ImageLayer;
  const int textLayer = g_TextLayer;
  M_SetImageLayer(kLessonImageLayer);
  SetTextLayer(kLessonTextLayer);
  for (int i = 0; i < kPagesPerFrame && stTuto.active; ++i) {
    const int page = stTuto.page;
    pTutorial[lesson].page();
    if (stTuto.page == page) break;
  }
  SetTextLayer(textLayer);
  M_SetImageLayer(imageLayer);
}

/*
==============
KeyTutorial

A page that waits for a tap takes every touch and turns on its release; a
page that waits for a button lets that button through (it does its own job
too) and turns on its release; everything else is taken and ignored.
==============
*/
int KeyTutorial() {
  if (!stTuto.active) return 0;
  if (stTuto.tapToGo) {
    if (TouchEnded()) TurnPage();
    return 1;
  }
  if (stTuto.awaitKey != 0 && swKey == stTuto.awaitKey) {
    if (TouchEnded()) TurnPage();
    return 0;
  }
  return 1;
}

int TutorialWaitsForKey() { return stTuto.active ? stTuto.awaitKey : 0; }

int TutorialWaitsForTap() { return stTuto.active && stTuto.tapToGo ? 1 : 0; }

int TutorialArrow(float* x, float* y) {
  if (!stTuto.active || !stTuto.arrowShown) return 0;
  if (x != nullptr) *x = stTuto.arrowX;
  if (y != nullptr) *y = stTuto.arrowY;
  return 1;
}

void SetLessonShop(const LessonShop& shop) { g_lessonShop = shop; }

void CloseLessonShop() {
  if (g_lessonShop.close != nullptr) g_lessonShop.close();
}

void SelectLessonShopEntry(int entry) {
  if (g_lessonShop.select != nullptr) g_lessonShop.select(entry);
}

float LessonShopScroll() { return g_lessonShop.listScroll != nullptr ? g_lessonShop.listScroll() : 0.0f; }
