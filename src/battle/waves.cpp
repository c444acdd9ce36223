// waves.cpp — who enters the field, when and where: spawn spots, the
// stage's leader or the floor's bosses, timed waves at the right edge with
// their boss phases, Champion section spawns near the frontier and Infinity
// floor spawns.
//
// Depends on the roster (units) for creating enemies and counting them,
// the enemy table for kinds and formations, and the random numbers.
#include <cmath>

#include "avatar/avatar.h"
#include "battle/battle.h"
#include "effects/effects.h"
#include "progress/progress.h"
#include "render/render.h"
#include "render/sound_ids.h"
#include "shell/engine/engine.h"
#include "render/screen.h"
#include "units/units.h"
#include "world/world.h"

RegenSpot stRegenSpot[kMaxRegenSpots];

namespace {

// A bad kind in the stage's lists is reported once per battle.
bool g_kindErrorLogged = false;

constexpr int kSpotStart = 216;
constexpr int kSpotStep = 24;
constexpr int kSpotJitter = 48;
constexpr int kSpotMargin = 240;
constexpr int kLaneMargin = 8;
constexpr int kWaveEntry = 48;          // waves enter this far inside the right end
constexpr int kWaveSpread = 96;
constexpr int kLeaderInset = 112;
constexpr int kFloorBossInset = 344;
constexpr int kFloorBossSpread = 120;
constexpr int kFloorBossRise = 92;
constexpr int kWarningFrames = 32;
constexpr int kSpawnEffect = 68;
constexpr int kSparseField = 4;         // fewer live enemies than this hurry the next wave
constexpr int kSpotTries = 512;
constexpr int kSectionReach = 600;
constexpr int kChampionClearance = 120;
constexpr int kSectionWidth = 480;
constexpr int kFloorCrowdPerBoss = 16;
constexpr int kFloorStages = 30;

// ---------------------------------------------------------------------------
// Checked reads of the stage lists
// ---------------------------------------------------------------------------

int ListCount(int count, int capacity) {
  if (count < 0) return 0;
  return count < capacity ? count : capacity;
}

// The list and its used length for a wave list number.
const int8_t* WaveList(int list, int* count) {
  const StageRecord& s = stBattle.stage;
  if (list == kWaveList0) {
    *count = ListCount(s.list0Count, kStageList0);
    return s.list0;
  }
  if (list == kWaveList1) {
    *count = ListCount(s.list1Count, kStageList1);
    return s.list1;
  }
  *count = ListCount(s.bossCount, kStageBossList);
  return s.bossList;
}

int FieldDepthOrOne() { return stBattle.fieldDepth > 0 ? stBattle.fieldDepth : 1; }

// Puts a new enemy on the ground at depth d below the field's top.
void GroundEnemy(_UNIT* u, int depth) {
  _AVATAR* a = &u->avt;
  a->obj.y = static_cast<float>(stBattle.fieldTop);
  a->obj.z = static_cast<float>(depth);
  a->homeZ = depth;
}

_UNIT* MakeEnemy(int kind, int x, int y, int isBoss) {
  const int checked = GetStageEnemyKind(kind);
  if (checked < 0 || checked >= kNoSpawnKind) return nullptr;
  const int index = MakeUnit(kTeamEnemy, checked, x, y, 0, 0, isBoss);
  if (index < 0 || index >= kMaxUnits) return nullptr;
  return &stUnit[index];
}

// How a kind's wave is laid out: the enemy table's formation column (the
// row's value after the skill base). A negative value counts as a file of
// four.
int GetEnemyFormation(int kind) {
  const EnemyRow* row = GetEnemyRow(kind);
  if (row == nullptr || row->extra < 0) return 0;
  return row->extra;
}

// Step 4 of a section spawn, shared by the floor spawn: a random lane and
// depth near a spot, facing either way.
void PlaceAtSpot(int kind, const RegenSpot& spot) {
  const int laneHeight = stBattle.laneHeight > 0 ? stBattle.laneHeight : kLaneHeight;
  const int lane = Rand(kLaneMargin, stBattle.fieldDepth - kLaneMargin) / laneHeight;
  const int d = lane * laneHeight + Rand(10, laneHeight - 20);
  const int x = spot.x + kWaveSpread / 2 - Rand(0, kWaveSpread);
  const float facing = Rand(0, 100) < 50 ? -2.0f : 2.0f;

  _UNIT* u = MakeEnemy(kind, x, stBattle.fieldTop + d, 0);
  if (u == nullptr) return;
  u->avt.obj.dir = facing;
  u->avt.obj.flip = facing > 0.0f ? 1 : 0;
  GroundEnemy(u, d % FieldDepthOrOne());
  SetFX(kSpawnEffect, 0, static_cast<int>(u->avt.obj.x), stBattle.fieldTop + static_cast<int>(u->avt.obj.z), 0,
        nullptr);
}

void StartBossPhase(int phase) {
  stBattle.bossWaveOn = 1;
  stBattle.bossPhase = phase;
  stBattle.warningTimer = kWarningFrames;
  PlayFXSound(kSoundWarning);
}

// 4a/4b of the per-second step: the boss phases of a timed battle.
void RunBossWaves() {
  const StageRecord& s = stBattle.stage;
  if (stBattle.bossWaveOn == 0) {
    if (s.bossWaveMode <= 0) return;
    if (stBattle.wavesSent >= s.waveTotal - s.bossCount) StartBossPhase(2);
    if (s.bossWaveMode == 2 && stBattle.bossPhase == 0 && stBattle.wavesSent >= (s.waveTotal - s.bossCount) / 2) {
      StartBossPhase(1);
    }
    return;
  }

  stBattle.bossMusic = 1;
  stBattle.bossTimer += 1;
  if (stBattle.bossTimer > s.bossInterval) {
    stBattle.bossTimer = 0;
    MakeWaveEnemy(kWaveBossList, swMapW - kWaveEntry);
    stBattle.bossWavesSent += 1;
  }
  if (stBattle.bossWavesSent >= stBattle.bossPhase * s.bossCount) {
    stBattle.bossWavesSent = 0;
    stBattle.bossWaveOn = 0;
    stBattle.bossMusic = 0;
  }
}

// 4c: the timed waves, hurried along while the field is almost empty.
void RunTimedWaves() {
  const StageRecord& s = stBattle.stage;
  stBattle.waveTimer += 1;
  if (stBattle.liveEnemies < kSparseField) stBattle.waveTimer += stBattle.waveInterval;
  if (stBattle.waveTimer <= stBattle.waveInterval) return;

  stBattle.waveTimer = 0;
  MakeWaveEnemy(stBattle.waveList, swMapW - kWaveEntry);
  stBattle.wavesSent += 1;
  if (stBattle.waveList == kWaveList0 && stBattle.wavesSent >= s.openingWaves) {
    stBattle.waveList = kWaveList1;
    stBattle.waveInterval = s.laterInterval;
  }
  PlayFXSound(kSoundWave);
}

bool LeaderAlive() { return IsEnemyBoss() != 0; }

// The floor spawns run while its bosses live; a floor without bosses runs
// until its enemy count is used up.
bool FloorStillFought() {
  if (stBattle.floorBossCount > 0) return LeaderAlive();
  return stBattle.floorEnemiesLeft > 0;
}

}  // namespace

