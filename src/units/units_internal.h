// units_internal.h — what the unit files share among themselves: asset
// error reporting, the kinds and ranks with rules of their own, and small tests
// on bodies.
#pragma once

#include <bit>
#include <cmath>
#include <cstdint>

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

// Ranks of enemy families with rules of their own: the armed barricade
// knocks back, the red wolf pushes through bodies, the night assassin
// strikes without stepping aside.
constexpr int kRankArmedBarricade = 2;
constexpr int kRankRedWolf = 2;
constexpr int kRankAssassinStill = 1;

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
inline bool IsCharmedAvt(const _AVATAR* a) { return a->abnKind == ABN_CHARM; }
inline bool IsEnemyUnit(const _UNIT* u) { return u->avt.team == kTeamEnemy; }
// An enemy body of a family (player-side kinds have no family).
inline bool IsUnitFamily(const _UNIT* u, EnemyFamily family) { return IsEnemyUnit(u) && IsFamily(u->avt.kind, family); }
inline bool IsUnitFamilyRank(const _UNIT* u, EnemyFamily family, int rank) {
  return IsEnemyUnit(u) && IsFamilyRank(u->avt.kind, family, rank);
}
inline bool IsWolf(const _UNIT* u) { return IsUnitFamily(u, EnemyFamily::Wolf); }
inline bool IsAssassin(const _UNIT* u) { return IsUnitFamily(u, EnemyFamily::Assassin); }
inline bool IsBomber(const _UNIT* u) { return IsUnitFamily(u, EnemyFamily::Bomber); }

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
// IsUnitTarRange for two objects whose ObjDistance is known.
int IsUnitTarRangeAt(const _OBJECT* own, const _OBJECT* other, int r, float distance);

// The roster ordered by x for the searches of the unit step (unit_index.cpp).
// OpenUnitIndex lists every body when the step begins, CloseUnitIndex ends
// the lists; SetSteppingUnit names the body being stepped (none after the
// last), NoteUnitMade a body made meanwhile.
void OpenUnitIndex();
void CloseUnitIndex();
void SetSteppingUnit(const _UNIT* u);
void NoteUnitMade(int index);
void NoteUnitMadeForSpans(int index);
// The indices of a team's bodies that can lie within reach of x along the
// field (reach plus any body's box), in roster order when asked, written to
// out (room for kMaxUnits); their count, or -1 outside the unit step.
int UnitsNear(int team, float x, int reach, bool inRosterOrder, int16_t* out);
// How far from a point a body can stand and still pass a reach test: its
// centre within `alongX` along the field and `alongZ` in depth, widened by
// the given share of the widest body box (a test measured to the box) or
// by none (a test measured between centres), and within `radius` of the
// point (kNoReachLimit: no such bound).
constexpr float kNoReachLimit = 1.0e18f;   // its square still fits a float
struct UnitWindow {
  float alongX, alongZ;
  float boxShareX, boxShareZ;
  float radius;
  bool woundedOnly;   // only bodies that may be wounded: below their most life when listed, or hurt since
};
// What a visit returns while nothing has been found.
constexpr float kNothingFound = 1.0e18f;
// A team's bodies within the window of (x, z), visited from the nearest x
// outward, the fresh ones last. `visit` returns the best distance found so
// far (kNothingFound while there is none); a side stops once every body
// further out along it lies farther than that, and a body farther than
// that in depth is not visited. 0 when done, -1 outside the unit step.
using UnitVisit = float (*)(int index, void* context);
int VisitUnitsOutward(int team, float x, float z, const UnitWindow& window, UnitVisit visit, void* context);

// Calls visit for the records listed, in that order, until it returns
// true; a count below 0 (no list outside the unit step) visits every
// record in table order. True when a visit stopped the walk.
template <typename Visit>
bool ForRecordsUntil(const int16_t* records, int count, Visit visit) {
  if (count < 0) {
    for (_UNIT& u : stUnit) {
      if (visit(u)) return true;
    }
    return false;
  }
  for (int k = 0; k < count; ++k) {
    if (visit(stUnit[records[k]])) return true;
  }
  return false;
}

// Calls visit for each record that may hold a body of `team` within reach
// of x, in table order, until it returns true: the bodies near x during the
// unit step, else every record. The visitor makes the exact tests. True
// when a visit stopped the walk.
template <typename Visit>
bool ForBodiesNearUntil(int team, float x, int reach, Visit visit) {
  int16_t near[kMaxUnits];
  return ForRecordsUntil(near, UnitsNear(team, x, reach, true, near), visit);
}

// The barricades of the roster during the unit step, in roster order: the
// bodies that were barricades when the step began and those made since (a
// body is made a barricade or never). Their count, or -1 outside the step.
int BarricadesNow(int16_t* out);

// Calls visit for each record that may hold a barricade, in table order,
// until it returns true; the visitor makes the exact tests.
template <typename Visit>
bool ForBarricadesUntil(Visit visit) {
  int16_t found[kMaxUnits];
  return ForRecordsUntil(found, BarricadesNow(found), visit);
}

template <typename Visit>
void ForBodiesNear(int team, float x, int reach, Visit visit) {
  ForBodiesNearUntil(team, x, reach, [&visit](_UNIT& u) {
    visit(u);
    return false;
  });
}

// How far along the field a box reaches from its body's x, and how far in
// depth from its z, either way.
int BoxReach(const _BOX& b);
int BoxDepthReach(const _BOX& b);

// A set of roster records, one bit each, read back in roster order: the
// searches that gather bodies out of order (by x, by column) hand them on
// in the order a walk of the table would meet them.
struct RosterMarks {
  static_assert(kMaxUnits % 64 == 0, "the roster is marked 64 records to a word");
  uint64_t word[kMaxUnits / 64] = {};
  void Mark(int index) { word[index >> 6] |= uint64_t{1} << (index & 63); }
  // Marks the index when `yes`, without a branch to mispredict.
  void MarkIf(int index, bool yes) { word[index >> 6] |= uint64_t{yes} << (index & 63); }
  // Writes the marked indices to out in roster order; their count.
  int ReadOut(int16_t* out) const {
    int n = 0;
    for (int w = 0; w < kMaxUnits / 64; ++w) {
      for (uint64_t m = word[w]; m != 0; m &= m - 1) out[n++] = static_cast<int16_t>(w * 64 + std::countr_zero(m));
    }
    return n;
  }
};
