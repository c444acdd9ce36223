// shop_draw.cpp — the shop's picture: the dimmed screen under the title and
// bottom bars, the flick-scrolled list of item cards, the selected item's
// description, the item slot bar, the use and buy buttons (or the lock of an
// item not sold yet), the tabs, and the offer-wall credit.
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "art/pictures.h"
#include "avatar/avatar.h"
#include "battle/battle.h"
#include "items/items.h"
#include "menus/menus.h"
#include "menus/shop_internal.h"
#include "player/player.h"
#include "progress/progress.h"
#include "render/button_keys.h"
#include "render/popup.h"
#include "render/render.h"
#include "render/screen.h"
#include "render/touch.h"
#include "resources/image.h"
#include "resources/resources.h"
#include "shell/host/host.h"
#include "units/units.h"
#include "world/camera.h"

namespace {

constexpr int kDimTransparency = 96;
constexpr int kListTop = 46;
constexpr int kGoldTitleType = 4;
constexpr int kBottomBarRise = 64;
constexpr int kSlotBarDx = -186, kSlotBarRise = 54;
constexpr int kSlotSize = 40, kSlotStep = 41;
constexpr int kButtonsRise = 106;     // the use and buy buttons' top above the screen's bottom
constexpr int kTabX = 304, kTabStep = 52, kTabW = 52, kTabH = 48;
constexpr int kCountFont = 1;
constexpr int kPriceFont = 7;
constexpr int kAlignCentre = 1;
constexpr int kAlignRight = 2;
constexpr int kTextLeft = 0;
constexpr int kLockedAlphaLevel = 2;
constexpr int kInfoTextSize = 12;
constexpr const char* kTabCaptions[kShopTabs] = {"All", "Potions", "Troops"};
constexpr const char* kLockedText = "Can be used from stage %d";
constexpr const char* kOfferWallText = "I have earned %d Golds!!";

bool InBattle() { return g.state == GS_PLAY; }

void DrawCard(int entry, int row, int x, int y, bool selected) {
  const int pressed = MakeMBtn(x, y, kShopEntryW, kShopEntryH, KEY_SHOP_ENTRY + entry, &imgMenu[pic::menu::kShopCard], nullptr);
  if (selected) CopyAt(x, y, imgMenu[pic::menu::kShopCardSelected]);
  const int cx = x + kShopEntryW / 2;
  const bool locked = IsLockItem(row) != 0;
  if (locked) {
    const int keep = GetImageAlpha();
    SetImageAlpha(kLockedAlphaLevel);
    DrawItemIcon(row, cx, y + 56 + pressed, 1.4f);
    SetImageAlpha(keep);
    CopyAt(cx, y + 56 + pressed, imgMenu[pic::menu::kItemLock]);
  } else {
    DrawItemIcon(row, cx, y + 56 + pressed, 1.4f);
  }
  if (row != kFreeGoldRow && row != kRevivalRow) {
    CopyAt(cx, y + 106 + pressed, imgMenu[pic::menu::kCountBadge]);
    DrawNum(cx, y + 100 + pressed, gm.itemCount[row], kCountFont, kAlignCentre);
  }
  const int price = GetItemGold(row);
  const int width = GetNumWidth(price, kPriceFont);
  const int left = x + (kShopEntryW - width - 16) / 2;
  CopyAt(left + 14, y + 146 + pressed, imgMenu[pic::menu::kGoldIcon]);
  DrawNum(left + 16, y + 139 + pressed, price, kPriceFont, kTextLeft);
}

// The tabs along the top, with a bobbing pointer over the current one.
void DrawTabs(int x) {
  for (int i = 0; i < kShopTabs; ++i) {
    const int tx = x + kTabX + kTabStep * i;
    const int p = MakeMBtn(tx, 0, kTabW, kTabH, KEY_SHOP_TAB + i, &imgMenu[pic::menu::kShopTab], nullptr);
    SetFontColorRGB(62, 37, 21);
    DrawText(ToF(tx), ToF(16 + p), ToF(kTabW), 18.0f, GetLocalString(kTabCaptions[i]), 11.0f, kAlignCentre);
  }
  CopyAt(x + kTabX + kTabStep * g_ShopList + kTabW / 2, kTabH + 2 - swFrame % 5, imgMenu[pic::menu::kShopTabPointer]);
}

void DrawButtons(int row) {
  const int y = scrHeight - kButtonsRise;
  const int buyX = scrCx + 126, useX = scrCx + 24;
  if (IsLockItem(row) != 0) {
    CopyAt(buyX, y, imgMenu[pic::menu::kShopButtonDisabled]);
    CopyAt(buyX + kShopButtonW / 2, y + kShopButtonH / 2, imgMenu[pic::menu::kItemLock]);
    return;
  }
  if (InBattle() && row != kRevivalRow && row != kFreeGoldRow) {
    if (CanUseItem(row) != 0) {
      MakeMBtn(useX, y, kShopButtonW, kShopButtonH, KEY_SHOP_USE, &imgMenu[pic::menu::kShopUseButton], nullptr);
    } else {
      CopyAt(useX, y, imgMenu[pic::menu::kShopButtonDisabled]);
    }
  }
  const _IMAGE* buy = &imgMenu[row == kFreeGoldRow ? pic::menu::kOfferWallButton : pic::menu::kShopBuyButton];
  MakeMBtn(buyX, y, kShopButtonW, kShopButtonH, row == kFreeGoldRow ? KEY_OFFER_WALL : KEY_SHOP_BUY, buy, nullptr);
}

// Points earned on the offer wall are paid out here too, so that the
// game-over screen's shop credits them as every other screen does.
void CollectOfferWall() {
  const int points = OfferWall_GetPoint(0);
  if (points <= 0) return;
  char text[sizeof(Alarm.text)];
  FormatLocalNumber(text, static_cast<int>(sizeof(text)), kOfferWallText, points);
  OpenAlarm(text);
  AddGold(points);
  Save(0);
  OfferWall_SendPoint(points);
}

}  // namespace

