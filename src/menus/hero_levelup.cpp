// hero_levelup.cpp — the level-up popup of the champion page: it slides in
// from above, shows what the next level gives and its price, and leaves
// downward once the level is bought or the popup is closed. While it is open
// only its own buttons answer.
#include "art/pictures.h"
#include "menus/menus.h"
#include "player/player.h"
#include "progress/progress.h"
#include "render/button_keys.h"
#include "render/popup.h"
#include "render/render.h"
#include "render/screen.h"
#include "render/sound_ids.h"
#include "render/touch.h"
#include "resources/image.h"
#include "units/units.h"

namespace {

constexpr int kSlideStep = 48;        // pixels per slide frame: 96 above at the start
constexpr int kRestAboveCentre = 120;
constexpr int kPanelW = 240;
constexpr int kPanelH = 150;
constexpr int kButtonW = 99;
constexpr int kButtonH = 53;
constexpr int kCloseSize = 30;
constexpr int kDimTransparency = 110;
constexpr int kLastStatSkill = 3;
constexpr int kPriceFont = 7;
constexpr int kValueFont = 1;
constexpr int kAlignRight = 2;
constexpr int kTextCentred = 1;

bool IsSliding() { return gsChamp.levelUpFrame != 0; }

// One slide step: in toward rest, or out toward the bottom and closed.
void StepSlide() {
  if (gsChamp.levelUpFrame < 0) {
    ++gsChamp.levelUpFrame;
  } else if (gsChamp.levelUpFrame > 0) {
    if (++gsChamp.levelUpFrame > kLevelUpSlide) {
      gsChamp.levelUpOpen = 0;
      gsChamp.levelUpFrame = 0;
    }
  }
}

void DimScreen() {
  const int transparency = 255 - GetAlpha();
  SetColorRGB(0, 0, 0);
  SetAlpha(kDimTransparency);
  FillRect(0.0f, 0.0f, static_cast<float>(scrWidth), static_cast<float>(scrHeight));
  SetAlpha(transparency);
  SetColorRGB(255, 255, 255);
}

// A stat: its value now, an arrow, its value at the next level.
void DrawStatRise(int skill, int cx, int y) {
  const int level = GetChampSkillLevel(skill);
  const int now = GetChampState(kChampionKind, skill, level);
  const int next = GetChampState(kChampionKind, skill, level + 1);
  DrawNum(cx - 22, y, now, kValueFont, kAlignRight);
  M_CopyImage(static_cast<float>(cx), static_cast<float>(y + 7), IMG_ARGS(imgMenu[pic::menu::kLevelUpArrow]));
  DrawNum(cx + 22, y, next, kValueFont, 0);
}

void DrawConfirmButton(int skill, int x, int y) {
  const int p = MakeMBtn(x, y, kButtonW, kButtonH, KEY_CHAMP_LEARN, &imgMenu[pic::menu::kLearnButton], nullptr);
  const int price = GetChampSkillPrice(skill);
  const int right = x + kButtonW / 2 + (GetNumWidth(price, kPriceFont) + 20) / 2;
  DrawNum(right, y + 10 + p, price, kPriceFont, kAlignRight);
  M_CopyImage(static_cast<float>(right - GetNumWidth(price, kPriceFont) - 3), static_cast<float>(y + 17 + p),
              IMG_ARGS(imgMenu[pic::menu::kGoldIcon]));
  SetFontColorRGB(255, 244, 214);
  DrawText(static_cast<float>(x), static_cast<float>(y + 28 + p), static_cast<float>(kButtonW), 18.0f, "upgrade",
           13.0f, kTextCentred);
}

}  // namespace

void OpenChampSkillLevelUp() {
  gsChamp.levelUpOpen = 1;
  gsChamp.levelUpFrame = -kLevelUpSlide;
}

void CloseChampSkillLevelUp() {
  if (gsChamp.levelUpOpen && gsChamp.levelUpFrame <= 0) gsChamp.levelUpFrame = 1;
}

/*
==============
DrawChampSkillLevelUp

Takes the button registry for itself: a button behind it, as wide as the
screen, closes it, and only its own buttons lie over that one.
==============
*/
void DrawChampSkillLevelUp() {
  if (!gsChamp.levelUpOpen) return;
  InitMBtn();
  DimScreen();
  MakeMBtn(0, 0, scrWidth, scrHeight, KEY_CHAMP_POPUP_CLOSE, nullptr, nullptr);

  const int skill = g.skillCursor;
  const int x = scrCx - kPanelW / 2;
  const int y = scrCy - kRestAboveCentre + kSlideStep * gsChamp.levelUpFrame;
  M_CopyImage(static_cast<float>(x), static_cast<float>(y), IMG_ARGS(imgMenu[pic::menu::kLevelUpPanel]));
  MakeMBtn(x + kPanelW - kCloseSize - 6, y + 6, kCloseSize, kCloseSize, KEY_CHAMP_POPUP_CLOSE,
           &imgMenu[pic::menu::kCloseButton], nullptr);

  M_CopyImage(static_cast<float>(x + 30), static_cast<float>(y + 26), IMG_ARGS(imgMenuIcon[skill]));
  SetFontColorRGB(78, 40, 20);
  DrawText(static_cast<float>(x + 50), static_cast<float>(y + 14), static_cast<float>(kPanelW - 90), 24.0f,
           GetChampSkillName(skill), 17.0f, 0);
  if (skill <= kLastStatSkill) {
    DrawStatRise(skill, x + kPanelW / 2, y + 56);
  } else {
    SetFontColorRGB(60, 40, 24);
    DrawText(static_cast<float>(x + 16), static_cast<float>(y + 48), static_cast<float>(kPanelW - 32), 34.0f,
             GetChampNextSkillInfo(skill), 12.0f, kTextCentred);
  }
  if (!IsSliding()) DrawConfirmButton(skill, x + (kPanelW - kButtonW) / 2, y + kPanelH - kButtonH - 8);
  SetFontColorRGB(255, 255, 255);
  StepSlide();
}

/*
==============
KeyChampSkillLevelUp

Buying twice while the popup leaves raises the level once: the second
press finds it sliding.
==============
*/
int KeyChampSkillLevelUp() {
  if (!gsChamp.levelUpOpen) return 0;
  if (swKey == KEY_CHAMP_POPUP_CLOSE) {
    CloseChampSkillLevelUp();
    PlayFXSound(kSoundClick);
  } else if (swKey == KEY_CHAMP_LEARN) {
    const int skill = g.skillCursor;
    if (GetGold() < GetChampSkillPrice(skill)) {
      OpenNoFunds();
      PlayFXSound(kSoundClick);
    } else if (!IsSliding()) {
      CloseChampSkillLevelUp();
      if (LevelUpChampSkill(skill)) Save(0);
      PlayFXSound(kSoundSkillLearnt);
    }
  }
  return 1;
}
