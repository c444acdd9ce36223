// autoplay.cpp — the built-in player's entry points: its taps and the
// button finder every part of it uses, and the one-battle run of
// `--autoplay`: it watches the battle the battle player fights
// (autoplay_battle.cpp), remembers how it ended and stops the program.
// With `--campaign` the campaign driver (autoplay_campaign.cpp) plays on
// from the title instead.
#include <cstdio>
#include <cstring>

#include "app/app.h"
#include "app/autoplay_internal.h"
#include "battle/battle.h"
#include "progress/progress.h"
#include "render/popup.h"
#include "render/render.h"
#include "render/screen.h"
#include "shell/shell.h"
#include "shell/touch.h"

namespace {

constexpr int kThinkFrames = 4;           // a tap at most every this many frames
constexpr int kAlarmPatienceFrames = 24;  // an alarm is read before it is tapped away
constexpr int kMaxBattleSeconds = 3600;   // a battle still undecided by then is given up

// The one-battle run; cleared by Autoplay_Start.
struct Autoplayer {
  bool enabled;
  bool decided;
  bool sawBattle;
  int stage;
  int result;            // AUTOPLAY_CLEARED, AUTOPLAY_LOST or AUTOPLAY_UNFINISHED
  int seconds;
  int score;
  int scoreBefore;       // the stage's best score when the battle began
  long nextThink;
  long alarmSince;
  int lastSecondSeen;    // the battle clock restarts on every endless floor
  int floor;
};
Autoplayer bot;

// The key of the topmost button under a point, or -1 when none is there.
int TopKeyAt(int x, int y) {
  for (int i = kMaxMBtn - 1; i >= 0; --i) {
    const MBtnEntry& top = MBtn[i];
    if (top.used && top.x <= x && x <= top.x + top.w && top.y <= y && y <= top.y + top.h) return top.key;
  }
  return -1;
}

// A point of the button that a tap reaches (no other button lies over it):
// its centre when that is free, else the first free point of a 5 x 5 grid
// over it. False when other buttons cover all of them.
bool ReachablePoint(const MBtnEntry& b, int* x, int* y) {
  const int cx = b.x + b.w / 2, cy = b.y + b.h / 2;
  if (TopKeyAt(cx, cy) == b.key) {
    *x = cx;
    *y = cy;
    return true;
  }
  for (int row = 0; row < 5; ++row) {
    for (int col = 0; col < 5; ++col) {
      const int px = b.x + b.w * (2 * col + 1) / 10, py = b.y + b.h * (2 * row + 1) / 10;
      if (TopKeyAt(px, py) == b.key) {
        *x = px;
        *y = py;
        return true;
      }
    }
  }
  return false;
}

bool HitsItself(const MBtnEntry& b) { return TopKeyAt(b.x + b.w / 2, b.y + b.h / 2) == b.key; }

// ---------------------------------------------------------------------------
// The battle's end
// ---------------------------------------------------------------------------

// Battle seconds played in all, across the endless mode's floors.
void CountSeconds() {
  const int now = stBattle.seconds;
  bot.seconds += now >= bot.lastSecondSeen ? now - bot.lastSecondSeen : now;
  bot.lastSecondSeen = now;
  if (stBattle.mode == Infinity) bot.floor = stBattle.floor;
}

void Decide(int result) {
  bot.decided = true;
  bot.result = result;
  bot.score = result == AUTOPLAY_CLEARED ? BattleBot_ScoreOfClear(bot.scoreBefore) : 0;
  Eng_Quit();
}

bool WatchForTheEnd() {
  if (g.state == GS_PLAY && !bot.sawBattle) {
    bot.sawBattle = true;
    bot.stage = gm.stage;
    BattleBot_Begin();
    const bool known = gm.campaign >= 0 && gm.campaign < kCampaigns && gm.stage >= 0 && gm.stage < kStagesPerCampaign;
    bot.scoreBefore = known ? gm.stageScore[gm.campaign][gm.stage] : 0;
  }
  if (!bot.sawBattle) return false;
  CountSeconds();
  if (g.state == GS_CLEAR) {
    Decide(AUTOPLAY_CLEARED);
  } else if (g.state == GS_GAMEOVER) {
    Decide(AUTOPLAY_LOST);
  } else if (bot.seconds >= kMaxBattleSeconds) {
    Decide(AUTOPLAY_UNFINISHED);
  }
  return bot.decided;
}

}  // namespace

