// roster.cpp — the 512-unit roster: creating a unit from its table row,
// (re)starting it, freeing it, and the small lookups the battle asks of it.
//
// Depends on the unit tables, the avatar motion database, the world
// objects and the battle record.
#include <cstdio>
#include <cstring>

#include "progress/progress.h"
#include "render/render.h"
#include "shell/engine/engine.h"
#include "units/units.h"
#include "units/units_internal.h"
#include "world/world.h"

_UNIT stUnit[kMaxUnits];
uint32_t g_unitsMade = 0;

namespace {

constexpr int kMaxMotionNumber = 99999;
constexpr int kAttackRampSeconds = 300;
constexpr int kFloorsPerLevel = 5;
constexpr int kFloorLevelBase = 2;
constexpr float kBossRange = 2.0f;
constexpr float kEnemyRange = 1.5f;
constexpr float kHeroScale = 0.8f;
constexpr float kTroopScale = 0.7f;

bool assetErrorLogged[kAssetErrorKinds];
_AVATAR* namedChampionAvt = nullptr;

// The motion number a kind's row names, or 0 when the row cannot be made.
int RowMotion(int team, int kind) {
  if (team == kTeamPlayer) {
    const HeroRow* row = GetHeroRow(kind);
    return row != nullptr && row->enabled ? row->motion : 0;
  }
  const EnemyRow* row = GetEnemyRow(kind);
  return row != nullptr && row->enabled ? row->motion : 0;
}

int FirstFreeUnit() {
  for (int i = 0; i < kMaxUnits; ++i) {
    if (!stUnit[i].inUse) return i;
  }
  return kNoUnit;
}

int UnitLevel() {
  if (Field().mode == Infinity) return gm.infinityFloor / kFloorsPerLevel + kFloorLevelBase;
  return 1;
}

// Places the body on the battlefield: by the map's ground at (x, y) without
// a depth offset, otherwise at the given depth.
void PlaceUnit(_UNIT* u, int index, int x, int y, int zOff) {
  _OBJECT* o = &u->avt.obj;
  SetObjOnMap(o, x, y, zOff, Field().colWidth, Field().laneHeight, index, DrawUnit);
  if (zOff == 0) {
    o->x = static_cast<float>(x);
    if (Field().fieldDepth > 0) o->z = static_cast<float>((y - Field().fieldTop) % Field().fieldDepth);
  } else {
    o->y = static_cast<float>(y);
    o->z = static_cast<float>(zOff);
  }
  if (u->avt.team == kTeamEnemy) FaceAvt(&u->avt, kFaceLeft);
  else FaceAvt(&u->avt, kFaceRight);
}

void ScaleUnitStats(_UNIT* u) {
  _AVATAR* a = &u->avt;
  if (u->isBoss) {
    a->range *= kBossRange;
  } else if (a->team == kTeamEnemy) {
    a->range *= kEnemyRange;
    if (Field().mode == Attack && Field().seconds > kAttackRampSeconds) {
      const float ramp = static_cast<float>(Field().seconds / kAttackRampSeconds);
      a->attMin *= ramp;
      a->attMax *= ramp;
    }
  }
}

}  // namespace

void LogAssetErrorOnce(int kind, const char* format, int value) {
  if (kind < 0 || kind >= kAssetErrorKinds || assetErrorLogged[kind]) return;
  assetErrorLogged[kind] = true;
  char text[128];
  std::snprintf(text, sizeof(text), format, value);
  Eng_Log("asset error: %s", text);
}

void ResetAssetErrorLog() { std::memset(assetErrorLogged, 0, sizeof(assetErrorLogged)); }

bool IsValidMotionNumber(int motion) { return motion > 0 && motion <= kMaxMotionNumber; }

/*
==============
InitUnitAll
==============
*/
void InitUnitAll() {
  // The skill preview sets its field up again without clearing the object
  // registry: a zeroed record must not stay registered.
  for (const _UNIT& u : stUnit) {
    if (u.inUse) DelObjPtr(&u.avt.obj);
  }
  std::memset(stUnit, 0, sizeof(stUnit));
  g_unitsMade = 0;
}

