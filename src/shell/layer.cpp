// layer.cpp — the application object and the game layer: the layer's draw
// hook rebuilds the picture every frame, its timers drive the frame counter
// and the two slow ticks, and the engine's input reaches the touch record
// and the host bridge through it.
#include "shell/layer.h"

#include "shell/bridge.h"
#include "shell/engine/engine.h"
#include "shell/shell.h"
#include "shell/touch.h"

namespace {
// The touch record follows the first two fingers.
constexpr int kFingersFollowed = 2;

long g_secTicks = 0;
long g_sysSecTicks = 0;
void (*g_frameHook)(long) = nullptr;

void LayerDraw() {
  Eng_RemoveAllChildren();
  DrawShell();
}

void GameTimer() {
  ++g_secTicks;
  RunSec();
}

void GameLogic() {
  ++g_sysSecTicks;
  RunSysSec();
}

// Splits the engine's touch set into the coordinate lists the callbacks take.
template <void (*Callback)(const float*, const float*, int)>
void ForwardTouches(const EngTouch* t, int n) {
  if (n <= 0) return;
  float xs[kFingersFollowed] = {};
  float ys[kFingersFollowed] = {};
  for (int i = 0; i < n && i < kFingersFollowed; ++i) {
    xs[i] = t[i].x;
    ys[i] = t[i].y;
  }
  Callback(xs, ys, n);
}

void LayerFrame(long frame) {
  if (g_frameHook) g_frameHook(frame);
}

// Closing the window is leaving the game: the research file is written.
void CloseRequested() {
  ExitShell();
  Eng_Quit();
}
}  // namespace

/*
==============
StartAppShell

The engine's frame interval starts at 1/60 s until the game sets its own;
the timers are scheduled one second, 0.2 s, every frame, in that order.
==============
*/
void StartAppShell(void (*frameHook)(long frame)) {
  int designW = 0, designH = 0;
  ComputeDesignSize(Eng_PixelWidth(), Eng_PixelHeight(), &designW, &designH);
  Eng_SetDesignResolution(designW, designH);
  Eng_SetAnimationInterval(1.0 / 60.0);

  g_frameHook = frameHook;
  g_secTicks = 0;
  g_sysSecTicks = 0;

  EngHandlers handlers;
  handlers.draw = LayerDraw;
  handlers.touchesBegan = ForwardTouches<OnTouchesBegan>;
  handlers.touchesMoved = ForwardTouches<OnTouchesMoved>;
  handlers.touchesEnded = ForwardTouches<OnTouchesEnded>;
  handlers.back = TouchCLR;
  handlers.focusLost = GamePause;
  handlers.focusGained = GameResume;
  handlers.closeRequested = CloseRequested;
  handlers.frame = LayerFrame;
  Eng_SetClearColor(0, 0, 0, 0);
  Eng_SetHandlers(handlers);

  Eng_Schedule(GameTimer, 1.0);
  Eng_Schedule(GameLogic, 0.2);
  Eng_Schedule(TickShell, 0.0);
  InitShell();
}

long GetSecTickCount() { return g_secTicks; }
long GetSysSecTickCount() { return g_sysSecTicks; }
