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
  kKey = static_cast<int>(kEngInputKey),
  kBack = static_cast<int>(kEngInputBack),
  kFocusLost = static_cast<int>(kEngInputFocusLost),
  kFocusGained = static_cast<int>(kEngInputFocusGained),
  kMinimised = static_cast<int>(kEngInputMinimised),
  kRestored = static_cast<int>(kEngInputRestored),
  kClose
};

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

struct Finger {
  SDL_FingerID id;
  EngTouch at;
};
EngInputObserver g_observer = nullptr;

// Controllers: SDL's game-controller API names the buttons the same on
// every pad its mapping database knows.
constexpr int kMaxPads = 4;
constexpr float kStickDeadZone = 0.3f;
SDL_GameController* g_pads[kMaxPads] = {};
EngPadHandlers g_padHandlers;
bool g_padsOpen = false;
float g_stickX = 0, g_stickY = 0;
float g_triggerL = 0, g_triggerR = 0;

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
  Window_NoteChanged();
}

void SaveWindowScreenshot() {
  char path[kPathCap];
  std::snprintf(path, sizeof(path), "%sscreenshot_%06ld.png", Eng_WritablePath(), g_backend.frame);
  if (Eng_SaveScreenshot(path) == 0) Eng_LogInfo("screenshot saved to %s", path);
}

int PadCount() {
  int n = 0;
  for (SDL_GameController* p : g_pads) n += p != nullptr ? 1 : 0;
  return n;
}

void OpenPad(int deviceIndex) {
  if (!SDL_IsGameController(deviceIndex)) return;
  const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
  for (SDL_GameController* p : g_pads) {
    if (p != nullptr && SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(p)) == id) return;
  }
  for (SDL_GameController*& p : g_pads) {
    if (p != nullptr) continue;
    p = SDL_GameControllerOpen(deviceIndex);
    if (p == nullptr) {
      Eng_Log("cannot open the game controller %d: %s", deviceIndex, SDL_GetError());
      return;
    }
    Eng_LogInfo("game controller \"%s\" attached", SDL_GameControllerName(p));
    if (g_padHandlers.attached) g_padHandlers.attached(PadCount());
    return;
  }
}

void ClosePad(SDL_JoystickID id) {
  for (SDL_GameController*& p : g_pads) {
    if (p == nullptr || SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(p)) != id) continue;
    SDL_GameControllerClose(p);
    p = nullptr;
    Eng_LogInfo("game controller detached");
    if (g_padHandlers.attached) g_padHandlers.attached(PadCount());
  }
}

int PadButton(Uint8 b) {
  switch (b) {
    case SDL_CONTROLLER_BUTTON_A: return kEngPadA;
    case SDL_CONTROLLER_BUTTON_B: return kEngPadB;
    case SDL_CONTROLLER_BUTTON_X: return kEngPadX;
    case SDL_CONTROLLER_BUTTON_Y: return kEngPadY;
    case SDL_CONTROLLER_BUTTON_BACK: return kEngPadBack;
    case SDL_CONTROLLER_BUTTON_GUIDE: return kEngPadGuide;
    case SDL_CONTROLLER_BUTTON_START: return kEngPadStart;
    case SDL_CONTROLLER_BUTTON_LEFTSTICK: return kEngPadLeftStick;
    case SDL_CONTROLLER_BUTTON_RIGHTSTICK: return kEngPadRightStick;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return kEngPadLeftShoulder;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return kEngPadRightShoulder;
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return kEngPadUp;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return kEngPadDown;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return kEngPadLeft;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return kEngPadRight;
    default: return -1;
  }
}

float StickValue(Sint16 v) {
  float f = static_cast<float>(v) / 32767.0f;
  if (f < -1) f = -1;
  if (f > 1) f = 1;
  return f > -kStickDeadZone && f < kStickDeadZone ? 0.0f : f;
}

