// gold_dialog.cpp — the gold dialog over the shop, the champion and troops
// pages: one entry, "Get free golds.", whose button opens the host's offer
// wall. The shop's scroll and selection wait while it is open, and the
// music pauses.
#include "battle/battle.h"
#include "menus/menus.h"
#include "menus/shop_internal.h"
#include "render/button_keys.h"
#include "render/render.h"
#include "render/screen.h"
#include "render/sound_ids.h"
#include "shell/engine/engine.h"
#include "shell/host/host.h"

void OpenBuyGold() {
  if (g.goldDialog != 0) return;
  SetGoldDialog(1);
  g_goldListScrollX = g_itemListScrollX;
  SetShopCursor(0, stBattle.shopCursor);
  g_itemListScrollX = 0.0f;
  g_itemListMoveScrollX = 0.0f;
  g_itemListDragging = false;
  g_isItemListCenter = true;
  Eng_PauseMusic();
}

void CloseBuyGold() {
  if (g.goldDialog == 0) return;
  SetGoldDialog(0);
  g_itemListScrollX = g_goldListScrollX;
  SetShopCursor(stBattle.shopCursorSaved, 0);
  g_itemListMoveScrollX = 0.0f;
  g_isItemListCenter = true;
  Eng_ResumeMusic();
}

/*
==============
KeyBuyGold

The first to see keys wherever it can show: the bottom bar's gold button
opens it; while open it takes every key.
==============
*/
int KeyBuyGold() {
  const int key = swKey;
  if (g.goldDialog == 0) {
    if (key != KEY_GOLD) return 0;
    OpenBuyGold();
    PlayFXSound(kSoundClick);
    return 1;
  }
  if (key == KEY_OFFER_WALL) {
    if (SelectedShopRow() == kFreeGoldRow) {
      OfferWall_Show(0);
      PlayFXSound(kSoundBuy);
    }
  } else if (key == KEY_BACK) {
    CloseBuyGold();
    PlayFXSound(kSoundClick);
  } else if (key >= KEY_SHOP_ENTRY && key < KEY_SHOP_ENTRY + kShopListMax) {
    SetShopCursor(key - KEY_SHOP_ENTRY, stBattle.shopCursorSaved);
    PlayFXSound(kSoundClick);
  }
  return 1;
}