/*
==============
GetStageEnemyKind

Stage lists name rows of the enemy table; a kind past the table is an asset
error, reported once, and the entry is skipped.
==============
*/
int GetStageEnemyKind(int kind) {
  if (kind >= 0 && kind < UnitNum) return kind;
  if (kind >= kNoSpawnKind) return -1;
  if (!g_kindErrorLogged) {
    Eng_Log("stage asset error: enemy kind %d is not in the enemy table", kind);
    g_kindErrorLogged = true;
  }
  return -1;
}

void ClearStageAssetErrors() { g_kindErrorLogged = false; }

/*
==============
RandMakeRegenSpotAll

A fresh row of spots every 24 pixels from the home zone to the far end,
each in a random lane.
==============
*/
void RandMakeRegenSpotAll() {
  stBattle.spotCount = 0;
  for (RegenSpot& spot : stRegenSpot) spot = RegenSpot{};

  const int laneHeight = stBattle.laneHeight > 0 ? stBattle.laneHeight : kLaneHeight;
  const int n = (swMapW - kSpotMargin) / kSpotStep;
  for (int i = 0; i < n; ++i) {
    const int x = kSpotStart + kSpotStep * i + Rand(0, kSpotJitter);
    const int lane = Rand(kLaneMargin, stBattle.fieldDepth - kLaneMargin) / laneHeight;
    const int y = stBattle.fieldTop + lane * laneHeight + Rand(10, laneHeight - 20);
    MakeRegenSpot(x, y);
  }
}

