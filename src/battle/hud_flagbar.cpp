// hud_flagbar.cpp — the plant-flag button the champion gets on a free flag
// spot, and the slide of the flag bar that rises from the bottom.
#include "art/pictures.h"
#include "battle/battle.h"
#include "battle/hud.h"
#include "player/champion.h"
#include "player/flags.h"
#include "render/button_keys.h"
#include "render/render.h"
#include "resources/image.h"
#include "render/screen.h"
#include "render/touch.h"

namespace {

constexpr int kButtonW = 55, kButtonH = 54;
constexpr int kButtonRight = 4, kButtonY = 26;

// The spot under the champion takes a flag of the player's: it is free or
// holds one already (a new flag replaces it). An enemy flag must be felled
// first.
bool SpotTakesPlayerFlag() {
  const _TOWER* spot = pm.spotUnderChampion;
  if (spot == nullptr) return false;
  const _TOWER* flag = GetTower(spot->spotFlag);
  return flag == nullptr || !flag->inUse || flag->side == kSidePlayer;
}

void DrawPlantButton() {
  const int frame = stBattle.flagButtonFrame;
  const int x = scrWidth - kButtonRight - kButtonW + g_hud.shiftX;
  const int y = kButtonY - g_hud.shiftY;
  MakeMBtn(x, y, kButtonW, kButtonH, KEY_PLANT_FLAG, nullptr, nullptr);

  const float scale = 1.0f + 0.02f * static_cast<float>(frame % 5);
  M_CopyImageEx(static_cast<float>(x), static_cast<float>(y), IMG_ARGS(imgPlay[pic::play::kPlantButton]), 0, 0.0f, scale,
                scale);
  if (frame % 48 < 4) {
    SetImageFX(1.0f);
    M_CopyImageEx(static_cast<float>(x), static_cast<float>(y), IMG_ARGS(imgPlay[pic::play::kPlantButton]), 0, 0.0f, scale,
                  scale);
    SetImageFX(0.0f);
  }
  if (LessonShowing() == 0 && frame % 128 < 64) {
    M_CopyImage(static_cast<float>(x - 14 - frame % 5), static_cast<float>(y + kButtonH / 2),
                IMG_ARGS(imgPlay[pic::play::kPlantPointer]));
  }
}

}  // namespace

/*
==============
DrawBattleUI_TowerMenu

The button's blink counter starts again each time the button reappears.
==============
*/
void DrawBattleUI_TowerMenu() {
  const bool wasShown = stBattle.flagButtonShown != 0;
  stBattle.flagButtonShown = 0;
  if (!stBattle.flagBarOpen && SpotTakesPlayerFlag()) {
    if (!wasShown) stBattle.flagButtonFrame = 0;
    DrawPlantButton();
    stBattle.flagButtonShown = 1;
    stBattle.flagButtonFrame += 1;
  }

  if (stBattle.flagBarOpen && pm.spotUnderChampion != nullptr) {
    SlideFlagBar(true, kFlagBarSteps);
  } else {
    if (SlideFlagBar(false, kFlagBarSteps) == 0) stBattle.flagBarOpen = 0;
  }
  if (pm.flagBarSlide > 0) DrawTowerSlot();
}
