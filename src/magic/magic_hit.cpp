// magic_hit.cpp — what a magic does to what its attack box reaches: buffs
// from auras, blows on barricades and bodies with their abnormal states,
// hit feedback and sounds, and, when no body was struck, the structures of
// the other side.
#include <algorithm>
#include <cmath>
#include <cstdint>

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

// The units a magic's attack boxes can reach, in roster order: the few near
// it while the magic step has the roster in columns, else all.
struct Reachable {
  int16_t index[kMaxUnits];
  int count;
};

void FindReachable(const _MAGIC* m, Reachable* r) {
  const _OBJECT& o = m->obj;
  const int boxes = std::min(static_cast<int>(o.attNum), kMaxAttBoxes);
  float lo = 0.0f, hi = 0.0f, zlo = 0.0f, zhi = 0.0f;
  for (int b = 0; b < boxes; ++b) {
    const _BOX& a = o.att[b];
    const float l = o.flip ? o.x - static_cast<float>(a.x1) : o.x + static_cast<float>(a.x0);
    const float h = o.flip ? o.x - static_cast<float>(a.x0) : o.x + static_cast<float>(a.x1);
    const float front = o.z + static_cast<float>(a.z0), back = o.z + static_cast<float>(a.z1);
    lo = b == 0 ? l : std::min(lo, l);
    hi = b == 0 ? h : std::max(hi, h);
    zlo = b == 0 ? front : std::min(zlo, front);
    zhi = b == 0 ? back : std::max(zhi, back);
  }
  const bool finite = std::isfinite(lo) && std::isfinite(hi) && std::isfinite(zlo) && std::isfinite(zhi);
  r->count = boxes > 0 && finite ? UnitsTouchingSpan(lo, hi, zlo, zhi, r->index) : -1;
  if (r->count < 0) {
    for (int i = 0; i < kMaxUnits; ++i) r->index[i] = static_cast<int16_t>(i);
    r->count = kMaxUnits;
  }
#ifndef NDEBUG
  // Every unit left out must be beyond the boxes' reach.
  int k = 0;
  for (int i = 0; i < kMaxUnits; ++i) {
    while (k < r->count && r->index[k] < i) ++k;
    if (k < r->count && r->index[k] == i) continue;
    if (stUnit[i].inUse && IsAttObj(&o, &stUnit[i].avt.obj)) __builtin_trap();
  }
#endif
}

void GiveAuraBuff(const _MAGIC* m, const Reachable& near) {
  const int value = Trunc(GetSkillArg(&m->skill));
  const int seconds = GetSkillBuffSec(&m->skill);
  for (int k = 0; k < near.count; ++k) {
    _UNIT& u = stUnit[near.index[k]];
    if (!u.inUse || !u.active || u.avt.team != m->team || u.castOnce) continue;
    if (!IsAttObj(&m->obj, &u.avt.obj)) continue;
    SetAvtBuff(&u.avt, m->skill.order, value, seconds);
  }
}

// A barricade in the way takes the blow and stops the magic.
bool StrikeBarricade(_MAGIC* m, const Reachable& near) {
  const _SKILL& s = m->skill;
  for (int k = 0; k < near.count; ++k) {
    _UNIT& u = stUnit[near.index[k]];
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

int StrikeBodies(_MAGIC* m, const Reachable& near) {
  for (int k = 0; k < near.count; ++k) {
    _UNIT& u = stUnit[near.index[k]];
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

  Reachable near;
  FindReachable(m, &near);
  if (m->skill.skillKind == kSkillKindAura) {
    GiveAuraBuff(m, near);
    return kMagicHitNone;
  }
  if (StrikeBarricade(m, near)) return kMagicHitStop;
  const int r = StrikeBodies(m, near);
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
