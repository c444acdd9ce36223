// combat.cpp — health and spirit, the damage of a blow through the victim's
// defence and guard, the hit feedback, the orders a skill's magic applies to
// the bodies it reaches, and removing a body.
#include <algorithm>
#include <cmath>

#include "avatar/avatar.h"
#include "render/render.h"

namespace {

constexpr int kHitSparkFirst = 24;   // sparks 24, 25 and 26
constexpr int kHitSparks = 3;
constexpr int kUiFxBlocked = 7;
constexpr int kUiFxMissed = 6;
constexpr int kFxMarked = 73;
constexpr int kOrderBuffSeconds = 4;
constexpr int kRegenBuffSeconds = 2;

AvtHurtWatch g_hurtWatch = nullptr;

}  // namespace

/*
==============
AddAvtHP
==============
*/
void AddAvtHP(_AVATAR* a, float amount) {
  if (a == nullptr) return;
  a->hp = std::clamp(a->hp + amount, 0.0f, std::max(a->maxHp, 0.0f));
  if (amount < 0.0f && g_hurtWatch != nullptr) g_hurtWatch(a);
}

void SetAvtHurtWatch(AvtHurtWatch watch) { g_hurtWatch = watch; }

/*
==============
AddAvtMP
==============
*/
void AddAvtMP(_AVATAR* a, float amount) {
  if (a == nullptr) return;
  a->mp = std::clamp(a->mp + amount, 0.0f, std::max(a->maxMp, 0.0f));
}

/*
==============
HealAvtHP
==============
*/
void HealAvtHP(_AVATAR* a, float percent) {
  if (a == nullptr) return;
  AddAvtHP(a, static_cast<float>(Trunc(percent * a->maxHp / 100.0f)));
}

/*
==============
RollAvtAttack

An attack roll: a whole number from the body's attack bounds with their
bonuses, both ends included.
==============
*/
int RollAvtAttack(const _AVATAR* a) {
  const int lo = Trunc(a->attMin + a->attMinBonus);
  const int hi = Trunc(a->attMax + a->attMaxBonus);
  return Rand(lo, hi + 1);
}

/*
==============
GetAvtDamage
==============
*/
int GetAvtDamage(const _AVATAR* attacker, const _AVATAR* victim) {
  if (attacker == nullptr) return 0;
  const int roll = RollAvtAttack(attacker);
  const int d = Trunc(GetSkillAttDamge(&attacker->skill, static_cast<float>(roll)));
  return Trunc(GetAvtDefDamage(victim, static_cast<float>(d)));
}

/*
==============
GetAvtDefDamage

Defence protects the player's champion only, and never below 1. A body
playing its guard skill blocks: the damage comes back negative.
==============
*/
float GetAvtDefDamage(const _AVATAR* victim, float damage) {
  if (victim == nullptr) return damage;
  if (victim == AvtHooks().championAvt()) {
    damage -= victim->def;
    if (damage <= 0.0f) damage = 1.0f;
  }
  if (victim->skill.skillKind == kSkillKindGuard && victim->action == victim->skill.action) return -damage;
  return damage;
}

/*
==============
SetDamFX
==============
*/
void SetDamFX(int x, int y, int shake) {
  AvtHooks().setFX(kHitSparkFirst + Rand(0, kHitSparks), 1, x, y, 0, nullptr);
  SetCamVib(shake, shake);
}

/*
==============
SetDamageFX

Spark for a landed or blocked blow, a label for a blocked or missed one.
==============
*/
void SetDamageFX(int /*unused*/, int damage, const _OBJECT* source, const _AVATAR* victim) {
  if (victim == nullptr) return;
  const _OBJECT& v = victim->obj;
  const int x = Trunc(v.x);
  const int mid = Trunc(v.y + v.z + static_cast<float>(v.body.y0 / 2));
  const int top = Trunc(v.y + v.z + static_cast<float>(v.body.y0));

  if (damage < 0) {
    SetDamFX(x, mid, 2);
    AvtHooks().setAvtUIFX(kUiFxBlocked, nullptr, x, top, v.dir > 0.0f ? 1 : 0, damage);
  } else if (damage == 0) {
    const int toRight = source != nullptr && source->dir > 0.0f ? 1 : 0;
    AvtHooks().setAvtUIFX(kUiFxMissed, nullptr, x, top, toRight, 0);
  } else {
    SetDamFX(x, mid, 2);
  }
}

/*
==============
UseAvtOrder

What a skill's order does to a body its magic reaches; 1 when it took
effect as a blessing or a cure.
==============
*/
int UseAvtOrder(_AVATAR* a, int code, int value) {
  if (a == nullptr) return 0;
  switch (code) {
    case kOrderPercentDamage:
    case kOrderFixedDamage:
      AddAvtHP(a, -static_cast<float>(value));
      return 0;
    case kOrderMark:
      if (value <= 0) return 0;
      AvtHooks().setFX(kFxMarked, 1, 0, -8, a->obj.flip, &a->obj);
      return 1;
    case kOrderAttackUp:
      if (value <= 0) return 0;
      SetAvtBuff(a, BUFF_ATTACK, value, kOrderBuffSeconds);
      return 1;
    case kOrderRegen:
    case kOrderRegen2:
      if (a->hp >= a->maxHp) return 0;
      SetAvtBuff(a, code, value, kRegenBuffSeconds);
      return 1;
    case kOrderCure:
      if (a->abnKind == 0) return 0;
      ResetAdnormal(a);
      return 1;
    default:
      return 0;
  }
}

/*
==============
DelAvt

Takes the body off the field: out of the registry, its status effect
stopped, no health left.
==============
*/
void DelAvt(_AVATAR* a) {
  if (a == nullptr) return;
  DelObjPtr(&a->obj);
  if (a->fxSlot > 0) AvtHooks().setFXLive(a->fxSlot - 1, 0);
  a->fxSlot = 0;
  a->hp = 0.0f;
}
