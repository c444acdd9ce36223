// inventory.cpp — what the item table says of an item, the shop's locks,
// buying and adding, whether an item may be used now and what using it
// does, and the three item slots of the progress record.
//
// Depends on the progress record (counts and slots, through its setters),
// the champion's body (through the player's orders), the units' troop
// count, and the item hooks for gold, revival, troop calls and orders.
#include <climits>
#include <cstdio>

#include "avatar/avatar.h"
#include "avatar/field.h"
#include "effects/effects.h"
#include "items/items.h"
#include "progress/progress.h"
#include "render/render.h"
#include "render/screen.h"
#include "render/sound_ids.h"
#include "shell/engine/engine.h"
#include "shell/host/host.h"
#include "units/units.h"
#include "world/world.h"

namespace {

constexpr int kUiFxHeal = 8;           // the heal sparkle over a body
constexpr int kHealFxRise = 32;
constexpr int kFxAppearGround = 58;    // the sparkle of a body arriving
constexpr int kFxAppearFlash1 = 59;
constexpr int kFxAppearFlash2 = 60;
constexpr int kFirstHeroKind = 8;      // troop kinds of which one lives at a time
constexpr int kLastHeroKind = 11;
constexpr int kInfoCap = 256;
constexpr const char* kBuyEvent = "BuyItem.";

char g_itemInfo[kInfoCap];

bool IsStageOpen(int stage) {
  if (gm.campaign < 0 || gm.campaign >= kCampaigns) return false;
  return gm.stageScore[gm.campaign][stage] > 0;
}

_AVATAR* ChampionBody() {
  _UNIT* u = Orders().champion;
  return u != nullptr && u->inUse ? &u->avt : nullptr;
}

int Owned(int id) { return IsItemRow(id) ? gm.itemCount[id] : 0; }

// Counts only grow; one that would pass the largest count stays there.
void AddCount(int id, int n) {
  const long long count = static_cast<long long>(gm.itemCount[id]) + n;
  SetItemCount(id, count > INT_MAX ? INT_MAX : static_cast<int>(count < 0 ? 0 : count));
}

bool TroopCallFits(int kind) {
  if (UnitHk().troopPlaces() >= Field().troopLimit) return false;
  if (kind >= kFirstHeroKind && kind <= kLastHeroKind && IsUnitInBattle(kTeamPlayer, kind)) return false;
  return true;
}

// What the battle allows of an owned item.
int CanUseInBattle(const ItemRow& row) {
  const _AVATAR* a = ChampionBody();
  switch (row.type) {
    case ITEM_HEAL: return a != nullptr && a->hp < a->maxHp;
    case ITEM_SPIRIT: return a != nullptr && a->mp < a->maxMp;
    case ITEM_REVIVAL: return Field().championDown != 0;
    case ITEM_TROOP: return TroopCallFits(row.value);
    case ITEM_ANTIDOTE:
    case ITEM_RECALL: return a != nullptr;
    default: return 0;   // gold, chests and the shop's entry have no use in battle
  }
}

void Recall(_AVATAR* a) {
  SetAction(a, AVT_STAND);
  a->obj.vx = a->obj.vy = a->obj.vz = 0.0f;
  a->obj.x = static_cast<float>(Field().baseZone - Field().colWidth / 2);
  a->obj.y = static_cast<float>(swTY);
  a->obj.z = static_cast<float>(swTH / 2);
  ItemHk().dropOrders();
  const int x = static_cast<int>(a->obj.x);
  const int y = static_cast<int>(a->obj.y + a->obj.z);
  SetFX(kFxAppearGround, 0, x, y, 0, nullptr);
  SetFX(kFxAppearFlash1, 1, x, y, 0, nullptr);
  SetFX(kFxAppearFlash2, 1, x, y, 0, nullptr);
}

void ApplyItem(const ItemRow& row) {
  _AVATAR* a = ChampionBody();
  switch (row.type) {
    case ITEM_HEAL:
      if (a == nullptr) return;
      AddAvtHP(a, static_cast<float>(row.value));
      SetAvtUIFX(kUiFxHeal, &a->obj, 0, -kHealFxRise, 0, row.value);
      return;
    case ITEM_SPIRIT:
      if (a != nullptr) AddAvtMP(a, static_cast<float>(row.value));
      return;
    case ITEM_ANTIDOTE:
      if (a == nullptr) return;
      ResetAdnormal(a);
      a->immuneSec = row.value;
      return;
    case ITEM_RECALL:
      if (a != nullptr) Recall(a);
      return;
    case ITEM_REVIVAL:
      ItemHk().revivePlayer();
      return;
    case ITEM_TROOP:
      ItemHk().callTroops(row.value);
      PlayFXSound(kSoundTroopCall);
      return;
    default:
      return;
  }
}

}  // namespace

