// lessons.cpp — the battle's two questions to the tutorial, answered by the
// functions it registers.
#include "battle/battle.h"

namespace {
LessonQueries g_lessonQueries = {nullptr, nullptr};
}  // namespace

void SetLessonQueries(const LessonQueries& queries) { g_lessonQueries = queries; }

int LessonShowing() { return g_lessonQueries.showing ? g_lessonQueries.showing() : 0; }

int LessonHoldsBattle() { return g_lessonQueries.holdsBattle ? g_lessonQueries.holdsBattle() : 0; }
