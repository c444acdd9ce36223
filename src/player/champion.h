// champion.h — the player's record `pm`: the champion's unit, its orders
// from taps and drags, the aimed skill; and the champion's per-frame work.
//   champion.cpp      creating, placing, reviving; the per-frame player work,
//                     spirit and casting from the skill slots
//   champion_ai.cpp   the champion's own decisions: entrance, targets,
//                     walking, attacking
//   orders.cpp        taps and drags on the field, the markers drawn for them
#pragma once

#include <cstdint>

#include "units/units.h"

struct _UNIT;
struct _TOWER;

// The player. Zeroed by InitPlayer at every battle set-up and by InitGame.
// Its first part, the orders context, is what the units and magic read.
struct PlayerRecord : OrdersContext {
  _TOWER* targetStructure;
  _TOWER* spotUnderChampion;
  int32_t flagBarSlide;
  uint8_t dragging;
  float dragX, dragY;
  float aimSize;
  int32_t stepCount;
};
extern PlayerRecord pm;

constexpr int kChampionEntranceX = 104;     // where the champion stops walking in
constexpr int kReviveInvulnFrames = 48;

void InitPlayer();
_UNIT* MakePlayer();
void SetPlayer();
void ResetPlayer();
void RevivalPlayer();
void DoPlayer();
void DoPlayerSec();
void SetPlayerTar(float worldX, float worldY);
void SetPlayerMovTar(float screenX, float screenY);
void DelPlayerTar();
void DelPlayerMovTar();
float GetPlayerTarX();
float GetPlayerTarZ();
void UsePlayerSlotSkill(int slot);
void AddPlayerMP(float amount);
void DrawPlayerUI();

// What the units tell the player: the champion's unit, a unit freed (no
// order may keep pointing at it), an enemy destroyed, a walk order done.
void NamePlayerChampion(_UNIT* u);
void ForgetPlayerUnit(const _UNIT* u);
void ForgetPlayerEnemy(const _UNIT* u);
void StopPlayerWalk();
void ClearPlayerSkillTarget();

// What the battle changes in the player record: the flag bar slides one step
// in (up to `steps`) or out, giving the new slide; the exit is locked while a
// cleared floor empties.
int SlideFlagBar(bool in, int steps);
void LockPlayerExit();

// The champion's own decision step, run by the unit step for its unit.
void AI_Player(_UNIT* u);
