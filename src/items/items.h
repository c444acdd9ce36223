// items.h — the items: consumables bought in the shop, won as rewards or
// picked up on the field, used from the three item slots in battle; and the
// coins, orbs and reward boxes that fall on the field. In frame order:
//   item_table.cpp  the item table g_dbItem and the reward tables
//                   g_dbRandItem0..3, one row a line
//   inventory.cpp   table lookups, locks, buying, adding, the use conditions
//                   and effects, the three item slots
//   rewards.cpp     reward draws and the endless chest's drop
//   drops.cpp       the drop records: making, falling, collecting, lifetime,
//                   drawing
//   item_hooks.cpp  what the items ask of the player and the battle above
//
// The items sit beside the units: they act on the champion's body directly
// and reach the player (gold, revival, troop calls, orders) and the battle
// (what was picked up, the cleared floor) only through the hooks at the end.
#pragma once

#include <cstdint>

#include "world/objects.h"

// ---------------------------------------------------------------------------
// The item table
// ---------------------------------------------------------------------------

enum ItemType : int32_t {
  ITEM_UNUSED = 0,     // a row number no item uses
  ITEM_HEAL = 1,       // value: HP
  ITEM_SPIRIT = 2,     // value: MP
  ITEM_ANTIDOTE = 3,   // value: seconds of protection from abnormal states
  ITEM_RECALL = 4,     // back to the home gate
  ITEM_SHOP = 5,       // handled by the shop (the offer wall)
  ITEM_REVIVAL = 6,
  ITEM_TROOP = 8,      // value: troop kind
  ITEM_GOLD = 11,      // value: gold per unit
  ITEM_CHEST = 12,     // value: the fortune chest's reward table
};

// One row of the item table; the description is looked up in the
// translations and formatted with the value.
struct ItemRow {
  int32_t type;
  int32_t value;
  int32_t price;       // gold
  int32_t icon;        // index into imgMenu
  const char* info;
};

constexpr int kItemRows = 40;   // item ids 0..39; rows of type ITEM_UNUSED are not items
extern const ItemRow g_dbItem[kItemRows];

// The items the shop sells that call troops, and the stages that unlock them.
constexpr int kFirstTroopItem = 11;
constexpr int kFirstHeroItem = 15;
constexpr int kLastTroopItem = 18;
constexpr int kTroopItemStage = 5;
constexpr int kHeroItemStage = 10;

// A reward table row: an item and the most of it one draw gives. The weight
// is kept from the table but every row is equally likely.
struct RandItemRow {
  int32_t item;
  int32_t weight;
  int32_t most;
};

constexpr int kRandTables = 4;
struct RandItemTable {
  const RandItemRow* rows;
  int32_t count;
};
extern const RandItemRow g_dbRandItem0[];
extern const RandItemRow g_dbRandItem1[];
extern const RandItemRow g_dbRandItem2[];
extern const RandItemRow g_dbRandItem3[];
// The four tables by number; a number outside 0..3 has none.
const RandItemTable* GetRandTable(int table);

// An item id names a row of the table that is an item.
bool IsItemRow(int id);
// An item id read from data or from the save: refused with one log line
// naming `where` when it names no item.
bool CheckItemRow(int id, const char* where);

int GetItemType(int id);   // 0 for an id that names no item
int GetItemGold(int id);   // the price
int GetItemArg(int id);    // the value
int IsLockItem(int id);    // 1 while the shop may not sell it yet
// The translated description formatted with the value, in a buffer that the
// next call overwrites; "" for an id that names no item.
const char* GetItemInfo(int id);

// ---------------------------------------------------------------------------
// The inventory and its use
// ---------------------------------------------------------------------------

enum BuyResult : int {
  BUY_REFUSED = 0,     // no such item, or not enough gold: nothing changed
  BUY_ADDED = 1,       // paid and added to the inventory (gold items add gold)
  BUY_USED = 2,        // paid and used at once (the revival): the shop closes
};

int CanBuyItem(int id);           // 1 when the gold covers the price
BuyResult BuyItem(int id);        // pays, then adds or uses; reports the purchase to the play log
int AddItem(int id, int n);       // 1 when added; gold items add n x value gold instead
int CanUseItem(int id);           // 1 when it may be used now
int UseItem(int id);              // 1 when used (one fewer owned)

