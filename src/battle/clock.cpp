// clock.cpp — the battle's beats and its end: the one-second step (battle
// seconds, the drop allowance, cool-downs, waves, spirit), the 0.2-second
// step, and the per-frame tests for a won or lost battle with the endless
// mode's floor progression.
//
// Depends on the roster (units), the champion's body, drops, particles,
// popups and the tutorial, which all pause or end the battle.
#include "avatar/avatar.h"
#include "battle/battle.h"
#include "effects/effects.h"
#include "items/items.h"
#include "render/popup.h"
#include "player/army.h"
#include "player/champion.h"
#include "progress/progress.h"
#include "render/render.h"
#include "render/screen.h"
#include "units/units.h"
#include "world/world.h"

namespace {

constexpr int kDropAllowanceSeconds = 60;
constexpr int kDropAllowance = 20;
constexpr int kParticleGroup = 0;
constexpr int kExitMargin = 72;
constexpr const char* kLeaderDownAlarm =
    "The enemy leader has been defeated! Don't let any escape! Kill 'em all!";

// The champion has fallen: its body is on the field with no health left.
bool ChampionFallen() {
  const _AVATAR* a = GetChampionAvt();
  return a != nullptr && a->hp <= 0.0f;
}

bool FieldIsEmpty() {
  return IsNoUnit() != 0 && IsParticle(kParticleGroup) == 0 && IsAnyDropItem() < 0;
}

bool FieldIsSettled() { return IsParticle(kParticleGroup) == 0 && IsAnyDropItem() < 0; }

// Once the enemy's gate is down no enemy enters the field any more: those
// still waiting to appear, and the leader waiting to return to its fallen
// gate, would wait for ever and keep the battle from being won. They go.
void SendAwayWaitingEnemies() {
  for (_UNIT& u : stUnit) {
    if (!u.inUse || u.avt.team != kTeamEnemy) continue;
    if (u.appearDelay > 0 || u.reviveSec > 0) FreeUnit(&u);
  }
}

void CountDown(int32_t* values, int n) {
  for (int i = 0; i < n; ++i) {
    if (values[i] > 0) values[i] -= 1;
  }
}

bool TroopSlotHeld(int slot) {
  const int kind = gm.troopSlot[slot];
  return kind >= 0 && kind < kHeroKinds && stBattle.heroOnField[kind] != 0;
}

// The floor's bosses stand for the floor being fought. A floor without a
// boss (no leader in the campaign) is fought until its enemy count is used.
bool FloorBossAlive() {
  if (stBattle.floorBossCount > 0) return IsEnemyBoss() != 0;
  return stBattle.floorEnemiesLeft > 0;
}

bool IsFloorCleared() {
  if (stBattle.floorState <= 1 && !FloorBossAlive()) {
    if (stBattle.phase != Finishing) {
      DestroyUnitAll(kTeamEnemy);
      LockPlayerExit();
      stBattle.phase = Finishing;
    }
    if (IsNoUnit() != 0) {
      stBattle.floorState = FloorCleared;
      SetInfinityFloor(gm.infinityFloor + 1);
      Save(0);
    }
  }
  if (stBattle.floorState == FloorCleared && pm.exitLocked == 0) {
    const _AVATAR* champion = GetChampionAvt();
    if (champion != nullptr && champion->obj.x >= static_cast<float>(swMapW - kExitMargin)) {
      stBattle.floorState = FloorExit;
    }
  }
  return false;
}

}  // namespace

/*
==============
IsPlayGame

Play stops while a lesson waits for the player and while any window over
the battle asks for attention.
==============
*/
bool IsPlayGame() {
  if (LessonHoldsBattle() != 0) return false;
  if (stBattle.shopOpen != 0 || g.rewardOpen != 0 || g.goldDialog != 0) return false;
  if (IsAlarm() != 0 || IsSelect() != 0) return false;
  return true;
}

/*
==============
PlayBattleSec
==============
*/
void PlayBattleSec() {
  if (!IsPlayGame()) return;

  stBattle.seconds += 1;

  stBattle.dropAllowanceTimer -= 1;
  if (stBattle.dropAllowanceTimer < 1) {
    stBattle.dropAllowanceTimer = kDropAllowanceSeconds;
    stBattle.dropAllowance = kDropAllowance;
  }

  CountDown(stBattle.skillCooldown, kSlotCount);
  for (int i = 0; i < kSlotCount; ++i) {
    if (stBattle.troopCooldown[i] > 0 && !TroopSlotHeld(i)) stBattle.troopCooldown[i] -= 1;
  }

  if (stBattle.castLock > 0) {
    stBattle.castLock -= 1;
    const _AVATAR* champion = GetChampionAvt();
    if (champion != nullptr && champion->action < AVT_SKILL) stBattle.castLock = 0;
  }

  RunWaveSec();
  RunArmySec();
}

void PlayBattleSysSec() { stBattle.ticks += 1; }

/*
==============
PlayBattle

Once a frame after the battle was updated and drawn. The defeat test runs
second, so a frame that is both won and lost is lost.
==============
*/
void PlayBattle() {
  if (GetMapType() == 0 || !IsPlayGame()) return;
  RunWave();
  if (IsBattleClear()) SetGameState(GS_CLEAR);
  if (IsBattleGameOver()) SetGameState(GS_GAMEOVER);
}

/*
==============
IsBattleClear
==============
*/
bool IsBattleClear() {
  switch (stBattle.mode) {
    case Defense:
      if (stBattle.wavesSent < stBattle.stage.waveTotal || GetTotalLiveEnemy() > 0) return false;
      stBattle.phase = Finishing;
      return FieldIsSettled();
    case Champion:
      if (IsEnemyBoss() != 0) return false;
      if (stBattle.phase != Finishing) OpenAlarm(kLeaderDownAlarm);
      stBattle.phase = Finishing;
      return FieldIsEmpty();
    case Attack:
      if (stBattle.enemyGateHP > 0.0f) return false;
      stBattle.phase = Finishing;
      SendAwayWaitingEnemies();
      return FieldIsEmpty();
    case Infinity:
      return IsFloorCleared();
    default:
      return false;
  }
}

/*
==============
IsBattleGameOver
==============
*/
bool IsBattleGameOver() {
  switch (stBattle.mode) {
    case Champion:
      if (ChampionFallen()) return true;
      if (stBattle.leaderHP >= 1 && stBattle.timeLeft == 0) return true;
      return stBattle.homeGateHP <= 0.0f;
    case Infinity:
      return ChampionFallen() || stBattle.floorState == FloorLost;
    default:
      return stBattle.homeGateHP <= 0.0f;
  }
}
