// skill.h — the skill record every attack is made of, and the small formulas
// that turn a skill and its level into numbers (skills.cpp).
//
// A skill record is 136 bytes, little-endian, exactly as it sits in the skill
// table of an avatar motion file; a body copies the record it performs into
// its avatar and a magic copies the record it was made from.
#pragma once

#include <cstddef>
#include <cstdint>

constexpr int kSkillRecordBytes = 136;

// Skill kinds with a rule of their own.
constexpr int kSkillKindNoHit = 2;        // releases no melee hit
constexpr int kSkillKindGuard = 4;        // blocks blows while its action plays
constexpr int kSkillKindAura = 5;         // gives a buff instead of damage
constexpr int kSkillKindTargeted = 6;     // no melee hit; a champion skill aimed at a unit
constexpr int kSkillKindChannelled = 7;

// Order codes: the damage rule and what a skill does to a body it reaches.
constexpr int kOrderPercentDamage = 9;
constexpr int kOrderMark = 10;
constexpr int kOrderAttackUp = 22;
constexpr int kOrderRegen = 45;
constexpr int kOrderRegen2 = 48;
constexpr int kOrderCure = 51;
constexpr int kOrderReturnToBase = 70;
constexpr int kOrderFixedDamage = 71;

constexpr int kAbnStun = 64;

// Owned by whoever holds it (an avatar, a magic); filled by copying 136 bytes
// from a motion file's skill table.
struct _SKILL {
  uint8_t unused0[16];
  int32_t sound;        // played at the start when >= 100, else on attack frames
  uint8_t level;        // the level the skill is used at (1 when given 0)
  uint8_t unused21;
  uint8_t preSkill;     // champion menu: skill to learn first
  uint8_t preLevel;     // and the level it must have
  int16_t maxLevel;
  int16_t skillKind;
  int16_t selector;
  int16_t radius;
  int16_t action;       // avatar action played
  int16_t buffSec;
  int32_t order;
  int32_t base;         // value at level 1
  int32_t perLevel;     // added per level above 1
  int32_t mpCost;
  int32_t unused52;
  int32_t cooldown;
  int32_t unused60;
  int32_t victimLimit;  // 0 = no limit
  int32_t abnCode;
  int32_t abnSec;       // duration; push strength for knockback and knock-up
  uint8_t delay;        // frames a magic waits; non-zero releases it at the start
  uint8_t magicType;    // 0 = no magic
  uint8_t magicAction;
  uint8_t step;
  int32_t lifetime;
  int32_t count;
  uint8_t unused88[48];
};
static_assert(sizeof(_SKILL) == kSkillRecordBytes, "a skill record is 136 bytes");
static_assert(offsetof(_SKILL, order) == 36 && offsetof(_SKILL, delay) == 76 &&
                  offsetof(_SKILL, count) == 84,
              "skill record fields sit at their file offsets");

// Reads one record from bytes laid out as in the file (no alignment needed).
void ReadSkillRecord(_SKILL* skill, const uint8_t* bytes);

float GetSkillArg(const _SKILL* skill);
float GetSkillOpArg(const _SKILL* skill);
int32_t GetSkillBuffSec(const _SKILL* skill);
int32_t GetSkillBuffSecLevel(const _SKILL* skill, int level);
float GetSkillAttDamge(const _SKILL* skill, float roll);

// The champion's skills: 16 of them, 0..3 passive.
constexpr int kChamSkillsUsed = 16;
