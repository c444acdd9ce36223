// lessons.cpp — what the battle and the screens ask of the tutorial, answered
// by the functions it registers.
#include "battle/battle.h"

namespace {
LessonQueries g_lessonQueries = {nullptr, nullptr, nullptr, nullptr, nullptr};
}  // namespace

void SetLessonQueries(const LessonQueries& queries) { g_lessonQueries = queries; }

int LessonShowing() { return g_lessonQueries.showing ? g_lessonQueries.showing() : 0; }

int LessonHoldsBattle() { return g_lessonQueries.holdsBattle ? g_lessonQueries.holdsBattle() : 0; }

int LessonTakesKey() { return g_lessonQueries.takesKey ? g_lessonQueries.takesKey() : 0; }

int LessonPlay() { return g_lessonQueries.play ? g_lessonQueries.play() : 0; }

void LessonDraw() {
  if (g_lessonQueries.draw) g_lessonQueries.draw();
}
