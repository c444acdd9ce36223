// popup.cpp — the one confirmation popup of the game: a question spoken by
// the guide with a No and a Yes button, each answer calling the action the
// question was opened with.
#include <cstring>

#include "render/popup.h"
#include "art/pictures.h"
#include "render/button_keys.h"
#include "render/render.h"
#include "render/sound_ids.h"
#include "resources/image.h"
#include "render/screen.h"
#include "render/touch.h"

namespace {
GoldDialogOpener g_goldDialogOpener = nullptr;
}  // namespace

void SetGoldDialogOpener(GoldDialogOpener opener) { g_goldDialogOpener = opener; }

SelectRecord SelMenu;

namespace {
constexpr int kBalloonQuestion = 2;

// The buttons sit on the guide's balloon, under the question.
constexpr int kPopupImageLayer = 99;
constexpr int kPopupTextLayer = 100;
constexpr int kNoButtonW = 40, kYesButtonW = 44, kButtonH = 30;
constexpr int kNoButtonDx = -68, kYesButtonDx = 28, kButtonDy = -25;

constexpr float kCaptionScale = 0.6f;
}  // namespace

/*
==============
OpenSelect

A question already showing is replaced: the newest question is the one the
player is answering.
==============
*/
void OpenSelect(const char* text, SelectAction yesAction, SelectAction noAction) {
  std::memset(&SelMenu, 0, sizeof(SelMenu));
  if (text != nullptr) {
    std::strncpy(SelMenu.text, text, kSelectTextMax);
    SelMenu.text[kSelectTextMax] = '\0';
  }
  SelMenu.yesAction = yesAction;
  SelMenu.noAction = noAction;
  SelMenu.isOpen = 1;
}

void CloseSelect(int) {
  std::memset(&SelMenu, 0, sizeof(SelMenu));
  PlayFXSound(kSoundClick);
}

void InitSelect() { std::memset(&SelMenu, 0, sizeof(SelMenu)); }

int IsSelect() { return SelMenu.isOpen; }

/*
==============
KeySelect

While the question shows, it takes every key: only its two buttons do
anything. The actions close the popup themselves, so an action that opens
a new question leaves that one showing.
==============
*/
int KeySelect() {
  if (!SelMenu.isOpen) return 0;
  if (swKey == KEY_NO) {
    const SelectAction no = SelMenu.noAction;
    if (no != nullptr) no(0);
    PlayFXSound(kSoundClick);
  } else if (swKey == KEY_YES) {
    const SelectAction yes = SelMenu.yesAction;
    if (yes != nullptr) yes(1);
    PlayFXSound(kSoundClick);
  }
  return 1;
}

/*
==============
DrawSelect
==============
*/
void DrawSelect() {
  if (!SelMenu.isOpen) return;
  DrawZuruzanGuide(SelMenu.text, kBalloonQuestion, 0);

  const int imageLayer = g_ImageLayer;
  const int textLayer = g_TextLayer;
  const int lookAt = mg.lookAt;
  SetLookAt(1);
  M_SetImageLayer(kPopupImageLayer);
  SetTextLayer(kPopupTextLayer);

  const int y = scrCy + kButtonDy;
  const int noX = scrCx + kNoButtonDx;
  int p = MakeMBtn(noX, y, kNoButtonW, kButtonH, KEY_NO, &imgMenu[pic::menu::kNoButtonPlate], nullptr);
  M_CopyImageEx(static_cast<float>(noX + kNoButtonW / 2), static_cast<float>(y + kButtonH / 2 + p),
                IMG_ARGS(imgMenu[pic::menu::kNoCaption]), 0, 0.0f, kCaptionScale, kCaptionScale);

  const int yesX = scrCx + kYesButtonDx;
  p = MakeMBtn(yesX, y, kYesButtonW, kButtonH, KEY_YES, &imgMenu[pic::menu::kYesButtonPlate], nullptr);
  M_CopyImageEx(static_cast<float>(yesX + kYesButtonW / 2), static_cast<float>(y + kButtonH / 2 + p),
                IMG_ARGS(imgMenu[pic::menu::kYesCaption]), 0, 0.0f, kCaptionScale, kCaptionScale);

  SetTextLayer(textLayer);
  M_SetImageLayer(imageLayer);
  SetLookAt(lookAt);
}

/*
==============
SelectYes

Yes to "Insufficient war funds": the gold dialog offers a way to more gold.
==============
*/
void SelectYes(int) {
  CloseSelect(1);
  if (g_goldDialogOpener) g_goldDialogOpener();
}

/*
==============
OpenNoFunds

The one question every purchase asks when the gold falls short.
==============
*/
void OpenNoFunds() { OpenSelect("Insufficient war funds. I should get more funds.", SelectYes, CloseSelect); }
