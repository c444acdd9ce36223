// web_input.cpp — the page's mouse, touch and keyboard events, taken through
// emscripten/html5.h into the same queue as on the desktop: a touch (up to
// five fingers, so a two-finger pinch arrives as two touches), the left
// mouse button as one finger, the wheel as a pinch, Escape and Backspace as
// the back key, a hidden tab as the host's pause. Events are delivered at
// the start of the next frame through the game's handlers.
#include <emscripten.h>
#include <emscripten/html5.h>

#include <cstdio>
#include <cstring>

#include "shell/engine/web/web_internal.h"

namespace eng::web {
namespace {

EngPadHandlers g_padHandlers;

// A point on the canvas in CSS pixels -> design units, origin top-left.
EngTouch ToDesign(float cssX, float cssY) {
  double cssW = 0, cssH = 0;
  emscripten_get_element_css_size("#canvas", &cssW, &cssH);
  int pw = 0, ph = 0;
  Gl_CanvasSize(&pw, &ph);
  const float kx = cssW > 0 ? static_cast<float>(pw / cssW) : 1;
  const float ky = cssH > 0 ? static_cast<float>(ph / cssH) : 1;
  return Input_DesignPoint(cssX * kx, cssY * ky);
}

EM_BOOL OnMouse(int type, const EmscriptenMouseEvent* e, void*) {
  const EngTouch t = ToDesign(static_cast<float>(e->targetX), static_cast<float>(e->targetY));
  if (type == EMSCRIPTEN_EVENT_MOUSEDOWN && e->button == 0) {
    Input_MousePress(t);
  } else if (type == EMSCRIPTEN_EVENT_MOUSEMOVE) {
    Input_MouseDrag(t);
  } else if (type == EMSCRIPTEN_EVENT_MOUSEUP && e->button == 0) {
    Input_MouseRelease(t);
  }
  return EM_TRUE;
}

EM_BOOL OnTouch(int type, const EmscriptenTouchEvent* e, void*) {
  for (int k = 0; k < e->numTouches; ++k) {
    const EmscriptenTouchPoint& p = e->touches[k];
    if (!p.isChanged) continue;
    const EngTouch at = ToDesign(static_cast<float>(p.targetX), static_cast<float>(p.targetY));
    if (type == EMSCRIPTEN_EVENT_TOUCHSTART) {
      Input_FingerDown(p.identifier, at);
    } else if (type == EMSCRIPTEN_EVENT_TOUCHMOVE) {
      Input_FingerMoved(p.identifier, at);
    } else {
      Input_FingerUp(p.identifier, at);
    }
  }
  return EM_TRUE;  // no mouse copies of the touches, no page scrolling
}

EM_BOOL OnWheel(int, const EmscriptenWheelEvent* e, void*) {
  if (e->deltaY == 0) return EM_TRUE;
  // Wheel up zooms in, as on the desktop.
  Input_WheelPinch(ToDesign(static_cast<float>(e->mouse.targetX), static_cast<float>(e->mouse.targetY)),
                   e->deltaY < 0 ? 1 : -1);
  return EM_TRUE;
}

EM_BOOL OnKey(int, const EmscriptenKeyboardEvent* e, void*) {
  if (e->repeat) return EM_FALSE;
  const char* key = e->key;
  if (!std::strcmp(key, "Escape") || !std::strcmp(key, "Backspace")) {
    Input_PushEvent(kEngInputBack);
    return EM_TRUE;
  }
  if (!std::strcmp(key, " ")) {
    Eng_InjectKey(kEngKeySpace, ' ');
    return EM_TRUE;
  }
  if (key[0] && !key[1]) {
    char c = key[0];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) {
      Eng_InjectKey(kEngKeyChar, c);
      return EM_TRUE;
    }
  }
  return EM_FALSE;  // the browser keeps its own keys (F5, F11, ...)
}

EM_BOOL OnVisibility(int, const EmscriptenVisibilityChangeEvent* e, void*) {
  Input_PushEvent(e->hidden ? kEngInputMinimised : kEngInputRestored);
  Input_PushEvent(e->hidden ? kEngInputFocusLost : kEngInputFocusGained);
  return EM_FALSE;
}

EM_BOOL OnResize(int, const EmscriptenUiEvent*, void*) {
  g_backend.windowChanged = true;
  return EM_FALSE;
}

}  // namespace

void Input_Install() {
  const char* canvas = "#canvas";
  emscripten_set_mousedown_callback(canvas, nullptr, EM_TRUE, OnMouse);
  // Moves and releases outside the canvas still end a drag.
  emscripten_set_mousemove_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, nullptr, EM_TRUE, OnMouse);
  emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, nullptr, EM_TRUE, OnMouse);
  emscripten_set_touchstart_callback(canvas, nullptr, EM_TRUE, OnTouch);
  emscripten_set_touchmove_callback(canvas, nullptr, EM_TRUE, OnTouch);
  emscripten_set_touchend_callback(canvas, nullptr, EM_TRUE, OnTouch);
  emscripten_set_touchcancel_callback(canvas, nullptr, EM_TRUE, OnTouch);
  emscripten_set_wheel_callback(canvas, nullptr, EM_TRUE, OnWheel);
  emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_TRUE, OnKey);
  emscripten_set_visibilitychange_callback(nullptr, EM_TRUE, OnVisibility);
  emscripten_set_resize_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_TRUE, OnResize);
}

}  // namespace eng::web

namespace eng {
void Input_Reset() {
  Input_ResetQueue();
  web::g_padHandlers = EngPadHandlers{};
}
void Input_PollWindow() {}  // the page's events come through the callbacks
}  // namespace eng

// The page takes no game controllers (the browser's gamepad API is not
// wired); the game sees none attached.
void Eng_SetPadHandlers(const EngPadHandlers& handlers) { eng::web::g_padHandlers = handlers; }
int Eng_PadCount() { return 0; }
int Eng_OpenPads() { return -1; }
void Eng_PollPads() {}
int Eng_AttachVirtualPad() { return -1; }
void Eng_VirtualPadButton(int, bool) {}
void Eng_VirtualPadAxis(int, int) {}
void Eng_DetachVirtualPad() {}
