// shop.cpp — the shop overlay's state and rules: opening and closing, the
// lists of its tabs, the gold dialog and the revival, its keys, buying, and
// the item slots it fills.
#include <algorithm>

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
#include "render/sound_ids.h"
#include "render/touch.h"
#include "world/camera.h"

ShopList g_shopList;
int g_ShopList = 0;
float g_itemListScrollX = 0.0f;
float g_itemListMoveX = 0.0f;
float g_itemListMoveScrollX = 0.0f;
bool g_itemListDragging = false;
bool g_isItemListCenter = false;
float g_goldListScrollX = 0.0f;

namespace {

constexpr int kShopTitleType = 3;
constexpr int kAllLast = 17, kPotionLast = 10, kTroopFirst = 11, kTroopLast = 18;

void AddRows(ShopList* out, int first, int last) {
  for (int r = first; r <= last && out->count < kShopListMax; ++r) out->rows[out->count++] = r;
}

bool ChampionIsDown() { return g.state == GS_PLAY && stBattle.championDown != 0; }

void SelectEntry(int entry) { SetShopCursor(entry, stBattle.shopCursorSaved); }

// An entry pressed: another one is selected; the selected one again goes
// into the first empty item slot when it is owned and not in a slot yet.
void PressEntry(int entry) {
  ShopList list;
  BuildShopList(CurrentShopListType(), &list);
  if (entry < 0 || entry >= list.count) return;
  if (entry != stBattle.shopCursor) {
    SelectEntry(entry);
  } else {
    const int row = list.rows[entry];
    if (gm.itemCount[row] > 0 && IsItemSlot(row) == 0) InsertItemSlotBlank(row);
  }
  PlayFXSound(kSoundClick);
}

// A filled slot is emptied; an empty one takes the selected item if it is
// owned (out of any other slot first).
void PressSlot(int slot) {
  if (GetItemSlotItem(slot) >= 0) {
    DelItemSlot(slot);
  } else {
    const int row = SelectedShopRow();
    if (row > 0 && IsItemRow(row) && gm.itemCount[row] > 0) InsertItemSlot(slot, row);
  }
  PlayFXSound(kSoundClick);
}

// Using the selected item in battle: on success the shop closes.
void UseSelected() {
  const int row = SelectedShopRow();
  if (row < 0 || CanUseItem(row) == 0) return;
  if (UseItem(row) != 0) {
    CloseStoreMenu();
    PlayFXSound(kSoundBuy);
  } else {
    PlayFXSound(kSoundClick);
  }
}

void SelectTab(int tab) {
  g_ShopList = tab;
  SelectEntry(0);
  g_isItemListCenter = true;
  PlayFXSound(kSoundClick);
}

}  // namespace

/*
==============
Lists
==============
*/
int CurrentShopListType() {
  if (g.goldDialog != 0) return SHOP_LIST_GOLD;
  if (g.state == GS_GAMEOVER || ChampionIsDown()) return SHOP_LIST_REVIVAL;
  return std::clamp(g_ShopList, 0, kShopTabs - 1);
}

void BuildShopList(int type, ShopList* out) {
  out->count = 0;
  switch (type) {
    case SHOP_LIST_ALL: AddRows(out, 1, kAllLast); break;
    case SHOP_LIST_POTIONS: AddRows(out, 1, kPotionLast); break;
    case SHOP_LIST_TROOPS: AddRows(out, kTroopFirst, kTroopLast); break;
    case SHOP_LIST_GOLD: AddRows(out, kFreeGoldRow, kFreeGoldRow); break;
    default: AddRows(out, kRevivalRow, kRevivalRow); break;
  }
}

int SelectedShopRow() {
  if (CurrentShopListType() == SHOP_LIST_REVIVAL) return kRevivalRow;
  ShopList list;
  BuildShopList(CurrentShopListType(), &list);
  if (list.count == 0) return -1;
  return list.rows[std::clamp(stBattle.shopCursor, 0, list.count - 1)];
}

