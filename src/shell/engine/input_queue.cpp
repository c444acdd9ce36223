// input_queue.cpp — the one input queue of every backend: touches, keys and
// window events go in as they arrive (from the window, the page or a test's
// injection) and are delivered at the start of the next frame through the
// game's handlers. The fingers down, the mouse as one finger and the wheel as
// a pinch are kept here too; a backend only turns its own events into these
// calls.
#include "shell/engine/engine_internal.h"

namespace eng {
namespace {

constexpr int kQueueSize = 256;
constexpr int kMaxFingers = 5;
// A mouse-wheel notch is a pinch whose finger spread changes by this many
// design units: past the game's pinch dead zone, so one notch zooms.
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

struct Finger {
  long long id;
  EngTouch at;
};
Finger g_fingers[kMaxFingers];
int g_fingerCount = 0;   // in the order they went down: [0] is the oldest
EngTouch g_fingerSnapshot[kMaxFingers];
bool g_mouseDown = false;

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

const EngTouch* FingerList() {
  for (int i = 0; i < g_fingerCount; ++i) g_fingerSnapshot[i] = g_fingers[i].at;
  return g_fingerSnapshot;
}

int FindFinger(long long id) {
  for (int i = 0; i < g_fingerCount; ++i) {
    if (g_fingers[i].id == id) return i;
  }
  return -1;
}

void Deliver(const QueuedEvent& e) {
  const EngHandlers& h = g_backend.handlers;
  if (g_observer && e.kind != kInputClose) {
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
    case kInputClose:
      if (h.closeRequested) {
        h.closeRequested();
      } else {
        Eng_Quit();
      }
      break;
    default: break;
  }
}

}  // namespace

EngTouch Input_DesignPoint(float px, float py) {
  const Viewport v = MakeViewport(Eng_PixelWidth(), Eng_PixelHeight());
  const float s = v.scale > 0 ? v.scale : 1;
  return EngTouch{(px - v.offsetX) / s, (py - v.offsetY) / s};
}

void Input_PushEvent(int kind) { Push(kind); }

void Input_PushTouches(int phase, const EngTouch* t, int n) {
  if (n <= 0 || !t) return;
  QueuedEvent* e = Push(phase);
  if (!e) return;
  e->n = n < kMaxFingers ? n : kMaxFingers;
  for (int i = 0; i < e->n; ++i) e->touches[i] = t[i];
}

// Each change reports every finger down, in the order they went down.
void Input_FingerDown(long long id, EngTouch at) {
  if (FindFinger(id) >= 0 || g_fingerCount >= kMaxFingers) return;
  g_fingers[g_fingerCount++] = Finger{id, at};
  Input_PushTouches(kEngTouchBegan, FingerList(), g_fingerCount);
}

void Input_FingerMoved(long long id, EngTouch at) {
  const int i = FindFinger(id);
  if (i < 0) return;
  g_fingers[i].at = at;
  Input_PushTouches(kEngTouchMoved, FingerList(), g_fingerCount);
}

void Input_FingerUp(long long id, EngTouch at) {
  int i = FindFinger(id);
  if (i < 0) return;
  g_fingers[i].at = at;
  Input_PushTouches(kEngTouchEnded, FingerList(), g_fingerCount);
  for (; i + 1 < g_fingerCount; ++i) g_fingers[i] = g_fingers[i + 1];
  --g_fingerCount;
}

void Input_MousePress(EngTouch at) {
  if (g_mouseDown) return;
  g_mouseDown = true;
  Input_PushTouches(kEngTouchBegan, &at, 1);
}

void Input_MouseDrag(EngTouch at) {
  if (g_mouseDown) Input_PushTouches(kEngTouchMoved, &at, 1);
}

void Input_MouseRelease(EngTouch at) {
  if (!g_mouseDown) return;
  g_mouseDown = false;
  Input_PushTouches(kEngTouchEnded, &at, 1);
}

// One notch: two fingers about the pointer spread apart (zoom in) or close.
void Input_WheelPinch(EngTouch c, int notches) {
  const float half0 = kWheelSpreadStart * 0.5f;
  const float half1 = half0 + kWheelSpreadStep * 0.5f * static_cast<float>(notches);
  const EngTouch start[2] = {{c.x - half0, c.y}, {c.x + half0, c.y}};
  const EngTouch end[2] = {{c.x - half1, c.y}, {c.x + half1, c.y}};
  Input_PushTouches(kEngTouchBegan, start, 2);
  Input_PushTouches(kEngTouchMoved, end, 2);
  Input_PushTouches(kEngTouchEnded, end, 2);
}

void Input_ResetQueue() {
  g_head = 0;
  g_count = 0;
  g_queueFullLogged = false;
  g_fingerCount = 0;
  g_mouseDown = false;
  g_observer = nullptr;
}

// Delivers what was queued before this frame began; events a handler queues
// wait for the next frame.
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

}  // namespace eng

void Eng_SetHandlers(const EngHandlers& handlers) { eng::g_backend.handlers = handlers; }

EngHandlers Eng_GetHandlers() { return eng::g_backend.handlers; }

void Eng_InjectTouches(int phase, const EngTouch* t, int n) {
  if (phase < kEngTouchBegan || phase > kEngTouchEnded) return;
  eng::Input_PushTouches(phase, t, n);
}

void Eng_InjectKey(EngKey key, char ch) {
  eng::QueuedEvent* e = eng::Push(kEngInputKey);
  if (!e) return;
  e->key = key;
  e->ch = ch;
}

void Eng_InjectBack() { eng::Push(kEngInputBack); }

void Eng_InjectWindowEvent(int kind) {
  if (kind < kEngInputFocusLost || kind > kEngInputRestored) return;
  eng::Push(kind);
}

void Eng_SetInputObserver(EngInputObserver observer) { eng::g_observer = observer; }
