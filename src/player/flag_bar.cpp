// flag_bar.cpp — the HUD's flag pieces: the bar of the twelve flags the
// player can plant with their prices (dimmed when the gold is short), and
// the information box of the picked flag with its build and close buttons.
// The HUD decides when each shows and how far it has slid in.
#include <cstdio>

#include "art/pictures.h"
#include "player/battle_context.h"
#include "render/button_keys.h"
#include "player/champion.h"
#include "player/flags.h"
#include "player/player.h"
#include "render/render.h"
#include "resources/image.h"
#include "resources/resources.h"
#include "render/screen.h"
#include "render/touch.h"

namespace {

constexpr int kSlotW = 36, kSlotH = 54;
constexpr float kFlagIconScale = 0.34f;
constexpr int kPriceFont = 7;
constexpr int kAlignCentre = 1;
constexpr int kDimmed = 90;

constexpr int kInfoW = 240, kInfoH = 150;
constexpr int kInfoStep = 32;        // pixels per step of the slide
constexpr int kBuildW = 80, kBuildH = 28;
constexpr int kCloseSize = 26;

const _IMAGE* PlayImage(int index) {
  if (index < 0 || index >= kImageSetCap) return nullptr;
  return imgPlay[index].tex != 0 ? &imgPlay[index] : nullptr;
}

void DrawPicture(int index, float x, float y, float scale) {
  const _IMAGE* img = PlayImage(index);
  if (img != nullptr) M_CopyImageEx(x, y, IMG_ARGS(*img), 0, 0.0f, scale, scale);
}

bool IsPicked(int kind) { return Battle().flagPicked && Battle().pickedFlag == kind; }

void DrawFlagSlot(int kind, int x, int y) {
  const int row = kind + kRowFirstPlantable;
  const bool affordable = GetGold() >= GetTowerDBGold(row);
  if (!affordable) SetImageColor(kDimmed);
  DrawPicture(pic::play::kSlotFrame, static_cast<float>(x), static_cast<float>(y), 1.0f);
  DrawPicture(GetTowerDBSprite(row), static_cast<float>(x + kSlotW / 2), static_cast<float>(y + kSlotH - 16),
              kFlagIconScale);
  SetImageColor(0);
  DrawNum(x + kSlotW / 2, y + kSlotH - 14, GetTowerDBGold(row), kPriceFont, kAlignCentre);

  if (IsPicked(kind)) {
    SetImageFX(1.0f);
    DrawPicture(pic::play::kSlotFrame, static_cast<float>(x), static_cast<float>(y), 1.0f);
    SetImageFX(0.0f);
  }
  MakeMBtn(x, y, kSlotW, kSlotH, KEY_FLAG_KIND + kind, nullptr, nullptr);
}

void DrawInfoText(int row, int x, int y) {
  SetFontColorRGB(255, 236, 190);
  DrawText(static_cast<float>(x + 70), static_cast<float>(y + 12), kInfoW - 84, 18,
           GetLocalString(GetTowerDBName(row)), 13, 0);
  char desc[160];
  GetTowerDBDesc(row, desc, sizeof(desc));
  SetFontColorRGB(236, 226, 210);
  DrawText(static_cast<float>(x + 70), static_cast<float>(y + 34), kInfoW - 84, 64, desc, 10, 0);
}

}  // namespace

/*
==============
DrawTowerSlot

The bar of plantable flags along the bottom, risen by the HUD's slide.
==============
*/
void DrawTowerSlot() {
  if (pm.flagBarSlide <= 0) return;
  const int y = scrHeight - kFlagBarRise * pm.flagBarSlide - 2;
  const int left = scrCx - kPlantableKinds * kSlotW / 2;
  for (int kind = 0; kind < kPlantableKinds; ++kind) DrawFlagSlot(kind, left + kind * kSlotW, y);
}

/*
==============
DrawTowerInfo

The picked flag's box, slid in from the right edge: name, picture,
description, price, and the build and close buttons.
==============
*/
void DrawTowerInfo() {
  if (Battle().infoBoxSlide <= 0 || !Battle().flagPicked) return;
  const int kind = Battle().pickedFlag;
  if (kind < 0 || kind >= kPlantableKinds) return;
  const int row = kind + kRowFirstPlantable;

  const int x = scrWidth - kInfoStep * Battle().infoBoxSlide;
  const int y = scrCy - kInfoH / 2 - 30;
  DrawPicture(pic::play::kInfoPanel, static_cast<float>(x), static_cast<float>(y), 1.0f);
  DrawPicture(GetTowerDBSprite(row), static_cast<float>(x + 38), static_cast<float>(y + 104), 0.6f);
  DrawInfoText(row, x, y);

  const int priceY = y + kInfoH - 38;
  DrawPicture(pic::play::kCoin, static_cast<float>(x + 24), static_cast<float>(priceY + 8), 0.7f);
  DrawNum(x + 38, priceY + 2, GetTowerDBGold(row), 0, 0);

  const int buildX = x + kInfoW - kBuildW - 14;
  DrawPicture(pic::play::kBuildButton, static_cast<float>(buildX), static_cast<float>(priceY - 6), 1.0f);
  MakeMBtn(buildX, priceY - 6, kBuildW, kBuildH, KEY_BUILD, nullptr, nullptr);

  const int closeX = x + kInfoW - kCloseSize - 4;
  DrawPicture(pic::play::kCloseButton, static_cast<float>(closeX), static_cast<float>(y + 4), 1.0f);
  MakeMBtn(closeX, y + 4, kCloseSize, kCloseSize, KEY_CLOSE, nullptr, nullptr);
}
