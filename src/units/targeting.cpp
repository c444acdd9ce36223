// targeting.cpp — the nearest-target searches over the roster. Each walks
// the table in order with the cheap rejections first; a later candidate
// wins only when strictly nearer, so ties keep the earlier unit.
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

bool Passes(const _UNIT& u, Sight sight, const _OBJECT* own, int r) {
  switch (sight) {
    case Sight::Attack:
      return !u.invisible && !u.underground && !u.fogged && IsUnitAttRange(own, &u.avt.obj, r);
    case Sight::Target:
      return !u.invisible && !u.underground && IsUnitTarRange(own, &u.avt.obj, r);
    case Sight::Weak:
      return !u.invisible && !u.underground && !u.fogged && u.avt.hp < u.avt.maxHp &&
             IsUnitTarRange(own, &u.avt.obj, r);
  }
  return false;
}

_UNIT* SearchNearest(int team, const _OBJECT* own, int r, Sight sight, int amount) {
  if (own == nullptr) return nullptr;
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
  for (const _UNIT& u : stUnit) {
    if (!IsCandidate(u, team, own) || u.invisible || u.underground || u.fogged) continue;
    if (IsUnitFrontRange(own, &u.avt.obj, r)) return 1;
  }
  return 0;
}
