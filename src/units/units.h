// units.h — the fighting bodies on the battlefield, in the order a battle
// frame uses them:
//   unit_tables.cpp   the champion/troop and enemy tables, stats by level,
//                     the troop and enemy getters, motion preloading
//   roster.cpp        the 512-unit roster: creation, reset, removal, lookups
//   unit_step.cpp     the per-frame update of every unit
//   unit_death.cpp    death with its rewards, and the recent-drop history
//   unit_range.cpp    reach and sight tests
//   targeting.cpp     nearest-target searches
//   melee.cpp         melee hit resolution, damage, hurt sounds, contact
//   area.cpp          heal, attack-up and taunt around a body
//   picking.cpp       units under the finger, blocking
//   ai_player.cpp     soldier, hero, support and marching-caster decisions
//   ai_enemy.cpp      the common enemy decision, the boss, under skeletons
//   unit_skill.cpp    starting a unit's skill, strikes at every body in reach
//   unit_draw.cpp     the draw callback of a unit's world object
//   unit_hooks.cpp    the hooks through which the units reach the battle and
//                     the player, and the player's orders they read
//
// The units sit below the battle and the player: what they read of the
// battle comes from the field context (avatar/field.h), what they read of
// the player's orders from the orders context below, and whatever they ask
// of or report to those layers goes through the hooks at the end of this
// header, registered from above at start-up.
#pragma once

#include <cstdint>

#include "avatar/avatar.h"
#include "units/enemy_family.h"

struct _OBJECT;
struct _SKILL;
struct _UNIT;

// ---------------------------------------------------------------------------
// The champion/troop and enemy tables
// ---------------------------------------------------------------------------

constexpr int kMaxTableRows = 64;
constexpr int kHeroRowBytes = 168;
constexpr int kEnemyRowBytes = 112;
constexpr int kTableResource = 4;
constexpr int kChampionKind = 12;
constexpr int kTroopKinds = 12;
constexpr int kEnemyKinds = 40;

// One row of the champion/troop table, as laid out in "play.mot".
struct HeroRow {
  uint8_t enabled;
  char nameKey[95];
  int32_t motion;
  int32_t pictureShift;
  int32_t unitClass;
  int32_t unused108;
  int32_t hpBase;
  int32_t hpPerLevel;
  int32_t attBase;
  int32_t attGrowth;     // tenths of attack per level
  int32_t defBase;
  int32_t range;
  int32_t attSpdBase;
  int32_t speed;
  int32_t gold;
  int32_t mp;
  int32_t delay;
  int32_t skillBase;
  int32_t extra;
  int32_t unused164;
};
static_assert(sizeof(HeroRow) == kHeroRowBytes, "a champion/troop row is 168 bytes");

// One row of the enemy table, as laid out in "menu.mot".
struct EnemyRow {
  uint8_t enabled;
  char unused1[51];
  int32_t motion;
  int32_t pictureShift;
  int32_t family;        // an EnemyFamily code (0: none)
  int32_t goldDrop;
  int32_t unitClass;
  int32_t hp;
  int32_t range;
  int32_t att;
  int32_t attSpd;
  int32_t speed;
  int32_t skillBase;
  int32_t extra;
  int32_t rank;          // place in the family from weak to strong, or kNoRank
  int32_t deathSound;
  int32_t hurtSound;
};
static_assert(sizeof(EnemyRow) == kEnemyRowBytes, "an enemy row is 112 bytes");

// Loaded once at start-up by InitHeroInfo; rows beyond the loaded counts are zero.
extern HeroRow dbHeros[kMaxTableRows];
extern EnemyRow dbEnemy[kMaxTableRows];
extern int HeroNum;
extern int UnitNum;
extern const char* const strHeroInfo[kTroopKinds];

void InitHeroInfo();
// Loads the rows of one table from a motion file's table entry; the number
// of rows kept. Start-up calls it for "play.mot" and "menu.mot".
int LoadHeroTable(const char* fileName);
int LoadEnemyTable(const char* fileName);
// The row of a kind, or none when the kind names no loaded row.
const HeroRow* GetHeroRow(int kind);
const EnemyRow* GetEnemyRow(int kind);

