// ai_enemy.cpp — the decisions of the enemy side: the common rule (keep a
// goal, follow a taunt, hand the rest to the shared behaviour), wolves that
// leap over the line, assassins that side-step, charmers that hold their
// prey, leaders that fall back when hurt, and the under skeletons' travel
// beneath the field.
#include <cmath>

#include "effects/effects.h"
#include "render/render.h"
#include "units/units.h"
#include "units/units_internal.h"
#include "world/world.h"

namespace {

constexpr int kLeapCooldown = 128;
constexpr float kLeapPace = 12.0f;
constexpr float kLeapLift = -24.0f;
constexpr float kLeapReach = 120.0f;
constexpr float kSideStepPace = 4.0f;
constexpr float kSideStepDepth = 8.0f;
constexpr float kUnderPace = 4.0f;
constexpr int kUnderBodyReach = 96;
constexpr int kFxSurface = 68;
// Below 30 % of full health an attacker falls back. The share is compared
// as hp x 100 < 30 x maxHp in double, which is exact, since 0.3f is a little
// above 0.3 and would also send back a body at exactly 30 %.
constexpr double kRetreatPercent = 30.0;
constexpr int kModeRetreat = 2;

bool IsStopped(const _AVATAR* a) { return a->abnKind == ABN_STUN || a->hp <= 0.0f; }
bool IsDefenseOrAttack() { return Field().mode == Defense || Field().mode == Attack; }

int EnemySight(const _AVATAR* a) {
  if (Field().mode == Infinity) return swMapW;
  return TruncI((Field().championMode ? 3.0f : 2.0f) * a->range);
}

int BossSight(const _AVATAR* a) { return Field().mode == Infinity ? swMapW : TruncI(3.0f * a->range); }

bool IsInTheAir(const _AVATAR* a) { return a->obj.vy != 0.0f && a->obj.y != static_cast<float>(swTY); }

void KeepGoal(_UNIT* u, int sight) {
  _AVATAR* a = &u->avt;
  _AVATAR* goal = u->goalAvt;
  if (goal == nullptr) {
    u->goalAvt = SearchTargetUnitAvt(kTeamPlayer, &a->obj, sight);
    return;
  }
  if (goal->team == kTeamEnemy) {
    u->goalAvt = nullptr;
  } else if (goal->hp <= 0.0f) {
    u->goalAvt = nullptr;
    FaceAvt(a, kFaceLeft);
  } else if (IsDefenseOrAttack() && !IsUnitTarRange(&a->obj, &goal->obj, sight)) {
    u->goalAvt = nullptr;
  }
}

void FollowTaunt(_UNIT* u) {
  _AVATAR* t = u->tauntAvt;
  if (t == nullptr) return;
  if (t->team == kTeamEnemy) {
    u->tauntAvt = nullptr;
  } else if (t->hp <= 0.0f) {
    u->tauntAvt = nullptr;
    FaceAvt(&u->avt, kFaceLeft);
  } else {
    u->goalAvt = t;
  }
}

void CountDownLeap(_UNIT* u) {
  if (u->hideMove != 1 || u->leapCooldown == 0) return;
  --u->leapCooldown;
  if (u->leapCooldown <= 0) {
    u->hideMove = 0;
    u->leapCooldown = 0;
  }
}

void StartLeap(_UNIT* u) {
  u->hideMove = 1;
  u->leapCooldown = kLeapCooldown;
  SetAction(&u->avt, AVT_WALK);
  u->avt.obj.vy = kLeapLift;
}

// Returns true when the wolf leapt (the step ends).
bool WolfStep(_UNIT* u, int sight) {
  _AVATAR* a = &u->avt;
  if (IsDefenseOrAttack()) {
    const _AVATAR* goal = u->goalAvt;
    const bool worthBiting = goal != nullptr && (goal->unitClass == kClassHero || goal == GetChampionAvt());
    if (u->hideMove == 0 && !worthBiting) {
      StartLeap(u);
      a->obj.vx = a->obj.dir * kLeapPace;
      return true;
    }
    return false;
  }
  u->goalAvt = SearchTargetUnitAvt(kTeamPlayer, &a->obj, 4 * sight);
  const _AVATAR* goal = u->goalAvt;
  if (goal == nullptr || u->hideMove != 0 || ObjDistance(&a->obj, &goal->obj) >= kLeapReach) return false;
  const double angle = GetRadian(a->obj.x, a->obj.z, goal->obj.x, goal->obj.z);
  StartLeap(u);
  a->obj.vx = static_cast<float>(std::sin(angle)) * kLeapPace;
  a->obj.vz = static_cast<float>(std::cos(angle)) * kLeapPace;
  return true;
}

void StartEnemyAttack(_UNIT* u) {
  _AVATAR* a = &u->avt;
  if (a->state != AVT_SKILL) return;
  const bool stepsAside = IsAssassin(u) && GetEnemyRank(a->kind) != kRankAssassinStill;
  if (stepsAside && u->hideMove == 0) {
    u->hideMove = 1;
    a->obj.vx = a->obj.dir * kSideStepPace;
    const float from = u->goalAvt != nullptr ? u->goalAvt->obj.z : static_cast<float>(Field().fieldDepth / 2);
    a->obj.vz = a->obj.z > from ? -kSideStepDepth : kSideStepDepth;
  }
  if (a->skillBase < 0) SetAction(a, AVT_STAND);
  else UseUnitSkill(u, a->skillBase, 0);
}

// The target an under skeleton rises for: the champion, a hero, or a
// structure worth tearing down.
bool HasUnderTarget(_UNIT* u) {
  _AVATAR* a = &u->avt;
  const int reach = TruncI(a->range) > kUnderBodyReach ? TruncI(a->range) : kUnderBodyReach;
  const _AVATAR* b = SearchAttackUnitAvt(kTeamPlayer, &a->obj, reach);
  if (b != nullptr) return b == GetChampionAvt() || b->unitClass == kClassHero;
  return UnitHk().closeStructureValue(kTeamPlayer, &a->obj, TruncI(a->range)) != 0;
}

void Surface(_UNIT* u) {
  _AVATAR* a = &u->avt;
  u->underground = 0;
  SetFX(kFxSurface, 1, 0, 0, a->obj.flip, &a->obj);
  a->aiMode = 1;
  SetAction(a, AVT_STAND);
  a->obj.vx = 0.0f;
  a->obj.vz = 0.0f;
  a->savedX = 0;
}

void TravelUnderground(_UNIT* u) {
  _AVATAR* a = &u->avt;
  FaceAvt(a, a->team == kTeamEnemy ? kFaceLeft : kFaceRight);
  if (a->state <= 2) {
    a->obj.vx = a->obj.dir * kUnderPace;
    a->obj.vz = 0.0f;
    SetAction(a, AVT_WALK);
    a->aiCount = 0;
  } else if (a->state <= 5) {
    if (a->obj.vx == 0.0f && a->obj.vz == 0.0f) SetAction(a, AVT_STAND);
    else a->obj.vx = a->obj.dir * kUnderPace;
  }
}

}  // namespace

