// drop_scene.cpp — see drop_scene.h.
#include "drop_scene.h"

#include "battle/battle.h"
#include "items/items.h"
#include "world/world.h"

namespace {

constexpr int kKinds[] = {DROP_GOLD, DROP_SPIRIT, DROP_HEALTH, DROP_GOLD};
constexpr int kRewardEvery = 8;   // one drop in eight is a reward box

int DropsOnField() {
  int n = 0;
  for (const DropItem& d : stDropItem) n += d.inUse ? 1 : 0;
  return n;
}

}  // namespace

int TopUpDropScene() {
  // Never below 1, so the modulo for z cannot divide by zero. A field depth of 240 gives 208, and
  // z from 16 to 223.
  const int depth = stBattle.fieldDepth > 32 ? stBattle.fieldDepth - 32 : 1;
  int n = DropsOnField();
  // Counting starts at the drops already lying there, so a full table makes none.
  for (int i = n; n < kMaxDropItems; ++i, ++n) {
    const int x = swMapW - 240 + (i * 29) % 160;
    const int z = 16 + (i * 53) % depth;
    const int made = i % kRewardEvery == 0 ? MakeRewardDropItem(1 + i % 9, 1, x, swTY, z)
                                           : MakeDropItem(kKinds[i % 4], 1 + i % 5, x, swTY, z);
    // A negative result means no drop was made, so filling stops here.
    if (made < 0) break;
  }
  return DropsOnField();
}
