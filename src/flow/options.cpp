// options.cpp — the options panel of the title: a gear button that slides
// out a reset button (with its Yes/No confirmation) and a sound switch; and
// the sound switch alone for the pause menu.
#include "art/pictures.h"
#include "progress/progress.h"
#include "render/button_keys.h"
#include "render/render.h"
#include "render/sound_ids.h"
#include "resources/image.h"
#include "resources/resources.h"
#include "shell/host/host.h"
#include "flow/front_screens.h"
#include "render/screen.h"
#include "render/touch.h"

// Key presses change this one shared record, and PlayOption reads it on each call to place the
// pictures and touch areas. KeyOption flips open or enters the reset question, and PlayOption then
// moves slide one step toward the matching end. InitOption has to run before drawing, since it
// clears the record and loads the pictures. PlayOptionSound leaves the record alone and shares
// only the sound key and its pictures.
OptionRecord gsOp;

namespace {
constexpr int kModeNormal = 1;
constexpr int kModeConfirmReset = 5;
// At 6 steps the panel has risen 6 * 20 = 120 units and the gear has turned 6 * 12 = 72 degrees.
constexpr int kSlideMax = 6;
constexpr int kSlideStep = 20;     // units per slide step
constexpr int kGearTurn = 12;      // degrees per slide step

constexpr char kResetQuestion[] =
    "All game data will be deleted and reset.\nDo you want to continue?";

float F(int v) { return static_cast<float>(v); }

bool IsSoundOff() { return g_MainVolume == 0.0f; }

// a is how far the panel has risen and h the screen height. Reset rides at the full rise and sound
// at half: with a = 120 they sit 147 and 87 units above the bottom edge. With a = 0 both lie at
// the gear's own position, and PlayOption draws the gear over them afterwards.
void DrawPanel(int a, int h) {
  SetImageAlpha(2);
  M_CopyImage(28, F(h - a - 27), IMG_ARGS(imgOpUI[pic::opui::kPanel]));
  SetColorRGB(0, 0, 0);
  FillRect(3, F(h - a - 27), 49, F(a));
  SetImageAlpha(0);

  M_CopyImage(27, F(h - a - 27), IMG_ARGS(imgOpUI[pic::opui::kResetIcon]));
  if (IsSaveFile()) M_CopyImage(27, F(h - a - 27), IMG_ARGS(imgOpUI[pic::opui::kResetActive]));
  M_CopyImage(27, F(h - a / 2 - 27), IMG_ARGS(imgOpUI[pic::opui::kSoundIcon]));
  if (IsSoundOff()) M_CopyImage(27, F(h - a / 2 - 27), IMG_ARGS(imgOpUI[pic::opui::kSoundOff]));
}

void ToggleSound() {
  SetBGMVolume(IsSoundOff() ? 1.0f : 0.0f);
  SetFXVolume(0.0f);
  PlayFXSound(kSoundClick);
}
}  // namespace

void InitOption() {
  gsOp.open = 0;
  // Mode 0 behaves like kModeNormal, because the code here tests only for kModeConfirmReset.
  gsOp.mode = 0;
  gsOp.slide = 0;
  M_LoadImageAllFromMotFile("menu.mot", 3, imgOpUI, kImageSetCap);
}

void SwitchOption() { gsOp.open = gsOp.open ? 0 : 1; }

/*
==============
PlayOption

The panel slides out of the gear button one step a frame; its buttons
answer only while it is open.
==============
*/
void PlayOption() {
  const int a = gsOp.slide * kSlideStep;
  const int h = scrHeight;

  DrawPanel(a, h);
  MakeMBtn(2, h - 52, 50, 50, KEY_OPTIONS, &imgOpUI[pic::opui::kOptionsButton], nullptr);
  M_CopyImageEx(27, F(h - 27), IMG_ARGS(imgOpUI[pic::opui::kGear]), 0, F(gsOp.slide * kGearTurn), 1.0f, 1.0f);
  // These areas are centred on the icons DrawPanel drew with the same a, so both must use the same
  // offsets. They follow open, not slide, so they go as soon as closing starts.
  if (gsOp.open) {
    MakeMBtn(2, h - 52 - a, 50, 50, KEY_OPTIONS_RESET, nullptr, nullptr);
    MakeMBtn(2, h - 52 - a / 2, 50, 50, KEY_OPTIONS_SOUND, nullptr, nullptr);
  }

  MakeMBtn(0, 0, 40, 34, KEY_TERMS, nullptr, nullptr);
  M_CopyImageEx(0, 0, IMG_ARGS(imgTitle[pic::title::kTermsLabel]), 0, 0.0f, 0.5f, 0.5f);

  // The step comes after drawing, so this frame's pictures and touch areas agree. Reopening
  // halfway continues from the current slide.
  if (gsOp.open && gsOp.slide < kSlideMax) {
    ++gsOp.slide;
  } else if (!gsOp.open && gsOp.slide > 0) {
    --gsOp.slide;
  }

  if (gsOp.mode == kModeConfirmReset) {
    SetFontColorRGB(128, 0, 0);
    DrawSelectMenu(kResetQuestion, 14, 0);
  }
}

void KeyOption() {
  // While the question is up, keys other than Yes and No are dropped here, so the panel cannot be
  // toggled beneath it.
  if (gsOp.mode == kModeConfirmReset) {
    if (swKey == KEY_NO) {
      gsOp.mode = kModeNormal;
      PlayFXSound(kSoundClick);
    } else if (swKey == KEY_YES) {
      DelSaveFile();
      gsOp.mode = kModeNormal;
      OpenAlarm("The game has been initialized.\nEnjoy the new game.");
      PlayFXSound(kSoundClick);
    }
    return;
  }

  switch (swKey) {
    case KEY_OPTIONS:
      SwitchOption();
      PlayFXSound(kSoundClick);
      break;
    case KEY_OPTIONS_RESET:
      if (IsSaveFile()) {
        gsOp.mode = kModeConfirmReset;
      } else {
        OpenAlarm("There is no saved data.");
      }
      PlayFXSound(kSoundClick);
      // The panel closes whether the question or the alarm was opened; the question depends on
      // mode, so it stays up while the panel slides away.
      gsOp.open = 0;
      break;
    case KEY_OPTIONS_SOUND: ToggleSound(); break;
    case KEY_TERMS: GetAgreementTerm(); break;
    default: break;
  }
}

// The switch takes the gear's place in the corner and reuses KEY_OPTIONS_SOUND, so the pause menu
// can hand the press to KeyOption.
void PlayOptionSound() {
  const float h = F(scrHeight);
  M_CopyImage(27, h - 27, IMG_ARGS(imgOpUI[pic::opui::kSoundIcon]));
  if (IsSoundOff()) M_CopyImage(27, h - 27, IMG_ARGS(imgOpUI[pic::opui::kSoundOff]));
  MakeMBtn(2, scrHeight - 52, 50, 50, KEY_OPTIONS_SOUND, nullptr, nullptr);
}