// The three item slots of the progress record hold id + 1, 0 empty.
constexpr int kItemSlots = 3;
int IsItemSlot(int id);                 // 1 when the item is in a slot
int GetEmptyItemSlot();                 // the first empty slot, or -1
void InsertItemSlot(int slot, int id);  // taken out of any other slot first
int InsertItemSlotBlank(int id);        // into the first empty slot; 1 when it is in a slot after
void DelItemSlot(int slot);
// The item in a slot, or -1 when it is empty. A slot naming no item is
// emptied with one log line, as is a slot whose item is used up.
int GetItemSlotItem(int slot);

// ---------------------------------------------------------------------------
// Reward draws
// ---------------------------------------------------------------------------

struct RandItem {
  int32_t item;
  int32_t count;
};

// A row of a reward table, every row equally likely; none for a table
// number outside 0..3 (logged).
const RandItemRow* GetRandItemDB(int table);
// A draw: an item of the table and a count of 1 up to its row's most.
// 0 (and out untouched) for a table number outside 0..3.
int GetRandomItem(RandItem* out, int table);

// The endless mode's chest: one reward-item drop at a field position.
void MakeRandomBoxItem(int x, int y, int z);

// ---------------------------------------------------------------------------
// Drops on the field
// ---------------------------------------------------------------------------

enum DropKind : int32_t {
  DROP_HEALTH = 1,    // value: HP
  DROP_SPIRIT = 2,    // value: MP
  DROP_REWARD = 10,   // an item; value: its count
  DROP_GOLD = 11,     // value: gold
};

constexpr int kMaxDropItems = 32;
constexpr int kDropLife = 128;         // frames on the ground before it vanishes
constexpr int kDropBlinkFrames = 32;   // the last frames, in which it blinks

// One coin, orb or reward box on the field. Owned by drops.cpp: taken
// first-free by MakeDropItem, cleared at every battle set-up.
struct DropItem {
  int32_t inUse;
  int32_t index;
  int32_t kind;          // a DropKind
  int32_t rewardItem;    // DROP_REWARD only: the item id
  int32_t value;
  int32_t life;          // frames on the ground left
  int32_t collecting;    // flying to its collector
  int32_t flyFrame;
  int32_t frame;         // the coin's animation frame
  _OBJECT object;
  const _OBJECT* collector;
};
extern DropItem stDropItem[kMaxDropItems];

void InitDropItemAll();
// A drop of a kind at a field position, flung up; only while a battle runs
// past its start. The record index, or -1 (table full, not in a battle, or
// a kind that is no drop, which is logged).
int MakeDropItem(int kind, int value, int x, int y, int z);
// A reward box of an item and its count; -1 as MakeDropItem, and for an id
// that names no item.
int MakeRewardDropItem(int item, int count, int x, int y, int z);
void MoveDropItemAll();
// Drops within range of an object (over x and depth) fly to it.
void GetDropItem(const _OBJECT* collector, int range);
int IsAnyDropItem();        // index of the first drop on the field, or -1
int IsDropItem(int kind);   // drops of that kind on the field
void FreeDropItem(DropItem* d);
void DrawDropItem(int32_t index);   // the draw callback of a drop's world object

// An item's icon at a screen point: its picture at the scale, and a gold
// item worth more than 1 also shows its worth.
void DrawItemIcon(int id, int x, int y, float scale);

// ---------------------------------------------------------------------------
// Hooks: what the items ask of the player and the battle
// ---------------------------------------------------------------------------

// Filled at start-up by the battle (RegisterBattleHooks); a layer above may
// read them back, change one and set them again (the reward window). Until
// then gold, spirit, revival and troop calls do nothing, and a reward box
// picked up is put straight into the inventory.
struct ItemHooks {
  void (*addGold)(int amount);              // every gold change of buying and adding
  void (*goldPicked)(int amount);           // a coin collected
  void (*spiritPicked)(int amount);         // a spirit orb collected
  void (*openReward)(int item, int count);  // a reward box collected: show it and give it
  int (*floorCleared)();                    // 1 while a cleared floor calls its rewards home
  void (*revivePlayer)();
  void (*callTroops)(int kind);             // a call of a troop kind, from no slot
  void (*dropOrders)();                     // the champion forgets its drag and targets
};

const ItemHooks& ItemHk();
// Members left empty keep the do-nothing default.
void SetItemHooks(const ItemHooks& hooks);
