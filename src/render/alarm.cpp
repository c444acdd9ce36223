// alarm.cpp — the alarm popup: a message any screen can open, drawn over
// everything by the frame and taking every touch until it is dismissed.
//
// Touches in its first frames are ignored so that a tap meant for the screen
// underneath does not dismiss a message the player has not seen.
#include <cstring>

#include "render/popup.h"
#include "render/render.h"
#include "render/touch.h"
#include "render/sound_ids.h"
#include "render/touch_phases.h"

AlarmRecord Alarm;

namespace {
constexpr int kDeafFrames = 15;   // frames during which touches are ignored
constexpr int kArrowAfter = 7;    // frames before the tap arrow shows

void Open(const char* message, int red) {
  if (Alarm.open) return;
  Alarm.open = 1;
  Alarm.red = red;
  Alarm.frame = 0;
  Alarm.pressed = 0;
  const char* text = message != nullptr ? message : "";
  std::strncpy(Alarm.text, text, sizeof(Alarm.text) - 1);
  Alarm.text[sizeof(Alarm.text) - 1] = '\0';
}
}  // namespace

void InitAlarm() { std::memset(&Alarm, 0, sizeof(Alarm)); }

void OpenAlarm(const char* message) { Open(message, 0); }
void OpenAlarmRed(const char* message) { Open(message, 1); }
int IsAlarm() { return Alarm.open; }

void CloseAlarm() {
  Alarm.open = 0;
  Alarm.pressed = 0;
}

/*
==============
RenderAlarm

Called by the frame after the screen's own drawing while the popup is open:
the buttons drawn under it stop answering.
==============
*/
void RenderAlarm() {
  InitMBtn();
  ++Alarm.frame;
  DrawZuruzanGuide(Alarm.text, 0, Alarm.frame > kArrowAfter ? 1 : 0);
}

/*
==============
KeyAlarm

A complete touch (began and ended on the popup) closes it.
==============
*/
void KeyAlarm() {
  if (!Alarm.open || Alarm.frame <= kDeafFrames) return;
  if (mTouch.state == TOUCH_BEGAN) {
    Alarm.pressed = 1;
  } else if (mTouch.state == TOUCH_ENDED && Alarm.pressed) {
    CloseAlarm();
    PlayFXSound(kSoundClick);
  }
}
