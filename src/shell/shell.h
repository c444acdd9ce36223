// shell.h — the application shell: screen states, the frame, the slow ticks,
// the shell record `g`, the main record `mg` and the screen metrics.
//
// Everything here runs on the engine's one thread. The host's pause, resume,
// mute and back-key entries only set one-byte flags of `mg`; Run reads them
// at the next frame.
#pragma once

#include <cstdint>

#include "render/game_states.h"

// ---------------------------------------------------------------------------
// Screen states (the codes are in render/game_states.h)
// ---------------------------------------------------------------------------

using GameStateFn = void (*)();
extern GameStateFn pGamePlay[kGameStateCount];
extern GameStateFn pGameKeyPress[kGameStateCount];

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
// One static instance, zeroed by Main.
// ---------------------------------------------------------------------------

struct GameRecord {
  int32_t state;
  int32_t step;
  int32_t resultStep;
  int32_t resultCount;
  int32_t stageCount;
  int32_t mapIndex;
  int32_t mapSubIndex;
  int32_t loadedMap;
  int32_t mapReload[3];
  int32_t cursor;
  int32_t goldShowFrames;
  int8_t toggle;
  int8_t goldDialog;
  int32_t menuTab;
  int32_t skillCursor;
  int32_t troopCursor;
  char goldText[32];
  int8_t rewardOpen;
  int8_t dailyBonusDue;
  int32_t dropRand[100];
};
extern GameRecord g;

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

// ---------------------------------------------------------------------------
// Start-up, the frame and the ticks
// ---------------------------------------------------------------------------

// Design size for a surface of w x h pixels: r = w*320/h; r > 479 gives
// r x 320, else 480 x (h*480/w), all in integers.
void ComputeDesignSize(int pixelW, int pixelH, int* designW, int* designH);

void InitShell();     // one-time start; reads the engine's window size
void DrawShell();     // the layer's draw hook: SetLookAt(0), InitPlayFXFrame, Run
void TickShell();     // every frame: swFrame += 1
void ExitShell();     // Exit, then FreeWipi
void Main();

void InitGameState(int state);
void SetGameState(int state);
int GetGameState();
void GameKeyPress();

void Run();
void RunSec();
void RunSysSec();

void SetGameFrame(float n);
int GetGameFrame();
void Exit();
