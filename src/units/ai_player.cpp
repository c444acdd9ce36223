// ai_player.cpp — the decisions of the player's side: soldiers hold the
// line and go for the nearest enemy they see, heroes fight and recover at
// the gate, the healer follows the wounded, marching casters walk and cast.
// The attack signal of the shared behaviour becomes the unit's skill.
#include "progress/progress.h"
#include "render/render.h"
#include "render/screen.h"
#include "units/units.h"
#include "units/units_internal.h"

namespace {
PreviewSkillSource g_previewSkillSource = nullptr;
}  // namespace

void SetPreviewSkillSource(PreviewSkillSource source) { g_previewSkillSource = source; }

int PreviewSkill() { return g_previewSkillSource ? g_previewSkillSource() : 0; }

namespace {

constexpr int kSoldierSightMin = 160;
constexpr int kFinishingSight = 480;
constexpr float kGateHealPerSecond = 25.0f;
constexpr int kModeIdle = 0;
constexpr int kModeFight = 1;
constexpr int kModeEscort = 3;
constexpr int kPreviewDemoWait = 2;

bool IsStopped(const _AVATAR* a) { return a->abnKind == ABN_STUN || a->hp <= 0.0f; }

void DropGoalAndStand(_UNIT* u) {
  u->goalAvt = nullptr;
  SetAction(&u->avt, AVT_STAND);
  u->avt.obj.vx = 0.0f;
  u->avt.obj.vz = 0.0f;
}

int SoldierSight(const _AVATAR* a) {
  if (Field().phase == Finishing) return kFinishingSight;
  const int sight = TruncI(2.0f * a->range);
  return sight > kSoldierSightMin ? sight : kSoldierSightMin;
}

void FollowTaunt(_UNIT* u) {
  _AVATAR* t = u->tauntAvt;
  if (t == nullptr) return;
  if (t->team == kTeamPlayer) {
    u->tauntAvt = nullptr;
  } else if (t->hp <= 0.0f) {
    u->tauntAvt = nullptr;
    FaceAvt(&u->avt, kFaceRight);
  } else {
    u->goalAvt = t;
  }
}

void SoldierStep(_UNIT* u) {
  _AVATAR* a = &u->avt;
  const int sight = SoldierSight(a);
  _AVATAR* goal = u->goalAvt;
  if (goal != nullptr && (goal->team == kTeamPlayer || goal->hp <= 0.0f || !IsUnitTarRange(&a->obj, &goal->obj, sight))) {
    DropGoalAndStand(u);
  }
  u->goalAvt = SearchTargetUnitAvt(kTeamEnemy, &a->obj, sight);
  FollowTaunt(u);
  u->aiParam = kModeFight;
  AI_Avt(a, u->goalAvt, kModeFight);
}

void MarchStep(_UNIT* u) {
  _AVATAR* a = &u->avt;
  FaceAvt(a, kFaceRight);
  if (a->state <= AVT_WALK) {
    UseUnitSkill(u, a->skillBase, 0);
    a->obj.vx = a->speed * a->obj.dir * 0.5f;
  }
}

// The champion menu shows the healer's skill now and then.
void PreviewDemo(_UNIT* u) {
  _AVATAR* a = &u->avt;
  if (g.state != GS_HERO || a->kind != kKindSupportHero || u->skillCooldown != 0 || a->state != AVT_STAND) return;
  if (a->aiCount > kPreviewDemoWait) SetAction(a, AVT_SKILL);
}

void StartAttack(_UNIT* u) {
  _AVATAR* a = &u->avt;
  if (a->state != AVT_SKILL) return;
  if (a->skillBase != 0) {
    UseUnitSkill(u, a->skillBase, gm.troopSkillLevel);
  } else if (g.state == GS_HERO && u->skillCooldown == 0) {
    UseUnitSkill(u, PreviewSkill(), 1);
  } else {
    UseUnitSkill(u, 0, 0);
  }
}

}  // namespace

/*
==============
AI_Unit
==============
*/
void AI_Unit(_UNIT* u) {
  if (u == nullptr || IsStopped(&u->avt)) return;
  if (IsChampionUnit(u)) {
    UnitHk().championDecision(u);
    return;
  }
  _AVATAR* a = &u->avt;
  switch (a->unitClass) {
    case kClassSoldier:
      SoldierStep(u);
      break;
    case kClassMarcher:
      MarchStep(u);
      return;
    case kClassHero:
      if (a->kind == kKindSupportHero) AI_Unit_Support(u);
      else AI_Unit_Hero(u);
      return;
    case kClassSupport:
      AI_Unit_Support(u);
      break;
    default:
      break;
  }
  PreviewDemo(u);
  StartAttack(u);
}

/*
==============
AI_Unit_Hero

A hero goes for the nearest enemy in sight, and gets its health back
while it stands inside the home gate.
==============
*/
void AI_Unit_Hero(_UNIT* u) {
  if (u == nullptr || IsStopped(&u->avt)) return;
  _AVATAR* a = &u->avt;
  if (u->goalAvt != nullptr && u->goalAvt->team == kTeamPlayer) u->goalAvt = nullptr;
  if (u->goalAvt != nullptr && u->goalAvt->hp <= 0.0f) DropGoalAndStand(u);

  u->goalAvt = SearchTargetUnitAvt(kTeamEnemy, &a->obj, TruncI(2.0f * a->range));
  u->aiParam = kModeFight;
  if (u->newSecond && UnitHk().inBaseStructure(a, kTeamPlayer)) {
    AddAvtHP(a, kGateHealPerSecond);
    if (a->hp >= a->maxHp) u->aiParam = kModeIdle;
  }
  AI_Avt(a, u->goalAvt, u->aiParam);

  if (a->state == AVT_SKILL) {
    UseUnitSkill(u, a->skillBase, 0);
    if (a->kind == kKindTauntHero && u->newSecond) FuryCloseAvt(a->team, a, TruncI(4.0f * a->range));
  }
  if (a->kind == kKindAuraHero && u->newSecond) AddAttCloseAvt(a);
}

/*
==============
AI_Unit_Support

The healer walks to the nearest wounded friend, else fights an enemy in
reach, else keeps by the champion; it heals those around it every second.
==============
*/
void AI_Unit_Support(_UNIT* u) {
  if (u == nullptr || IsStopped(&u->avt)) return;
  _AVATAR* a = &u->avt;
  _AVATAR* goal = SearchWeakUnitAvt(kTeamPlayer, &a->obj, TruncI(4.0f * a->range), 0);
  u->aiParam = kModeEscort;
  if (goal == nullptr) {
    goal = SearchTargetUnitAvt(kTeamEnemy, &a->obj, TruncI(a->range));
    u->aiParam = kModeFight;
  }
  if (goal == nullptr) {
    goal = GetChampionAvt();
    u->aiParam = kModeEscort;
  }
  u->goalAvt = goal;

  AI_Avt(a, goal, u->aiParam);
  if (u->aiParam == kModeEscort) u->goalAvt = nullptr;

  if (u->newSecond) HealCloseAvt(a->team, &a->obj, TruncI(a->range), Rand(TruncI(a->attMin), TruncI(a->attMax)));
}