void Autoplay_Start() {
  std::memset(&bot, 0, sizeof(bot));
  bot.enabled = true;
  bot.result = AUTOPLAY_UNFINISHED;
  bot.alarmSince = -1;
  BattleBot_Begin();
}

bool Autoplay_Enabled() { return bot.enabled; }

/*
==============
Autoplay_Frame

Runs at the start of every engine frame; the taps it queues reach the game
at the start of the next one.
==============
*/
void Autoplay_Frame(long framesRun) {
  if (!bot.enabled || bot.decided) return;
  if (Campaign_Enabled()) {
    Campaign_Frame(framesRun);
    return;
  }
  if (WatchForTheEnd()) return;
  if (!bot.sawBattle) {
    bot.stage = gm.stage;
    return;
  }
  if (IsAlarm()) {
    if (bot.alarmSince < 0) bot.alarmSince = framesRun;
    if (framesRun - bot.alarmSince >= kAlarmPatienceFrames) {
      Bot_Tap(static_cast<float>(scrCx), static_cast<float>(scrCy));
      bot.alarmSince = -1;
    }
    return;
  }
  bot.alarmSince = -1;
  if (framesRun < bot.nextThink) return;
  bot.nextThink = framesRun + kThinkFrames;

  if (Bot_FollowLesson()) return;
  if (IsSelect()) {
    BattleBot_AnswerPopup();
    return;
  }
  if (g.state != GS_PLAY || stBattle.phase == Ready) return;
  BattleBot_Think(framesRun);
}

AutoplayResult Autoplay_Result() {
  AutoplayResult r;
  r.result = bot.result;
  r.stage = bot.stage;
  r.seconds = bot.seconds;
  r.score = bot.score;
  r.floor = bot.floor;
  return r;
}

int Autoplay_FormatResult(const AutoplayResult& r, char* out, int cap) {
  if (out == nullptr || cap <= 0) return 0;
  const char* how = "undecided after";
  if (r.result == AUTOPLAY_CLEARED) how = "cleared in";
  if (r.result == AUTOPLAY_LOST) how = "lost after";
  char floor[32] = "";
  if (r.floor > 0) std::snprintf(floor, sizeof(floor), " on floor %d", r.floor);
  const int n = std::snprintf(out, static_cast<size_t>(cap), "autoplay: stage %d%s %s %d battle seconds, score %d",
                              r.stage, floor, how, r.seconds, r.score);
  if (n < 0) return 0;
  return n < cap ? n : cap - 1;
}


// ---------------------------------------------------------------------------
// Taps and buttons
// ---------------------------------------------------------------------------

void Bot_Tap(float x, float y) {
  const EngTouch t{x, y};
  Eng_InjectTouches(kEngTouchBegan, &t, 1);
  Eng_InjectTouches(kEngTouchEnded, &t, 1);
}

// A key can be registered twice (a popup's close button over its
// screen-wide backdrop): the one that a tap at its centre reaches is taken.
const MBtnEntry* Bot_FindButton(int key) {
  const MBtnEntry* first = nullptr;
  for (const MBtnEntry& b : MBtn) {
    if (!b.used || b.key != key) continue;
    if (HitsItself(b)) return &b;
    if (first == nullptr) first = &b;
  }
  return first;
}

bool Bot_TapButton(int key) {
  const MBtnEntry* b = Bot_FindButton(key);
  if (b == nullptr) return false;
  Bot_Tap(static_cast<float>(b->x) + static_cast<float>(b->w) / 2.0f, static_cast<float>(b->y) + static_cast<float>(b->h) / 2.0f);
  return true;
}

bool Bot_TapButtonAnywhere(int key) {
  for (const MBtnEntry& b : MBtn) {
    int x = 0, y = 0;
    if (b.used && b.key == key && ReachablePoint(b, &x, &y)) {
      Bot_Tap(static_cast<float>(x), static_cast<float>(y));
      return true;
    }
  }
  return Bot_TapButton(key);
}

bool Bot_IsOnAnyButton(float x, float y) {
  for (const MBtnEntry& b : MBtn) {
    if (b.used && b.x <= x && x <= b.x + b.w && b.y <= y && y <= b.y + b.h) return true;
  }
  return false;
}
