// flags.cpp — the flag records: making and removing structures, and the
// lookups bodies and touches use to find them.
//
// Depends on the world objects, the battle record (field geometry, troop
// places), the player record and the progress record (Troop Commander).
#include <cmath>
#include <cstring>

#include "avatar/avatar.h"
#include "player/battle_context.h"
#include "player/champion.h"
#include "player/flag_internal.h"
#include "player/flags.h"
#include "progress/progress.h"
#include "render/render.h"
#include "units/units.h"
#include "world/world.h"

_TOWER stTower[kMaxTowers];
uint32_t g_towersMade = 0;

namespace {

constexpr int kHomeGateHP = 200;
constexpr int kTroopCommanderSkill = 3;

constexpr _BOX kFlagBody = {-32, -128, 0, 32, 0, 0};   // depth filled from the field
constexpr _BOX kBoxBody = {-48, -48, -8, 48, 0, 8};
constexpr int kHomeGateHalfWidth = 60;

int RandBoxKind() {
  const int r = Rand(0, 100);
  if (r <= 32) return BOX_HEALTH;
  if (r <= 65) return BOX_SPIRIT;
  return BOX_GOLD;
}

void SetTowerBody(_TOWER* t) {
  const int depth = Battle().fieldDepth;
  _BOX body = kFlagBody;
  body.z0 = -depth / 2;
  body.z1 = depth / 2;
  if (t->isBase && t->side == kSidePlayer) {
    body.x0 = -kHomeGateHalfWidth;
    body.x1 = kHomeGateHalfWidth;
    body.z0 = 0;
    body.z1 = depth;
  } else if (t->db.type == TOWER_BOX) {
    body = kBoxBody;
  }
  t->object.body = body;
}

void SetTowerLife(_TOWER* t) {
  float hp = static_cast<float>(t->db.hp);
  if (t->isBase && t->side == kSidePlayer) hp = static_cast<float>(kHomeGateHP);
  if (t->isBase && t->side == kSideEnemy) hp = static_cast<float>(BattleHk().stageGateHP());
  t->hp = t->maxHp = hp;
}

// A command flag's troop places go back, never below what the Troop
// Commander skill gives on its own.
void TakeBackTroopPlaces(const _TOWER* t) {
  BattleHk().returnTroopPlaces(t->db.value, gm.skillLevel[kTroopCommanderSkill]);
}

bool IsSearchable(const _TOWER& t, int side) {
  return t.inUse && t.side == side && !IsTowerRuin(&t) && t.db.type != TOWER_SPOT;
}

}  // namespace

/*
==============
InitTowerAll
==============
*/
void InitTowerAll() {
  for (_TOWER& t : stTower) DelObjPtr(&t.object);
  std::memset(stTower, 0, sizeof(stTower));
  g_towersMade = 0;
}

/*
==============
MakeTower

A structure of a row at x and a height y on the field: it stands on the
ground line with depth y - fieldTop. Returns none when the table is full or
the row is not in the flag table.
==============
*/
_TOWER* MakeTower(int side, int row, int x, int y, int isBase) {
  if (row < 0 || row >= kTowerRows) return nullptr;
  _TOWER* t = nullptr;
  for (_TOWER& candidate : stTower) {
    if (!candidate.inUse) {
      t = &candidate;
      break;
    }
  }
  if (t == nullptr) return nullptr;

  std::memset(t, 0, sizeof(*t));
  t->inUse = 1;
  t->madeNo = ++g_towersMade;
  t->row = row;
  t->isBase = isBase ? 1 : 0;
  t->index = static_cast<int32_t>(t - stTower);
  t->side = side;
  t->db = dbTower[row];
  t->spotFlag = kNoTower;

  SetObj(&t->object, x, swTY, y - Battle().fieldTop, t->index, DrawTower);
  SetTowerBody(t);
  SetTowerLife(t);

  if (t->db.type == TOWER_COMMAND) {
    BattleHk().addTroopPlaces(t->db.value);
  }
  if (t->db.type == TOWER_BOX) t->boxKind = RandBoxKind();
  return t;
}

/*
==============
DelTower
==============
*/
void DelTower(_TOWER* t) {
  if (t == nullptr || !t->inUse) return;
  if (t->db.type == TOWER_COMMAND) TakeBackTroopPlaces(t);
  for (_TOWER& spot : stTower) {
    if (spot.inUse && spot.spotFlag == t->index) spot.spotFlag = kNoTower;
  }
  if (pm.targetStructure == t) pm.targetStructure = nullptr;
  if (pm.spotUnderChampion == t) pm.spotUnderChampion = nullptr;
  DelObjPtr(&t->object);
  std::memset(t, 0, sizeof(*t));
}

_TOWER* GetTower(int index) {
  if (index < 0 || index >= kMaxTowers) return nullptr;
  return &stTower[index];
}

bool IsTowerRuin(const _TOWER* t) { return t != nullptr && t->ruinTime > 0; }

bool IsEnemyFlag(const _TOWER* t) {
  return t != nullptr && t->side == kSideEnemy && !t->isBase && t->db.type != TOWER_SPOT &&
         t->db.type != TOWER_BOX;
}

bool IsChest(const _TOWER* t) { return t != nullptr && t->row == kRowChest; }

bool IsHomeGate(const _TOWER* t) { return t != nullptr && t->isBase && t->side == kSidePlayer; }

int IsBaseTower(const _TOWER* t) { return t != nullptr && t->isBase ? 1 : 0; }

/*
==============
TargetTower

The first structure of a side drawn under a touched world point.
==============
*/
_TOWER* TargetTower(int side, float worldX, float worldY) {
  const int sx = static_cast<int>(worldX) - GetCamX();
  const int sy = static_cast<int>(worldY) - GetCamY();
  for (_TOWER& t : stTower) {
    if (!IsSearchable(t, side)) continue;
    if (t.db.type == TOWER_BOX && t.state == kBoxOpened) continue;
    if (IsColObj2DPixel(&t.object, sx, sy)) return &t;
  }
  return nullptr;
}

/*
==============
GetCloseTowerRecord

The nearest standing structure of a side within reach of an object,
measured over x and depth; ties keep the earlier record.
==============
*/
_TOWER* GetCloseTowerRecord(int side, const _OBJECT* obj, int range) {
  if (obj == nullptr) return nullptr;
  _TOWER* best = nullptr;
  double bestDistance = 0.0;
  for (_TOWER& t : stTower) {
    if (!IsSearchable(t, side) || t.hp <= 0.0f || t.db.type == TOWER_BOX) continue;
    if (!IsUnitAttRange(obj, &t.object, range)) continue;
    const double d = GetDistance(obj->x, obj->z, t.object.x, t.object.z);
    if (best == nullptr || d < bestDistance) {
      best = &t;
      bestDistance = d;
    }
  }
  return best;
}

_OBJECT* GetCloseTower(int side, const _OBJECT* obj, int range) {
  _TOWER* t = GetCloseTowerRecord(side, obj, range);
  return t != nullptr ? &t->object : nullptr;
}

/*
==============
CheckInBaseTower

The body overlaps a standing gate of that side.
==============
*/
int CheckInBaseTower(const _AVATAR* a, int side) {
  if (a == nullptr) return 0;
  for (const _TOWER& t : stTower) {
    if (!t.inUse || !t.isBase || t.side != side || t.hp <= 0.0f) continue;
    if (IsColObj(&a->obj, &t.object)) return 1;
  }
  return 0;
}
