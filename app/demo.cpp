// demo.cpp — the built-in demo: it watches the screen the game is on and
// taps as a player would: start on the title after a moment, then through
// the story's text pages once they have had time to be read. It sends its
// touches through the same input queue as a script.
#include "app/app.h"
#include "shell/screens.h"
#include "shell/shell.h"

namespace {
constexpr long kTitleFrames = 60;   // frames the title shows before start is tapped
constexpr int kReadFrames = 90;     // frames each story text page shows

long g_titleSince = -1;
bool g_startTapped = false;
int g_tappedPage = -1;

void Tap(float x, float y) {
  const EngTouch t{x, y};
  Eng_InjectTouches(kEngTouchBegan, &t, 1);
  Eng_InjectTouches(kEngTouchEnded, &t, 1);
}

void OnTitle(long framesRun) {
  if (g.step != 1) return;
  if (g_titleSince < 0) g_titleSince = framesRun;
  if (g_startTapped || framesRun - g_titleSince < kTitleFrames) return;
  g_startTapped = true;
  Tap(static_cast<float>(scrCx + 108), static_cast<float>(scrCy + 75));   // the start label
}

void OnStory() {
  if (g.step != 1) return;
  const bool textPage = introStep == 0 || introStep == 2;
  if (!textPage || introStep == g_tappedPage || introFrame < kReadFrames) return;
  g_tappedPage = introStep;
  Tap(static_cast<float>(scrCx), static_cast<float>(scrCy));
}
}  // namespace

void Demo_Frame(long framesRun) {
  switch (g.state) {
    case GS_TITLE: OnTitle(framesRun); break;
    case GS_INTRO: OnStory(); break;
    default: break;
  }
}
