// touch_phases.h — the phase of the touch record (mTouch.state) and the
// gesture codes the touch router recognises (mTouch.gesture).
//
// The phases are the engine's own: the touch record keeps the phase of the
// engine callback that filled it.
#pragma once

#include "shell/engine/engine.h"

enum TouchPhase : int {
  TOUCH_NONE = 0,
  TOUCH_BEGAN = kEngTouchBegan,
  TOUCH_MOVED = kEngTouchMoved,
  TOUCH_ENDED = kEngTouchEnded,
};

// What a finger's path has become: a tap, a pinch, a swipe along one axis,
// or a pan of the view.
enum GestureCode : int {
  GESTURE_NONE = 0,
  GESTURE_TAB = 1,
  GESTURE_PINCH = 4,
  GESTURE_VERTICAL = 6,
  GESTURE_HORIZONTAL = 7,
  GESTURE_PAN_VERTICAL = 9,
  GESTURE_PAN_HORIZONTAL = 10,
};
