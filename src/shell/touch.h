// touch.h — the touch router: each touch of the layer's callbacks goes to an
// open alarm, the buttons of the last frame, the tutorial or the battlefield.
#pragma once

#include "render/touch.h"

void TouchEvent();
// Hands the router to the layer's touch callbacks.
void RegisterTouchRouter();
