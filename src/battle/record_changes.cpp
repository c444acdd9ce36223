// record_changes.cpp — the changes the player and the flow make to the
// battle record, each one step the battle owns.
#include <cstring>

#include "battle/battle.h"

void SetFlagPick(uint8_t picked, int32_t kind) {
  stBattle.flagPicked = picked;
  stBattle.pickedFlag = kind;
}

void SetFlagBarOpen(uint8_t open) { stBattle.flagBarOpen = open; }

void SetShopOpen(uint8_t open) { stBattle.shopOpen = open; }

void SetShopCursor(int32_t cursor, int32_t saved) {
  stBattle.shopCursor = cursor;
  stBattle.shopCursorSaved = saved;
}

void MarkObjectiveShown() { stBattle.objectiveShown = 1; }

void MarkEntranceDone() { stBattle.entranceDone = 1; }

void RaiseGateAlarm(int32_t frames) { stBattle.gateAlarm = frames; }

// Replaces the enemy gate values that SetBattleType seeded from the stage's gateHP.
void SetGateSums(float homeHP, float homeMaxHP, float enemyHP, float enemyMaxHP) {
  stBattle.homeGateHP = homeHP;
  stBattle.homeGateMaxHP = homeMaxHP;
  stBattle.enemyGateHP = enemyHP;
  stBattle.enemyGateMaxHP = enemyMaxHP;
}

void SetChampionAtHome(bool atHome) { stBattle.championAtHome = atHome ? 1 : 0; }

// Refills the room to the whole new limit, so places already taken are forgotten; AddTroopPlaces
// keeps them.
void SetTroopLimit(int32_t limit) {
  stBattle.troopLimit = limit;
  stBattle.troopRoom = static_cast<float>(stBattle.troopLimit);
}

// Limit and room rise together, so the places in use stay the same: limit 10 with room 4, plus 5,
// gives 15 and 9.
void AddTroopPlaces(int32_t places) {
  stBattle.troopLimit += places;
  stBattle.troopRoom += static_cast<float>(places);
}

// Room is only capped, not reduced by the same amount: from limit 20, returning 5 leaves room 12
// alone but cuts room 18 to 15.
void ReturnTroopPlaces(int32_t places, int32_t floor) {
  stBattle.troopLimit -= places;
  if (stBattle.troopLimit < floor) stBattle.troopLimit = floor;
  const float limit = static_cast<float>(stBattle.troopLimit);
  if (stBattle.troopRoom > limit) stBattle.troopRoom = limit;
}

// Nothing stops the room going below zero here, so the caller checks it first.
void TakeTroopRoom(float places) { stBattle.troopRoom -= places; }

// The slot indexes both arrays unchecked.
void StartTroopCooldown(int slot, int32_t seconds) {
  stBattle.troopCooldown[slot] = seconds;
  stBattle.troopDelay[slot] = stBattle.troopCooldown[slot];
}

// Leaves troopLimit and troopRoom as they were.
void ClearTroopState() {
  std::memset(stBattle.troopCooldown, 0, sizeof(stBattle.troopCooldown));
  std::memset(stBattle.troopDelay, 0, sizeof(stBattle.troopDelay));
  std::memset(stBattle.heroOnField, 0, sizeof(stBattle.heroOnField));
  stBattle.troopsInUse = 0.0f;
}

// Every call adds a death, so call it once per fall; NoteChampionUp clears only the flag.
void NoteChampionDown() {
  stBattle.championDown = 1;
  ++stBattle.deaths;
}

void NoteChampionUp() { stBattle.championDown = 0; }

void StopCamFollow() { stBattle.camFollow = 0; }

void SetCastLock(int32_t seconds) { stBattle.castLock = seconds; }

// The cooldown is per slot, but the one castLock is shared, and a shorter lock replaces a longer
// one.
void StartSkillCooldown(int slot, int32_t seconds, int32_t castLock) {
  stBattle.skillCooldown[slot] = seconds;
  stBattle.castLock = castLock;
}
