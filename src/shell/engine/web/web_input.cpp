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

constexpr int kQueueSize = 256;
constexpr int kMaxFingers = 5;
constexpr float kWheelSpreadStart = 120;
constexpr float kWheelSpreadStep = 40;

struct QueuedEvent {
  int kind;
  int n;
  EngTouch touches[kMaxFingers];
  EngKey key;
  char ch;
  bool derived;
};

bool g_delivering = false;
QueuedEvent g_queue[kQueueSize];
int g_head = 0, g_count = 0;
bool g_queueFullLogged = false;
EngInputObserver g_observer = nullptr;
EngPadHandlers g_padHandlers;

struct Finger {
  long id;
  EngTouch at;
};
Finger g_fingers[kMaxFingers];
int g_fingerCount = 0;
EngTouch g_fingerSnapshot[kMaxFingers];
bool g_mouseDown = false;
EngTouch g_mouseAt{0, 0};

QueuedEvent* Push(int kind) {
  if (g_count >= kQueueSize) {
    if (!g_queueFullLogged) Eng_Log("input queue full; events dropped");
    g_queueFullLogged = true;
    return nullptr;
  }
  QueuedEvent* e = &g_queue[(g_head + g_count) % kQueueSize];
  *e = QueuedEvent{};
  e->kind = kind;
  e->derived = g_delivering;
  ++g_count;
  return e;
}

void PushTouches(int phase, const EngTouch* t, int n) {
  if (n <= 0 || !t) return;
  QueuedEvent* e = Push(phase);
  if (!e) return;
  e->n = n < kMaxFingers ? n : kMaxFingers;
  for (int i = 0; i < e->n; ++i) e->touches[i] = t[i];
}

// A point on the canvas in CSS pixels -> design units, origin top-left.
EngTouch ToDesign(float cssX, float cssY) {
  double cssW = 0, cssH = 0;
  emscripten_get_element_css_size("#canvas", &cssW, &cssH);
  int pw = 0, ph = 0;
  Gl_CanvasSize(&pw, &ph);
  const float kx = cssW > 0 ? static_cast<float>(pw / cssW) : 1;
  const float ky = cssH > 0 ? static_cast<float>(ph / cssH) : 1;
  const Viewport v = MakeViewport(pw, ph);
  const float s = v.scale > 0 ? v.scale : 1;
  return EngTouch{(cssX * kx - v.offsetX) / s, (cssY * ky - v.offsetY) / s};
}

const EngTouch* FingerList() {
  for (int i = 0; i < g_fingerCount; ++i) g_fingerSnapshot[i] = g_fingers[i].at;
  return g_fingerSnapshot;
}

int FindFinger(long id) {
  for (int i = 0; i < g_fingerCount; ++i) {
    if (g_fingers[i].id == id) return i;
  }
  return -1;
}

EM_BOOL OnMouse(int type, const EmscriptenMouseEvent* e, void*) {
  const EngTouch t = ToDesign(static_cast<float>(e->targetX), static_cast<float>(e->targetY));
  g_mouseAt = t;
  if (type == EMSCRIPTEN_EVENT_MOUSEDOWN && e->button == 0 && !g_mouseDown) {
    g_mouseDown = true;
    PushTouches(kEngTouchBegan, &t, 1);
  } else if (type == EMSCRIPTEN_EVENT_MOUSEMOVE && g_mouseDown) {
    PushTouches(kEngTouchMoved, &t, 1);
  } else if (type == EMSCRIPTEN_EVENT_MOUSEUP && e->button == 0 && g_mouseDown) {
    g_mouseDown = false;
    PushTouches(kEngTouchEnded, &t, 1);
  }
  return EM_TRUE;
}

// Fingers keep the order they went down in; each change reports them all.
EM_BOOL OnTouch(int type, const EmscriptenTouchEvent* e, void*) {
  for (int k = 0; k < e->numTouches; ++k) {
    const EmscriptenTouchPoint& p = e->touches[k];
    if (!p.isChanged) continue;
    const EngTouch at = ToDesign(static_cast<float>(p.targetX), static_cast<float>(p.targetY));
    int i = FindFinger(p.identifier);
    if (type == EMSCRIPTEN_EVENT_TOUCHSTART) {
      if (i >= 0 || g_fingerCount >= kMaxFingers) continue;
      g_fingers[g_fingerCount++] = Finger{p.identifier, at};
      PushTouches(kEngTouchBegan, FingerList(), g_fingerCount);
    } else if (type == EMSCRIPTEN_EVENT_TOUCHMOVE) {
      if (i < 0) continue;
      g_fingers[i].at = at;
      PushTouches(kEngTouchMoved, FingerList(), g_fingerCount);
    } else {
      if (i < 0) continue;
      g_fingers[i].at = at;
      PushTouches(kEngTouchEnded, FingerList(), g_fingerCount);
      for (; i + 1 < g_fingerCount; ++i) g_fingers[i] = g_fingers[i + 1];
      --g_fingerCount;
    }
  }
  return EM_TRUE;  // no mouse copies of the touches, no page scrolling
}