/*
==============
MakeUnit

A unit of a team and kind from its table row, in the first free record.
The index, or none when the row cannot be made, its motion does not load
or the roster is full.
==============
*/
int MakeUnit(int team, int kind, int x, int y, int zOff, int, int isBoss) {
  const int motion = RowMotion(team, kind);
  if (motion == 0) return kNoUnit;
  if (!IsValidMotionNumber(motion)) {
    LogAssetErrorOnce(kAssetErrorMotion, "motion number %d in a unit table", motion);
    return kNoUnit;
  }
  const int index = FirstFreeUnit();
  if (index == kNoUnit) return kNoUnit;
  _AVTMOT* rec = LoadAvMot(motion);
  if (rec == nullptr) return kNoUnit;

  _UNIT* u = &stUnit[index];
  std::memset(u, 0, sizeof(*u));
  u->inUse = 1;
  u->madeNo = ++g_unitsMade;
  NoteUnitMade(index);
  NoteUnitMadeForSpans(index);
  u->isBoss = isBoss ? 1 : 0;
  _AVATAR* a = &u->avt;
  a->team = team;
  a->motId = motion;
  PlaceUnit(u, index, x, y, zOff);

  UpdateAvtSt(a, UnitLevel(), kind);
  ScaleUnitStats(u);

  a->avtMot = rec;
  GetAvtMotCol(rec, GetAvtMotSprite(rec, AVT_STAND, 0), &a->obj);
  SetUnit(u);
  a->frame = static_cast<int8_t>(Rand(0, 4));

  if (team == kTeamEnemy) {
    UnitHk().enemyMade(u);
    a->scale = EnemyBodyScale(u);
  } else {
    u->aiParam = 1;
    a->def = 0.0f;
    a->scale = a->unitClass == kClassHero ? kHeroScale : kTroopScale;
  }
  return index;
}

/*
==============
SetUnit

(Re)starts a unit: the enemy kinds' special flags, its current motion,
full health, standing still.
==============
*/
void SetUnit(_UNIT* u) {
  if (u == nullptr) return;
  _AVATAR* a = &u->avt;
  if (a->team == kTeamEnemy) {
    const int kind = a->kind;
    if (IsFamily(kind, EnemyFamily::Barricade)) u->barricade = 1;
    if (IsFamily(kind, EnemyFamily::Under)) u->underground = 1;
    const int motion = GetEnemyUnitID(kind);
    if (motion != a->motId && IsValidMotionNumber(motion)) {
      _AVTMOT* rec = LoadAvMot(motion);
      if (rec != nullptr) {
        a->avtMot = rec;
        a->motId = motion;
      }
    }
    if (Field().mode == Champion || Field().mode == Infinity) u->underground = 0;
  }
  a->hp = a->maxHp;
  SetAction(a, AVT_STAND);
  StopAvt(a);
}

/*
==============
FreeUnit
==============
*/
void FreeUnit(_UNIT* u) {
  if (u == nullptr) return;
  DelAvt(&u->avt);
  UnitHk().unitFreed(u);
  // Nobody may keep pointing at a body that is gone. A free record points
  // at nobody (freeing clears it), so the walk reads the pointers alone, not
  // the line of each record that says whether it is in use.
  const _AVATAR* gone = &u->avt;
  for (_UNIT& other : stUnit) {
    if (other.goalAvt == gone) other.goalAvt = nullptr;
    if (other.linkAvt == gone) other.linkAvt = nullptr;
    if (other.tauntAvt == gone) other.tauntAvt = nullptr;
  }
  std::memset(u, 0, sizeof(*u));
}

void FreeUnitAll() {
  for (_UNIT& u : stUnit) FreeUnit(&u);
}

/*
==============
DestroyUnitAll

Ends a team at the battle's end: those still to appear or revive go at
once, the others fall on their next step.
==============
*/
void DestroyUnitAll(int team) {
  for (_UNIT& u : stUnit) {
    if (!u.inUse || u.avt.team != team) continue;
    if (u.appearDelay > 0 || u.reviveSec > 0) {
      FreeUnit(&u);
      continue;
    }
    u.avt.hp = 0.0f;
  }
}

