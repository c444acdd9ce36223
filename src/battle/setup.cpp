// setup.cpp — the battle record and the set-up of its mode: the field's
// geometry, the Defense/Attack edge, Champion sections and Infinity floors
// with their bosses; clearing the battle tables and loading the field.
//
// Depends on the map and camera (world), the fog, the spawn spots (waves),
// and the pools of every subsystem that keeps battle records.
#include <cstring>

#include "avatar/avatar.h"
#include "battle/battle.h"
#include "battle/fog.h"
#include "effects/effects.h"
#include "items/items.h"
#include "magic/magic.h"
#include "progress/progress.h"
#include "shell/engine/engine.h"
#include "render/screen.h"
#include "units/units.h"
#include "world/world.h"

BattleRecord stBattle;

namespace {

constexpr int kFirstWaveInterval = 8;
constexpr int kMinMapWidth = 480;
constexpr int kSectionWidth = 480;
constexpr int kEdgeFrontierMargin = 96;
constexpr int kFloorFrontierMargin = 160;
constexpr int kBossSourceStages = 30;
constexpr const char* kMapName = "world1";
constexpr const char* kFloorTileSet = "world1_2.mot";

void SetBattleGeometry() {
  stBattle.colWidth = kColWidth;
  stBattle.laneHeight = kLaneHeight;
  stBattle.baseZone = kBaseZone;
  stBattle.fieldTop = swTY;
  stBattle.cols = (swMapW - kBaseZone) / kColWidth;
  stBattle.lanes = swTH / kLaneHeight;
  stBattle.fieldWidth = stBattle.cols * kColWidth;
  stBattle.fieldDepth = stBattle.lanes * kLaneHeight;
}

// A stage's mode as one of the four; anything else is an asset error and
// plays as Defense, the mode that needs nothing else from the record.
int CheckedMode(int mode) {
  if (mode >= Defense && mode <= Infinity) return mode;
  Eng_Log("stage asset error: battle mode %d", mode);
  return Defense;
}

}  // namespace

MapRequest stMap;

void ResetMapRequest() { std::memset(&stMap, 0, sizeof(stMap)); }

void StartMapRequest(int mapIndex) {
  stMap.mapIndex = mapIndex;
  stMap.loadedMap = mapIndex;
}

void ResetBattleRecord() { std::memset(&stBattle, 0, sizeof(stBattle)); }

/*
==============
InitBattle
==============
*/
void InitBattle() {
  ResetBattleRecord();
  InitFogAll();
  ClearStageAssetErrors();
}

void FinishBattle() { InitBattle(); }

/*
==============
LoadField

Loads the requested map of the battle at the stage's width (never narrower
than one screen of 480).
==============
*/
int LoadField(int, int width) {
  if (width < kMinMapWidth) width = kMinMapWidth;
  const int loaded = LoadMapFreeSize(kMapName, stMap.mapIndex, stMap.mapSubIndex, width, 0);
  stMap.loadedMap = stMap.mapIndex;
  for (int& flag : stMap.mapReload) flag = 0;
  return loaded;
}

/*
==============
SetMapIndex

Requests a map; 0 when that map is the one already loaded.
==============
*/
int SetMapIndex(int mapIndex, int subIndex) {
  if (mapIndex == 0) mapIndex = 1;
  if (stMap.loadedMap == mapIndex && stMap.mapSubIndex == subIndex) return 0;
  stMap.mapIndex = mapIndex;
  stMap.mapSubIndex = subIndex;
  return 1;
}

/*
==============
DrawField

Outside the endless mode a narrow map is widened to two screens, so the
enemy's end is never on the first screen.
==============
*/
void DrawField() {
  if (stBattle.mode != Infinity && swMapW < scrWidth * 2) swMapW = scrWidth * 2;
  DrawMapFreeSize(swMapW);
}

/*
==============
SetBattleType

Fills the mode-dependent part of the battle record from the stage copy.
==============
*/
void SetBattleType(int mode, int phase) {
  mode = CheckedMode(mode);
  stBattle.mode = mode;
  stBattle.phase = phase;
  stBattle.waveInterval = kFirstWaveInterval;
  stBattle.waveTimer = kFirstWaveInterval;
  stBattle.goldBudget = stBattle.stage.goldBudget;
  stBattle.enemyGateHP = static_cast<float>(stBattle.stage.gateHP);
  stBattle.enemyGateMaxHP = stBattle.enemyGateHP;

  SetBattleGeometry();
  SetCamPos(0, 0);
  stBattle.camFollow = 1;

  switch (mode) {
    case Champion:
      stBattle.timeLeft = stBattle.stage.timeLimit;
      SetFogAll(0);
      RandMakeRegenSpotAll();
      SetBattleChampionMode(0);
      break;
    case Infinity:
      if (gm.infinityFloor == 0) SetInfinityFloor(1);
      SetBattleInfinityMode(gm.infinityFloor);
      break;
    default:
      stBattle.frontier = swMapW - kEdgeFrontierMargin;
      SetFogAll(kFogEdge);
      stBattle.waveTimer = stBattle.waveInterval;
      break;
  }
}

/*
==============
SetBattleChampionMode

Opens section k: the frontier moves one screen right and the section's
kill count is set.
==============
*/
void SetBattleChampionMode(int section) {
  stBattle.championMode = 1;
  stBattle.section = section;
  stBattle.frontier = kSectionWidth * (section + 1);
  stBattle.sectionMaxLive = stBattle.stage.waveTotal;
  stBattle.sectionLeft = section * stBattle.stage.sectionStep + stBattle.stage.sectionBase;
}

/*
==============
SetBattleInfinityMode
==============
*/
void SetBattleInfinityMode(int floor) {
  if (floor == 0) floor = 1;
  stBattle.floor = floor;
  stBattle.frontier = swMapW - kFloorFrontierMargin;
  RandMakeRegenSpotAll();
  stBattle.floorEnemiesLeft = floor + 10;
  GetInfinityBoss(floor);
  LoadMapTile(kFloorTileSet);
  stBattle.floorState = FloorFighting;
}

/*
==============
GetInfinityBoss

Floors cycle through the campaign's leaders in stage order, one more boss
with every full cycle. A campaign without leaders gives floors without a
boss; the floor is still fought.
==============
*/
void GetInfinityBoss(int floor) {
  int leaders[kBossSourceStages];
  int n = 0;
  for (int i = 0; i < kBossSourceStages; ++i) {
    const int kind = g_dbStage[i].leaderKind;
    if (kind != 0 && GetStageEnemyKind(kind) >= 0) leaders[n++] = kind;
  }

  if (n == 0 || floor < 1) {
    stBattle.floorBossKind = 0;
    stBattle.floorBossCount = 0;
    return;
  }
  stBattle.floorBossCount = (floor - 1) / n + 1;
  stBattle.floorBossKind = leaders[(floor - 1) % n];
}

/*
==============
MoveNextMap

Requests a map and goes to the set-up screen, which runs SetGame.
==============
*/
void MoveNextMap(int mapIndex, int subIndex, int, int) {
  SetMapIndex(mapIndex, subIndex);
  SetGameState(GS_LOAD);
}
