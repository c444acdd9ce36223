// unit_death.cpp — a unit's removal with what it leaves behind: an enemy's
// drops, records and the leader's return; a soldier's place given back;
// and the recent-drop history that keeps drops from piling up.
//
// Depends on the drops and records subsystems, the player record and the
// battle record.
#include <cstring>

#include "progress/progress.h"
#include "render/render.h"
#include "render/screen.h"
#include "units/units.h"
#include "units/units_internal.h"
#include "world/world.h"

namespace {

constexpr int kLeaderReturnSec = 45;
constexpr int kItemHealthOrb = 1;
constexpr int kItemSpiritOrb = 2;
constexpr int kItemGold = 11;
constexpr int kHealthOrbWorth = 50;
constexpr int kHealthOrbHistoryCap = 10;
constexpr int kGoldHistoryCap = 20;
constexpr int kScoredStage = 100;
constexpr int kBossDrops = 10;
constexpr int kBossDropsScored = 5;
// The kinds of the recent drops, kind + 1 each, up to the first empty entry.
constexpr int kHistory = 100;
int32_t g_dropHistory[kHistory];
constexpr float kSoldierPlace = 0.25f;
constexpr float kHeroPlace = 1.0f;

bool IsStageScored() {
  if (gm.campaign < 0 || gm.campaign >= kCampaigns || gm.stage < 0 || gm.stage >= kStagesPerCampaign) return false;
  return gm.stageScore[gm.campaign][gm.stage] > kScoredStage;
}

void DropAt(const _AVATAR* a, int kind, int value) {
  UnitHk().makeDrop(kind, value, TruncI(a->obj.x), TruncI(a->obj.y), TruncI(a->obj.z));
}

void DestroyEnemy(_UNIT* u) {
  DropUnitItem(u);
  UnitHk().enemyGone(u);
  Record_Kill(u->avt.kind);
  if (u->isBoss) UnitHk().leaderKilled();
  UnitHk().enemyRemoved();

  if (!u->isBoss) {
    FreeUnit(u);
    return;
  }
  if (Field().mode == Champion || Field().mode == Infinity) {
    UnitHk().leaderGone();
    u->isBoss = 0;
    FreeUnit(u);
    return;
  }
  // A leader of a Defense or Attack battle comes back at the enemy's end.
  SetUnit(u);
  u->reviveSec = kLeaderReturnSec;
  u->reviveMax = kLeaderReturnSec;
  u->avt.obj.x = static_cast<float>(swMapW - Field().baseZone / 2);
  u->avt.obj.z = static_cast<float>(Field().fieldDepth / 2);
}

void DestroyPlayerSide(_UNIT* u) {
  if (u->castOnce) {
    FreeUnit(u);
    return;
  }
  if (!IsChampionUnit(u)) {
    float places = 0.0f;
    if (u->avt.unitClass == kClassSoldier) places = kSoldierPlace;
    else if (u->avt.unitClass == kClassHero) places = kHeroPlace;
    UnitHk().troopLost(places);
  }
  Record_Dead(u->avt.kind);
  FreeUnit(u);
}

}  // namespace

/*
==============
DestroyUnit
==============
*/
void DestroyUnit(_UNIT* u) {
  if (u == nullptr || !u->inUse) return;
  if (IsEnemyUnit(u)) DestroyEnemy(u);
  else DestroyPlayerSide(u);
}

/*
==============
DropUnitItem

What a dying enemy leaves: a health orb now and then for a wounded
champion fighting it, gold from the stage's budget, spirit always, and a
shower of either for a leader.
==============
*/
void DropUnitItem(_UNIT* u) {
  if (u == nullptr) return;
  const _AVATAR* a = &u->avt;
  if (a->aiMode == 2) {
    DropAt(a, kItemGold, 1);
    return;
  }
  const bool scored = IsStageScored();

  const _AVATAR* champion = GetChampionAvt();
  if (Orders().target == u && champion != nullptr && champion->hp < champion->maxHp * 0.75f) {
    if (Rand(0, 100) < 20 && GetDropItemRand(kItemHealthOrb) < kHealthOrbHistoryCap) {
      const int n = Rand(1, 5);
      for (int i = 0; i < n; ++i) DropAt(a, kItemHealthOrb, kHealthOrbWorth / n);
      SetDropItemRand(kItemHealthOrb);
    }
  }

  int n = Rand(1, 5);
  int budget = Field().goldBudget;
  if (scored) {
    n = Rand(1, 3);
    budget /= 2;
  }
  if (budget > 0 && (Field().dropAllowance > 0 || u->isBoss) && Rand(0, 100) < 25 &&
      GetDropItemRand(kItemGold) < kGoldHistoryCap) {
    for (int i = 0; i < n; ++i) DropAt(a, kItemGold, 1);
    UnitHk().dropGoldSpent(n);
    SetDropItemRand(kItemGold);
  }

  int c = a->goldDrop + 1;
  if (scored) {
    c /= 2;
    if (c > 0) c = 1;
  }
  DropAt(a, kItemSpiritOrb, c);
  SetDropItemRand(kItemSpiritOrb);

  if (u->isBoss) {
    const int kind = Field().mode == Attack ? kItemSpiritOrb : kItemGold;
    const int more = scored ? kBossDropsScored : kBossDrops;
    for (int i = 0; i < more; ++i) DropAt(a, kind, c);
  }
}

/*
==============
GetDropItemRand / SetDropItemRand

The recent-drop history: entries hold kind + 1 up to the first empty one;
when it is full it starts over empty.
==============
*/
void ResetDropHistory() { std::memset(g_dropHistory, 0, sizeof(g_dropHistory)); }

int GetDropItemRand(int kind) {
  int n = 0;
  for (int i = 0; i < kHistory && g_dropHistory[i] != 0; ++i) {
    if (g_dropHistory[i] == kind + 1) ++n;
  }
  return n;
}

void SetDropItemRand(int kind) {
  for (int i = 0; i < kHistory; ++i) {
    if (g_dropHistory[i] == 0) {
      g_dropHistory[i] = kind + 1;
      return;
    }
  }
  for (int i = 0; i < kHistory; ++i) g_dropHistory[i] = 0;
}
