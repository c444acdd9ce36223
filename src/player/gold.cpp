// gold.cpp — the player's gold: one amount in the progress record, clamped
// to what the save file can hold, its decimal text for the HUD, and the
// guard that puts back gold edited behind the game's back.
//
// The guard keeps a masked copy of the last amount the game itself set and
// a fingerprint of the rest of the progress record. When the gold differs
// from the copy while nothing else in the record changed, only the gold was
// touched, and it is put back. When the rest changed too, the record was
// replaced whole (a loaded save, a new game) and the new amount is trusted.
#include "player/player.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "progress/progress.h"
#include "render/screen.h"

namespace {

constexpr uint32_t kGoldMask = 0x5A3C96E1u;
constexpr uint64_t kFnvOffset = 1469598103934665603ull;
constexpr uint64_t kFnvPrime = 1099511628211ull;

struct GoldGuard {
  bool armed;
  uint32_t masked;       // the trusted amount, xor kGoldMask
  uint64_t restPrint;    // fingerprint of the record without its gold
};
GoldGuard guard;

// The gold as the screens print it, refreshed with every change.
char g_goldText[32];

void RefreshGoldText() { std::snprintf(g_goldText, sizeof(g_goldText), "%d", gm.gold); }

void HashBytes(uint64_t* h, const unsigned char* p, size_t n) {
  for (size_t i = 0; i < n; ++i) {
    *h ^= p[i];
    *h *= kFnvPrime;
  }
}

// Everything in the progress record except the gold itself.
uint64_t RestOfRecordPrint() {
  const unsigned char* bytes = reinterpret_cast<const unsigned char*>(&gm);
  const size_t goldAt = offsetof(ProgressRecord, gold);
  uint64_t h = kFnvOffset;
  HashBytes(&h, bytes, goldAt);
  HashBytes(&h, bytes + goldAt + sizeof(gm.gold), sizeof(gm) - goldAt - sizeof(gm.gold));
  return h;
}

int TrustedGold() { return static_cast<int>(guard.masked ^ kGoldMask); }

void Trust() {
  guard.armed = true;
  guard.masked = static_cast<uint32_t>(gm.gold) ^ kGoldMask;
  guard.restPrint = RestOfRecordPrint();
}

}  // namespace

int GetGold() { return gm.gold; }

/*
==============
AddGold
==============
*/
void AddGold(int amount) {
  long long gold = static_cast<long long>(gm.gold) + amount;
  if (gold < 0) gold = 0;
  if (gold > kMaxGold) gold = kMaxGold;
  SetProgressGold(static_cast<int>(gold));
  Trust();
  RefreshGoldText();
}

void SyncGold() {
  Trust();
  RefreshGoldText();
}

/*
==============
CheckGold
==============
*/
void CheckGold() {
  if (!guard.armed) {
    Trust();
    return;
  }
  const uint64_t rest = RestOfRecordPrint();
  if (gm.gold != TrustedGold() && rest == guard.restPrint) {
    SetProgressGold(TrustedGold());
    RefreshGoldText();
    return;
  }
  if (gm.gold != TrustedGold()) RefreshGoldText();
  Trust();
}

const char* GetGoldText() { return g_goldText; }
