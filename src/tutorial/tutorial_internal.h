// tutorial_internal.h — what the lesson files share: the lesson table's
// entries, the page kinds and the shared pointer targets.
#pragma once

#include "tutorial/tutorial.h"

// One lesson: its trigger, what happens as it starts, and its pages. The
// page function draws and runs page stTuto.page; past its last page it
// finishes the lesson.
struct LessonEntry {
  bool (*trigger)();
  void (*onStart)();   // may be absent
  void (*page)();
};
// The lesson table; entry 0 is empty.
extern LessonEntry pTutorial[kLessonCount];

// The lessons of each file.
void FillBattleLessons();
void FillMenuLessons();
void FillShopLessons();

// The balloons of the guide's speech box.
constexpr int kBalloonWide = 0;
constexpr int kBalloonNarrow = 1;

// Page kinds. Each is called once a frame while its page shows.
// The guide speaks; a tap turns the page from the eighth frame.
void PageOpening(const char* text, int balloon);
// The guide speaks; a tap turns the page from the second frame.
void PageText(const char* text, int balloon);
// The arrow with its tip at (x, y), turned by angle degrees, bobbing by
// frame mod bob; only the button `key` turns the page.
void PagePointer(float x, float y, float angle, int key, int bob = 5);
// The arrow at entry e of the shop's list; only `key` turns the page.
void PageListPointer(int entry, int key, int y);
// The player receives gold; the next page follows at once.
void PageGift(int gold);
// The game runs for 12 frames, then the next page.
void PageFreePlay();
// The lesson is over.
void PageEnd();
// Draws the arrow and remembers where it points.
void DrawLessonArrow(float x, float y, float angle);

// The shop as the lessons reach it.
void CloseLessonShop();
void SelectLessonShopEntry(int entry);
float LessonShopScroll();

// Shared conditions: a battle running (screen state 8, nothing over it), and
// the champion's body on the field (none while there is no champion).
bool LessonBattleRuns();
bool LessonInCampaignStage(int campaign, int first, int last);
struct _AVATAR;
_AVATAR* LessonChampion();

// The pointer at the battle HUD's shop button and at the shop's buy and use
// buttons.
void PointAtBattleShop();
void PointAtShopBuy();
void PointAtShopUse();
