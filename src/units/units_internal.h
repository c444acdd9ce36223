// units_internal.h — what the unit files share among themselves: asset
// error reporting, the kind ranges with rules of their own, and small tests
// on bodies.
#pragma once

#include <cmath>

#include "units/units.h"

// Asset errors are logged once per kind of error, not once per frame.
enum AssetErrorKind : int {
  kAssetErrorMotion = 0,
  kAssetErrorEnemyKind,
  kAssetErrorHeroKind,
  kAssetErrorSkill,
  kAssetErrorKinds,
};
void LogAssetErrorOnce(int kind, const char* format, int value);
void ResetAssetErrorLog();   // for tests
// A motion number a body may load: "avt_N.mot" for a positive N.
bool IsValidMotionNumber(int motion);

// Enemy kinds with rules of their own.
constexpr int kKindBomberFirst = 21;
constexpr int kKindBomberLast = 23;
constexpr int kKindBarricadeFirst = 24;
constexpr int kKindArmedBarricade = 26;
constexpr int kKindBarricadeLast = 26;
constexpr int kKindWolfFirst = 27;
constexpr int kKindRedWolf = 29;
constexpr int kKindWolfLast = 29;
constexpr int kKindUnderFirst = 30;
constexpr int kKindUnderLast = 32;
constexpr int kKindAssassinFirst = 33;
constexpr int kKindAssassinStill = 34;
constexpr int kKindAssassinLast = 35;
constexpr int kKindLargeFirst = 36;
constexpr int kKindLargeLast = 38;

// Player-side kinds with rules of their own.
constexpr int kKindSupportHero = 9;
constexpr int kKindTauntHero = 10;
constexpr int kKindAuraHero = 11;

// Classes of the champion/troop table.
constexpr int kClassSoldier = 0;
constexpr int kClassHero = 1;
constexpr int kClassCaster = 2;
constexpr int kClassMarcher = 3;
constexpr int kClassSupport = 4;
constexpr int kClassUntouchable = 5;

// Units made since the roster was cleared (MakeUnit counts them); the unit
// step runs only the units made before it began.
extern uint32_t g_unitsMade;

constexpr float kFaceLeft = -2.0f;
constexpr float kFaceRight = 2.0f;

inline int TruncI(float v) { return static_cast<int>(std::trunc(v)); }
inline bool InKinds(int kind, int first, int last) { return kind >= first && kind <= last; }
inline bool IsCharmedAvt(const _AVATAR* a) { return a->abnKind == ABN_CHARM; }
inline bool IsEnemyUnit(const _UNIT* u) { return u->avt.team == kTeamEnemy; }
inline bool IsWolf(const _UNIT* u) { return IsEnemyUnit(u) && InKinds(u->avt.kind, kKindWolfFirst, kKindWolfLast); }
inline bool IsAssassin(const _UNIT* u) {
  return IsEnemyUnit(u) && InKinds(u->avt.kind, kKindAssassinFirst, kKindAssassinLast);
}
inline bool IsBomber(const _UNIT* u) { return IsEnemyUnit(u) && InKinds(u->avt.kind, kKindBomberFirst, kKindBomberLast); }

// The side a body fights: the other team, or its own while it is charmed.
inline int OpposingTeam(const _AVATAR* a) { return IsCharmedAvt(a) ? a->team : 1 - a->team; }

inline void FaceAvt(_AVATAR* a, float dir) {
  a->obj.dir = dir;
  a->obj.flip = dir == kFaceLeft ? 0 : 1;
}
inline void StopAvt(_AVATAR* a) { a->obj.vx = a->obj.vy = a->obj.vz = 0.0f; }

bool IsChampionUnit(const _UNIT* u);

// The drawing scale of an enemy body (its magic and particles use it too).
float EnemyBodyScale(const _UNIT* u);

// Planar distance between two objects' (x, z).
float ObjDistance(const _OBJECT* a, const _OBJECT* b);
