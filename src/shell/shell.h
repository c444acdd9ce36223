// shell.h — the application shell: screen states, the frame, the slow ticks,
// the shell record `g`, the main record `mg` and the screen metrics.
//
// Everything here runs on the engine's one thread. The host's pause, resume,
// mute and back-key entries only set one-byte flags of `mg`; Run reads them
// at the next frame.
#pragma once

#include <cstdint>

#include "render/screen.h"

// The per-state play and key functions of the state table.
using GameStateFn = void (*)();
extern GameStateFn pGamePlay[kGameStateCount];
extern GameStateFn pGameKeyPress[kGameStateCount];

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
// Hands every lower layer the functions it calls in the higher ones; run by
// InitShell before anything else, and by test fixtures that need them.
void RegisterLayerHooks();

void InitGameState(int state);
void GameKeyPress();

void Run();
void RunSec();
void RunSysSec();

void Exit();
