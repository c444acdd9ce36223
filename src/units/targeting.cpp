// targeting.cpp — the nearest-target searches over the roster. During the
// unit step each looks only at the bodies its reach can touch (the lists of
// unit_index.cpp), otherwise it walks the table; either way the cheap
// rejections come first and a tie keeps the earlier record. Debug builds
// check every windowed search against the walk of the whole table.
#include <algorithm>
#include <cassert>
#include <cstdint>
#include <cstdlib>

#include "units/units.h"
#include "units/units_internal.h"

namespace {

enum class Sight { Attack, Target, Weak };

// The conditions every search shares: in use, acting, of the team, not the
// searcher, alive and not charmed.
bool IsCandidate(const _UNIT& u, int team, const _OBJECT* own) {
  if (!u.inUse || !u.active || u.avt.team != team) return false;
  if (&u.avt.obj == own) return false;
  return u.avt.hp > 0.0f && !IsCharmedAvt(&u.avt);
}

// What the sight needs of a body before its reach: not hidden (a body in
// the fog can still be seen coming), and wounded for a search for the
// wounded.
bool SightAllows(const _UNIT& u, Sight sight) {
  switch (sight) {
    case Sight::Attack:
      return !u.invisible && !u.underground && !u.fogged;
    case Sight::Target:
      return !u.invisible && !u.underground;
    case Sight::Weak:
      return !u.invisible && !u.underground && !u.fogged && u.avt.hp < u.avt.maxHp;
  }
  return false;
}

bool Passes(const _UNIT& u, Sight sight, const _OBJECT* own, int r) {
  if (!SightAllows(u, sight)) return false;
  return sight == Sight::Attack ? IsUnitAttRange(own, &u.avt.obj, r) != 0 : IsUnitTarRange(own, &u.avt.obj, r) != 0;
}

bool Nearer(const _UNIT& u, float d, const _UNIT* best, float bestDistance) {
  return best == nullptr || d < bestDistance || (d == bestDistance && &u < best);
}

// Every body of the roster, in table order; the wounded get `amount` as
// they are found.
_UNIT* ScanNearest(int team, const _OBJECT* own, int r, Sight sight, int amount) {
  _UNIT* best = nullptr;
  float bestDistance = 0.0f;
  for (_UNIT& u : stUnit) {
    if (!IsCandidate(u, team, own) || !Passes(u, sight, own, r)) continue;
    if (amount != 0) AddAvtHP(&u.avt, static_cast<float>(amount));
    const float d = ObjDistance(own, &u.avt.obj);
    if (best == nullptr || d < bestDistance) {
      best = &u;
      bestDistance = d;
    }
  }
  return best;
}

struct NearestSearch {
  int team;
  const _OBJECT* own;
  int r;
  Sight sight;
  _UNIT* best;
  float bestDistance;
};

float ConsiderNearest(int index, void* context) {
  NearestSearch& s = *static_cast<NearestSearch*>(context);
  _UNIT& u = stUnit[index];
  const float found = s.best != nullptr ? s.bestDistance : kNothingFound;
  // The sight's own needs first: most bodies a search for the wounded looks
  // at are whole, and that test spares the rest of their record.
  if (!SightAllows(u, s.sight) || !IsCandidate(u, s.team, s.own)) return found;
  float d = 0.0f;
  if (s.sight == Sight::Attack) {
    if (!IsUnitAttRange(s.own, &u.avt.obj, s.r)) return found;
    d = ObjDistance(s.own, &u.avt.obj);
  } else {
    // A sight is a distance: the one measured for the test is the one
    // weighed.
    d = ObjDistance(s.own, &u.avt.obj);
    if (!IsUnitTarRangeAt(s.own, &u.avt.obj, s.r, d)) return found;
  }
  if (Nearer(u, d, s.best, s.bestDistance)) {
    s.best = &u;
    s.bestDistance = d;
  }
  return s.bestDistance;
}

// Where a body can stand and pass the sight's reach test. An attack reach
// runs r along the field to half the body's box, and in depth half of r
// (a quarter when r is not positive) to the whole box; sight is a distance
// between centres.
UnitWindow WindowOf(Sight sight, int r) {
  const float along = static_cast<float>(std::max(r, 0));
  if (sight == Sight::Attack) {
    const int h = r > 0 ? r / 2 : r / 4;
    return {along, static_cast<float>(std::abs(h)), 0.5f, 1.0f, kNoReachLimit, false};
  }
  return {along, along, 0.0f, 0.0f, along, sight == Sight::Weak};
}

_UNIT* SearchNearest(int team, const _OBJECT* own, int r, Sight sight, int amount) {
  if (own == nullptr) return nullptr;
  // The nearest of the bodies around, looked at from the nearest outward;
  // a tie goes to the earlier record, as in a walk of the table.
  NearestSearch s{team, own, r, sight, nullptr, 0.0f};
  if (amount != 0 || VisitUnitsOutward(team, own->x, own->z, WindowOf(sight, r), ConsiderNearest, &s) < 0) {
    return ScanNearest(team, own, r, sight, amount);
  }
  assert(s.best == ScanNearest(team, own, r, sight, 0) && "the window holds every body in reach");
  return s.best;
}

bool IsFrontCandidate(const _UNIT& u, int team, const _OBJECT* own, int r) {
  return IsCandidate(u, team, own) && !u.invisible && !u.underground && !u.fogged &&
         IsUnitFrontRange(own, &u.avt.obj, r);
}

bool ScanFront(int team, const _OBJECT* own, int r) {
  for (const _UNIT& u : stUnit) {
    if (IsFrontCandidate(u, team, own, r)) return true;
  }
  return false;
}

}  // namespace

/*
==============
SearchAttackUnitAvt

The nearest body of a team within attack reach that can be struck.
==============
*/
_AVATAR* SearchAttackUnitAvt(int team, const _OBJECT* own, int r) {
  _UNIT* u = SearchNearest(team, own, r, Sight::Attack, 0);
  return u != nullptr ? &u->avt : nullptr;
}

/*
==============
SearchTargetUnitAvt

The nearest body of a team in sight; a body in the fog can still be seen
coming.
==============
*/
_AVATAR* SearchTargetUnitAvt(int team, const _OBJECT* own, int r) {
  _UNIT* u = SearchNearest(team, own, r, Sight::Target, 0);
  return u != nullptr ? &u->avt : nullptr;
}

_OBJECT* SearchCloseUnitObj(int team, const _OBJECT* own, int r) {
  _AVATAR* a = SearchTargetUnitAvt(team, own, r);
  return a != nullptr ? &a->obj : nullptr;
}

/*
==============
SearchWeakUnitAvt

The nearest wounded body of a team in sight.
==============
*/
_AVATAR* SearchWeakUnitAvt(int team, const _OBJECT* own, int r, int amount) {
  _UNIT* u = SearchNearest(team, own, r, Sight::Weak, amount);
  return u != nullptr ? &u->avt : nullptr;
}

/*
==============
IsFrontUnitAvt
==============
*/
int IsFrontUnitAvt(int team, const _OBJECT* own, int r) {
  if (own == nullptr) return 0;
  int16_t near[kMaxUnits];
  const int n = UnitsNear(team, own->x, r, false, near);
  if (n < 0) return ScanFront(team, own, r) ? 1 : 0;
  bool found = false;
  for (int k = 0; k < n && !found; ++k) found = IsFrontCandidate(stUnit[near[k]], team, own, r);
  assert(found == ScanFront(team, own, r) && "the window holds every body in front");
  return found ? 1 : 0;
}
