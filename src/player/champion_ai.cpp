// champion_ai.cpp — the champion's own decisions each frame: walking in at
// the start of a battle, keeping or finding a target, walking or running
// to where it was sent, and the attack combo once something is in reach.
//
// Depends on the unit roster and targeting, the flags (structures it may be
// sent to strike), the battle record and the player record.
#include <cmath>

#include "avatar/avatar.h"
#include "player/battle_context.h"
#include "player/champion.h"
#include "player/champion_internal.h"
#include "player/flags.h"
#include "render/render.h"
#include "render/screen.h"
#include "units/units.h"
#include "units/units_internal.h"
#include "world/world.h"

namespace {

constexpr float kEntranceSpeed = 4.0f;
constexpr float kInfinityEntranceDepth = 80.0f;
constexpr float kRunDistance = 120.0f;
constexpr float kRunFactor = 1.5f;
constexpr float kFacingSlack = 8.0f;
constexpr float kFieldEndMargin = 32.0f;
constexpr int kComboBlows = 4;
constexpr int kFirstComboSkill = 0;
constexpr int kComboWindowFrames = 32;
constexpr int8_t kAttackMode = 1;

// What the champion goes for and what it may strike this frame.
struct Aim {
  float x, z;            // the point to go to; (0, 0) none
  _OBJECT* strike;       // the enemy or structure within reach, or none
};

bool IsInAttackMode(const _AVATAR* a) { return a->aiMode == kAttackMode; }

void Stand(_AVATAR* a) {
  if (a->state != AVT_STAND) SetAction(a, AVT_STAND);
  StopAvt(a);
}

// Walking in from the left edge; true while it is still doing so.
bool RunEntrance(_AVATAR* a) {
  if (g.state != GS_PLAY || Battle().entranceDone) return false;
  if (a->state != AVT_WALK) {
    SetAction(a, AVT_WALK);
    a->obj.x = 0.0f;
    a->obj.vx = kEntranceSpeed;
    a->obj.vz = 0.0f;
    FaceAvt(a, kFaceRight);
    if (Battle().mode == Infinity) a->obj.z = kInfinityEntranceDepth;
  }
  if (a->obj.x >= static_cast<float>(kChampionEntranceX)) {
    a->obj.x = static_cast<float>(kChampionEntranceX);
    Stand(a);
    BattleHk().markEntranceDone();
  }
  return true;
}

bool CannotAct(const _AVATAR* a) {
  return a->hp <= 0.0f || Battle().championDown || (a->state >= AVT_HIT && a->state <= AVT_DYING) ||
         a->abnKind == ABN_FREEZE || a->obj.y != static_cast<float>(swTY);
}

bool IsTargetGone(const _UNIT* t) {
  return !t->inUse || !t->active || t->avt.hp <= 0.0f || t->avt.state == AVT_DYING;
}

void DropTarget(_AVATAR* a) {
  Stand(a);
  DelPlayerTar();
  DelPlayerMovTar();
  pm.skillTarget = nullptr;
}

// Step 3: keep what the player ordered, else find the nearest enemy.
void UpkeepTargets(_AVATAR* a, bool mayLook) {
  if (mayLook && !pm.moving && pm.target == nullptr && pm.targetStructure == nullptr) {
    _AVATAR* found = SearchTargetUnitAvt(kTeamEnemy, &a->obj, TruncI(2.0f * a->range));
    if (found != nullptr) pm.target = GetUnitFromAvt(found);
  }
  if (pm.target != nullptr && IsTargetGone(pm.target)) DropTarget(a);
  if (pm.target != nullptr) pm.targetStructure = nullptr;
  if (pm.targetStructure != nullptr && (!pm.targetStructure->inUse || pm.targetStructure->hp <= 0.0f)) {
    DropTarget(a);
  }
}

Aim TakeAim(const _AVATAR* a) {
  Aim aim{pm.targetX, pm.targetZ, nullptr};
  const int range = TruncI(a->range);
  if (pm.target != nullptr) {
    _OBJECT* o = &pm.target->avt.obj;
    aim.x = o->x;
    aim.z = o->z;
    if (IsUnitAttRange(&a->obj, o, range)) aim.strike = o;
  } else if (pm.targetStructure != nullptr) {
    _OBJECT* o = &pm.targetStructure->object;
    if (IsUnitAttRange(&a->obj, o, range)) aim.strike = o;
  }
  return aim;
}

// A step along one axis; rounding leftovers of a straight move count as
// none, so a point straight ahead is not "passed" along the other axis.
float Component(double unit, float speed) {
  constexpr double kNoMove = 1e-6;
  return std::fabs(unit) < kNoMove ? 0.0f : static_cast<float>(unit) * speed;
}

bool WouldPass(float at, float v, float point) { return (v > 0.0f && at + v >= point) || (v < 0.0f && at + v <= point); }

void Arrive(_AVATAR* a, float x, float z) {
  if (!pm.dragging) SetAction(a, AVT_STAND);
  if (pm.moving) {
    a->obj.x = x;
    a->obj.z = z;
  }
  pm.moving = 0;
  pm.targetX = pm.targetZ = 0.0f;
  StopAvt(a);
}

void FaceWhileMoving(_AVATAR* a, const Aim& aim) {
  const float next = a->obj.x + a->obj.vx;
  if (next > aim.x + kFacingSlack) FaceAvt(a, kFaceLeft);
  else if (next < aim.x - kFacingSlack) FaceAvt(a, kFaceRight);
  if (pm.targetX != 0.0f) FaceAvt(a, pm.targetX < a->obj.x ? kFaceLeft : kFaceRight);
}

// Step 4: toward the point, running when it is far.
void MoveToAim(_AVATAR* a, const Aim& aim, float pace) {
  _OBJECT* o = &a->obj;
  if (aim.x == 0.0f && aim.z == 0.0f) {
    if (a->state == AVT_RUN) SetAction(a, AVT_WALK);
    return;
  }
  const double angle = std::atan2(aim.x - o->x, aim.z - o->z);
  const float speed = a->state == AVT_RUN ? pace * kRunFactor : pace;
  o->vx = Component(std::sin(angle), speed);
  o->vz = Component(std::cos(angle), speed);
  if (a->state == AVT_STAND && (o->vx != 0.0f || o->vz != 0.0f)) SetAction(a, AVT_WALK);
  if (a->state != AVT_WALK && a->state != AVT_RUN) return;

  const bool far = GetDistance(o->x, o->z, aim.x, aim.z) > kRunDistance;
  if (far && a->state != AVT_RUN) SetAction(a, AVT_RUN);
  if (!far && a->state != AVT_WALK) SetAction(a, AVT_WALK);
  FaceWhileMoving(a, aim);

  if (WouldPass(o->x, o->vx, aim.x) || WouldPass(o->z, o->vz, aim.z)) {
    Arrive(a, aim.x, aim.z);
    return;
  }
  // At the field's ends the champion walks no farther out, but still along
  // the depth: an enemy standing past the end at another depth is reached
  // by lining up with it, instead of being stared at for ever.
  const float right = static_cast<float>(swMapW) - kFieldEndMargin;
  if ((o->vx < 0.0f && o->x <= kFieldEndMargin) || (o->vx > 0.0f && o->x >= right)) {
    o->vx = 0.0f;
    if (o->vz == 0.0f || pm.target == nullptr) Arrive(a, o->x, o->z);
  }
}

void FaceObject(_AVATAR* a, const _OBJECT* o) { FaceAvt(a, o->x < a->obj.x ? kFaceLeft : kFaceRight); }

// Step 6: one blow of the four-blow combo whenever the interval has run.
void AttackStep(_UNIT* u, const Aim& aim) {
  _AVATAR* a = &u->avt;
  if (aim.strike == nullptr) {
    a->aiMode = 0;
    return;
  }
  if (a->state >= AVT_HIT) return;
  FaceObject(a, aim.strike);
  if (a->state != AVT_STAND) SetAction(a, AVT_STAND);
  ++a->attCount;
  if (a->attCount <= a->attSpd + a->attSpdMod || a->state == AVT_SKILL) return;

  a->attCount = 0;
  // A blow that did not land starts the combo over.
  if (u->comboMark) u->comboStep = 0;
  u->comboMark = 1;
  u->comboTimer = kComboWindowFrames;
  u->goalAvt = pm.target != nullptr ? &pm.target->avt : nullptr;
  UseUnitSkill(u, u->comboStep % kComboBlows + kFirstComboSkill, 0);
  StopAvt(a);
}

}  // namespace

/*
==============
AI_Player
==============
*/
void AI_Player(_UNIT* u) {
  if (u == nullptr) return;
  _AVATAR* a = &u->avt;
  if (RunEntrance(a)) return;
  if (CannotAct(a)) return;

  const float pace = std::trunc(a->speed + a->speedBonus);
  const bool mayLook = !(Battle().flagPicked && Battle().flagBarOpen);
  UpkeepTargets(a, mayLook);
  const Aim aim = TakeAim(a);

  if (!IsInAttackMode(a)) MoveToAim(a, aim, pace);

  const bool onField = a->obj.x >= 0.0f && a->obj.x <= static_cast<float>(swMapW);
  if (aim.strike != nullptr && onField && !IsInAttackMode(a)) {
    a->aiMode = kAttackMode;
    a->attCount = static_cast<int8_t>(TruncI(a->attSpd));
    Stand(a);
  }
  if (IsInAttackMode(a)) AttackStep(u, aim);
}
