// touch_router.cpp — TouchEvent routes each touch to the popup, the screen's
// keys, the tutorial or the battlefield.
#include "flow/flow.h"
#include "render/button_keys.h"
#include "render/render.h"
#include "shell/shell.h"
#include "shell/touch.h"
#include "tutorial/tutorial.h"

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
  if (swKey == KEY_BACK_BUTTON) {
    SetBackPressed(1);
    return;
  }
  if (swKey > KEY_BACK_BUTTON) {
    GameKeyPress();
    return;
  }
  if (swKey == KEY_HELD) return;

  if (IsTutorial() && KeyTutorial()) return;
  if (g.state == GS_PLAY && mTouch.gesture != GESTURE_PAN_VERTICAL &&
      mTouch.gesture != GESTURE_PAN_HORIZONTAL) {
    TouchGame();
  }
}

void RegisterTouchRouter() { SetTouchRouter(TouchEvent); }
