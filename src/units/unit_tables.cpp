// unit_tables.cpp — the champion/troop table from "play.mot" and the enemy
// table from "menu.mot": loading, the stats a body gets from its row and
// level, the troop and enemy getters of the menus, and the motion files a
// battle preloads.
//
// Depends on the motion file loader (resources), the avatar motion database,
// the progress record (troop levels) and the stage record of the battle.
#include <cmath>
#include <cstdio>
#include <cstring>

#include "art/pictures.h"
#include "progress/progress.h"
#include "render/render.h"
#include "resources/image.h"
#include "resources/resources.h"
#include "shell/engine/engine.h"
#include "units/units.h"
#include "units/units_internal.h"

HeroRow dbHeros[kMaxTableRows];
EnemyRow dbEnemy[kMaxTableRows];
int HeroNum = 0;
int UnitNum = 0;

const char* const strHeroInfo[kTroopKinds] = {
    "Troop0", "Troop1", "Troop2", "Troop3", "Troop4",  "Troop5",
    "Troop6", "Troop7", "Troop8", "Troop9", "Troop10", "Troop11",
};

namespace {

constexpr int kPreTroopStep = 4;
constexpr int kPreTroopLevel = 6;
constexpr int kTroopMaxLevel = 20;
constexpr int kStatRows = 4;
constexpr int kStatRowStep = 14;
constexpr int kStatNumberStyle = 4;
constexpr int kPreloadedHeroRows = 5;

// The enemy texts come in pairs per kind, built once.
char enemyNameKey[kMaxTableRows][24];
char enemyInfoKey[kMaxTableRows][24];

int Trunc(double v) { return static_cast<int>(std::trunc(v)); }

// Copies whole rows out of a motion file's table entry into a table;
// returns the number of rows kept.
int LoadRows(const char* fileName, void* table, int rowBytes) {
  MotRecord mot;
  InitMotFile(&mot);
  int rows = 0;
  if (LoadTableMotFile(&mot, fileName) == 0 && mot.res[kTableResource] != nullptr) {
    rows = mot.resLen[kTableResource] / rowBytes;
    if (rows > kMaxTableRows) rows = kMaxTableRows;
    std::memcpy(table, mot.res[kTableResource], static_cast<size_t>(rows) * static_cast<size_t>(rowBytes));
  }
  FreeMotFile(&mot);
  Eng_Log("table %s: %d rows", fileName, rows);
  return rows;
}

void BuildEnemyKeys() {
  for (int k = 0; k < kMaxTableRows; ++k) {
    std::snprintf(enemyNameKey[k], sizeof(enemyNameKey[k]), "Enemy name %d", k);
    std::snprintf(enemyInfoKey[k], sizeof(enemyInfoKey[k]), "Enemy info %d", k);
  }
}

void PreloadMotion(int motion) {
  if (!IsValidMotionNumber(motion)) {
    LogAssetErrorOnce(kAssetErrorMotion, "motion number %d", motion);
    return;
  }
  LoadAvMot(motion);
}

}  // namespace

/*
==============
InitHeroInfo
==============
*/
void InitHeroInfo() {
  std::memset(dbHeros, 0, sizeof(dbHeros));
  std::memset(dbEnemy, 0, sizeof(dbEnemy));
  BuildEnemyKeys();
  HeroNum = LoadHeroTable("play.mot");
  UnitNum = LoadEnemyTable("menu.mot");
}

int LoadHeroTable(const char* fileName) {
  std::memset(dbHeros, 0, sizeof(dbHeros));
  HeroNum = LoadRows(fileName, dbHeros, kHeroRowBytes);
  return HeroNum;
}

int LoadEnemyTable(const char* fileName) {
  std::memset(dbEnemy, 0, sizeof(dbEnemy));
  UnitNum = LoadRows(fileName, dbEnemy, kEnemyRowBytes);
  CheckEnemyFamilies();
  return UnitNum;
}

const HeroRow* GetHeroRow(int kind) { return kind >= 0 && kind < HeroNum ? &dbHeros[kind] : nullptr; }
const EnemyRow* GetEnemyRow(int kind) { return kind >= 0 && kind < UnitNum ? &dbEnemy[kind] : nullptr; }

// ---------------------------------------------------------------------------
// Player-side stats by level
// ---------------------------------------------------------------------------

