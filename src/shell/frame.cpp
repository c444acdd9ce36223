// frame.cpp — the frame and the two slow ticks: what the game does once per
// engine frame (Run), once a second (RunSec) and every 0.2 s (RunSysSec).
#include <cstdio>
#include <cstring>

#include "battle/battle.h"
#include "flow/flow.h"
#include "menus/menus.h"
#include "player/player.h"
#include "progress/progress.h"
#include "render/button_keys.h"
#include "render/render.h"
#include "resources/resources.h"
#include "shell/host/host.h"
#include "shell/screens.h"
#include "shell/shell.h"
#include "shell/touch.h"
#include "tutorial/tutorial.h"

namespace {

constexpr char kOfferWallText[] = "I have earned %d Golds!!";

/*
==============
FormatEarnedGold

Puts n into the (translated) message in place of its one "%d". The message
comes from a translation file, so it is never used as a printf format: a
text with no "%d", or with any other conversion, falls back to the
game's own English message.
==============
*/
void FormatEarnedGold(char* out, size_t cap, const char* message, int n) {
  const char* hole = nullptr;
  for (const char* p = message; *p; ++p) {
    if (*p != '%') continue;
    if (p[1] != 'd' || hole != nullptr) {
      hole = nullptr;
      break;
    }
    hole = p++;
  }
  const char* text = message;
  if (hole == nullptr) {
    text = kOfferWallText;
    hole = std::strstr(text, "%d");
  }
  std::snprintf(out, cap, "%.*s%d%s", static_cast<int>(hole - text), text, n, hole + 2);
}

// A host pause ends a half-made gesture and, in a running battle with the
// champion on his feet, leaves the pause menu showing on return.
void TakeOverHostPause() {
  if (mg.pausePending != 1) return;
  SetPausePending(0);
  mTouch.state = TOUCH_ENDED;
  TouchGame();

  if (IsTutorial() || IsAlarm() || IsSelect()) return;
  if (g.state == GS_PLAY && stBattle.phase == Running && stBattle.championDown == 0) {
    SetGameState(GS_PAUSE);
  }
}

void HandleBackKey() {
  if (!mg.backPressed) return;
  swKey = KEY_BACK;
  if (g.state == GS_TITLE) {
    ShowExitWindow(0);
  } else {
    if (g.state == GS_HERO && (g.menuTab == 0 || g.menuTab == 1)) swKey = KEY_MENU_LEFT;
    GameKeyPress();
  }
  SetBackPressed(0);
}

// Gold earned on the host's offer wall is paid out on the screens that
// show the gold.
void CollectOfferWallGold() {
  const int s = g.state;
  if (s != GS_PLAY && s != GS_HERO && s != GS_TROOPS && s != 13 && s != GS_WORLDMAP) return;
  const int points = OfferWall_GetPoint(0);
  if (points <= 0) return;

  char text[sizeof(Alarm.text)];
  FormatEarnedGold(text, sizeof(text), GetLocalString(kOfferWallText), points);
  OpenAlarm(text);
  AddGold(points);
  Save(0);
  OfferWall_SendPoint(points);
}

// One second more on a play clock; hours are not bounded.
void AdvanceClock(PlayClock* clock) {
  if (++clock->seconds < 60) return;
  clock->seconds = 0;
  if (++clock->minutes < 60) return;
  clock->minutes = 0;
  ++clock->hours;
}
}  // namespace

/*
==============
Run

The frame. The registry of buttons is rebuilt by the state's drawing, so a
suspended frame returns before it is emptied and the last picture's buttons
stay valid.
==============
*/
void Run() {
  TakeOverHostPause();
  if (mg.suspended) return;

  InitMBtn();
  HandleBackKey();

  if (g.state >= 0 && g.state < kGameStateCount && pGamePlay[g.state]) pGamePlay[g.state]();
  if (IsAlarm()) RenderAlarm();

  RunSound();
  SetZoomSize(0.5f, 1.0f);
  CheckGold();
  CollectOfferWallGold();
}

void RunSec() {
  if (g.state == GS_GAMEOVER) PlayGameOverSec();
  AdvanceClock(&playRec.playTime);
  AdvanceClock(&playRec.launchPlayTime);
  if (g.state == GS_PLAY || g.state == GS_HERO) PlayBattleSec();
}

void RunSysSec() {
  if (g.state == GS_PLAY || g.state == GS_HERO) PlayBattleSysSec();
}