float ToF(int v) { return static_cast<float>(v); }
void CopyAt(int x, int y, const _IMAGE& img) { M_CopyImage(ToF(x), ToF(y), IMG_ARGS(img)); }
void CopyScaled(int x, int y, const _IMAGE& img, float scale, float angle) {
  M_CopyImageEx(ToF(x), ToF(y), IMG_ARGS(img), 0, angle, scale, scale);
}

void DimScreen(int transparency) {
  const int keep = 255 - GetAlpha();
  SetColorRGB(0, 0, 0);
  SetAlpha(transparency);
  FillRect(0.0f, 0.0f, ToF(scrWidth), ToF(scrHeight));
  SetAlpha(keep);
}

void StepStripScroll(float* pos, float* lastX, float* momentum, bool* dragging, int bandTop, int bandBottom,
                     float minPos, float maxPos) {
  FlickScroll list{*pos, *lastX, *momentum, *dragging};
  const bool fingerDown = (mTouch.state == TOUCH_BEGAN || mTouch.state == TOUCH_MOVED) &&
                          mTouch.startY >= static_cast<float>(bandTop) && mTouch.startY <= static_cast<float>(bandBottom);
  if (fingerDown || list.dragging) FlickDrag(&list, mTouch.x, fingerDown);
  FlickStep(&list, minPos, maxPos);
  *pos = list.pos;
  *lastX = list.lastX;
  *momentum = list.momentum;
  *dragging = list.dragging;
}

/*
==============
DrawItemInfo

The item's description in its box; gold rows show what the count is worth,
and in battle a potion shows the champion's health or spirit beside it.
==============
*/
void DrawItemInfo(int x, int y, int row, int count) {
  if (!IsItemRow(row)) return;
  CopyAt(x, y, imgMenu[pic::menu::kItemInfoBox]);
  char text[256];
  if (IsLockItem(row) != 0) {
    // Not sold yet: the stage that opens it instead of its description.
    FormatLocalNumber(text, sizeof(text), kLockedText, row < kFirstHeroItem ? kTroopItemStage : kHeroItemStage);
    SetFontColorRGB(255, 128, 64);
    DrawTextView(ToF(x + 4), ToF(y + 6), 240.0f, 24.0f, text, 13.0f, kAlignCentre);
    return;
  }
  if (GetItemType(row) == ITEM_GOLD) {
    FormatLocalNumber(text, sizeof(text), "%d gold", std::max(count, 1) * GetItemArg(row));
  } else {
    std::snprintf(text, sizeof(text), "%s", GetItemInfo(row));
  }
  const _AVATAR* a = InBattle() ? GetChampionAvt() : nullptr;
  if (a != nullptr && (GetItemType(row) == ITEM_HEAL || GetItemType(row) == ITEM_SPIRIT)) {
    const bool heal = GetItemType(row) == ITEM_HEAL;
    const size_t n = std::strlen(text);
    std::snprintf(text + n, sizeof(text) - n, "  (%d / %d)", static_cast<int>(heal ? a->hp : a->mp),
                  static_cast<int>(heal ? a->maxHp : a->maxMp));
  }
  SetFontColorRGB(62, 37, 21);
  DrawTextView(ToF(x + 6), ToF(y + 3), ToF(imgMenu[pic::menu::kItemInfoBox].w - 12), 30.0f, text,
               static_cast<float>(kInfoTextSize), kTextLeft);
}

