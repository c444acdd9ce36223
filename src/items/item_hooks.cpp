// item_hooks.cpp — the hooks through which the items reach the player and
// the battle, with defaults that change nothing the items do not own: no
// gold moves, nobody revives or is called, and a reward box picked up goes
// straight into the inventory so it is never lost.
#include "items/items.h"

namespace {

void NoGold(int) {}
void RewardIntoInventory(int item, int count) { AddItem(item, count); }
int NoFloorCleared() { return 0; }
void Nothing() {}
void NoTroops(int) {}

constexpr ItemHooks kDefaults{NoGold, NoGold, NoGold, RewardIntoInventory, NoFloorCleared, Nothing, NoTroops, Nothing};
ItemHooks hooks = kDefaults;

template <typename Fn>
Fn Or(Fn given, Fn fallback) {
  return given != nullptr ? given : fallback;
}

}  // namespace

const ItemHooks& ItemHk() { return hooks; }

void SetItemHooks(const ItemHooks& h) {
  hooks.addGold = Or(h.addGold, kDefaults.addGold);
  hooks.goldPicked = Or(h.goldPicked, kDefaults.goldPicked);
  hooks.spiritPicked = Or(h.spiritPicked, kDefaults.spiritPicked);
  hooks.openReward = Or(h.openReward, kDefaults.openReward);
  hooks.floorCleared = Or(h.floorCleared, kDefaults.floorCleared);
  hooks.revivePlayer = Or(h.revivePlayer, kDefaults.revivePlayer);
  hooks.callTroops = Or(h.callTroops, kDefaults.callTroops);
  hooks.dropOrders = Or(h.dropOrders, kDefaults.dropOrders);
}
