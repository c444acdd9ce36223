// field.h — what the bodies, units and magic read of the battle in progress:
// its mode and phase, its clock, the shape of the field and the champion's
// slot state. The battle record is one (the battle is its only writer);
// lower layers read it through Field(), which hands back a zeroed record
// until the battle registers its own, so a test without a battle sees an
// empty field.
#pragma once

#include <cstdint>

enum BattleMode : int32_t { Defense = 0, Champion = 1, Attack = 2, Infinity = 3 };
enum BattlePhase : int32_t { Ready = 0, Running = 1, Finishing = 2 };

// Infinity floor progress; 1 is never used.
enum FloorState : int32_t { FloorFighting = 0, FloorCleared = 2, FloorExit = 3, FloorLost = 4 };

constexpr int kSlotCount = 16;
constexpr int kHeroKinds = 19;

// Owned by the battle: the first part of its battle record, cleared with it.
struct FieldContext {
  int32_t mode;
  int32_t phase;
  int32_t seconds;
  int32_t ticks;
  uint8_t championMode;
  uint8_t championDown;
  int32_t deaths;
  int32_t frontier;
  int32_t baseZone;
  int32_t fieldTop;
  int32_t fieldDepth;
  int32_t colWidth;
  int32_t laneHeight;
  int32_t troopLimit;
  int32_t goldBudget;        // gold the stage may still drop
  int32_t dropAllowance;
  int32_t castLock;
  int32_t skillCooldown[kSlotCount];
  int32_t troopCooldown[kSlotCount];
  int32_t troopDelay[kSlotCount];
  uint8_t heroOnField[kHeroKinds];
};

// The battle's record, or the zeroed one before a battle registered it.
const FieldContext& Field();
// Called once by the battle (none puts the zeroed record back).
void SetFieldContext(const FieldContext* field);
