// skills.cpp — the skill record's formulas: the value of a skill at its
// level, the strength of its abnormal state, the seconds of its buff and the
// damage rule of its order code.
#include <cstring>

#include "avatar/skill.h"

namespace {

// Levels above 1 add perLevel each; level 0 (a record never used) adds none.
int32_t SkillValueAtLevel(const _SKILL* skill) {
  const int32_t extra = skill->level == 0 ? 0 : skill->perLevel * (skill->level - 1);
  return skill->base + extra;
}

}  // namespace

/*
==============
ReadSkillRecord
==============
*/
void ReadSkillRecord(_SKILL* skill, const uint8_t* bytes) {
  std::memcpy(skill, bytes, sizeof(*skill));
}

/*
==============
GetSkillArg
==============
*/
float GetSkillArg(const _SKILL* skill) {
  return static_cast<float>(SkillValueAtLevel(skill));
}

/*
==============
GetSkillOpArg

A stun lasts a second longer for every four levels.
==============
*/
float GetSkillOpArg(const _SKILL* skill) {
  int32_t value = skill->abnSec;
  if (skill->abnCode == kAbnStun) value += skill->level / 4;
  return static_cast<float>(value);
}

/*
==============
GetSkillBuffSec
==============
*/
int32_t GetSkillBuffSec(const _SKILL* skill) {
  return skill->level / 4 + skill->buffSec;
}

/*
==============
GetSkillBuffSecLevel

The same for a level the skill is not at yet (the menu's next level).
==============
*/
int32_t GetSkillBuffSecLevel(const _SKILL* skill, int level) {
  return skill->buffSec + level / 4;
}

/*
==============
GetSkillAttDamge

Turns an attack roll into the blow's damage. A value of 0 or less leaves
the roll as it is, so a badly authored skill still hits like a plain blow.
==============
*/
float GetSkillAttDamge(const _SKILL* skill, float roll) {
  const int32_t v = SkillValueAtLevel(skill);
  if (v <= 0) return roll;

  switch (skill->order) {
    case kOrderAttackUp:
      return roll + static_cast<float>(v) * roll / 100.0f;
    case kOrderFixedDamage:
      return static_cast<float>(v);
    case kOrderPercentDamage:
      return static_cast<float>(v) * roll / 100.0f;
    default:
      return roll;
  }
}
