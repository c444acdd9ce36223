// hud.cpp — the battle HUD in its drawing order, the red overlays of a hurt
// or fallen champion with the revival countdown, the flag information box's
// slide, the gold counter and the pause and shop buttons.
#include "battle/hud.h"

#include "art/pictures.h"
#include "avatar/avatar.h"
#include "battle/battle.h"
#include "battle/hud_kit.h"
#include "player/champion.h"
#include "player/flags.h"
#include "player/player.h"
#include "progress/progress.h"
#include "render/button_keys.h"
#include "render/render.h"
#include "render/sound_ids.h"
#include "resources/image.h"
#include "render/screen.h"
#include "render/touch.h"
#include "units/units.h"

namespace {

constexpr int kPauseX = 2, kPauseY = 2, kPauseSize = 38;
constexpr int kShopW = 55, kShopH = 54;
constexpr int kGoldFont = 0;
constexpr int kCountdownFont = 9;
constexpr int kAlignCentre = 1;
constexpr int kAlignRight = 2;

constexpr int kInfoBoxSteps = 8;
constexpr int kNoFlag = -1;

bool IsFirstLesson() { return gm.campaign == 1 && gm.stage == 0; }

void FillScreenRed(int transparency) {
  HudColorKeep keepColor;
  HudAlphaKeep keepAlpha;
  SetColorRGB(200, 0, 0);
  SetAlpha(transparency);
  FillRect(0.0f, 0.0f, static_cast<float>(scrWidth), static_cast<float>(scrHeight));
}

// A pulse over eight frames between the two transparencies.
int Pulse(int faint, int strong) {
  const int phase = swFrame % 8;
  const int step = phase < 4 ? phase : 8 - phase;
  return faint + (strong - faint) * step / 4;
}

int RevivalSecondsLeft() {
  const _UNIT* champion = pm.champion;
  return champion != nullptr ? champion->reviveSec : 0;
}

// While the champion is down: the countdown to its return, and the whole
// screen offers the instant revival.
void DrawChampionDown() {
  FillScreenRed(Pulse(230, 170));
  const int seconds = RevivalSecondsLeft();
  if (seconds <= 0) return;
  M_CopyImage(static_cast<float>(scrCx), static_cast<float>(scrCy - 48), IMG_ARGS(imgPlay[pic::play::kRevivalLabel]));
  DrawNumEx(scrCx, scrCy - 30, seconds, kCountdownFont, kAlignCentre, 1.5f);
  MakeMBtn(0, 0, scrWidth, scrHeight, KEY_REVIVE, nullptr, nullptr);
  if ((swFrame / 4) % 2 == 0) {
    const float fontR = g_fontR, fontG = g_fontG, fontB = g_fontB;
    SetFontColorRGB(255, 255, 255);
    DrawStr(static_cast<float>(scrCx), static_cast<float>(scrHeight - 72), "Touch Screen!", 1);
    SetFontColorRGB(fontR, fontG, fontB);
  }
}

void DrawLowHealth() {
  const _AVATAR* champion = GetChampionAvt();
  if (champion == nullptr || champion->maxHp <= 0.0f || champion->hp <= 0.0f) return;
  if (champion->hp < champion->maxHp / 4.0f) {
    FillScreenRed(Pulse(235, 190));
    if (swFrame % 96 == 0) PlayFXSound(kSoundLowHealth);
  } else if (champion->hp < champion->maxHp / 2.0f) {
    FillScreenRed(Pulse(245, 220));
    if (swFrame % 72 == 0) PlayFXSound(kSoundHalfHealth);
  }
}

// The box slides in while a flag kind is picked on a spot, and out again
// otherwise; once it is gone the pick is forgotten.
void SlideFlagInfoBox() {
  const bool wanted = stBattle.flagPicked && pm.spotUnderChampion != nullptr && !stBattle.championDown;
  if (wanted) {
    if (stBattle.infoBoxSlide < kInfoBoxSteps) stBattle.infoBoxSlide += 1;
  } else {
    stBattle.infoBoxSlide -= 2;
    if (stBattle.infoBoxSlide <= 0) {
      stBattle.infoBoxSlide = 0;
      stBattle.flagPicked = 0;
      stBattle.pickedFlag = kNoFlag;
    }
  }
}

void DrawGoldCounter() {
  bool shown = stBattle.flagBarOpen || pm.flagBarSlide > 0 || stBattle.championDown;
  if (g_hud.goldShowFrames > 0) {
    g_hud.goldShowFrames -= 1;
    shown = true;
  }
  if (!shown) return;
  const int right = scrWidth - 8 + g_hud.shiftX;
  const int top = scrHeight - kShopH - 22 + g_hud.shiftY;
  const int width = DrawNum(right, top, GetGold(), kGoldFont, kAlignRight);
  M_CopyImageEx(static_cast<float>(right - width - 9), static_cast<float>(top + 7), IMG_ARGS(imgPlay[pic::play::kCoin]), 0,
                0.0f, 0.7f, 0.7f);
}

}  // namespace

/*
==============
DrawBattleUI

Draws the HUD over the field and registers its buttons. Nothing shows
while the shop or a reward window covers the battle.
==============
*/
void DrawBattleUI() {
  if (stBattle.shopOpen || g.rewardOpen || g.goldDialog) return;
  const int lookAt = mg.lookAt;
  SetLookAt(1);

  DrawBattleUI_Ready();
  DrawBattleUI_Warning();
  DrawBattleUI_Player();
  if (!IsFirstLesson() && !(stBattle.mode == Infinity && stBattle.floorState == FloorCleared)) {
    DrawBattleUI_TowerMenu();
  }
  DrawBattleUI_Mode();
  DrawBattleUI_Slots();
  DrawBattleUI_Items();

  // The shop button sinks with the slot bars while the flag bar is out.
  MakeMBtn(scrWidth - kShopW + g_hud.shiftX, scrHeight - kShopH + g_hud.shiftY + kFlagBarRise * pm.flagBarSlide,
           kShopW, kShopH, KEY_SHOP, &imgPlay[pic::play::kShopButton], nullptr);

  if (stBattle.championDown) {
    DrawChampionDown();
  } else {
    DrawLowHealth();
  }
  SlideFlagInfoBox();
  if (stBattle.infoBoxSlide > 0) DrawTowerInfo();
  DrawGoldCounter();

  MakeMBtn(kPauseX - g_hud.shiftX, kPauseY - g_hud.shiftY, kPauseSize, kPauseSize, KEY_PAUSE,
           &imgPlay[pic::play::kPauseButton], nullptr);
  SetLookAt(lookAt);
}
