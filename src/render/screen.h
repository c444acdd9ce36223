// screen.h — the records every layer reads about the running screen: the
// screen metrics, the frame counter, the last button key, the shell record
// `g` and the main record `mg`, and changing the screen state.
//
// Owned by render (screen.cpp holds them); the shell fills the metrics and
// the window fields of `mg` at start-up through SetScreenMetrics. The host's
// pause, resume, mute and back-key entries only set one-byte flags of `mg`;
// the frame reads them at the next frame.
#pragma once

#include <cstdint>

#include "render/game_states.h"

// ---------------------------------------------------------------------------
// Screen metrics, set once by InitShell from the window size in design units
// ---------------------------------------------------------------------------

extern int scrWidth, scrHeight;
extern int scrCx, scrCy;
extern int scrY;
extern int swFrame;   // frames since the current state was entered
extern int swKey;     // key of the last touch (0 none, -1 on a button, >0 released)

// ---------------------------------------------------------------------------
// The shell record: screen state, menu cursors, small shared flags.
// One static instance, owned here: every layer reads it, and changes it
// through the functions below (a new game clears it with ResetShellRecord).
// ---------------------------------------------------------------------------

struct GameRecord {
  int32_t state;
  int32_t step;
  int32_t resultStep;
  int32_t resultCount;
  int32_t cursor;
  int8_t toggle;
  int8_t goldDialog;
  int32_t menuTab;
  int32_t skillCursor;
  int32_t troopCursor;
  int8_t rewardOpen;
  int8_t dailyBonusDue;
};
extern GameRecord g;

// The step within the current screen state; a screen moves itself on.
void SetGameStep(int step);
// The cursor of the screen that shows (a menu row, a stage, a choice).
void SetMenuCursor(int cursor);
// The phase of a result screen (clear, defeat) and the frames it has run.
void SetResultPhase(int phase, int frames);
// The world map offers the daily bonus on its next frame.
void SetDailyBonusDue(int due);
// The shop's gold dialog and the reward popup are open.
void SetGoldDialog(int open);
void SetRewardOpen(int open);
// The champion menu: its page (0 champion, 1 troops, 3 the shop), the
// selected skill and the selected troop kind.
void SetMenuTab(int tab);
void SetSkillCursor(int skill);
void SetTroopCursor(int kind);

// ---------------------------------------------------------------------------
// The main record: language, window, frame interval, drawing state and host
// flags. One static instance, zeroed by InitShell.
// ---------------------------------------------------------------------------

struct MainRecord {
  int32_t language;          // 0 Korean, 2 Japanese, other English
  float screenW, screenH;    // window in design units
  int32_t gameFrame;         // frame interval in sixtieths of a second
  float imageFx;             // additive blending when non-zero
  uint8_t colorR, colorG, colorB;
  uint8_t opacity;
  uint8_t tintR, tintG, tintB;
  int8_t suspended;
  int8_t pausePending;
  int8_t musicPaused;
  int8_t soundMute;
  int8_t touchScroll;
  int8_t backPressed;
  int32_t nowTime;
  int32_t lookAt;
  float zoom, zoomMin, zoomMax, zoomStep, zoomTarget;
  int8_t zoomAnim;
};
extern MainRecord mg;

extern bool isGameStart;    // set when the logo screen first runs

// The main record cleared, at start-up before the window is read.
void ResetMainRecord();
// The shell record cleared for a new game; the screen being shown and its
// step stay, since only the screen that asked knows where the game goes next.
void ResetShellRecord();

// The logo screen has run: the host's pause, resume and music entries count
// from now.
void GameStart();

// The host's pause, resume, music and back-key flags: the bridge raises
// them (possibly on the host's thread), the frame takes them.
void SetPausePending(int on);
void SetSuspended(int on);
void SetMusicPaused(int on);
void SetBackPressed(int on);
// The language the texts are shown in (0 Korean, 2 Japanese, other English).
void SetLanguage(int language);
// The host's clock in whole seconds since 1970, as the daily bonus last read it.
void SetNowTime(int32_t seconds);

// Screen metrics from the window size in design units; resets the frame
// counter. Called once by the shell's start-up.
void SetScreenMetrics(float designW, float designH);

// Entering a state, even the current one, starts it from its first step.
void SetGameState(int state);
int GetGameState();

// The frame interval in sixtieths of a second (4: 15 frames a second).
void SetGameFrame(float n);
int GetGameFrame();