float GetHeroMaxHP(int k, int level);
float GetHeroAddHP(int k, int level);
float GetHeroMaxMP(int k, int level);
float GetHeroAddMP(int k, int level);
float GetHeroAtt(int k, int level);
float GetHeroDef(int k, int level);
float GetHeroAttSpd(int k, int level);
float GetHeroAttCri(int k, int level);
float GetHeroSpd(int k);
int GetHeroRange(int k);
const char* GetHeroString(int i);

int GetTroopLevel(int k);
int GetTroopMaxLevel(int k);
int GetPreTroopLevel(int k);
const char* GetPreTroopName(int k);
const char* GetTroopName(int k);
int GetTroopType(int k);
int GetTroopGold(int k);
int GetTroopUseMP(int k);
int GetTroopDelay(int k);

int GetEnemyUnitID(int k);
const char* GetEnemyName(int k);
const char* GetEnemyString(int k);
int GetEnemyMaxHP(int k, int level);
int GetEnemyAtt(int k, int level);
int GetEnemyRange(int k);
int GetEnemySpd(int k);
int GetEnemyState(int k, int i, int level);
void DrawEnemyState(int x, int y, int k, int level);

// Enemy families (enemy_families.cpp): the family and rank columns of the
// enemy rows. A kind without a row, or a table without the columns, has
// the family None and no special rules.
EnemyFamily GetEnemyFamily(int kind);
int GetEnemyRank(int kind);    // kNoRank without a row
bool IsFamily(int kind, EnemyFamily family);
bool IsFamilyRank(int kind, EnemyFamily family, int rank);
// The first kind of a family at a rank, or -1 when the table has none.
int FindEnemyKind(EnemyFamily family, int rank);
// After a load: rows with an unknown family code lose it (logged once).
void CheckEnemyFamilies();

// Picture shift of a row for shared motions (team 0 the champion and troop
// table, otherwise the enemy table).
int GetUnitPictureShift(int team, int kind);

// The motions of the champion/troop rows a battle preloads (the database is
// emptied first), and of the enemy kinds of one stage list.
void PreloadHeroMotions();
void PreloadEnemyMotions(const int8_t* list, int count);
void UpdateAvtSt(_AVATAR* a, int level, int k);

// ---------------------------------------------------------------------------
// The roster
// ---------------------------------------------------------------------------

constexpr int kMaxUnits = 512;
constexpr int kNoUnit = -1;
constexpr int kTeamPlayer = 0;
constexpr int kTeamEnemy = 1;

// One fighting body. The roster is cleared at start-up and at every battle
// set-up; a record is free while inUse is 0. The record's index is its
// world object's owner value.
struct alignas(64) _UNIT {
  uint8_t inUse;
  uint8_t active;        // alive and acting this frame
  uint8_t drawn;         // drawn this frame
  // What every search of the bodies reads, with the team, life and place at
  // the head of avt right after, so a body looked at costs two cache lines.
  uint8_t invisible;
  uint8_t underground;
  uint8_t barricade;
  uint8_t fogged;
  uint8_t isBoss;
  int32_t castOnce;      // made only to cast one skill; freed when it ends
  uint32_t madeNo;       // order of making; one made during the unit step first acts on the next frame
  _AVATAR avt;
  int32_t appearDelay;   // frames before it acts
  int32_t hideMove;      // wolves: the leap flag; assassins: the side-step flag
  int32_t leapCooldown;
  int32_t skillCooldown; // seconds before a hero may cast again
  uint8_t comboMark;
  int32_t comboStep, comboTimer;
  int32_t column, lane;
  int32_t fadeCount;
  int32_t hpBarTimer;
  int32_t reviveSec, reviveMax;
  int32_t aiParam;       // the mode handed to AI_Avt
  uint8_t newSecond;
  int32_t lastSecond;
  int32_t channelSec;    // seconds a channelled skill has run
  _AVATAR* goalAvt;
  _AVATAR* linkAvt;      // the body this unit has charmed
  _AVATAR* tauntAvt;
};

extern _UNIT stUnit[kMaxUnits];