/*
==============
MakeUnitPos

A still preview body of the menus.
==============
*/
int MakeUnitPos(int team, int kind, int x, int depth, int hp, int attack, float scale) {
  const int index = MakeUnit(team, kind, x, swTY, 0, 0, 0);
  if (index == kNoUnit) return kNoUnit;
  _AVATAR* a = &stUnit[index].avt;
  a->obj.x = static_cast<float>(x);
  a->obj.y = static_cast<float>(swTY);
  a->obj.z = static_cast<float>(depth);
  a->scale = scale;
  if (hp > 0) a->hp = a->maxHp = static_cast<float>(hp);
  if (attack > 0) a->attMin = a->attMax = static_cast<float>(attack);
  return index;
}

void SetAllUnitAction(int team, int action) {
  for (_UNIT& u : stUnit) {
    if (!u.inUse || !u.active || u.avt.team != team) continue;
    SetAction(&u.avt, action);
    StopAvt(&u.avt);
  }
}

void AnimateUnitAll() {
  for (_UNIT& u : stUnit) {
    if (u.inUse && u.active) UpdateAvtAni(&u.avt);
  }
}

// ---------------------------------------------------------------------------
// Lookups
// ---------------------------------------------------------------------------

int GetUnitIndex(const _UNIT* u) {
  if (u == nullptr || u < stUnit || u >= stUnit + kMaxUnits) return kNoUnit;
  return static_cast<int>(u - stUnit);
}

_UNIT* GetUnitFromAvt(const _AVATAR* a) {
  if (a == nullptr) return nullptr;
  for (_UNIT& u : stUnit) {
    if (u.inUse && &u.avt == a) return &u;
  }
  return nullptr;
}

_AVATAR* GetAvtFromObj(const _OBJECT* obj) {
  if (obj == nullptr) return nullptr;
  for (_UNIT& u : stUnit) {
    if (u.inUse && &u.avt.obj == obj) return &u.avt;
  }
  return nullptr;
}

void SetUnitLinkAvtObj(const _OBJECT* obj, _AVATAR* a) {
  if (obj == nullptr) return;
  for (_UNIT& u : stUnit) {
    if (u.inUse && &u.avt.obj == obj) {
      u.linkAvt = a;
      return;
    }
  }
}

int IsNoUnit() {
  for (const _UNIT& u : stUnit) {
    if (u.inUse && u.avt.team == kTeamEnemy) return 0;
  }
  return 1;
}

int IsEnemyBoss() {
  for (const _UNIT& u : stUnit) {
    if (u.inUse && u.active && u.isBoss && u.avt.team == kTeamEnemy) return 1;
  }
  return 0;
}

int IsUnitInBattle(int team, int kind) {
  for (const _UNIT& u : stUnit) {
    if (u.inUse && u.active && u.avt.team == team && u.avt.kind == kind) return 1;
  }
  return 0;
}

int GetTotalLiveEnemy() {
  int n = 0;
  for (const _UNIT& u : stUnit) {
    if (u.inUse && u.active && u.avt.team == kTeamEnemy) ++n;
  }
  return n;
}

bool IsUnitTargetable(const _UNIT* u) {
  return u != nullptr && u->inUse && u->active && u->avt.hp > 0.0f && !u->invisible && !u->underground &&
         !u->fogged;
}

// ---------------------------------------------------------------------------
// The champion
// ---------------------------------------------------------------------------

_UNIT* GetChampionUnit() {
  _UNIT* c = Orders().champion;
  return c != nullptr && c->inUse ? c : nullptr;
}

bool IsChampionUnit(const _UNIT* u) { return u != nullptr && u == GetChampionUnit(); }

_AVATAR* GetChampionAvt() {
  _UNIT* u = GetChampionUnit();
  return u != nullptr ? &u->avt : namedChampionAvt;
}

void SetChampionAvt(_AVATAR* a) {
  namedChampionAvt = a;
  UnitHk().nameChampion(GetUnitFromAvt(a));
}

float ObjDistance(const _OBJECT* a, const _OBJECT* b) {
  return static_cast<float>(GetDistance(a->x, a->z, b->x, b->z));
}