EM_BOOL OnWheel(int, const EmscriptenWheelEvent* e, void*) {
  if (e->deltaY == 0) return EM_TRUE;
  const int notches = e->deltaY < 0 ? 1 : -1;   // wheel up zooms in, as on the desktop
  const EngTouch c = ToDesign(static_cast<float>(e->mouse.targetX), static_cast<float>(e->mouse.targetY));
  const float half0 = kWheelSpreadStart * 0.5f;
  const float half1 = half0 + kWheelSpreadStep * 0.5f * static_cast<float>(notches);
  const EngTouch start[2] = {{c.x - half0, c.y}, {c.x + half0, c.y}};
  const EngTouch end[2] = {{c.x - half1, c.y}, {c.x + half1, c.y}};
  PushTouches(kEngTouchBegan, start, 2);
  PushTouches(kEngTouchMoved, end, 2);
  PushTouches(kEngTouchEnded, end, 2);
  return EM_TRUE;
}

EM_BOOL OnKey(int, const EmscriptenKeyboardEvent* e, void*) {
  if (e->repeat) return EM_FALSE;
  const char* key = e->key;
  if (!std::strcmp(key, "Escape") || !std::strcmp(key, "Backspace")) {
    Push(kEngInputBack);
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
  Push(e->hidden ? kEngInputMinimised : kEngInputRestored);
  Push(e->hidden ? kEngInputFocusLost : kEngInputFocusGained);
  return EM_FALSE;
}

EM_BOOL OnResize(int, const EmscriptenUiEvent*, void*) {
  g_backend.windowChanged = true;
  return EM_FALSE;
}

void Deliver(const QueuedEvent& e) {
  const EngHandlers& h = g_backend.handlers;
  if (g_observer) {
    const EngInputEvent seen{e.kind, e.n, e.touches, e.key, e.ch, e.derived};
    g_observer(g_backend.frame, seen);
  }
  switch (e.kind) {
    case kEngTouchBegan: if (h.touchesBegan) h.touchesBegan(e.touches, e.n); break;
    case kEngTouchMoved: if (h.touchesMoved) h.touchesMoved(e.touches, e.n); break;
    case kEngTouchEnded: if (h.touchesEnded) h.touchesEnded(e.touches, e.n); break;
    case kEngInputKey: if (h.key) h.key(e.key, e.ch); break;
    case kEngInputBack: if (h.back) h.back(); break;
    case kEngInputFocusLost: if (h.focusLost) h.focusLost(); break;
    case kEngInputFocusGained: if (h.focusGained) h.focusGained(); break;
    case kEngInputMinimised: if (h.minimised) h.minimised(); break;
    case kEngInputRestored: if (h.restored) h.restored(); break;
    default: break;
  }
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

void Input_Reset() {
  g_head = g_count = 0;
  g_queueFullLogged = false;
  g_fingerCount = 0;
  g_mouseDown = false;
  g_observer = nullptr;
  g_padHandlers = EngPadHandlers{};
}

void Input_Deliver() {
  int n = g_count;
  while (n-- > 0 && g_count > 0) {
    const QueuedEvent e = g_queue[g_head];
    g_head = (g_head + 1) % kQueueSize;
    --g_count;
    g_delivering = true;
    Deliver(e);
    g_delivering = false;
  }
  g_queueFullLogged = false;
}

}  // namespace eng::web

void Eng_SetHandlers(const EngHandlers& handlers) { eng::g_backend.handlers = handlers; }
EngHandlers Eng_GetHandlers() { return eng::g_backend.handlers; }

void Eng_InjectTouches(int phase, const EngTouch* t, int n) {
  if (phase < kEngTouchBegan || phase > kEngTouchEnded) return;
  eng::web::PushTouches(phase, t, n);
}

void Eng_InjectKey(EngKey key, char ch) {
  eng::web::QueuedEvent* e = eng::web::Push(kEngInputKey);
  if (!e) return;
  e->key = key;
  e->ch = ch;
}

void Eng_InjectBack() { eng::web::Push(kEngInputBack); }

void Eng_InjectWindowEvent(int kind) {
  if (kind < kEngInputFocusLost || kind > kEngInputRestored) return;
  eng::web::Push(kind);
}

void Eng_SetInputObserver(EngInputObserver observer) { eng::web::g_observer = observer; }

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