void InitUnitAll();
int MakeUnit(int team, int kind, int x, int y, int zOff, int unused, int isBoss);
void SetUnit(_UNIT* u);
void DoUnitAll();
void DoUnit(int team);
void DestroyUnit(_UNIT* u);
void DestroyUnitAll(int team);
void FreeUnit(_UNIT* u);
void FreeUnitAll();
int MakeUnitPos(int team, int kind, int x, int depth, int hp, int attack, float scale);
void SetAllUnitAction(int team, int action);
// Every active unit's animation runs one frame on; nothing decides, moves
// or strikes (the bodies of a won battle holding their pose).
void AnimateUnitAll();

int GetUnitIndex(const _UNIT* u);
// The roster in columns of the field by x, for a step in which no body
// moves (the magic step): between OpenUnitSpans and CloseUnitSpans,
// UnitsTouchingSpan writes to out (room for kMaxUnits) the indices, in
// roster order, of every unit whose body box can reach into [lo, hi] along
// x and [zlo, zhi] in depth (and some that cannot); their count, or -1 when
// not open.
void OpenUnitSpans();
void CloseUnitSpans();
int UnitsTouchingSpan(float lo, float hi, float zlo, float zhi, int16_t* out);
_UNIT* GetUnitFromAvt(const _AVATAR* a);
// Tells the unit step's index that a body lost life by a write of its own
// (AddAvtHP tells it by itself): a search for the wounded looks only at the
// bodies wounded when the step began or hurt since.
void NoteUnitHurt(const _UNIT* u);
_AVATAR* GetAvtFromObj(const _OBJECT* obj);
void SetUnitLinkAvtObj(const _OBJECT* obj, _AVATAR* a);
int IsNoUnit();
int IsEnemyBoss();
int IsUnitInBattle(int team, int kind);
int GetTotalLiveEnemy();

// A unit counts as a target while it is alive on the field and seen.
bool IsUnitTargetable(const _UNIT* u);

// The body of the player's champion, or none: the unit the player record
// names. SetChampionAvt names a body directly (menus' previews and tests).
_AVATAR* GetChampionAvt();
void SetChampionAvt(_AVATAR* a);
_UNIT* GetChampionUnit();   // the champion's unit, or none

// Drops of a dying enemy and the recent-drop history in the shell record.
void DropUnitItem(_UNIT* u);
void ResetDropHistory();   // no recent drops (a new game)
int GetDropItemRand(int kind);
void SetDropItemRand(int kind);

// ---------------------------------------------------------------------------
// Targeting, ranges and hit tests
// ---------------------------------------------------------------------------

int IsUnitTarRange(const _OBJECT* own, const _OBJECT* other, int r);
int IsUnitFrontRange(const _OBJECT* own, const _OBJECT* other, int r);
int IsFrontUnitAvt(int team, const _OBJECT* own, int r);
_AVATAR* SearchAttackUnitAvt(int team, const _OBJECT* own, int r);
_AVATAR* SearchTargetUnitAvt(int team, const _OBJECT* own, int r);
_OBJECT* SearchCloseUnitObj(int team, const _OBJECT* own, int r);
_AVATAR* SearchWeakUnitAvt(int team, const _OBJECT* own, int r, int amount);
void HealCloseAvt(int team, const _OBJECT* own, int r, int amount);
void AddAttCloseAvt(_AVATAR* caster);
void FuryCloseAvt(int spare, _AVATAR* caster, int radius);
int IsUnitAttCol(const _UNIT* attacker, const _UNIT* victim);
int IsUnitCol(const _UNIT* u, const _UNIT* other);
void CheckUnitAtt(_UNIT* attacker);
void CheckUnitCol(_UNIT* u);
int SetUnitDamage(_UNIT* attacker, _UNIT* victim);
void PlayUnitDamageSound(const _UNIT* attacker, const _UNIT* victim);
int TargetUnit(float worldX, float worldY);
int IsTouchUnit(const _UNIT* u, float worldX, float worldY);
int IsCol(const _OBJECT* obj, float screenX, float screenY);
void TouchUnitAll();
void BlockEachUnit(_UNIT* u);

// ---------------------------------------------------------------------------
// Behaviours, skills and drawing
// ---------------------------------------------------------------------------