bool IsItemRow(int id) { return id >= 0 && id < kItemRows && g_dbItem[id].type != ITEM_UNUSED; }

bool CheckItemRow(int id, const char* where) {
  if (IsItemRow(id)) return true;
  Eng_Log("%s: item %d is not in the item table, refused", where, id);
  return false;
}

int GetItemType(int id) { return IsItemRow(id) ? g_dbItem[id].type : ITEM_UNUSED; }
int GetItemGold(int id) { return IsItemRow(id) ? g_dbItem[id].price : 0; }
int GetItemArg(int id) { return IsItemRow(id) ? g_dbItem[id].value : 0; }

int IsLockItem(int id) {
  if (id < kFirstTroopItem || id > kLastTroopItem) return 0;
  return IsStageOpen(id < kFirstHeroItem ? kTroopItemStage : kHeroItemStage) ? 0 : 1;
}

const char* GetItemInfo(int id) {
  g_itemInfo[0] = '\0';
  if (IsItemRow(id)) FormatLocalNumber(g_itemInfo, kInfoCap, g_dbItem[id].info, g_dbItem[id].value);
  return g_itemInfo;
}

/*
==============
BuyItem

The price is taken first; the revival is used at once and kept out of the
inventory, everything else is added. Each purchase goes to the play log.
==============
*/
int CanBuyItem(int id) { return IsItemRow(id) && gm.gold >= g_dbItem[id].price ? 1 : 0; }

BuyResult BuyItem(int id) {
  if (!CheckItemRow(id, "BuyItem") || CanBuyItem(id) == 0) return BUY_REFUSED;
  const ItemRow& row = g_dbItem[id];
  ItemHk().addGold(-row.price);
  BuyResult result = BUY_ADDED;
  if (row.type == ITEM_REVIVAL) {
    ItemHk().revivePlayer();
    result = BUY_USED;
  } else {
    AddItem(id, 1);
  }
  UploadGS(0, gm.stage, Field().seconds, gm.gold, 0, 0, 0, 0, kBuyEvent, row.price, GetItemInfo(id));
  return result;
}

int AddItem(int id, int n) {
  if (!CheckItemRow(id, "AddItem") || n <= 0) return 0;
  const ItemRow& row = g_dbItem[id];
  if (row.type == ITEM_GOLD) {
    const long long gold = static_cast<long long>(n) * row.value;
    ItemHk().addGold(gold > INT_MAX ? INT_MAX : static_cast<int>(gold));
  } else {
    AddCount(id, n);
  }
  return 1;
}

/*
==============
CanUseItem / UseItem

Outside a battle any owned item may be used; in battle only when it does
something now.
==============
*/
int CanUseItem(int id) {
  if (!CheckItemRow(id, "CanUseItem") || Owned(id) < 1) return 0;
  if (g.state != GS_PLAY) return 1;
  return CanUseInBattle(g_dbItem[id]);
}

int UseItem(int id) {
  if (CanUseItem(id) == 0) return 0;
  AddCount(id, -1);
  ApplyItem(g_dbItem[id]);
  return 1;
}

/*
==============
Item slots
==============
*/
int IsItemSlot(int id) {
  for (int i = 0; i < kItemSlots; ++i) {
    if (gm.itemSlot[i] == id + 1) return 1;
  }
  return 0;
}

int GetEmptyItemSlot() {
  for (int i = 0; i < kItemSlots; ++i) {
    if (gm.itemSlot[i] == 0) return i;
  }
  return -1;
}

void InsertItemSlot(int slot, int id) {
  if (slot < 0 || slot >= kItemSlots || !CheckItemRow(id, "InsertItemSlot")) return;
  for (int i = 0; i < kItemSlots; ++i) {
    if (gm.itemSlot[i] == id + 1) SetItemSlot(i, 0);
  }
  SetItemSlot(slot, id + 1);
}

int InsertItemSlotBlank(int id) {
  if (IsItemSlot(id)) return 1;
  const int slot = GetEmptyItemSlot();
  if (slot < 0 || !IsItemRow(id)) return 0;
  SetItemSlot(slot, id + 1);
  return 1;
}

void DelItemSlot(int slot) {
  if (slot >= 0 && slot < kItemSlots) SetItemSlot(slot, 0);
}

int GetItemSlotItem(int slot) {
  if (slot < 0 || slot >= kItemSlots || gm.itemSlot[slot] == 0) return -1;
  const int id = gm.itemSlot[slot] - 1;
  if (!CheckItemRow(id, "item slot")) {
    SetItemSlot(slot, 0);
    return -1;
  }
  if (gm.itemCount[id] < 1) {
    SetItemSlot(slot, 0);
    return -1;
  }
  return id;
}
