// popup.h — the confirmation popup of the whole game and the guide's speech
// box. They sit with the alarm because the battle, the player's flags and
// the alarm itself ask and speak through them.
#pragma once

#include <cstdint>

// The confirmation popup's questions: the yes-action is called with 1, the
// no-action with 0.
using SelectAction = void (*)(int);

constexpr int kSelectTextMax = 258;   // longer questions are cut

// The one popup of the game. Cleared by CloseSelect and InitSelect; open
// from OpenSelect until one of its actions closes it.
struct SelectRecord {
  uint8_t isOpen;
  char text[kSelectTextMax + 1];
  SelectAction yesAction;
  SelectAction noAction;
};
extern SelectRecord SelMenu;

void OpenSelect(const char* text, SelectAction yesAction, SelectAction noAction);
void CloseSelect(int answer);   // closes with the click sound; most questions' no-action
void InitSelect();              // closes without a sound
int IsSelect();                 // non-zero while the popup is open
int KeySelect();                // non-zero when the popup took the key
void DrawSelect();              // once a frame, after the screen's own drawing
void SelectYes(int answer);     // yes to "Insufficient war funds": the gold dialog
// The gold dialog that yes to "Insufficient war funds" opens; the shop
// registers it at start-up.
using GoldDialogOpener = void (*)();
void SetGoldDialogOpener(GoldDialogOpener opener);
void OpenNoFunds();             // asks "Insufficient war funds", yes leading to the gold dialog

// The guide character's speech box. kind 1 and 2 the narrow balloon (2 leaves
// room for the popup's buttons), any other the wide one; arrow shows the tap
// hint.
void DrawZuruzanGuide(const char* text, int kind, int arrow);