void OnPadAxis(const SDL_ControllerAxisEvent& a) {
  float x = g_stickX, y = g_stickY;
  if (a.axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT || a.axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT) {
    float& t = a.axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT ? g_triggerL : g_triggerR;
    const float v = StickValue(a.value);
    if (v == t) return;
    t = v;
    if (g_padHandlers.trigger) g_padHandlers.trigger(g_triggerL, g_triggerR);
    return;
  }
  if (a.axis == SDL_CONTROLLER_AXIS_LEFTX) x = StickValue(a.value);
  else if (a.axis == SDL_CONTROLLER_AXIS_LEFTY) y = StickValue(a.value);
  else return;
  if (x == g_stickX && y == g_stickY) return;
  g_stickX = x;
  g_stickY = y;
  if (g_padHandlers.stick) g_padHandlers.stick(x, y);
}

void OnPadEvent(const SDL_Event& ev) {
  switch (ev.type) {
    case SDL_CONTROLLERDEVICEADDED: OpenPad(ev.cdevice.which); break;
    case SDL_CONTROLLERDEVICEREMOVED: ClosePad(ev.cdevice.which); break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
      const int b = PadButton(ev.cbutton.button);
      if (b >= 0 && g_padHandlers.button) g_padHandlers.button(b, ev.type == SDL_CONTROLLERBUTTONDOWN);
      break;
    }
    case SDL_CONTROLLERAXISMOTION: OnPadAxis(ev.caxis); break;
    default: break;
  }
}

