// skill.h — the champion skill table the champion menu shows, over the skill
// record of the bodies (avatar/skill.h).
#pragma once

#include <cstdint>

#include "avatar/skill.h"

// ---------------------------------------------------------------------------
// Champion skill table
// ---------------------------------------------------------------------------

constexpr int kChamSkillRows = 32;

// One row of the champion menu: prices and the text keys of name and
// descriptions ("%d" places are filled by the menu).
struct ChamSkillRow {
  int32_t price;        // gold for the first level
  int32_t priceStep;
  char name[48];
  char infoFormat[255];
  char nextFormat[257];
};
static_assert(sizeof(ChamSkillRow) == 568, "a champion skill row is 568 bytes");

extern const ChamSkillRow dbChamSkill[kChamSkillRows];
