// battle_context.h — what the player reads of the battle in progress and the
// changes it asks the battle to make. The battle owns both: its battle record
// begins with the context, and it registers the hooks at start-up. Until it
// does, the player sees a zeroed battle and its changes go nowhere, so the
// player's files never reach into the battle's own folder.
#pragma once

#include <cstdint>

#include "avatar/field.h"

struct _UNIT;

// The field's standard shape: the home zone's width and the size of one
// column and one lane.
constexpr int kBaseZone = 128;
constexpr int kColWidth = 48;
constexpr int kLaneHeight = 60;

// The battle record's part the player reads, after the field context: the
// champion's entrance, the flag bar, information box and shop over the
// field, the camera, the troop room, the leader and the endless floor.
struct BattleContext : FieldContext {
  int32_t entranceDone;
  uint8_t championAtHome;
  uint8_t flagPicked;
  int32_t pickedFlag;
  uint8_t flagBarOpen;
  int32_t infoBoxSlide;
  uint8_t shopOpen;
  uint8_t camFollow;
  float troopsInUse;
  float troopRoom;
  _UNIT* leaderUnit;
  int32_t fieldWidth;
  int32_t lanes;
  int32_t floorState;
};

// The battle's record, or the zeroed one before the battle registered it.
const BattleContext& Battle();
// Called once by the battle (none puts the zeroed record back).
void SetBattleContext(const BattleContext* battle);

// What the player asks of the battle: two facts of the stage, whether a
// lesson holds the battle still, the stage's leaders at set-up, and each
// change of the battle record the player's work makes.
struct BattleHooks {
  int (*stageGateHP)();        // the hit points of the enemy's gate
  int (*stageFlagKinds)();     // how many enemy flag kinds the leader plants, less one
  int (*lessonHoldsBattle)();  // non-zero while a lesson holds the battle still
  void (*makeStageLeaders)();  // set-up: after the gates, before the spots along the field
  void (*markEntranceDone)();
  void (*setChampionAtHome)(bool atHome);
  void (*setFlagPick)(uint8_t picked, int32_t kind);
  void (*setFlagBarOpen)(uint8_t open);
  void (*raiseGateAlarm)(int32_t frames);
  void (*setGateSums)(float homeHP, float homeMaxHP, float enemyHP, float enemyMaxHP);
  void (*setTroopLimit)(int32_t limit);
  void (*addTroopPlaces)(int32_t places);
  void (*returnTroopPlaces)(int32_t places, int32_t floor);
  void (*takeTroopRoom)(float places);
  void (*startTroopCooldown)(int slot, int32_t seconds);
  void (*clearTroopState)();
  void (*noteChampionDown)();
  void (*noteChampionUp)();
  void (*stopCamFollow)();
  void (*setCastLock)(int32_t seconds);
  void (*startSkillCooldown)(int slot, int32_t seconds, int32_t castLock);
};

// Filled once at start-up by the battle (RegisterBattleHooks); until then
// every hook answers 0 and changes nothing.
const BattleHooks& BattleHk();
void SetBattleHooks(const BattleHooks& hooks);