void OnKey(const SDL_KeyboardEvent& k) {
  const SDL_Keycode code = k.keysym.sym;
  if (code == SDLK_ESCAPE || code == SDLK_BACKSPACE || code == SDLK_AC_BACK) {
    Push(kBack);
  } else if (code == SDLK_F11 || ((code == SDLK_RETURN || code == SDLK_KP_ENTER) && (k.keysym.mod & KMOD_ALT))) {
    ToggleFullscreen();
  } else if (code == SDLK_F12) {
    SaveWindowScreenshot();
  } else if (code == SDLK_F9) {
    Eng_InjectKey(kEngKeyRecord, 0);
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
      if (ev.window.event == SDL_WINDOWEVENT_MINIMIZED) Push(kMinimised);
      if (ev.window.event == SDL_WINDOWEVENT_RESTORED) Push(kRestored);
      if (ev.window.event == SDL_WINDOWEVENT_MOVED || ev.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
          ev.window.event == SDL_WINDOWEVENT_MAXIMIZED || ev.window.event == SDL_WINDOWEVENT_RESTORED) {
        Window_NoteChanged();
      }
      break;
    case SDL_CONTROLLERDEVICEADDED:
    case SDL_CONTROLLERDEVICEREMOVED:
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
    case SDL_CONTROLLERAXISMOTION:
      OnPadEvent(ev);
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
  if (g_observer && e.kind != kClose) {
    const EngInputEvent seen{e.kind, e.n, e.touches, e.key, e.ch, e.derived};
    g_observer(g_backend.frame, seen);
  }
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
    case kMinimised:
      if (h.minimised) h.minimised();
      break;
    case kRestored:
      if (h.restored) h.restored();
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
  g_observer = nullptr;
  Pads_Close();
}

void Pads_Close() {
  Eng_DetachVirtualPad();
  for (SDL_GameController*& p : g_pads) {
    if (p != nullptr) SDL_GameControllerClose(p);
    p = nullptr;
  }
  if (g_padsOpen) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
  g_padsOpen = false;
  g_stickX = g_stickY = 0;
  g_triggerL = g_triggerR = 0;
  g_padHandlers = EngPadHandlers{};
}

int Pads_Open() {
  if (g_padsOpen) return 0;
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
    Eng_Log("no game controllers: %s", SDL_GetError());
    return -1;
  }
  g_padsOpen = true;
  // Pads already plugged in arrive as "added" events on the first poll.
  return 0;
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

void Eng_InjectWindowEvent(int kind) {
  if (kind < eng::kFocusLost || kind > eng::kRestored) return;
  eng::Push(kind);
}

void Eng_SetInputObserver(EngInputObserver observer) { eng::g_observer = observer; }

void Eng_SetPadHandlers(const EngPadHandlers& handlers) { eng::g_padHandlers = handlers; }

int Eng_PadCount() { return eng::PadCount(); }

int Eng_OpenPads() { return eng::Pads_Open(); }

void Eng_PollPads() {
  if (!eng::g_padsOpen || !eng::g_backend.headless) return;
  SDL_Event ev;
  SDL_PumpEvents();
  while (SDL_PeepEvents(&ev, 1, SDL_GETEVENT, SDL_CONTROLLERAXISMOTION, SDL_CONTROLLERDEVICEREMAPPED) > 0) {
    eng::OnPadEvent(ev);
  }
}

namespace eng {
namespace {
int g_virtualPad = -1;   // the virtual joystick's device index
SDL_Joystick* g_virtualStick = nullptr;

SDL_GameControllerButton SdlButton(int b) {
  switch (b) {
    case kEngPadA: return SDL_CONTROLLER_BUTTON_A;
    case kEngPadB: return SDL_CONTROLLER_BUTTON_B;
    case kEngPadX: return SDL_CONTROLLER_BUTTON_X;
    case kEngPadY: return SDL_CONTROLLER_BUTTON_Y;
    case kEngPadBack: return SDL_CONTROLLER_BUTTON_BACK;
    case kEngPadGuide: return SDL_CONTROLLER_BUTTON_GUIDE;
    case kEngPadStart: return SDL_CONTROLLER_BUTTON_START;
    case kEngPadLeftStick: return SDL_CONTROLLER_BUTTON_LEFTSTICK;
    case kEngPadRightStick: return SDL_CONTROLLER_BUTTON_RIGHTSTICK;
    case kEngPadLeftShoulder: return SDL_CONTROLLER_BUTTON_LEFTSHOULDER;
    case kEngPadRightShoulder: return SDL_CONTROLLER_BUTTON_RIGHTSHOULDER;
    case kEngPadUp: return SDL_CONTROLLER_BUTTON_DPAD_UP;
    case kEngPadDown: return SDL_CONTROLLER_BUTTON_DPAD_DOWN;
    case kEngPadLeft: return SDL_CONTROLLER_BUTTON_DPAD_LEFT;
    case kEngPadRight: return SDL_CONTROLLER_BUTTON_DPAD_RIGHT;
    default: return SDL_CONTROLLER_BUTTON_INVALID;
  }
}
}  // namespace
}  // namespace eng

int Eng_AttachVirtualPad() {
  if (Eng_OpenPads() != 0) return -1;
  if (eng::g_virtualPad >= 0) return 0;
  SDL_VirtualJoystickDesc desc;
  SDL_zero(desc);
  desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
  desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
  desc.naxes = SDL_CONTROLLER_AXIS_MAX;
  desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
  desc.name = "zuruza virtual controller";
  const int index = SDL_JoystickAttachVirtualEx(&desc);
  if (index < 0) {
    Eng_Log("cannot attach a virtual controller: %s", SDL_GetError());
    return -1;
  }
  eng::g_virtualPad = index;
  eng::g_virtualStick = SDL_JoystickOpen(index);
  return eng::g_virtualStick != nullptr ? 0 : -1;
}

void Eng_VirtualPadButton(int button, bool down) {
  const SDL_GameControllerButton b = eng::SdlButton(button);
  if (eng::g_virtualStick == nullptr || b == SDL_CONTROLLER_BUTTON_INVALID) return;
  SDL_JoystickSetVirtualButton(eng::g_virtualStick, b, down ? SDL_PRESSED : SDL_RELEASED);
}

void Eng_VirtualPadAxis(int axis, int value) {
  if (eng::g_virtualStick == nullptr || axis < 0 || axis >= SDL_CONTROLLER_AXIS_MAX) return;
  const int v = value < -32768 ? -32768 : value > 32767 ? 32767 : value;
  SDL_JoystickSetVirtualAxis(eng::g_virtualStick, axis, static_cast<Sint16>(v));
}

void Eng_DetachVirtualPad() {
  if (eng::g_virtualPad < 0) return;
  if (eng::g_virtualStick != nullptr) SDL_JoystickClose(eng::g_virtualStick);
  eng::g_virtualStick = nullptr;
  SDL_JoystickDetachVirtual(eng::g_virtualPad);
  eng::g_virtualPad = -1;
}
