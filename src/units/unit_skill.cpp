// unit_skill.cpp — a unit starting one of its skills, aimed at its goal.
#include "units/units.h"
#include "units/units_internal.h"

namespace {

// A skill number a unit's row names must be in its motion file's table.
bool HasSkill(const _AVATAR* a, int index) {
  if (a->avtMot == nullptr) return false;
  const MotRecord& mot = a->avtMot->mot;
  if (mot.res[kMotSkillTable] == nullptr) return false;
  return static_cast<int64_t>(index + 1) * kSkillRecordBytes <= mot.resLen[kMotSkillTable];
}

}  // namespace

/*
==============
UseUnitSkill

Starts skill i at a level, aimed at the unit's goal (or what it is already
attacking). The body's skill record, or none.
==============
*/
_SKILL* UseUnitSkill(_UNIT* u, int32_t i, int32_t level) {
  if (u == nullptr || i < 0 || !u->active) return nullptr;
  _AVATAR* a = &u->avt;
  if (a->avtMot != nullptr && a->avtMot->mot.res[kMotSkillTable] != nullptr && !HasSkill(a, i)) {
    LogAssetErrorOnce(kAssetErrorSkill, "skill number %d beyond a motion's skill table", i);
    return nullptr;
  }
  if (IsChampionUnit(u)) a->attTarget = nullptr;
  _OBJECT* target = a->attTarget;
  if (u->goalAvt != nullptr) {
    target = &u->goalAvt->obj;
    a->attTarget = target;
  }

  _SKILL* skill = UseAvtSkill(a->team, a, i, level, target);
  if (i != 0 && a->team == kTeamPlayer) {
    u->skillCooldown = a->skill.cooldown;
    a->obj.vx = 0.0f;
    a->obj.vz = 0.0f;
    a->aiCount = 0;
    a->stateCount = 0;
    u->channelSec = 0;
  }
  return skill;
}