void AI_Unit(_UNIT* u);
void AI_Unit_Hero(_UNIT* u);
void AI_Unit_Support(_UNIT* u);
void AI_Enemy(_UNIT* u);
void AI_Enemy_Boss(_UNIT* u);
void AI_Enemy_Under(_UNIT* u);
_SKILL* UseUnitSkill(_UNIT* u, int32_t skill, int32_t level);
void DrawUnit(int32_t index);

// ---------------------------------------------------------------------------
// The player's orders, as the units and magic read them
// ---------------------------------------------------------------------------

// The first part of the player record (player/champion.h): written only by
// the player, zeroed with it. Orders() hands back a zeroed record until the
// player's is registered.
struct OrdersContext {
  _UNIT* champion;
  _UNIT* target;
  _UNIT* skillTarget;
  uint8_t moving;
  float targetX, targetZ;
  int32_t pendingSkill;
  uint8_t aiming;
  float aimX, aimZ;
  uint8_t exitLocked;
};

const OrdersContext& Orders();
void SetOrdersContext(const OrdersContext* orders);

// ---------------------------------------------------------------------------
// Hooks: what the units ask of and report to the battle and the player
// ---------------------------------------------------------------------------

struct _TOWER;

// Filled once at start-up by the battle (RegisterBattleHooks), every hook
// given. Until then every hook does nothing and finds nothing. The magic,
// beside the units, uses them too.
struct UnitHooks {
  // The structures (flags and gates) on the field.
  int (*closeStructureValue)(int side, const _OBJECT* obj, int range);   // the nearest one's value, 0 for none
  int (*inBaseStructure)(const _AVATAR* a, int side);                    // 1 inside a standing gate
  _TOWER* (*strikeStructure)(int side, _OBJECT* attack, int damage, _OBJECT* only);
  int (*isBaseStructure)(const _TOWER* t);                                // 1 for a gate placed at set-up
  int (*inFog)(const _AVATAR* a);                                         // 1 when the body stands in fog

  // The champion and the player's orders.
  void (*championDecision)(_UNIT* u);
  void (*placeChampion)();             // the champion back at its start, for a revival
  void (*nameChampion)(_UNIT* u);      // the unit the player record names
  void (*dropTarget)();                // the player's target is forgotten
  void (*stopWalk)();                  // the champion's walk order is done
  float (*orderX)();                   // where the champion is sent (0: nowhere)
  float (*orderZ)();
  void (*enemyGone)(const _UNIT* u);       // the player forgets a destroyed enemy
  void (*skillTargetDone)();               // a seeker magic reached the aimed unit
  int (*troopPlaces)();                // troop places in use, as a whole number
  void (*drawGauge)(int x, int y, int w, int h, int value, int max, int fromRight);

  // What the battle counts of the units.
  void (*beginCount)();                                // before each frame's count
  void (*enemyCounted)(_UNIT* u);                      // a live enemy this frame
  void (*allyCounted)();                               // a live body of the player's side
  void (*troopCounted)(float places, int heroKind);    // heroKind -1 for a troop that is no hero
  void (*leaderSeen)(const _AVATAR* a);                // a live leader this frame
  void (*leaderGone)();
  void (*leaderKilled)();
  void (*enemyMade)(_UNIT* u);
  void (*enemyRemoved)();                              // one enemy fewer for a section or floor
  void (*unitFreed)(_UNIT* u);
  void (*championKill)();
  void (*championRevived)();                           // its revival wait is over
  void (*troopLost)(float places);
  void (*dropGoldSpent)(int n);

  // The drops on the field (the items above the units): one made where a
  // body fell, and the drops within range of a body flying to it.
  int (*makeDrop)(int kind, int value, int x, int y, int z);
  void (*collectDrops)(const _OBJECT* collector, int range);
};

const UnitHooks& UnitHk();
void SetUnitHooks(const UnitHooks& hooks);

// The skill the champion menu's preview body demonstrates, asked of the menu
// that registers itself at start-up; 0 (the plain attack) without one.
using PreviewSkillSource = int (*)();
void SetPreviewSkillSource(PreviewSkillSource source);
int PreviewSkill();
