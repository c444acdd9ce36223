// input.cpp — the window's events: mouse, fingers, wheel, keys, focus, close,
// a lost render device and game controllers, turned into the input queue's
// calls (input_queue.cpp) and delivered at the start of the frame.
#include <SDL.h>

#include <cstdio>

#include "shell/engine/engine_internal.h"

namespace eng {
namespace {

// The members may be null, and each is tested before it is called. Pads_Close puts the empty set
// back, so handlers have to be set again after pads are closed and reopened.
EngPadHandlers g_padHandlers;

// Controllers: SDL's game-controller API names the buttons the same on
// every pad its mapping database knows.
constexpr int kMaxPads = 4;
// A share of full deflection, applied to the triggers as well as the stick.
constexpr float kStickDeadZone = 0.3f;
// Open pads, each owned by its slot; null marks a free one. Slots are not packed, so a detached
// pad leaves a gap that the next pad fills.
SDL_GameController* g_pads[kMaxPads] = {};
bool g_padsOpen = false;
// The values last reported, shared by all pads rather than kept per pad. OnPadAxis compares
// against them to call a handler only on a change.
float g_stickX = 0, g_stickY = 0;
float g_triggerL = 0, g_triggerR = 0;

// Window pixels -> design units.
EngTouch WindowPoint(int x, int y) { return Input_DesignPoint(static_cast<float>(x), static_cast<float>(y)); }

// SDL gives finger positions as fractions of the window, so they are scaled to window pixels
// first: f.x = 0.5 in a window 800 wide is pixel 400, which Input_DesignPoint then maps like a
// mouse position.
EngTouch FingerPoint(const SDL_TouchFingerEvent& f) {
  int w = 0, h = 0;
  SDL_GetWindowSize(g_backend.window, &w, &h);
  return Input_DesignPoint(f.x * static_cast<float>(w), f.y * static_cast<float>(h));
}

void OnFinger(const SDL_TouchFingerEvent& f, Uint32 type) {
  const EngTouch at = FingerPoint(f);
  if (type == SDL_FINGERDOWN) {
    Input_FingerDown(f.fingerId, at);
  } else if (type == SDL_FINGERMOTION) {
    Input_FingerMoved(f.fingerId, at);
  } else {
    Input_FingerUp(f.fingerId, at);
  }
}

// The pinch is centred on the pointer, asked for here because the caller passes only the notch
// count. The queue receives a whole began-moved-ended gesture per call: one notch widens the
// finger spread from 120 to 160 design units, minus one narrows it to 80.
void OnWheel(int notches) {
  int mx = 0, my = 0;
  SDL_GetMouseState(&mx, &my);
  Input_WheelPinch(WindowPoint(mx, my), notches);
}

void ToggleFullscreen() {
  Backend& b = g_backend;
  b.fullscreen = !b.fullscreen;
  SDL_SetWindowFullscreen(b.window, b.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  Window_NoteChanged();
}

// The frame number names the file, so frame 42 gives screenshot_000042.png and a second shot in
// the same frame uses the same name.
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

// SDL's "added" event carries a device index, which shifts as devices come and go, while the
// "removed" event carries the lasting instance id. The id is therefore looked up first, to ignore
// a pad that already holds a slot. When all four slots are taken, a further pad is passed over
// without a message.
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

// Takes the instance id, not a device index. The slot is cleared before PadCount runs, so the
// handler is told the number of pads still attached.
void ClosePad(SDL_JoystickID id) {
  for (SDL_GameController*& p : g_pads) {
    if (p == nullptr || SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(p)) != id) continue;
    SDL_GameControllerClose(p);
    p = nullptr;
    Eng_LogInfo("game controller detached");
    if (g_padHandlers.attached) g_padHandlers.attached(PadCount());
  }
}

// Gives -1 for a button the engine has no code for, and OnPadEvent drops it. SdlButton is the
// inverse table; a button added to one belongs in the other too.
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

// Scales to -1..1. The clamp matters for -32768, which divides to slightly below -1. Values inside
// the dead zone become exactly 0, and the rest are not rescaled: 9830 gives 0, while 9831 gives
// about 0.3.
float StickValue(Sint16 v) {
  float f = static_cast<float>(v) / 32767.0f;
  if (f < -1) f = -1;
  if (f > 1) f = 1;
  return f > -kStickDeadZone && f < kStickDeadZone ? 0.0f : f;
}

// Follows the left stick and both triggers; the right stick is ignored. Jitter inside the dead
// zone stays at 0 and causes no call, while a return to the centre is reported once. The y value
// keeps SDL's sign, so down is positive.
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

// Shared by the window's event loop and Eng_PollPads. Pad handlers run at once, during the poll,
// whereas touches and keys wait in the input queue for Input_Deliver.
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

// SDL key codes ignore Shift, so a letter arrives in lower case either way. Enter acts only
// together with Alt; keys not matched here are dropped.
void OnKey(const SDL_KeyboardEvent& k) {
  const SDL_Keycode code = k.keysym.sym;
  if (code == SDLK_ESCAPE || code == SDLK_BACKSPACE || code == SDLK_AC_BACK) {
    Input_PushEvent(kEngInputBack);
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
      // Closing goes through the queue like other input, so the game's closeRequested handler, or
      // Eng_Quit when there is none, runs at delivery and after the events queued before it.
      Input_PushEvent(kInputClose);
      break;
    case SDL_WINDOWEVENT:
      if (ev.window.event == SDL_WINDOWEVENT_FOCUS_LOST) Input_PushEvent(kEngInputFocusLost);
      if (ev.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) Input_PushEvent(kEngInputFocusGained);
      if (ev.window.event == SDL_WINDOWEVENT_MINIMIZED) Input_PushEvent(kEngInputMinimised);
      if (ev.window.event == SDL_WINDOWEVENT_RESTORED) Input_PushEvent(kEngInputRestored);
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
      if (ev.type == SDL_MOUSEBUTTONDOWN && ev.button.button == SDL_BUTTON_LEFT) {
        Input_MousePress(WindowPoint(ev.button.x, ev.button.y));
      } else if (ev.type == SDL_MOUSEMOTION) {
        // Sent for plain pointer movement too; Input_MouseDrag discards it unless the button is
        // down.
        Input_MouseDrag(WindowPoint(ev.motion.x, ev.motion.y));
      } else if (ev.type == SDL_MOUSEBUTTONUP && ev.button.button == SDL_BUTTON_LEFT) {
        Input_MouseRelease(WindowPoint(ev.button.x, ev.button.y));
      }
      break;
    }
    case SDL_MOUSEWHEEL:
      // A purely horizontal scroll has y = 0 and makes no pinch. With a flipped direction SDL
      // reports the opposite sign, so a y of -2 is passed on as 2 notches.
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
      // Auto-repeat is dropped, so holding F11 toggles fullscreen once instead of flickering.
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

}  // namespace

// Drops queued events, held fingers, the input observer and the pad handlers. The handlers given
// to Eng_SetHandlers stay in place.
void Input_Reset() {
  Input_ResetQueue();
  Pads_Close();
}

// The virtual pad and the open controllers go before the subsystem they depend on is shut down.
// Works when nothing was opened, and the attached handler is not told of the pads closed here.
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

// SDL counts subsystem starts, so the flag keeps one start matched with the one quit in
// Pads_Close. Repeated calls succeed without doing anything.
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

// Empties SDL's whole event queue. Pad handlers, the fullscreen toggle and screenshots act during
// this call; touches, keys and window events are only queued.
void Input_PollWindow() {
  SDL_Event ev;
  while (SDL_PollEvent(&ev)) OnEvent(ev);
}

}  // namespace eng

// Pads already attached are not announced to the new handlers; Eng_PadCount gives their number.
void Eng_SetPadHandlers(const EngPadHandlers& handlers) { eng::g_padHandlers = handlers; }

int Eng_PadCount() { return eng::PadCount(); }

int Eng_OpenPads() { return eng::Pads_Open(); }

// For headless runs only, since Input_PollWindow already takes the pad events when there is a
// window. SDL_PeepEvents does not gather events itself, hence the pump, and its range takes
// controller events alone, leaving others in SDL's queue.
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

// The new pad is announced by SDL as an "added" event, so it gets its slot through OpenPad on a
// later poll, as a real one does. A second call while one is attached makes no other.
int Eng_AttachVirtualPad() {
  if (Eng_OpenPads() != 0) return -1;
  if (eng::g_virtualPad >= 0) return 0;
  SDL_VirtualJoystickDesc desc;
  SDL_zero(desc);
  desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
  desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
  // With SDL's full counts of axes and buttons, the two setters below can pass SDL's own
  // controller numbers as indices.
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

// The axis uses SDL's numbering, and one out of range is ignored. The value is clamped because a
// bare cast to 16 bits would wrap: 40000 becomes 32767 rather than -25536.
void Eng_VirtualPadAxis(int axis, int value) {
  if (eng::g_virtualStick == nullptr || axis < 0 || axis >= SDL_CONTROLLER_AXIS_MAX) return;
  const int v = value < -32768 ? -32768 : value > 32767 ? 32767 : value;
  SDL_JoystickSetVirtualAxis(eng::g_virtualStick, axis, static_cast<Sint16>(v));
}

// Closes the joystick before detaching its device. Does nothing when no virtual pad is attached,
// so Pads_Close can call it every time.
void Eng_DetachVirtualPad() {
  if (eng::g_virtualPad < 0) return;
  if (eng::g_virtualStick != nullptr) SDL_JoystickClose(eng::g_virtualStick);
  eng::g_virtualStick = nullptr;
  SDL_JoystickDetachVirtual(eng::g_virtualPad);
  eng::g_virtualPad = -1;
}
