// input.cpp — touches and keys. Window events (mouse, fingers, wheel, keys,
// focus, close, a lost render device) and injected events from scripts and tests go into one queue
// that is delivered at the start of the frame through the game's handlers.
#include <SDL.h>

#include <cstdio>

#include "shell/engine/engine_internal.h"

namespace eng {
namespace {

constexpr int kQueueSize = 256;
constexpr int kMaxFingers = 5;
// A mouse-wheel notch is a pinch whose finger spread changes by this many
// design units: past the game's pinch dead zone, so one notch zooms.
constexpr float kWheelSpreadStart = 120;
constexpr float kWheelSpreadStep = 40;

// The touch events carry the phase numbers the synthetic input takes.
enum EventKind : int {
  kTouchBegan = kEngTouchBegan,
  kTouchMoved = kEngTouchMoved,
  kTouchEnded = kEngTouchEnded,
  kKey,
  kBack,
  kFocusLost,
  kFocusGained,
  kClose
};

struct QueuedEvent {
  int kind;
  int n;
  EngTouch touches[kMaxFingers];
  EngKey key;
  char ch;
};

QueuedEvent g_queue[kQueueSize];
int g_head = 0, g_count = 0;
bool g_queueFullLogged = false;

struct Finger {
  SDL_FingerID id;
  EngTouch at;
};
Finger g_fingers[kMaxFingers];
int g_fingerCount = 0;   // in the order they went down: [0] is the oldest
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

// Window pixels -> design units, origin top-left, y down.
EngTouch ToDesign(float px, float py) {
  const Viewport v = MakeViewport(Eng_PixelWidth(), Eng_PixelHeight());
  const float s = v.scale > 0 ? v.scale : 1;
  return EngTouch{(px - v.offsetX) / s, (py - v.offsetY) / s};
}

EngTouch FingerPoint(const SDL_TouchFingerEvent& f) {
  int w = 0, h = 0;
  SDL_GetWindowSize(g_backend.window, &w, &h);
  return ToDesign(f.x * static_cast<float>(w), f.y * static_cast<float>(h));
}

EngTouch g_fingerSnapshot[kMaxFingers];
const EngTouch* FingerList() {
  for (int i = 0; i < g_fingerCount; ++i) g_fingerSnapshot[i] = g_fingers[i].at;
  return g_fingerSnapshot;
}

int FindFinger(SDL_FingerID id) {
  for (int i = 0; i < g_fingerCount; ++i) {
    if (g_fingers[i].id == id) return i;
  }
  return -1;
}

void OnFinger(const SDL_TouchFingerEvent& f, Uint32 type) {
  const EngTouch at = FingerPoint(f);
  int i = FindFinger(f.fingerId);
  if (type == SDL_FINGERDOWN) {
    if (i >= 0 || g_fingerCount >= kMaxFingers) return;
    g_fingers[g_fingerCount++] = Finger{f.fingerId, at};
    PushTouches(kTouchBegan, FingerList(), g_fingerCount);
  } else if (type == SDL_FINGERMOTION) {
    if (i < 0) return;
    g_fingers[i].at = at;
    PushTouches(kTouchMoved, FingerList(), g_fingerCount);
  } else {
    if (i < 0) return;
    g_fingers[i].at = at;
    PushTouches(kTouchEnded, FingerList(), g_fingerCount);
    for (; i + 1 < g_fingerCount; ++i) g_fingers[i] = g_fingers[i + 1];
    --g_fingerCount;
  }
}

// One notch: two fingers about the pointer spread apart (zoom in) or close.
void OnWheel(int notches) {
  int mx = 0, my = 0;
  SDL_GetMouseState(&mx, &my);
  const EngTouch c = ToDesign(static_cast<float>(mx), static_cast<float>(my));
  const float half0 = kWheelSpreadStart * 0.5f;
  const float half1 = half0 + kWheelSpreadStep * 0.5f * static_cast<float>(notches);
  const EngTouch start[2] = {{c.x - half0, c.y}, {c.x + half0, c.y}};
  const EngTouch end[2] = {{c.x - half1, c.y}, {c.x + half1, c.y}};
  PushTouches(kTouchBegan, start, 2);
  PushTouches(kTouchMoved, end, 2);
  PushTouches(kTouchEnded, end, 2);
}

void ToggleFullscreen() {
  Backend& b = g_backend;
  b.fullscreen = !b.fullscreen;
  SDL_SetWindowFullscreen(b.window, b.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

void SaveWindowScreenshot() {
  char path[kPathCap];
  std::snprintf(path, sizeof(path), "%sscreenshot_%06ld.png", Eng_WritablePath(), g_backend.frame);
  if (Eng_SaveScreenshot(path) == 0) Eng_Log("screenshot saved to %s", path);
}

void OnKey(const SDL_KeyboardEvent& k) {
  const SDL_Keycode code = k.keysym.sym;
  if (code == SDLK_ESCAPE || code == SDLK_BACKSPACE || code == SDLK_AC_BACK) {
    Push(kBack);
  } else if (code == SDLK_F11 || ((code == SDLK_RETURN || code == SDLK_KP_ENTER) && (k.keysym.mod & KMOD_ALT))) {
    ToggleFullscreen();
  } else if (code == SDLK_F12) {
    SaveWindowScreenshot();
  } else if (code == SDLK_SPACE) {
    Eng_InjectKey(kEngKeySpace, ' ');
  } else if ((code >= SDLK_a && code <= SDLK_z) || (code >= SDLK_0 && code <= SDLK_9)) {
    Eng_InjectKey(kEngKeyChar, static_cast<char>(code));
  }
}

void OnEvent(const SDL_Event& ev) {
  switch (ev.type) {
    case SDL_QUIT:
      Push(kClose);
      break;
    case SDL_WINDOWEVENT:
      if (ev.window.event == SDL_WINDOWEVENT_FOCUS_LOST) Push(kFocusLost);
      if (ev.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) Push(kFocusGained);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION: {
      // Fingers arrive on their own; SDL's mouse copies of them are skipped.
      const Uint32 which = ev.type == SDL_MOUSEMOTION ? ev.motion.which : ev.button.which;
      if (which == SDL_TOUCH_MOUSEID) break;
      if (ev.type == SDL_MOUSEBUTTONDOWN && ev.button.button == SDL_BUTTON_LEFT && !g_mouseDown) {
        g_mouseDown = true;
        const EngTouch t = ToDesign(static_cast<float>(ev.button.x), static_cast<float>(ev.button.y));
        PushTouches(kTouchBegan, &t, 1);
      } else if (ev.type == SDL_MOUSEMOTION && g_mouseDown) {
        const EngTouch t = ToDesign(static_cast<float>(ev.motion.x), static_cast<float>(ev.motion.y));
        PushTouches(kTouchMoved, &t, 1);
      } else if (ev.type == SDL_MOUSEBUTTONUP && ev.button.button == SDL_BUTTON_LEFT && g_mouseDown) {
        g_mouseDown = false;
        const EngTouch t = ToDesign(static_cast<float>(ev.button.x), static_cast<float>(ev.button.y));
        PushTouches(kTouchEnded, &t, 1);
      }
      break;
    }
    case SDL_MOUSEWHEEL:
      if (ev.wheel.which != SDL_TOUCH_MOUSEID && ev.wheel.y != 0) {
        OnWheel(ev.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -ev.wheel.y : ev.wheel.y);
      }
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      OnFinger(ev.tfinger, ev.type);
      break;
    case SDL_KEYDOWN:
      if (!ev.key.repeat) OnKey(ev.key);
      break;
    case SDL_RENDER_DEVICE_RESET:
      // The window's textures are gone; they are made again from the kept
      // pictures the next time they are drawn.
      Textures_ForgetRenderer(kSlotWindow);
      Labels_ForgetRenderer(kSlotWindow);
      break;
    default:
      break;
  }
}

void Deliver(const QueuedEvent& e) {
  const EngHandlers& h = g_backend.handlers;
  switch (e.kind) {
    case kTouchBegan:
      if (h.touchesBegan) h.touchesBegan(e.touches, e.n);
      break;
    case kTouchMoved:
      if (h.touchesMoved) h.touchesMoved(e.touches, e.n);
      break;
    case kTouchEnded:
      if (h.touchesEnded) h.touchesEnded(e.touches, e.n);
      break;
    case kKey:
      if (h.key) h.key(e.key, e.ch);
      break;
    case kBack:
      if (h.back) h.back();
      break;
    case kFocusLost:
      if (h.focusLost) h.focusLost();
      break;
    case kFocusGained:
      if (h.focusGained) h.focusGained();
      break;
    case kClose:
      if (h.closeRequested) {
        h.closeRequested();
      } else {
        Eng_Quit();
      }
      break;
    default:
      break;
  }
}

}  // namespace

void Input_Reset() {
  g_head = 0;
  g_count = 0;
  g_queueFullLogged = false;
  g_fingerCount = 0;
  g_mouseDown = false;
}

void Input_PollWindow() {
  SDL_Event ev;
  while (SDL_PollEvent(&ev)) OnEvent(ev);
}

// Delivers what was queued before this frame began; events a handler queues
// wait for the next frame.
void Input_Deliver() {
  int n = g_count;
  while (n-- > 0 && g_count > 0) {
    const QueuedEvent e = g_queue[g_head];
    g_head = (g_head + 1) % kQueueSize;
    --g_count;
    Deliver(e);
  }
  g_queueFullLogged = false;
}

}  // namespace eng

void Eng_SetHandlers(const EngHandlers& handlers) { eng::g_backend.handlers = handlers; }

EngHandlers Eng_GetHandlers() { return eng::g_backend.handlers; }

void Eng_InjectTouches(int phase, const EngTouch* t, int n) {
  if (phase < eng::kTouchBegan || phase > eng::kTouchEnded) return;
  eng::PushTouches(phase, t, n);
}

void Eng_InjectKey(EngKey key, char ch) {
  eng::QueuedEvent* e = eng::Push(eng::kKey);
  if (!e) return;
  e->key = key;
  e->ch = ch;
}

void Eng_InjectBack() { eng::Push(eng::kBack); }
