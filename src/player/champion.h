// champion.h — the player's record `pm`: the champion's unit, its orders
// from taps and drags, the aimed skill; and the champion's per-frame work.
//   champion.cpp      creating, placing, reviving; the per-frame player work,
//                     spirit and casting from the skill slots
//   champion_ai.cpp   the champion's own decisions: entrance, targets,
//                     walking, attacking
//   orders.cpp        taps and drags on the field, the markers drawn for them
#pragma once

#include <cstdint>

struct _UNIT;
struct _TOWER;

// The player. Zeroed by InitPlayer at every battle set-up and by InitGame.
struct PlayerRecord {
  _UNIT* champion;
  _UNIT* target;
  _UNIT* skillTarget;
  _TOWER* targetStructure;
  _TOWER* spotUnderChampion;
  int32_t flagBarSlide;
  uint8_t moving;
  float targetX, targetZ;
  uint8_t dragging;
  float dragX, dragY;
  int32_t pendingSkill;
  uint8_t aiming;
  float aimSize;
  float aimX, aimZ;
  int32_t stepCount;
  uint8_t exitLocked;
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

// The champion's own decision step, run by the unit step for its unit.
void AI_Player(_UNIT* u);
