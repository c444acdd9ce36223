// magic_hit.cpp — what a magic does to what its attack box reaches: buffs
// from auras, blows on barricades and bodies with their abnormal states,
// hit feedback and sounds, and, when no body was struck, the structures of
// the other side.
#include <cmath>

#include "avatar/avatar.h"
#include "magic/magic.h"
#include "render/render.h"
#include "units/units.h"

namespace {

constexpr int kHpBarFrames = 32;
constexpr int kBlinkFrames = 3;
constexpr int kLingerBlinkBoss = 16;
constexpr int kLingerBlink = 8;

int OtherTeam(int team) { return team == kTeamPlayer ? kTeamEnemy : kTeamPlayer; }

bool IsDamageOrder(int order) { return order == kOrderPercentDamage || order == kOrderFixedDamage; }

// States that work over time: a magic that brings one adds no second
// feedback to a body already suffering a state.
bool IsLingeringState(int code) { return code == ABN_POISON || code == ABN_BURN || code == ABN_FREEZE; }

// The boxes of the sprite the magic shows now.
void TakeSpriteBoxes(_MAGIC* m) {
  const int sprite = GetAvtMotSprite(m->mot, m->skill.magicAction, m->frame);
  GetAvtMotCol(m->mot, sprite, &m->obj);
}

bool IsCandidate(const _MAGIC* m, const _UNIT& u) {
  const _AVATAR& a = u.avt;
  return u.inUse && u.active && a.team != m->team && !u.castOnce && !u.underground && a.blinkFrames == 0 &&
         a.blinkFrames2 == 0 && a.hp > 0.0f && IsAttObj(&m->obj, &a.obj);
}

// The push a knockback is given: +2 for a body left of the magic, which the
// state turns into a shove away from it.
int PushFrom(const _MAGIC* m, const _AVATAR& a) { return a.obj.x < m->obj.x ? 2 : -2; }

void GiveAuraBuff(const _MAGIC* m) {
  const int value = Trunc(GetSkillArg(&m->skill));
  const int seconds = GetSkillBuffSec(&m->skill);
  for (_UNIT& u : stUnit) {
    if (!u.inUse || !u.active || u.avt.team != m->team || u.castOnce) continue;
    if (!IsAttObj(&m->obj, &u.avt.obj)) continue;
    SetAvtBuff(&u.avt, m->skill.order, value, seconds);
  }
}

// A barricade in the way takes the blow and stops the magic.
bool StrikeBarricade(_MAGIC* m) {
  const _SKILL& s = m->skill;
  for (_UNIT& u : stUnit) {
    if (!u.barricade || !IsCandidate(m, u)) continue;
    const float d = GetMagicDamage(m, &u.avt);
    if (d <= 0.0f) continue;
    u.hpBarTimer = kHpBarFrames;
    UseAvtOrder(&u.avt, s.order, IsDamageOrder(s.order) ? Trunc(d) : s.base);
    if (u.avt.abnKind != ABN_CHARM && s.abnCode != ABN_KNOCKBACK) {
      SetAdnormal(&u.avt, s.abnCode, Trunc(GetSkillOpArg(&s)), d, PushFrom(m, u.avt));
    }
    return true;
  }
  return false;
}

// A damaging blow: the hit reaction, the skill's state, then the damage,
// which a poison deals over time instead.
void StrikeWithDamage(_MAGIC* m, _UNIT& u, float d) {
  const _SKILL& s = m->skill;
  _AVATAR& a = u.avt;
  if (a.team == kTeamEnemy && a.abnKind != ABN_POISON && a.castFrames == 0) SetAction(&a, AVT_HIT);
  if (a.abnKind != ABN_CHARM) {
    SetAdnormal(&a, s.abnCode, Trunc(GetSkillOpArg(&s)), d, PushFrom(m, a));
    if (a.abnKind == ABN_CHARM) SetUnitLinkAvtObj(m->caster, &a);
  }
  if (a.abnKind != ABN_POISON) UseAvtOrder(&a, s.order, Trunc(d));

  a.blinkFrames = kBlinkFrames;
  if (IsLingeringState(a.abnKind)) a.blinkFrames2 = u.isBoss ? kLingerBlinkBoss : kLingerBlink;
  PlayUnitDamageSound(nullptr, &u);
}

bool IsOnlyTarget(const _MAGIC* m, const _UNIT& u) {
  if (m->magicType != kMagicSeeker || m->targetObj == nullptr) return true;
  return &u.avt.obj == m->targetObj;
}

int StrikeBodies(_MAGIC* m) {
  for (_UNIT& u : stUnit) {
    if (!IsCandidate(m, u) || !IsOnlyTarget(m, u)) continue;
    const float d = GetMagicDamage(m, &u.avt);
    if (d <= 0.0f) continue;
    u.hpBarTimer = kHpBarFrames;
    if (!IsDamageOrder(m->skill.order)) {
      UseAvtOrder(&u.avt, m->skill.order, m->skill.base);
      return kMagicHitBody;
    }
    StrikeWithDamage(m, u, d);
    return u.barricade ? kMagicHitBarricade : kMagicHitBody;
  }
  return kMagicHitNone;
}

// Poison and frost spend themselves on bodies only; fire licks a structure
// for 1. A blessing given to bodies never wounds a structure.
int StrikeStructures(_MAGIC* m) {
  const _SKILL& s = m->skill;
  if (s.abnCode == ABN_POISON || s.abnCode == ABN_FREEZE) return kMagicHitNone;
  if (!IsDamageOrder(s.order)) return kMagicHitNone;
  const float damage = s.abnCode == ABN_BURN ? 1.0f : m->damage;
  if (damage <= 0.0f) return kMagicHitNone;
  _OBJECT* only = m->magicType == kMagicSeeker ? m->targetObj : nullptr;
  return UnitHk().strikeStructure(OtherTeam(m->team), &m->obj, Trunc(damage), only) != nullptr ? kMagicHitBody
                                                                                         : kMagicHitNone;
}

}  // namespace

/*
==============
CheckMagicCol

Bodies are struck before structures; a magic strikes at most one body a
frame, and the blink it leaves keeps that body from a second strike for
three drawn frames.
==============
*/
int CheckMagicCol(int i) {
  if (i < 0 || i >= kMaxMagic || !Magic[i].inUse) return kMagicHitNone;
  _MAGIC* m = &Magic[i];
  TakeSpriteBoxes(m);
  if (m->obj.attNum == 0) return kMagicHitNone;

  if (m->skill.skillKind == kSkillKindAura) {
    GiveAuraBuff(m);
    return kMagicHitNone;
  }
  if (StrikeBarricade(m)) return kMagicHitStop;
  const int r = StrikeBodies(m);
  if (r != kMagicHitNone) return r;
  return StrikeStructures(m);
}

/*
==============
GetMagicDamage
==============
*/
float GetMagicDamage(_MAGIC* m, _AVATAR* body) {
  if (m == nullptr || body == nullptr) return 0.0f;
  const float d = GetAvtDefDamage(body, m->damage);
  if (!(IsLingeringState(m->skill.abnCode) && body->abnKind != 0)) {
    SetDamageFX(m->team, Trunc(d), &m->obj, body);
  }
  return d;
}