/*
==============
AI_Enemy
==============
*/
void AI_Enemy(_UNIT* u) {
  if (u == nullptr) return;
  _AVATAR* a = &u->avt;
  if (IsWolf(u) && IsInTheAir(a)) return;
  if (u->underground) {
    AI_Enemy_Under(u);
    return;
  }
  if (u->isBoss) {
    if (Field().mode == Champion && Field().frontier < swMapW) return;
    AI_Enemy_Boss(u);
    return;
  }
  if (IsStopped(a)) return;

  if (Field().phase == Finishing) {
    u->aiParam = kModeRetreat;
    a->aiMode = kModeRetreat;
  }
  if (u->linkAvt != nullptr) {
    if (u->linkAvt->hp <= 0.0f) {
      u->linkAvt = nullptr;
      FaceAvt(a, kFaceLeft);
    }
    return;
  }

  const int sight = EnemySight(a);
  KeepGoal(u, sight);
  FollowTaunt(u);
  AI_Avt(a, u->goalAvt, u->aiParam);
  CountDownLeap(u);

  if (IsWolf(u)) {
    if (IsDefenseOrAttack() && a->state != AVT_SKILL) return;
    if (WolfStep(u, sight)) return;
  }
  StartEnemyAttack(u);
}

/*
==============
AI_Enemy_Boss

A leader fights like the others; in an Attack battle it falls back toward
its gate once badly hurt.
==============
*/
void AI_Enemy_Boss(_UNIT* u) {
  if (u == nullptr || IsStopped(&u->avt)) return;
  _AVATAR* a = &u->avt;
  _AVATAR* goal = u->goalAvt;
  if (goal == nullptr) {
    u->goalAvt = SearchTargetUnitAvt(kTeamPlayer, &a->obj, BossSight(a));
  } else if (goal->team == kTeamEnemy) {
    u->goalAvt = nullptr;
  } else if (goal->hp <= 0.0f) {
    u->goalAvt = nullptr;
    FaceAvt(a, kFaceLeft);
  }

  if (Field().mode == Attack) {
    if (UnitHk().inBaseStructure(a, kTeamEnemy)) {
      u->aiParam = 0;
    } else if (static_cast<double>(a->hp) * 100.0 < kRetreatPercent * static_cast<double>(a->maxHp)) {
      if (u->aiParam != kModeRetreat) {
        u->aiParam = kModeRetreat;
        a->aiMode = kModeRetreat;
        a->aiCount = 0;
      }
      u->goalAvt = nullptr;
    }
  }

  AI_Avt(a, u->goalAvt, u->aiParam);
  if (a->state == AVT_SKILL) UseUnitSkill(u, a->skillBase, 0);
}

/*
==============
AI_Enemy_Under

Travels under the field past soldiers and defence flags, and rises when it
has been near a worthy target for its attack time.
==============
*/
void AI_Enemy_Under(_UNIT* u) {
  if (u == nullptr) return;
  _AVATAR* a = &u->avt;
  if (a->aiMode == 0) {
    if (HasUnderTarget(u)) {
      ++a->aiCount;
      if (a->aiCount >= a->attSpd) Surface(u);
    } else {
      TravelUnderground(u);
    }
  }
  if (a->state > 26) u->underground = 0;
}