float ShopListMinScroll(int entries) {
  return static_cast<float>(scrWidth / 2 - 109 - kShopEntryStep * entries);
}
float ShopListCentre(int entry) { return static_cast<float>(scrWidth / 2 - 109 - kShopEntryStep * (entry + 1)); }

/*
==============
OpenShopMenu / CloseStoreMenu
==============
*/
void OpenShopMenu() {
  SetMenuTab(kShopTitleType);
  SetShopOpen(1);
  SelectEntry(0);
  g_ShopList = 0;
  g_itemListMoveScrollX = 0.0f;
  g_itemListDragging = false;
  g_isItemListCenter = true;
}

void CloseStoreMenu() {
  SetShopOpen(0);
  g_ShopList = 0;
  SetCamLock(0);
}

/*
==============
BuySelectedRow

Too little gold asks for more and changes nothing; a purchase is saved at
once (unless a lesson is running), and the revival returns to the battle.
==============
*/
void BuySelectedRow() {
  const int row = SelectedShopRow();
  if (row < 0 || row == kFreeGoldRow) return;
  if (CanBuyItem(row) == 0) {
    OpenNoFunds();
    PlayFXSound(kSoundClick);
    return;
  }
  const BuyResult result = BuyItem(row);
  if (result == BUY_REFUSED) return;
  if (result == BUY_USED) {
    CloseStoreMenu();
    if (g.state != GS_PLAY) SetGameState(GS_PLAY);
  }
  if (LessonShowing() == 0) Save(0);
  PlayFXSound(kSoundBuy);
}

/*
==============
KeyStoreMenu

The popups over the shop see the key first: the question, the reward, the
gold dialog. Returns 1 when the shop (or a popup over it) took the key.
==============
*/
int KeyStoreMenu() {
  if (KeySelect() != 0 || KeyReward() != 0 || KeyBuyGold() != 0) return 1;
  if (stBattle.shopOpen == 0) return 0;
  const int key = swKey;
  if (key == KEY_BACK) {
    CloseStoreMenu();
    PlayFXSound(kSoundClick);
  } else if (key == KEY_SHOP_BUY) {
    const int row = SelectedShopRow();
    if (row >= 0 && IsLockItem(row) == 0) BuySelectedRow();
  } else if (key == KEY_SHOP_USE) {
    if (g.state == GS_PLAY) UseSelected();
  } else if (key >= KEY_SHOP_TAB && key < KEY_SHOP_TAB + kShopTabKeys) {
    if (CurrentShopListType() != SHOP_LIST_REVIVAL) SelectTab(key - KEY_SHOP_TAB);
  } else if (key >= KEY_SHOP_SLOT && key < KEY_SHOP_SLOT + kItemSlotKeys) {
    PressSlot(key - KEY_SHOP_SLOT);
  } else if (key >= KEY_SHOP_ENTRY && key < KEY_SHOP_ENTRY + kShopListMax) {
    PressEntry(key - KEY_SHOP_ENTRY);
  }
  return 1;
}

void ResetShopMenus() {
  g_shopList.count = 0;
  g_ShopList = 0;
  g_itemListScrollX = g_itemListMoveX = g_itemListMoveScrollX = 0.0f;
  g_itemListDragging = false;
  g_isItemListCenter = false;
  g_goldListScrollX = 0.0f;
  g_RewardItem = g_RewardItemNum = g_RewardFrame = 0;
  g_isRewardRandomBox = false;
  ResetRandomBox();
  g_itemMenuPointer = 0;
  g_itemIndex = 0;
  g_dailyListScrollX = 0.0f;
}

/*
==============
SelectShopEntry / ShopListScroll

The list's entry selected and centred, and the list's flick scroll, for
the lessons that lead through the shop.
==============
*/
void SelectShopEntry(int entry) {
  SelectEntry(entry);
  g_itemListScrollX = ShopListCentre(entry);
  g_itemListMoveScrollX = 0.0f;
}

float ShopListScroll() { return g_itemListScrollX; }
