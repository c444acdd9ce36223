// unit_tables.cpp — the champion/troop table from "play.mot" and the enemy
// table from "menu.mot": loading, the stats a body gets from its row and
// level, the troop and enemy getters of the menus, and the motion files a
// battle preloads.
//
// Depends on the motion file loader (resources), the avatar motion database,
// the progress record (troop levels) and the stage record of the battle.
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <iterator>

#include "art/pictures.h"
#include "avatar/avatar.h"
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

// What a row may hold. The shipped tables stay far inside (health up to
// 2500, ranges up to 130, speeds up to 6); the limits leave modders room and
// keep every stat the battle derives from a row, at every level, far from
// the int limits.
constexpr int32_t kRowMotionMax = 99999;          // "avt_N.mot"; 0 is none
constexpr int32_t kRowPictureShiftMax = kAvtMotImages;
constexpr int32_t kRowClassMax = kClassUntouchable;
constexpr int32_t kRowHitPointsMax = 1000000;
constexpr int32_t kRowPerLevelMax = 100000;       // health, attack and defence values and their growth
constexpr int32_t kRowRangeMax = 2000;            // world pixels
constexpr int32_t kRowTicksMax = 1000;            // 0.2-second ticks between attacks
constexpr int32_t kRowSpeedMax = 64;              // world pixels per frame
constexpr int32_t kRowGoldMax = 1000000;
constexpr int32_t kRowDelayMax = 3600;            // seconds
constexpr int32_t kRowSkillMax = 255;             // first skill in the motion file's table
constexpr int32_t kRowDropMax = 1000;             // spirit orbs and gold pieces
constexpr int32_t kRowFormationMax = 240;         // the ground depth is divided by it
constexpr int32_t kRowSoundMax = 9999;            // "N.ogg"

struct RowFieldRange {
  const char* name;
  size_t offset;
  int32_t min, max;
};

#define HERO_FIELD(field, lo, hi) {#field, offsetof(HeroRow, field), lo, hi}
const RowFieldRange kHeroFieldRanges[] = {
    HERO_FIELD(motion, 0, kRowMotionMax),
    HERO_FIELD(pictureShift, -kRowPictureShiftMax, kRowPictureShiftMax),
    HERO_FIELD(unitClass, 0, kRowClassMax),
    HERO_FIELD(hpBase, 0, kRowHitPointsMax),
    HERO_FIELD(hpPerLevel, 0, kRowPerLevelMax),
    HERO_FIELD(attBase, 0, kRowPerLevelMax),
    HERO_FIELD(attGrowth, 0, kRowPerLevelMax),
    HERO_FIELD(defBase, 0, kRowPerLevelMax),
    HERO_FIELD(range, 0, kRowRangeMax),
    HERO_FIELD(attSpdBase, 0, kRowTicksMax),
    HERO_FIELD(speed, 0, kRowSpeedMax),
    HERO_FIELD(gold, 0, kRowGoldMax),
    HERO_FIELD(mp, 0, kRowPerLevelMax),
    HERO_FIELD(delay, 0, kRowDelayMax),
    HERO_FIELD(skillBase, 0, kRowSkillMax),
};
#undef HERO_FIELD

#define ENEMY_FIELD(field, lo, hi) {#field, offsetof(EnemyRow, field), lo, hi}
const RowFieldRange kEnemyFieldRanges[] = {
    ENEMY_FIELD(motion, 0, kRowMotionMax),
    ENEMY_FIELD(pictureShift, -kRowPictureShiftMax, kRowPictureShiftMax),
    ENEMY_FIELD(goldDrop, 0, kRowDropMax),
    ENEMY_FIELD(unitClass, 0, kRowClassMax),
    ENEMY_FIELD(hp, 0, kRowHitPointsMax),
    ENEMY_FIELD(range, 0, kRowRangeMax),
    ENEMY_FIELD(att, 0, kRowPerLevelMax),
    ENEMY_FIELD(attSpd, 0, kRowTicksMax),
    ENEMY_FIELD(speed, 0, kRowSpeedMax),
    ENEMY_FIELD(skillBase, -1, kRowSkillMax),   // -1: the kind uses no skill
    {"formation", offsetof(EnemyRow, extra), 0, kRowFormationMax},
    ENEMY_FIELD(deathSound, 0, kRowSoundMax),
    ENEMY_FIELD(hurtSound, 0, kRowSoundMax),
};
#undef ENEMY_FIELD

struct TableLayout {
  int rowBytes;
  const RowFieldRange* fields;
  size_t fieldCount;
  size_t nameKey, nameKeyBytes;   // a text key the menus look up, or 0 bytes
};
const TableLayout kHeroLayout = {kHeroRowBytes, kHeroFieldRanges, std::size(kHeroFieldRanges),
                                 offsetof(HeroRow, nameKey), sizeof(HeroRow::nameKey)};
const TableLayout kEnemyLayout = {kEnemyRowBytes, kEnemyFieldRanges, std::size(kEnemyFieldRanges), 0, 0};

/*
==============
CheckRow

True when a row's flag, name key and every value the game reads are in
range; otherwise one log line names the file, the row and the field.
==============
*/
bool CheckRow(const uint8_t* row, const TableLayout& layout, const char* fileName, int index) {
  if (row[0] > 1) {
    Eng_Log("table %s: row %d refused: enabled %d is neither 0 nor 1", fileName, index, row[0]);
    return false;
  }
  if (layout.nameKeyBytes > 0 && std::memchr(row + layout.nameKey, '\0', layout.nameKeyBytes) == nullptr) {
    Eng_Log("table %s: row %d refused: nameKey has no end within its %d bytes", fileName, index,
            static_cast<int>(layout.nameKeyBytes));
    return false;
  }
  for (size_t i = 0; i < layout.fieldCount; ++i) {
    const RowFieldRange& f = layout.fields[i];
    int32_t v = 0;
    std::memcpy(&v, row + f.offset, sizeof(v));
    if (v < f.min || v > f.max) {
      Eng_Log("table %s: row %d refused: %s %d is outside %d..%d", fileName, index, f.name, v, f.min, f.max);
      return false;
    }
  }
  return true;
}

// Copies whole rows out of a motion file's table entry into a table;
// returns the number of rows kept. A row that fails its checks stays
// cleared: a kind that cannot be created.
int LoadRows(const char* fileName, void* table, const TableLayout& layout) {
  MotRecord mot;
  InitMotFile(&mot);
  int rows = 0;
  if (LoadTableMotFile(&mot, fileName) == 0 && mot.res[kTableResource] != nullptr) {
    rows = mot.resLen[kTableResource] / layout.rowBytes;
    if (rows > kMaxTableRows) rows = kMaxTableRows;
    auto* out = static_cast<uint8_t*>(table);
    for (int i = 0; i < rows; ++i) {
      const size_t at = static_cast<size_t>(i) * static_cast<size_t>(layout.rowBytes);
      const uint8_t* row = mot.res[kTableResource] + at;
      if (CheckRow(row, layout, fileName, i)) {
        std::memcpy(out + at, row, static_cast<size_t>(layout.rowBytes));
      } else {
        std::memset(out + at, 0, static_cast<size_t>(layout.rowBytes));
      }
    }
  }
  FreeMotFile(&mot);
  Eng_LogDebug("table %s: %d rows", fileName, rows);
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
  HeroNum = LoadRows(fileName, dbHeros, kHeroLayout);
  return HeroNum;
}

int LoadEnemyTable(const char* fileName) {
  std::memset(dbEnemy, 0, sizeof(dbEnemy));
  UnitNum = LoadRows(fileName, dbEnemy, kEnemyLayout);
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
