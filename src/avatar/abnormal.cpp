// abnormal.cpp — abnormal states on a body (poison, charm, burn, stun,
// freeze, shock, mark, glow), the two pushes (knockback, knock-up), and the
// status effect each state shows over the body.
#include <algorithm>
#include <cmath>

#include "avatar/avatar.h"

namespace {

constexpr int kStatusLayer = 3;   // drawn by the body right after itself
constexpr float kMaxPush = 16.0f;

// Status effect numbers.
constexpr int kFxPoison = 18;
constexpr int kFxBurn = 17;
constexpr int kFxCharm = 69;
constexpr int kFxStun = 23;
constexpr int kFxFreezeStart = 19;
constexpr int kFxFreezeHold = 20;
constexpr int kFxFreezeEnd = 21;
constexpr int kFxShock = 22;
constexpr int kFxMark = 28;
constexpr int kFxGlow = 54;

// Floating numbers of damage over time.
constexpr int kUiFxBurn = 1;
constexpr int kUiFxPoison = 4;

int BodyX(const _AVATAR* a) { return static_cast<int>(std::trunc(a->obj.x)); }
int BodyMidY(const _AVATAR* a) { return static_cast<int>(std::trunc(a->obj.y + a->obj.z + a->obj.body.y0 / 2)); }
int BodyTopY(const _AVATAR* a) { return static_cast<int>(std::trunc(a->obj.y + a->obj.z + a->obj.body.y0)); }

void ShowStatus(_AVATAR* a, int effect) { SetAvtFX(effect, a, BodyX(a), BodyMidY(a), 0); }

void TakeDamageOverTime(_AVATAR* a, int uiEffect) {
  AddAvtHP(a, -a->abnValue);
  AvtHooks().setUIFX(uiEffect, BodyX(a), BodyTopY(a), 0, static_cast<int>(a->abnValue));
}

// A stunned or frozen body stands in action 20 without walking.
void HoldStunned(_AVATAR* a) {
  if (a->action != AVT_STUNNED) SetAction(a, AVT_STUNNED);
  a->obj.vx = 0.0f;
  a->obj.vz = 0.0f;
}

void KnockBack(_AVATAR* a, int duration, int push) {
  if (a->action != AVT_KNOCKED) SetAction(a, AVT_KNOCKED);
  const float d = static_cast<float>(duration);
  float vx = push != 0 ? -d * static_cast<float>(push) : -d * a->obj.dir;
  vx = std::clamp(vx, -kMaxPush, kMaxPush);
  if (vx == 0.0f) vx = -kMaxPush * a->obj.dir;
  a->obj.vx = vx;
  a->obj.vy = std::max(-static_cast<float>(duration / 2), -kMaxPush);
}

void KnockUp(_AVATAR* a, int duration) {
  if (a->action != AVT_KNOCKED) SetAction(a, AVT_KNOCKED);
  a->obj.vx = -5.0f * a->obj.dir;
  a->obj.vy = -static_cast<float>(duration);
}

// The state's work for one frame; tick counts the frames since it began.
void RunAbnormal(_AVATAR* a, int tick) {
  switch (a->abnKind) {
    case ABN_POISON:
      if (a->newSecond) TakeDamageOverTime(a, kUiFxPoison);
      if (a->action == AVT_STAND) a->action = AVT_WEAK;
      if (tick % 4 == 0) ShowStatus(a, kFxPoison);
      break;
    case ABN_CHARM:
      if (tick % 8 == 0) ShowStatus(a, kFxCharm);
      break;
    case ABN_BURN:
      if (tick % 4 == 0) {
        TakeDamageOverTime(a, kUiFxBurn);
        ShowStatus(a, kFxBurn);
      }
      break;
    case ABN_STUN:
      HoldStunned(a);
      if (tick % 4 == 0) ShowStatus(a, kFxStun);
      break;
    case ABN_FREEZE:
      HoldStunned(a);
      a->frame = 0;
      if (tick == 0) ShowStatus(a, kFxFreezeStart);
      if (tick > 4 && tick % 5 == 0) ShowStatus(a, kFxFreezeHold);
      break;
    case ABN_SHOCK:
      if (a->hold == 0) a->hold = 4;
      a->obj.vx *= 0.5f;
      a->obj.vz *= 0.5f;
      if (tick % 4 == 0) ShowStatus(a, kFxShock);
      break;
    case ABN_MARK:
      if (tick % 4 == 0) ShowStatus(a, kFxMark);
      break;
    case ABN_GLOW:
      if (tick % 8 == 0) SetAvtFX(kFxGlow, a, BodyX(a), BodyTopY(a), 0);
      break;
    default:
      break;
  }
}

void EndAbnormal(_AVATAR* a) {
  if (a->abnKind == ABN_STUN || a->abnKind == ABN_FREEZE) SetAction(a, AVT_STAND);
  if (a->abnKind == ABN_FREEZE) ShowStatus(a, kFxFreezeEnd);
  a->abnKind = 0;
  a->abnEnd = 0;
}

}  // namespace

/*
==============
SetAdnormal

Starts an abnormal state of `duration` battle seconds, or applies a push.
Refused while the body is immune. For poison and burn, value is the total
damage, spread over the seconds.
==============
*/
void SetAdnormal(_AVATAR* a, int code, int duration, float value, int push) {
  if (a == nullptr) return;
  if (code == 0 && a->abnKind != 0) return;
  if (duration <= 0 || a->immuneSec > 0) return;

  if (code == ABN_KNOCKBACK) {
    KnockBack(a, duration, push);
    return;
  }
  if (code == ABN_KNOCKUP) {
    KnockUp(a, duration);
    return;
  }
  if (code == ABN_POISON || code == ABN_BURN) value = std::max(std::trunc(value / static_cast<float>(duration)), 1.0f);
  if (code == ABN_FREEZE) value = 0.0f;

  a->abnKind = static_cast<int8_t>(code);
  a->abnEnd = Field().seconds + duration;
  a->abnValue = value;
  a->abnTick = 0;
}

/*
==============
DoAdnormal

The per-frame step of the running state; it ends on its last second or
when the body has no health left.
==============
*/
void DoAdnormal(_AVATAR* a) {
  if (a == nullptr || a->abnKind == 0) return;
  const int tick = a->abnTick;
  RunAbnormal(a, tick);
  ++a->abnTick;
  if (Field().seconds >= a->abnEnd || a->hp <= 0.0f) EndAbnormal(a);
}

/*
==============
ResetAdnormal
==============
*/
void ResetAdnormal(_AVATAR* a) {
  if (a == nullptr) return;
  a->abnKind = 0;
  a->abnEnd = 0;
  a->abnValue = 0.0f;
  a->abnTick = 0;
}

/*
==============
SetAvtFX

A body keeps one status effect: a running one is moved to the new effect
and place, otherwise a new one starts.
==============
*/
void SetAvtFX(int effect, _AVATAR* a, int x, int y, int /*frame*/) {
  if (a == nullptr) return;
  if (a->fxSlot > 0 && AvtHooks().getFXLive(a->fxSlot - 1)) {
    AvtHooks().setFXData(a->fxSlot - 1, effect, kStatusLayer, x, y, a->obj.flip);
    return;
  }
  const int slot = AvtHooks().setFX(effect, kStatusLayer, x, y, a->obj.flip, nullptr);
  a->fxSlot = slot >= 0 ? slot + 1 : 0;
}
