// touch_router.cpp — TouchEvent routes each touch to the popup, the screen's
// keys, the tutorial or the battlefield.
#include "flow/flow.h"
#include "render/render.h"
#include "shell/shell.h"
#include "shell/touch.h"
#include "tutorial/tutorial.h"

namespace {
constexpr int kKeyBackButton = 1;
}  // namespace

/*
==============
TouchEvent

An open alarm takes every touch; then the buttons of the last frame; then
the tutorial; in a battle, what is left goes to the field unless it is a
two-finger drag.
==============
*/
void TouchEvent() {
  if (IsAlarm()) {
    KeyAlarm();
    return;
  }

  swKey = CheckMBtn(static_cast<int>(mTouch.x), static_cast<int>(mTouch.y), mTouch.state);
  if (swKey == kKeyBackButton) {
    mg.backPressed = 1;
    return;
  }
  if (swKey > kKeyBackButton) {
    GameKeyPress();
    return;
  }
  if (swKey == -1) return;

  if (IsTutorial() && KeyTutorial()) return;
  if (g.state == GS_PLAY && mTouch.gesture != GESTURE_PAN_VERTICAL &&
      mTouch.gesture != GESTURE_PAN_HORIZONTAL) {
    TouchGame();
  }
}

void RegisterTouchRouter() { SetTouchRouter(TouchEvent); }