/*
==============
DrawItemSlot

The three item slots. Framed (the shop): a bar with 40 x 40 slots, an empty
one hinting while the selected item is owned and in no slot. A slot naming
an item used up is emptied first.
==============
*/
void DrawItemSlot(int x, int y, int framed) {
  if (framed == 0) return;   // the battle HUD draws its own, unframed slots
  CopyAt(x, y, imgMenu[pic::menu::kItemSlotFrame]);
  const int selected = SelectedShopRow();
  const bool hint = selected > 0 && IsItemRow(selected) && gm.itemCount[selected] > 0 && IsItemSlot(selected) == 0;
  for (int i = 0; i < kItemSlots; ++i) {
    const int sx = x + 8 + kSlotStep * i;
    const int sy = y + 7;
    const int item = GetItemSlotItem(i);
    if (item < 0) {
      MakeMBtn(sx, sy, kSlotSize, kSlotSize, KEY_SHOP_SLOT + i, &imgMenu[pic::menu::kEmptyFrame], nullptr);
      if (hint && (swFrame / 4) % 2 == 0) CopyAt(sx, sy, imgMenu[pic::menu::kHintGlow]);
      continue;
    }
    const int p = MakeMBtn(sx, sy, kSlotSize, kSlotSize, KEY_SHOP_SLOT + i, &imgMenu[pic::menu::kFilledFrame], nullptr);
    DrawItemIcon(item, sx + kSlotSize / 2, sy + kSlotSize / 2 + p, 1.0f);
    DrawNum(sx + kSlotSize - 3, sy + kSlotSize - 12 + p, gm.itemCount[item], kCountFont, kAlignRight);
  }
}

/*
==============
DrawStoreList

The cards of one list, flick-scrolled; only the cards on the screen are
drawn and pressable.
==============
*/
void DrawStoreList(int type, int x) {
  BuildShopList(type, &g_shopList);
  DrawShopRows(g_shopList, x);
}

void DrawShopRows(const ShopList& list, int x) {
  const int n = list.count;
  const int cursor = std::clamp(stBattle.shopCursor, 0, std::max(n - 1, 0));
  if (g_isItemListCenter) {
    g_itemListScrollX = ShopListCentre(cursor);
    g_itemListMoveScrollX = 0.0f;
    g_isItemListCenter = false;
  }
  StepStripScroll(&g_itemListScrollX, &g_itemListMoveX, &g_itemListMoveScrollX, &g_itemListDragging, kListTop,
                  kListTop + kShopEntryH, ShopListMinScroll(n), 0.0f);
  const int left = static_cast<int>(g_itemListScrollX) + kShopEntryLeft + x;
  for (int i = 0; i < n; ++i) {
    const int ex = left + kShopEntryStep * i;
    if (ex + kShopEntryW < 0 || ex > scrWidth) continue;
    DrawCard(i, list.rows[i], ex, kListTop, i == cursor);
  }
  const FlickScroll arrows{g_itemListScrollX, 0.0f, 0.0f, false};
  DrawFlickArrows(&arrows, ShopListMinScroll(n), 0.0f, 14, scrWidth - 14, kListTop + kShopEntryH / 2);
}

/*
==============
DrawStoreMenu
==============
*/
void DrawStoreMenu(int, int) {
  if (stBattle.shopOpen == 0 && g.goldDialog == 0) return;
  BuildShopList(CurrentShopListType(), &g_shopList);
  DrawShopScreen(g_shopList);
}

void DrawShopScreen(const ShopList& list) {
  if (InBattle() && stBattle.championDown != 0) DrawBloodScreen();
  SetCamLock(1);
  InitMBtn();
  DimScreen(kDimTransparency);

  const int x0 = scrCx - 240;
  DrawMenuTitle(x0, 0, g.goldDialog != 0 ? kGoldTitleType : g.menuTab);
  DrawMenuTail(x0, scrHeight - kBottomBarRise);

  const int type = CurrentShopListType();
  DrawShopRows(list, 0);
  const int row = SelectedShopRow();
  DrawItemInfo(scrCx - 236, scrHeight - kButtonsRise + 8, row, 1);
  DrawItemSlot(scrCx + kSlotBarDx, scrHeight - kSlotBarRise, 1);
  if (row >= 0) DrawButtons(row);
  if (g.goldDialog == 0 && type != SHOP_LIST_REVIVAL) DrawTabs(x0);

  if (g.state != GS_HERO) DrawSelect();
  CollectOfferWall();
}
