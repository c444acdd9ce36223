// screen.cpp — the screen metrics, the frame counter, the shell and main
// records, and changing the screen state.
#include "render/screen.h"

#include "render/record_scope.h"

#include <cstring>

#include "shell/engine/engine.h"

// Holds the screen globals that the drawing, touch and sound code reads directly, together with
// the setters that write them. Setters store what they are given without range checks, though the
// host flags are normalised to 0 or 1. ResetMainRecord also wipes the window size, so
// SetScreenMetrics has to run after it.
int scrWidth = 0, scrHeight = 0;
int scrCx = 0, scrCy = 0;
int scrY = 0;
int swFrame = 0;
int swKey = 0;

GameRecord g;
MainRecord mg;
bool isGameStart = false;

void GameStart() { isGameStart = true; }

void ResetMainRecord() { std::memset(&mg, 0, sizeof(mg)); }

// State and step are copied out before the memset and put back after it; swFrame lies outside the
// record and keeps its value.
void ResetShellRecord() {
  const int32_t state = g.state;
  const int32_t step = g.step;
  std::memset(&g, 0, sizeof(g));
  g.state = state;
  g.step = step;
}

void SetPausePending(int on) { mg.pausePending = on ? 1 : 0; }
void SetSuspended(int on) { mg.suspended = on ? 1 : 0; }
void SetMusicPaused(int on) { mg.musicPaused = on ? 1 : 0; }
void SetBackPressed(int on) { mg.backPressed = on ? 1 : 0; }
void SetLanguage(int language) { mg.language = language; }

void SetScreenMetrics(float designW, float designH) {
  mg.screenW = designW;
  mg.screenH = designH;
  scrWidth = static_cast<int>(designW);
  scrHeight = static_cast<int>(designH);
  // Integer halves: a width of 321.5 is stored as 321 and centres on 160.
  scrCx = scrWidth / 2;
  scrCy = scrHeight / 2;
  scrY = 0;
  swFrame = 0;
}

void SetGameState(int state) {
  g.state = state;
  g.step = 0;
  swFrame = 0;
}

int GetGameState() { return g.state; }

void SetGameStep(int step) { g.step = step; }

void SetMenuCursor(int cursor) { g.cursor = cursor; }

void SetResultPhase(int phase, int frames) {
  g.resultStep = phase;
  g.resultCount = frames;
}

void SetDailyBonusDue(int due) { g.dailyBonusDue = static_cast<int8_t>(due); }

void SetMenuTab(int tab) { g.menuTab = tab; }
void SetSkillCursor(int skill) { g.skillCursor = skill; }
void SetGoldDialog(int open) { g.goldDialog = static_cast<int8_t>(open); }
void SetRewardOpen(int open) { g.rewardOpen = static_cast<int8_t>(open); }
void SetNowTime(int32_t seconds) { mg.nowTime = seconds; }
void SetTroopCursor(int kind) { g.troopCursor = kind; }

void SetGameFrame(float n) {
  // An unchanged interval is not sent again; after a reset the field is 0, so 4 passes and sets 4
  // / 60.0.
  if (static_cast<float>(mg.gameFrame) == n) return;
  mg.gameFrame = static_cast<int32_t>(n);
  Eng_SetAnimationInterval(n / 60.0);
}

int GetGameFrame() { return mg.gameFrame; }

namespace {
RecordReset g_recordReset = nullptr;
}  // namespace

void SetRecordReset(RecordReset reset) { g_recordReset = reset; }

// Does nothing while no callback is registered.
void ResetRecordsTo(RecordScope scope) {
  if (g_recordReset) g_recordReset(scope);
}
