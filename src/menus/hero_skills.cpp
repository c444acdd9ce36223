// hero_skills.cpp — the rules of the champion's sixteen skills: what the
// next level costs, how high a skill may go, what must be learnt first, and
// raising a level with gold. The numbers come from two places: prices and
// names from the champion skill table, levels, prerequisites and spirit
// costs from the champion's own skill records in his motion file.
#include <cstring>

#include "avatar/avatar.h"
#include "avatar/skill.h"
#include "battle/battle.h"
#include "magic/skill.h"
#include "menus/menus.h"
#include "player/player.h"
#include "progress/progress.h"
#include "render/render.h"
#include "render/sound_ids.h"
#include "resources/resources.h"
#include "shell/host/host.h"
#include "units/slots.h"
#include "units/units.h"

namespace {

constexpr int kLastStatSkill = 3;
constexpr int kLastFirstTier = 7;
constexpr int kLastSecondTier = 11;
constexpr int kFirstLockableSkill = 8;
constexpr int kSkillsPerRow = 4;

// The last skill of each tier costs more for every level above the first.
constexpr int kFirstTierCapstone = 7;
constexpr int kSecondTierCapstone = 11;
constexpr int kThirdTierCapstone = 15;

bool IsSkillNumber(int skill) { return skill >= 0 && skill < kChamSkillsUsed; }

// A tier's price: the base, and per level above the first a step that grows
// with the level by the tier's rate; the capstone adds the growth twice more.
int TierPrice(int base, int step, int done, int counted, double rate, bool capstone) {
  const double growth = done * (step + rate * counted);
  const int price = static_cast<int>(base + growth);
  return capstone ? static_cast<int>(price + 2.0 * growth) : price;
}

_SKILL ChampSkillRecord(int skill) { return GetChampSkillRecord(skill); }

}  // namespace

/*
==============
GetChampSkillRecord

All zero when the champion's motion file does not hold the record: such a
skill has no levels to learn.
==============
*/
_SKILL GetChampSkillRecord(int skill) {
  _SKILL record{};
  if (!IsSkillNumber(skill)) return record;
  const HeroRow* row = GetHeroRow(kChampionKind);
  if (row == nullptr) return record;
  const _AVTMOT* mot = LoadAvMot(row->motion);
  if (mot == nullptr || GetSkill(&record, &mot->mot, row->skillBase + skill) == 0) record = _SKILL{};
  return record;
}

bool IsChampActiveSkill(int skill) { return skill >= kFirstActiveSkill && skill < kChamSkillsUsed; }

int GetChampSkillLevel(int skill) { return IsSkillNumber(skill) ? gm.skillLevel[skill] : 0; }

int GetChampSkillMaxLevel(int skill) { return ChampSkillRecord(skill).maxLevel; }

int GetChampSkillMp(int skill) { return ChampSkillRecord(skill).mpCost; }

int GetChampPreSkillLevel(int skill) { return ChampSkillRecord(skill).preLevel; }

const char* GetChampSkillName(int skill) {
  if (!IsSkillNumber(skill)) return "";
  const char* key = dbChamSkill[skill].name;
  const char* local = GetLocalString(key);
  return local != nullptr ? local : key;
}

const char* GetChampPreSkillName(int skill) { return GetChampSkillName(ChampSkillRecord(skill).preSkill); }

/*
==============
GetChampSkillPrice

Learning costs the base price, and so does the first upgrade: the step
counts only the levels above the first.
==============
*/
int GetChampSkillPrice(int skill) {
  if (!IsSkillNumber(skill)) return 0;
  const ChamSkillRow& row = dbChamSkill[skill];
  const int level = GetChampSkillLevel(skill);
  const int done = level == 0 ? 0 : level - 1;
  const int counted = level == 0 ? 1 : level;

  if (skill <= kLastStatSkill) return row.price + row.priceStep * done;
  if (skill <= kLastFirstTier) {
    return TierPrice(row.price, row.priceStep, done, counted, 2.5, skill == kFirstTierCapstone);
  }
  if (skill <= kLastSecondTier) {
    const int growth = done * (row.priceStep + 4 * counted);
    return skill == kSecondTierCapstone ? row.price + 3 * growth : row.price + growth;
  }
  return TierPrice(row.price, row.priceStep, done, counted, 5.5, skill == kThirdTierCapstone);
}

/*
==============
IsChampSkillLock

Only the second and third tiers wait for a skill of the row above.
==============
*/
int IsChampSkillLock(int skill) {
  if (!IsSkillNumber(skill) || skill < kFirstLockableSkill) return 0;
  const _SKILL record = ChampSkillRecord(skill);
  return GetChampSkillLevel(record.preSkill) < record.preLevel ? 1 : 0;
}

// Whether the skill of the row above has the level this skill's badge asks.
bool IsChampPreSkillMet(int skill) {
  const int above = skill - kSkillsPerRow;
  return above >= 0 && GetChampSkillLevel(above) >= GetChampPreSkillLevel(skill);
}

int GetChampState(int champion, int stat, int level) {
  switch (stat) {
    case 0: return static_cast<int>(GetHeroMaxHP(champion, level));
    case 1: return static_cast<int>(GetHeroAtt(champion, level));
    case 2: return static_cast<int>(GetHeroMaxMP(champion, level));
    default: return level;
  }
}

/*
==============
LevelUpChampSkill

Refused at the maximum level or without the gold; otherwise the gold is
taken, the level raised and the rise reported to the play log.
==============
*/
int LevelUpChampSkill(int skill) {
  if (!IsSkillNumber(skill)) return 0;
  const int level = GetChampSkillLevel(skill);
  const int price = GetChampSkillPrice(skill);
  if (level >= GetChampSkillMaxLevel(skill) || GetGold() < price) return 0;

  AddGold(-price);
  SetSkillLevel(skill, level + 1);
  PlayFXSound(skill > kLastStatSkill ? kSoundSkillLearnt : kSoundStatUpFirst + skill);
  UploadGS(gm.campaign, gm.stage, stBattle.seconds, GetGold(), GetChampSkillPrice(skill), 0, 0, 0, "Skill Up.",
           skill, dbChamSkill[skill].name);
  return 1;
}
