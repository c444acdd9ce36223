// gold.cpp — the player's gold: one amount in the progress record, clamped
// to what the save file can hold, and its decimal text for the HUD.
#include "player/player.h"

#include <cstdio>

#include "progress/progress.h"
#include "shell/shell.h"

namespace {
constexpr int kMaxGold = 199999999;

void RefreshGoldText() { std::snprintf(g.goldText, sizeof(g.goldText), "%d", gm.gold); }
}  // namespace

int GetGold() { return gm.gold; }

void AddGold(int amount) {
  long long gold = static_cast<long long>(gm.gold) + amount;
  if (gold < 0) gold = 0;
  if (gold > kMaxGold) gold = kMaxGold;
  gm.gold = static_cast<int>(gold);
  RefreshGoldText();
}

// The guard compares against a shadow copy once the champion is built;
// until then there is nothing to guard.
void CheckGold() {}
