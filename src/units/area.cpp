// area.cpp — what a body does to those around it: heal the wounded, raise
// friends' attack, and draw enemies onto itself (taunt).
#include <cstdint>

#include "effects/effects.h"
#include "render/render.h"
#include "units/units.h"
#include "units/units_internal.h"

namespace {

constexpr int kFxHeal = 57;
constexpr int kAttackUpSeconds = 2;
constexpr int kAreaFlash = 2;

bool IsSeenAndFree(const _UNIT& u) {
  return u.inUse && u.active && !u.invisible && !u.underground && !u.fogged && !IsCharmedAvt(&u.avt);
}

}  // namespace

/*
==============
HealCloseAvt
==============
*/
void HealCloseAvt(int team, const _OBJECT* own, int r, int amount) {
  if (own == nullptr) return;
  ForBodiesNear(team, own->x, r, [&](_UNIT& u) {
    if (u.avt.team != team || &u.avt.obj == own || !IsSeenAndFree(u)) return;
    _AVATAR* a = &u.avt;
    if (a->hp <= 0.0f || a->hp >= a->maxHp) return;
    if (ObjDistance(own, &a->obj) >= static_cast<float>(r)) return;
    a->hp += static_cast<float>(amount);
    a->flashFrames = kAreaFlash;
    SetFX(kFxHeal, 1, TruncI(a->obj.x), TruncI(a->obj.y + a->obj.z) - Rand(0, 32), 0, nullptr);
  });
}

/*
==============
AddAttCloseAvt
==============
*/
void AddAttCloseAvt(_AVATAR* caster) {
  if (caster == nullptr) return;
  const int roll = Rand(TruncI(caster->attMin), TruncI(caster->attMax));
  const float reach = static_cast<float>(TruncI(caster->range));
  ForBodiesNear(caster->team, caster->obj.x, TruncI(caster->range), [&](_UNIT& u) {
    if (&u.avt == caster || u.avt.team != caster->team || !IsSeenAndFree(u) || u.avt.hp <= 0.0f) return;
    if (ObjDistance(&caster->obj, &u.avt.obj) >= reach) return;
    SetAvtBuff(&u.avt, BUFF_ATTACK, roll, kAttackUpSeconds);
    caster->flashFrames = kAreaFlash;
  });
}

/*
==============
FuryCloseAvt

Every body not of the spared side close to the caster goes for it.
==============
*/
void FuryCloseAvt(int spare, _AVATAR* caster, int radius) {
  if (caster == nullptr) return;
  auto taunt = [&](_UNIT& u) {
    if (&u.avt == caster || u.avt.team == spare || !IsSeenAndFree(u) || u.avt.hp <= 0.0f) return;
    if (ObjDistance(&caster->obj, &u.avt.obj) >= static_cast<float>(radius)) return;
    u.tauntAvt = caster;
    caster->flashFrames = kAreaFlash;
  };
  // Two teams: sparing one leaves the other; any other spare leaves both.
  if (spare == kTeamPlayer || spare == kTeamEnemy) {
    ForBodiesNear(1 - spare, caster->obj.x, radius, taunt);
  } else {
    for (_UNIT& u : stUnit) taunt(u);
  }
}