namespace {
const HeroRow kNoHeroRow{};
const EnemyRow kNoEnemyRow{};
const HeroRow& Hero(int k) {
  const HeroRow* row = GetHeroRow(k);
  return row != nullptr ? *row : kNoHeroRow;
}
const EnemyRow& Enemy(int k) {
  const EnemyRow* row = GetEnemyRow(k);
  return row != nullptr ? *row : kNoEnemyRow;
}
}  // namespace

float GetHeroMaxHP(int k, int L) {
  const HeroRow& r = Hero(k);
  if (L < 1) return static_cast<float>(r.hpBase);
  return static_cast<float>(r.hpBase + r.hpPerLevel * (L - 1));
}

float GetHeroAddHP(int, int L) { return L > 0 ? static_cast<float>(L - 1) * 0.2f : 0.0f; }

float GetHeroMaxMP(int k, int L) {
  const HeroRow& r = Hero(k);
  if (L <= 0) return static_cast<float>(r.mp);
  return static_cast<float>(Trunc(r.mp + (L - 1) * 13.2));
}

float GetHeroAddMP(int, int L) { return L > 0 ? 0.5f + 0.1f * static_cast<float>(L) : 0.5f; }

float GetHeroAtt(int k, int L) {
  const HeroRow& r = Hero(k);
  if (L <= 0) return static_cast<float>(r.attBase);
  return static_cast<float>(Trunc(r.attBase + r.attGrowth * 0.1 * (L - 1)));
}

float GetHeroDef(int k, int L) {
  const HeroRow& r = Hero(k);
  if (L <= 0) return static_cast<float>(r.defBase);
  return static_cast<float>(Trunc(r.defBase + (L - 1) * 0.1));
}

float GetHeroAttSpd(int k, int L) {
  const HeroRow& r = Hero(k);
  if (L <= 0) return static_cast<float>(r.attSpdBase);
  return static_cast<float>(Trunc(r.attSpdBase - 0.1 * L));
}

float GetHeroAttCri(int, int L) { return L > 0 ? 2.0f * static_cast<float>(L) : 0.0f; }
float GetHeroSpd(int k) { return static_cast<float>(Hero(k).speed); }
int GetHeroRange(int k) { return Hero(k).range / 40; }
const char* GetHeroString(int i) { return i >= 0 && i < kTroopKinds ? strHeroInfo[i] : ""; }

// ---------------------------------------------------------------------------
// Troop getters
// ---------------------------------------------------------------------------

int GetTroopLevel(int k) {
  if (k < 0 || k >= static_cast<int>(sizeof(gm.troopLevel))) return 0;
  return gm.troopLevel[k];
}
int GetTroopMaxLevel(int k) { return k < 0 ? 0 : kTroopMaxLevel; }
int GetPreTroopLevel(int k) { return k < kPreTroopStep ? 0 : kPreTroopLevel; }
const char* GetPreTroopName(int k) { return k > kPreTroopStep - 1 ? GetTroopName(k - kPreTroopStep) : "None"; }
const char* GetTroopName(int k) { return GetLocalString(Hero(k).nameKey); }
int GetTroopType(int k) { return Hero(k).unitClass; }
int GetTroopGold(int k) {
  const HeroRow& r = Hero(k);
  return Trunc(r.gold + r.gold * 0.25 * GetTroopLevel(k));
}
int GetTroopUseMP(int k) { return Hero(k).mp; }
int GetTroopDelay(int k) { return Hero(k).delay; }

// ---------------------------------------------------------------------------
// Enemy getters
// ---------------------------------------------------------------------------

int GetEnemyUnitID(int k) { return Enemy(k).motion; }
const char* GetEnemyName(int k) { return k >= 0 && k < kMaxTableRows ? enemyNameKey[k] : ""; }
const char* GetEnemyString(int k) { return k >= 0 && k < kMaxTableRows ? enemyInfoKey[k] : ""; }
int GetEnemyMaxHP(int k, int L) { return Enemy(k).hp + (L >= 1 ? 25 * L : 0); }
int GetEnemyAtt(int k, int L) { return Enemy(k).att + (L >= 1 ? 2 * L : 0); }
int GetEnemyRange(int k) {
  const int r = Enemy(k).range / 40;
  return r < 1 ? 1 : r;
}
int GetEnemySpd(int k) { return Enemy(k).speed; }

