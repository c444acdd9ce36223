// hud_items.cpp — the battle's three item slots down the left edge: each
// filled slot a half-clear button with the item's icon and how many are
// left; an empty slot is not drawn and cannot be pressed.
#include "art/pictures.h"
#include "battle/hud.h"
#include "battle/hud_kit.h"
#include "items/items.h"
#include "progress/progress.h"
#include "render/button_keys.h"
#include "render/render.h"
#include "render/touch.h"
#include "resources/image.h"

namespace {

constexpr int kSlotX = 4;
constexpr int kFirstSlotY = 66;
constexpr int kSlotStep = 54;
constexpr int kSlotSize = 44;
constexpr int kButtonTransparency = 128;
constexpr int kIconTransparency = 96;
constexpr int kCountFont = 1;
constexpr int kAlignRight = 2;

void DrawItemSlotButton(int slot, int item) {
  const int x = kSlotX - g_hud.shiftX;
  const int y = kFirstSlotY + kSlotStep * slot;
  HudAlphaKeep keep;
  SetAlpha(kButtonTransparency);
  const int pressed = MakeMBtn(x, y, kSlotSize, kSlotSize, KEY_ITEM_SLOT + slot, &imgMenu[pic::menu::kFilledFrame], nullptr);
  SetAlpha(kIconTransparency);
  DrawItemIcon(item, x + kSlotSize / 2, y + kSlotSize / 2 + pressed, 1.0f);
  DrawNum(x + kSlotSize - 3, y + kSlotSize - 12 + pressed, gm.itemCount[item], kCountFont, kAlignRight);
}

}  // namespace

/*
==============
DrawBattleUI_Items
==============
*/
void DrawBattleUI_Items() {
  for (int slot = 0; slot < kItemSlots; ++slot) {
    const int item = GetItemSlotItem(slot);
    if (item >= 0) DrawItemSlotButton(slot, item);
  }
}