void MakeRegenSpot(int x, int y) {
  for (RegenSpot& spot : stRegenSpot) {
    if (spot.inUse) continue;
    spot.inUse = 1;
    spot.x = x;
    spot.y = y;
    stBattle.spotCount += 1;
    return;
  }
}

/*
==============
MakeStageLeaders

The leader waits at the enemy's end in Champion and Attack battles; an
endless floor has its bosses near the exit instead.
==============
*/
void MakeStageLeaders() {
  const int midY = stBattle.fieldTop + stBattle.fieldDepth / 2;
  switch (stBattle.mode) {
    case Champion:
    case Attack:
      if (stBattle.stage.leaderKind != 0) MakeEnemy(stBattle.stage.leaderKind, swMapW - kLeaderInset, midY, 1);
      break;
    case Infinity:
      for (int i = 0; i < stBattle.floorBossCount; ++i) {
        const int x = swMapW - kFloorBossInset + Rand(0, kFloorBossSpread);
        const int y = midY - kFloorBossRise + Rand(0, kFloorBossSpread);
        MakeEnemy(stBattle.floorBossKind, x, y, 1);
      }
      break;
    default:
      break;
  }
}

/*
==============
MakeWaveEnemy

One wave from a list: its kind by the waves sent so far, laid out by the
kind's formation, all sharing one depth jitter.
==============
*/
void MakeWaveEnemy(int list, int x) {
  int count = 0;
  const int8_t* kinds = WaveList(list, &count);
  if (count <= 0) return;
  const int kind = GetStageEnemyKind(kinds[stBattle.wavesSent % count]);
  if (kind < 0) return;

  const int jitter = Rand(0, 24) - 12;
  const bool bossList = list == kWaveBossList;
  const int formation = GetEnemyFormation(kind);
  const int top = stBattle.fieldTop;
  const int laneHeight = stBattle.laneHeight;

  int n = 4;
  int step = laneHeight;
  int first = laneHeight / 2;
  int extra = bossList ? kWaveSpread : 0;
  int delayScale = 1;
  if (formation == 0) {
    if (stBattle.mode == Defense) extra = kWaveSpread;
  } else if (formation == 1) {
    n = 1;
    first = laneHeight / 2 + Rand(0, 4) * laneHeight;
    delayScale = 4;
  } else {
    step = stBattle.fieldDepth / formation;
    first = step / 2;
  }

  for (int i = 0; i < n; ++i) {
    const int y = top + first + i * step;
    _UNIT* u = MakeEnemy(kind, x + Rand(0, kWaveSpread) + extra, y, 0);
    if (u == nullptr) continue;
    u->appearDelay = Rand(1, 16) * delayScale;
    const int depth = static_cast<int>(std::trunc(static_cast<float>(y - top + jitter))) % FieldDepthOrOne();
    GroundEnemy(u, depth);
  }
}

