// pad.cpp — the game controller. It plays through the same touches and
// buttons a person uses: in a battle a held direction taps the ground ahead
// of the champion, A taps the nearest enemy and the face and shoulder
// buttons tap the slot buttons; on the other screens the d-pad moves a
// focus frame between the buttons the last frame registered and A taps the
// one in focus, so the whole game plays without a mouse.
#include <cmath>

#include "app/app.h"
#include "render/button_keys.h"
#include "render/render.h"
#include "render/screen.h"
#include "render/touch.h"
#include "shell/shell.h"

namespace {
constexpr int kWalkEveryFrames = 3;     // a held direction taps the ground this often
constexpr float kWalkStepX = 90.0f;     // how far ahead of the champion, along the field
constexpr float kWalkStepZ = 40.0f;     // ... and in depth
constexpr float kMaxDepth = 240.0f;
constexpr int kFrameThickness = 2;

struct PadState {
  bool held[kEngPadButtonCount];
  float stickX, stickY;
  bool troopPage;        // the left trigger is held: the buttons press troop slots
  int focus;             // index into MBtn, -1 when none
  int focusKey;          // its key, to find it again when the registry changes
  bool focusShown;
  void (*gameDraw)();
};
PadState pad = {{}, 0, 0, false, -1, 0, false, nullptr};

void Tap(float x, float y) {
  const EngTouch t{x, y};
  Eng_InjectTouches(kEngTouchBegan, &t, 1);
  Eng_InjectTouches(kEngTouchEnded, &t, 1);
}

void TapEntry(const MBtnEntry& b) {
  Tap(static_cast<float>(b.x) + static_cast<float>(b.w) / 2.0f, static_cast<float>(b.y) + static_cast<float>(b.h) / 2.0f);
}

bool TapKey(int key) {
  for (const MBtnEntry& b : MBtn) {
    if (b.used && b.key == key) {
      TapEntry(b);
      return true;
    }
  }
  return false;
}

// The direction held on the d-pad or the stick, each axis -1..1.
void HeldDirection(float* dx, float* dy) {
  float x = pad.stickX, y = pad.stickY;
  if (pad.held[kEngPadLeft]) x = -1;
  if (pad.held[kEngPadRight]) x = 1;
  if (pad.held[kEngPadUp]) y = -1;
  if (pad.held[kEngPadDown]) y = 1;
  *dx = x;
  *dy = y;
}

// The focus stays on the button with the same key when the registry is
// drawn anew; when it is gone, it moves to the first button.
int ValidFocus() {
  if (pad.focus >= 0 && pad.focus < kMaxMBtn && MBtn[pad.focus].used && MBtn[pad.focus].key == pad.focusKey) {
    return pad.focus;
  }
  for (int i = 0; i < kMaxMBtn; ++i) {
    if (MBtn[i].used && MBtn[i].key == pad.focusKey && pad.focus >= 0) return pad.focus = i;
  }
  for (int i = 0; i < kMaxMBtn; ++i) {
    if (MBtn[i].used && MBtn[i].w > 0 && MBtn[i].h > 0) {
      pad.focus = i;
      pad.focusKey = MBtn[i].key;
      return i;
    }
  }
  pad.focus = -1;
  return -1;
}

// The nearest button whose centre lies in the direction (dx, dy) from the
// focused one, favouring those straight ahead.
void MoveFocus(int dx, int dy) {
  const int from = ValidFocus();
  if (from < 0) return;
  const MBtnEntry& f = MBtn[from];
  const float fx = static_cast<float>(f.x) + static_cast<float>(f.w) / 2.0f;
  const float fy = static_cast<float>(f.y) + static_cast<float>(f.h) / 2.0f;
  int best = -1;
  float bestCost = 0;
  for (int i = 0; i < kMaxMBtn; ++i) {
    const MBtnEntry& b = MBtn[i];
    if (i == from || !b.used || b.w <= 0 || b.h <= 0) continue;
    const float ox = static_cast<float>(b.x) + static_cast<float>(b.w) / 2.0f - fx;
    const float oy = static_cast<float>(b.y) + static_cast<float>(b.h) / 2.0f - fy;
    const float ahead = ox * static_cast<float>(dx) + oy * static_cast<float>(dy);
    if (ahead <= 0.5f) continue;
    const float across = std::fabs(ox * static_cast<float>(dy) - oy * static_cast<float>(dx));
    const float cost = ahead + 2.0f * across;
    if (best < 0 || cost < bestCost) {
      best = i;
      bestCost = cost;
    }
  }
  if (best >= 0) {
    pad.focus = best;
    pad.focusKey = MBtn[best].key;
  }
  pad.focusShown = true;
}

// The slot a face or shoulder button stands for: skill slots, or troop
// slots while the left trigger is held; 0 for none.
int SlotKey(int button) {
  int index = -1;
  switch (button) {
    case kEngPadX: index = 0; break;
    case kEngPadY: index = 1; break;
    case kEngPadB: index = 2; break;
    case kEngPadLeftShoulder: index = 3; break;
    case kEngPadRightShoulder: index = 4; break;
    default: return 0;
  }
  return (pad.troopPage ? KEY_TROOP_SLOT : KEY_SKILL_SLOT) + index;
}

void OnButton(int button, bool down) {
  if (button < 0 || button >= kEngPadButtonCount) return;
  pad.held[button] = down;
  if (!down) return;
  const bool battle = g.state == GS_PLAY;
  if (button == kEngPadStart) {
    TapKey(KEY_PAUSE);
    return;
  }
  if (button == kEngPadBack) {
    Eng_InjectBack();
    return;
  }
  if (battle) {
    pad.focusShown = false;
    if (button == kEngPadA) {
      Field_TapNearestEnemy();
    } else if (const int key = SlotKey(button)) {
      TapKey(key);
    }
    return;
  }
  switch (button) {
    case kEngPadUp: MoveFocus(0, -1); break;
    case kEngPadDown: MoveFocus(0, 1); break;
    case kEngPadLeft: MoveFocus(-1, 0); break;
    case kEngPadRight: MoveFocus(1, 0); break;
    case kEngPadA: {
      const int f = ValidFocus();
      pad.focusShown = true;
      if (f >= 0) TapEntry(MBtn[f]);
      break;
    }
    case kEngPadB: Eng_InjectBack(); break;
    default: break;
  }
}

void OnStick(float x, float y) {
  pad.stickX = x;
  pad.stickY = y;
}

void OnTrigger(float left, float) { pad.troopPage = left > 0.5f; }

void OnAttached(int count) {
  if (count == 0) {
    for (bool& h : pad.held) h = false;
    pad.stickX = pad.stickY = 0;
    pad.troopPage = false;
    pad.focusShown = false;
  }
}

// The focus frame, drawn over the finished picture of a menu screen.
void DrawFocus() {
  if (pad.gameDraw) pad.gameDraw();
  if (!pad.focusShown || g.state == GS_PLAY || Eng_PadCount() == 0) return;
  const int f = ValidFocus();
  if (f < 0) return;
  const MBtnEntry& b = MBtn[f];
  const int alpha = GetAlpha();
  const uint8_t r = mg.colorR, gg = mg.colorG, bb = mg.colorB;
  SetAlpha(255);
  SetColorRGB(255, 214, 64);
  const float x = static_cast<float>(b.x), y = static_cast<float>(b.y);
  const float w = static_cast<float>(b.w), h = static_cast<float>(b.h);
  const float t = static_cast<float>(kFrameThickness);
  FillRect(x - t, y - t, w + 2 * t, t);
  FillRect(x - t, y + h, w + 2 * t, t);
  FillRect(x - t, y, t, h);
  FillRect(x + w, y, t, h);
  SetColorRGB(r, gg, bb);
  SetAlpha(alpha);
}
}  // namespace

void Pad_Install() {
  EngPadHandlers handlers;
  handlers.button = OnButton;
  handlers.stick = OnStick;
  handlers.trigger = OnTrigger;
  handlers.attached = OnAttached;
  Eng_SetPadHandlers(handlers);
  EngHandlers h = Eng_GetHandlers();
  if (h.draw != DrawFocus) {
    pad.gameDraw = h.draw;
    h.draw = DrawFocus;
    Eng_SetHandlers(h);
  }
}

void Pad_Frame(long framesRun) {
  if (g.state != GS_PLAY || framesRun % kWalkEveryFrames != 0) return;
  float dx = 0, dy = 0;
  HeldDirection(&dx, &dy);
  if (dx == 0 && dy == 0) return;
  float x = 0, z = 0;
  if (!Field_ChampionAt(&x, &z)) return;
  float depth = z + dy * kWalkStepZ;
  if (depth < 0) depth = 0;
  if (depth > kMaxDepth) depth = kMaxDepth;
  Field_TapGround(x + dx * kWalkStepX, depth);
}

int Pad_FocusButton() { return ValidFocus(); }
