// rewards.cpp — draws from the reward tables and the endless mode's chest,
// which drops one reward box when it is opened.
#include <algorithm>

#include "items/items.h"
#include "progress/progress.h"
#include "render/render.h"
#include "shell/engine/engine.h"

namespace {

constexpr int kChestPotionChance = 30;   // below this roll of 0..99 the chest gives a troop call
constexpr int kChestFirstPotion = 1;     // items 1..9: potions and antidotes
constexpr int kChestPotionEnd = 10;
constexpr int kChestFirstTroop = 11;     // items 11..17: troop and hero calls
constexpr int kChestTroopEnd = 18;

}  // namespace

/*
==============
GetRandItemDB / GetRandomItem

Every row of a table is equally likely; the count is 1 up to the row's
most, both ends included.
==============
*/
const RandItemRow* GetRandItemDB(int table) {
  const RandItemTable* t = GetRandTable(table);
  if (t == nullptr || t->count <= 0) {
    Eng_Log("GetRandItemDB: reward table %d does not exist, refused", table);
    return nullptr;
  }
  return &t->rows[Rand(0, t->count)];
}

int GetRandomItem(RandItem* out, int table) {
  const RandItemRow* row = GetRandItemDB(table);
  if (row == nullptr || out == nullptr) return 0;
  out->item = row->item;
  out->count = Rand(1, row->most + 1);
  return 1;
}

/*
==============
MakeRandomBoxItem

Mostly a stack of potions that grows with the floors climbed; now and then
a single troop call.
==============
*/
void MakeRandomBoxItem(int x, int y, int z) {
  const int floor = gm.infinityFloor;
  int item = 0;
  int count = 1;
  if (Rand(0, 100) >= kChestPotionChance) {
    item = Rand(kChestFirstPotion, kChestPotionEnd);
    count = Rand(std::max(floor / 2, 3), std::max(floor, 5));
  } else {
    item = Rand(kChestFirstTroop, kChestTroopEnd);
  }
  MakeRewardDropItem(item, count, x, y, z);
}