/*
==============
RunWaveSec

The per-second spawning step of a running battle.
==============
*/
void RunWaveSec() {
  if (g.state != GS_PLAY || stBattle.phase != Running) return;

  if (stBattle.mode == Infinity) {
    if (stBattle.floorState > 1 || LessonHoldsBattle() != 0) return;
    if (FloorStillFought() && stBattle.seconds % 2 == 0 &&
        stBattle.liveEnemies <= kFloorCrowdPerBoss * (stBattle.floorBossCount > 0 ? stBattle.floorBossCount : 1)) {
      MakeEnemyInRegenSpot_Infinity();
      stBattle.floorSpawned += 1;
    }
  }
  if (stBattle.mode == Champion || stBattle.mode == Infinity) {
    if (stBattle.timeLeft > 0) stBattle.timeLeft -= 1;
    return;
  }

  if (stBattle.liveEnemies > kWaveCrowd) return;

  if (stBattle.wavesSent < stBattle.stage.waveTotal) {
    RunBossWaves();
    RunTimedWaves();
    return;
  }
  if (stBattle.mode == Attack) {
    stBattle.wavesSent = 0;
    stBattle.bossPhase = 0;
  }
}

/*
==============
RunWave

Champion mode, every frame: open the next section once this one is cleared
and the champion nears the frontier, else keep the section's enemies
coming.
==============
*/
void RunWave() {
  if (stBattle.championMode == 0 || !LeaderAlive() || LessonHoldsBattle() != 0) return;

  if (stBattle.sectionLeft < 1) {
    const _AVATAR* champion = GetChampionAvt();
    if (champion == nullptr) return;
    if (champion->obj.x > static_cast<float>(stBattle.frontier) - champion->range - 32.0f) {
      stBattle.timeLeft += 60;
      stBattle.section += 1;
      SetBattleChampionMode(stBattle.section);
    }
    return;
  }

  const int others = stBattle.liveEnemies - 1;
  if (others < stBattle.sectionMaxLive && others < stBattle.sectionLeft) {
    MakeEnemyInRegenSpot();
    stBattle.sectionSpawned += 1;
  }
}

/*
==============
MakeEnemyInRegenSpot

A section spawn at a random spot in the last 600 pixels before the
frontier, away from the champion. Later sections draw from a longer head
of list 0.
==============
*/
void MakeEnemyInRegenSpot() {
  const StageRecord& s = stBattle.stage;
  const int listCount = ListCount(s.list0Count, kStageList0);
  if (listCount <= 0) return;

  int sections = s.mapWidth / kSectionWidth;
  if (sections < 1) sections = 1;
  const int perSection = listCount / sections;
  int c = (perSection > 1 ? perSection : 1) * (stBattle.section + 1);
  if (c > listCount) c = listCount;
  if (c < 1) c = 1;
  const int kind = s.list0[stBattle.sectionSpawned % c];
  if (stBattle.spotCount < 1 || kind >= kNoSpawnKind) return;

  const _AVATAR* champion = GetChampionAvt();
  const float championX = champion != nullptr ? champion->obj.x : -10000.0f;
  for (int t = 0; t < kSpotTries; ++t) {
    const RegenSpot& spot = stRegenSpot[Rand(0, stBattle.spotCount)];
    if (!spot.inUse) continue;
    if (spot.x < stBattle.frontier - kSectionReach || spot.x > stBattle.frontier) continue;
    if (std::fabs(static_cast<float>(spot.x) - championX) <= kChampionClearance) continue;
    PlaceAtSpot(kind, spot);
    return;
  }
}

/*
==============
MakeEnemyInRegenSpot_Infinity

A floor spawn at any spot, its kind from the floor's stage record.
==============
*/
void MakeEnemyInRegenSpot_Infinity() {
  const StageRecord& s = g_dbStage[(gm.infinityFloor % kFloorStages) + 1];
  const int listCount = ListCount(s.list0Count, kStageList0);
  if (listCount <= 0) return;
  const int kind = s.list0[Rand(0, listCount)];
  if (stBattle.spotCount <= 0 || kind >= kNoSpawnKind) return;

  for (int t = 0; t < kSpotTries; ++t) {
    const RegenSpot& spot = stRegenSpot[Rand(0, stBattle.spotCount)];
    if (!spot.inUse) continue;
    PlaceAtSpot(kind, spot);
    return;
  }
}
