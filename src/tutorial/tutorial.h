// tutorial.h — the scripted lessons of the first battles and menus.
//
//   tutorial.cpp        the lesson record, the lesson table, starting,
//                       drawing and keys; what the built-in player may ask
//   pages.cpp           the kinds of page the lessons are made of
//   lessons_battle.cpp  the lessons of the first battles (1-4, 7-9)
//   lessons_menus.cpp   the lessons of the champion and troops pages (5, 6)
//   lessons_shop.cpp    the lessons that lead through the shop (10-14)
#pragma once

#include <cstdint>

#include "progress/progress.h"   // the lesson numbers kFirstLesson..kLastLesson

constexpr int kLessonCount = 15;   // entries of the lesson table; 1..14 are lessons

// The running lesson. One global instance, cleared by InitTutorial at
// start-up, by StartTutorial and by FinishTutorial; never saved.
struct TutoRecord {
  uint8_t active;      // a lesson is running
  int32_t lesson;      // 1..14
  int32_t page;        // 0 is the trigger check; pages start at 1
  int32_t count;       // frames the page has been shown
  int32_t awaitKey;    // the button key the page waits for, 0 none
  uint8_t freePlay;    // the game runs while this page shows
  uint8_t tapToGo;     // a tap anywhere moves to the next page
  int32_t slotHint;    // the item slot lesson 10 points at
  // Where this frame's pointer arrow has its tip (screen units), for the
  // built-in player; arrowShown 0 when no arrow was drawn.
  uint8_t arrowShown;
  float arrowX, arrowY;
};
extern TutoRecord stTuto;

void InitTutorial();
int IsTutorial();     // non-zero while a lesson is active
// Non-zero when the lesson took the touch (swKey and mTouch as the router
// left them). Called first by the battle's and the preparation screens' key
// functions and by the touch router for touches on no button.
int KeyTutorial();
// After the screen's own drawing (battle, champion page, troops page):
// draws and runs the running lesson's page.
void DrawTutorial();
// Once a frame from the battle and the preparation screen: starts a lesson
// when one is due; returns IsTutorialWait.
int PlayTutorial();
// Non-zero while the battle must wait for the player: a lesson is active and
// the page is no free play, or it waits for a tap or a button.
int IsTutorialWait();

void StartTutorial(int lesson);
void NextTutorial();
void FinishTutorial();
int IsTutorialFinish(int lesson);

// The arrow at an item slot: in the shop's slot bar (inShop 1) or in the
// battle HUD's.
void DrawItemSlotArrow(int slot, int inShop);

// For the built-in player, which follows the lessons as a new player would.
// The button key the current page lets through, or 0 when it waits for no
// button (then a tap anywhere may be what it wants: TutorialWaitsForTap).
int TutorialWaitsForKey();
// 1 while a tap anywhere turns the page.
int TutorialWaitsForTap();
// 1 when the last drawn page showed its pointer arrow; *x, *y get the arrow's
// tip in screen units (the button it points at lies just past the tip).
int TutorialArrow(float* x, float* y);

// What the shop lessons need of the shop over the battle. The shop is
// registered at start-up (src/shell/hooks.cpp); without it the lessons
// that close the shop or select an entry leave the shop as it is.
struct LessonShop {
  void (*close)();              // the shop closes
  void (*select)(int entry);    // the list's entry is selected and centred
  float (*listScroll)();        // the list's flick scroll
};
void SetLessonShop(const LessonShop& shop);
