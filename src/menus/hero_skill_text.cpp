// hero_skill_text.cpp — the skill texts of the champion page, composed from
// the table's translated formats: what the current level gives and what the
// next one will.
#include <cstdio>

#include "avatar/avatar.h"
#include "avatar/skill.h"
#include "magic/skill.h"
#include "menus/menus.h"
#include "resources/resources.h"
#include "units/units.h"

namespace {

constexpr int kLastStatSkill = 3;

// The formats of these skills take the buff's seconds as a second number.
bool HasBuffSeconds(int skill) { return skill == 7 || skill == 11 || skill == 12 || skill == 15; }

const char* Translated(const char* key) {
  const char* local = GetLocalString(key);
  return local != nullptr ? local : key;
}

_SKILL ChampSkillRecord(int skill) { return GetChampSkillRecord(skill); }

// A stat skill's gain from one level to the next.
int StatGain(int skill, int from) {
  return GetChampState(kChampionKind, skill, from + 1) - GetChampState(kChampionKind, skill, from);
}

// Composes one text of a skill: its value counted `above` levels past the
// first, and for a buff the seconds at `buffLevel`.
const char* Compose(int skill, const char* format, int value, int buffLevel) {
  const _SKILL record = ChampSkillRecord(skill);
  const int numbers[2] = {value, GetSkillBuffSecLevel(&record, buffLevel)};
  const int count = skill > kLastStatSkill && HasBuffSeconds(skill) ? 2 : 1;
  FormatSkillText(gsChamp.skillInfo, kSkillInfoBytes, Translated(format), numbers, count, nullptr, 0);
  return gsChamp.skillInfo;
}

void Append(char* out, int cap, int* length, const char* text) {
  while (*text != '\0' && *length < cap - 1) out[(*length)++] = *text++;
  out[*length] = '\0';
}

}  // namespace

/*
==============
FormatSkillText

The formats are translations, so they are read here and never handed to a
printf: a stray place in a translation only stays empty.
==============
*/
int FormatSkillText(char* out, int cap, const char* format, const int* numbers, int numberCount,
                    const char* const* texts, int textCount) {
  if (out == nullptr || cap <= 0) return 0;
  int length = 0;
  int nextNumber = 0;
  int nextText = 0;
  out[0] = '\0';
  for (const char* p = format != nullptr ? format : ""; *p != '\0'; ++p) {
    if (p[0] == '%' && p[1] == 'd') {
      if (nextNumber < numberCount) {
        char digits[16];
        std::snprintf(digits, sizeof(digits), "%d", numbers[nextNumber]);
        Append(out, cap, &length, digits);
      }
      ++nextNumber;
      ++p;
    } else if (p[0] == '%' && p[1] == 's') {
      if (nextText < textCount && texts[nextText] != nullptr) Append(out, cap, &length, texts[nextText]);
      ++nextText;
      ++p;
    } else if (p[0] == '%' && p[1] == '%') {
      Append(out, cap, &length, "%");
      ++p;
    } else {
      const char one[2] = {*p, '\0'};
      Append(out, cap, &length, one);
    }
  }
  return length;
}

/*
==============
GetChampSkillInfo

A stat tells what its next level adds; an active skill what it does now
(at level 1 before it is learnt).
==============
*/
const char* GetChampSkillInfo(int skill) {
  gsChamp.skillInfo[0] = '\0';
  if (skill < 0 || skill >= kChamSkillsUsed) return gsChamp.skillInfo;
  const int level = GetChampSkillLevel(skill);
  const int counted = level < 1 ? 1 : level;
  if (skill <= kLastStatSkill) return Compose(skill, dbChamSkill[skill].infoFormat, StatGain(skill, counted), 0);

  const _SKILL record = ChampSkillRecord(skill);
  const int above = level > 0 ? level - 1 : 0;
  return Compose(skill, dbChamSkill[skill].infoFormat, record.base + above * record.perLevel, counted);
}

const char* GetChampNextSkillInfo(int skill) {
  gsChamp.skillInfo[0] = '\0';
  if (skill < 0 || skill >= kChamSkillsUsed) return gsChamp.skillInfo;
  const int level = GetChampSkillLevel(skill);
  if (skill <= kLastStatSkill) return Compose(skill, dbChamSkill[skill].nextFormat, StatGain(skill, level + 1), 0);

  const _SKILL record = ChampSkillRecord(skill);
  return Compose(skill, dbChamSkill[skill].nextFormat, record.base + level * record.perLevel, level + 1);
}