int GetEnemyState(int k, int i, int L) {
  switch (i) {
    case 0: return GetEnemyMaxHP(k, L);
    case 1: return GetEnemyAtt(k, L);
    case 2: return GetEnemyRange(k);
    case 3: return GetEnemySpd(k);
    default: return 0;
  }
}

/*
==============
DrawEnemyState

The enemy information panel: health, attack, range and speed.
==============
*/
void DrawEnemyState(int x, int y, int k, int L) {
  const float fx = static_cast<float>(x);
  M_CopyImage(fx, static_cast<float>(y), IMG_ARGS(imgMenu[pic::menu::kStatPanel]));
  for (int i = 0; i < kStatRows; ++i) {
    const int rowY = y + i * kStatRowStep;
    M_CopyImage(fx + 56.0f, static_cast<float>(rowY), IMG_ARGS(imgMenu[pic::menu::kStatIconFirst + i]));
    DrawNum(x + 76, rowY, GetEnemyState(k, i, L > 0 ? L : 0), kStatNumberStyle, 0);
  }
}

int GetUnitPictureShift(int team, int kind) {
  return team == kTeamPlayer ? Hero(kind).pictureShift : Enemy(kind).pictureShift;
}

/*
==============
PreloadHeroMotions

The champion/troop rows 0-4 a battle needs before it starts, in a database
emptied first.
==============
*/
void PreloadHeroMotions() {
  InitAvtMotDB();
  for (int k = 0; k < kPreloadedHeroRows && k < HeroNum; ++k) {
    if (dbHeros[k].enabled) PreloadMotion(dbHeros[k].motion);
  }
}

/*
==============
PreloadEnemyMotions

The motion of every enemy kind of a stage list; 0 entries are skipped and a
kind without a row is an asset error.
==============
*/
void PreloadEnemyMotions(const int8_t* list, int count) {
  for (int i = 0; i < count; ++i) {
    const int kind = list[i];
    if (kind == 0) continue;
    const EnemyRow* row = GetEnemyRow(kind);
    if (row == nullptr) {
      LogAssetErrorOnce(kAssetErrorEnemyKind, "enemy kind %d in the stage lists", kind);
      continue;
    }
    if (row->motion != 0) PreloadMotion(row->motion);
  }
}

/*
==============
UpdateAvtSt

A body's stats from its row and level.
==============
*/
void UpdateAvtSt(_AVATAR* a, int L, int k) {
  if (a == nullptr) return;
  a->hp = a->maxHp = 50.0f;
  a->attMin = a->attMax = 10.0f;
  a->attSpd = 12.0f;
  a->speed = 1.0f;
  a->range = 24.0f;
  a->kind = k;
  if (k < 0) return;

  if (a->team == kTeamEnemy) {
    const EnemyRow& r = Enemy(k);
    a->unitClass = r.unitClass;
    a->maxHp = a->hp = static_cast<float>(r.hp);
    a->attMin = a->attMax = static_cast<float>(r.att);
    a->attSpd = static_cast<float>(r.attSpd);
    a->def = 0.0f;
    a->skillBase = r.skillBase;
    a->range = static_cast<float>(r.range);
    a->speed = static_cast<float>(r.speed);
    a->goldDrop = r.goldDrop;
    if (L >= 1) {
      a->maxHp = a->hp = a->hp + a->hp * static_cast<float>(L - 1) * 0.1f;
      a->attMin = a->attMax = static_cast<float>(r.att + 2 * (L - 1));
    }
    return;
  }

  const HeroRow& r = Hero(k);
  a->unitClass = r.unitClass;
  a->maxHp = a->hp = GetHeroMaxHP(k, L);
  a->maxMp = a->mp = GetHeroMaxMP(k, L);
  a->mpRegen = GetHeroAddMP(k, L);
  a->attMin = a->attMax = GetHeroAtt(k, L);
  a->def = GetHeroDef(k, L);
  a->attSpd = GetHeroAttSpd(k, L);
  a->range = static_cast<float>(r.range);
  a->speed = static_cast<float>(r.speed);
  a->skillBase = r.skillBase;
  a->goldDrop = r.gold;
}
