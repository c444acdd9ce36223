// gold.cpp — the player's gold: one amount in the progress record, clamped
// to what the save file can hold, its decimal text for the HUD, and the
// guard that puts back gold edited behind the game's back.
//
// The guard keeps a masked copy of the last amount the game itself set and
// a copy of the whole progress record as it last looked. When the gold
// differs from the trusted amount while nothing else in the record changed,
// only the gold was touched, and it is put back. When the rest changed too,
// the record was replaced whole (a loaded save, a new game) and the new
// amount is trusted. A frame costs one comparison of the record with its
// copy, and a copy only when something in it changed.
#include "player/player.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "progress/progress.h"
#include "render/screen.h"

namespace {

constexpr uint32_t kGoldMask = 0x5A3C96E1u;

struct GoldGuard {
  bool armed;
  uint32_t masked;       // the trusted amount, xor kGoldMask
  ProgressRecord seen;   // the record as of the last check or change
};
GoldGuard guard;

// The gold as the screens print it, refreshed with every change.
char g_goldText[32];

void RefreshGoldText() { std::snprintf(g_goldText, sizeof(g_goldText), "%d", gm.gold); }

const unsigned char* Bytes(const ProgressRecord& r) { return reinterpret_cast<const unsigned char*>(&r); }

// Whether everything in the progress record except the gold itself is as
// the guard last saw it.
bool RestUnchanged() {
  constexpr size_t goldAt = offsetof(ProgressRecord, gold);
  constexpr size_t afterGold = goldAt + sizeof(gm.gold);
  return std::memcmp(Bytes(gm), Bytes(guard.seen), goldAt) == 0 &&
         std::memcmp(Bytes(gm) + afterGold, Bytes(guard.seen) + afterGold, sizeof(gm) - afterGold) == 0;
}

void KeepCopy() {
  if (std::memcmp(Bytes(gm), Bytes(guard.seen), sizeof(gm)) != 0) std::memcpy(&guard.seen, &gm, sizeof(gm));
}

int TrustedGold() { return static_cast<int>(guard.masked ^ kGoldMask); }

void Trust() {
  guard.armed = true;
  guard.masked = static_cast<uint32_t>(gm.gold) ^ kGoldMask;
  KeepCopy();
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
  if (gm.gold == TrustedGold()) {
    KeepCopy();
    return;
  }
  if (RestUnchanged()) {
    SetProgressGold(TrustedGold());
    RefreshGoldText();
    return;
  }
  RefreshGoldText();
  Trust();
}

const char* GetGoldText() { return g_goldText; }
