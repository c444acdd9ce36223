// skill_test.cpp — the skill record as it sits in a motion file, the
// formulas that turn a skill and its level into numbers, and the champion
// skill table.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "magic/skill.h"

namespace {

// Checks functions that work on a skill record alone: decoding its bytes, and turning base,
// perLevel and level into damage, operands and buff seconds. The champion skill table is then
// compared with expected rows. This builder zeroes the other fields, so a formula sees only the
// four values given.
_SKILL Skill(int order, int base, int perLevel, int level) {
  _SKILL s{};
  s.order = order;
  s.base = base;
  s.perLevel = perLevel;
  s.level = static_cast<uint8_t>(level);
  return s;
}

TEST(SkillRecordTest, FieldsAreReadFromTheirFileOffsets) {
  uint8_t bytes[kSkillRecordBytes] = {};
  // Values are copied in with memcpy in the host's byte order, which avoids unaligned writes into
  // the byte array. Offsets not written stay 0.
  auto put32 = [&](int at, int32_t v) { std::memcpy(bytes + at, &v, 4); };
  auto put16 = [&](int at, int16_t v) { std::memcpy(bytes + at, &v, 2); };
  put32(16, 112);
  bytes[20] = 3;
  bytes[22] = 4;
  bytes[23] = 5;
  put16(24, 20);
  put16(26, kSkillKindGuard);
  put16(32, 31);
  put16(34, 6);
  put32(36, kOrderAttackUp);
  put32(40, 150);
  put32(44, 10);
  put32(48, 25);
  put32(56, 9);
  put32(64, 3);
  put32(68, kAbnStun);
  put32(72, 2);
  bytes[76] = 7;
  bytes[77] = 14;
  bytes[78] = 33;
  bytes[79] = 12;
  put32(80, 48);
  put32(84, 5);

  // The record is deliberately left uninitialised, so every field checked below has to be filled
  // by the reader.
  _SKILL s;
  ReadSkillRecord(&s, bytes);
  EXPECT_EQ(s.sound, 112);
  EXPECT_EQ(s.level, 3);
  EXPECT_EQ(s.preSkill, 4);
  EXPECT_EQ(s.preLevel, 5);
  EXPECT_EQ(s.maxLevel, 20);
  EXPECT_EQ(s.skillKind, kSkillKindGuard);
  EXPECT_EQ(s.action, 31);
  EXPECT_EQ(s.buffSec, 6);
  EXPECT_EQ(s.order, kOrderAttackUp);
  EXPECT_EQ(s.base, 150);
  EXPECT_EQ(s.perLevel, 10);
  EXPECT_EQ(s.mpCost, 25);
  EXPECT_EQ(s.cooldown, 9);
  EXPECT_EQ(s.victimLimit, 3);
  EXPECT_EQ(s.abnCode, kAbnStun);
  EXPECT_EQ(s.abnSec, 2);
  EXPECT_EQ(s.delay, 7);
  EXPECT_EQ(s.magicType, 14);
  EXPECT_EQ(s.magicAction, 33);
  EXPECT_EQ(s.step, 12);
  EXPECT_EQ(s.lifetime, 48);
  EXPECT_EQ(s.count, 5);
}

struct DamageCase {
  int order, base, perLevel, level;
  float roll;
  float expected;
};

TEST(SkillFormulaTest, DamageRules) {
  // The per-level part counts from level 1: 150 + 10 * 2 = 170 percent of a roll of 20 gives 34,
  // and a fixed 40 + 5 * 2 = 50 ignores the roll. A fixed value of -5 falls back to the roll,
  // attack up adds its percentage to the roll (20 becomes 30), and the other orders return the
  // roll unchanged.
  const DamageCase cases[] = {
      {kOrderPercentDamage, 150, 10, 3, 20.0f, 34.0f},
      {kOrderPercentDamage, 50, 0, 1, 30.0f, 15.0f},
      {kOrderPercentDamage, 0, 0, 1, 30.0f, 30.0f},      // no value: the roll itself
      {kOrderPercentDamage, 150, 10, 0, 20.0f, 30.0f},   // level 0 adds no per-level part
      {kOrderFixedDamage, 40, 5, 3, 7.0f, 50.0f},
      {kOrderFixedDamage, -5, 0, 1, 7.0f, 7.0f},
      {kOrderAttackUp, 50, 0, 1, 20.0f, 30.0f},
      {kOrderAttackUp, 0, 0, 1, 20.0f, 20.0f},
      {0, 500, 0, 1, 12.0f, 12.0f},
      {kOrderRegen, 500, 0, 1, 12.0f, 12.0f},
  };
  for (const DamageCase& c : cases) {
    const _SKILL s = Skill(c.order, c.base, c.perLevel, c.level);
    EXPECT_FLOAT_EQ(GetSkillAttDamge(&s, c.roll), c.expected) << "order " << c.order << " base " << c.base;
  }
}

TEST(SkillFormulaTest, ValueOperandAndBuffSeconds) {
  _SKILL s = Skill(0, 30, 4, 6);
  // Level 6 adds five steps, 30 + 4 * 5 = 50, while level 0 gives the plain base and not one step
  // less.
  EXPECT_FLOAT_EQ(GetSkillArg(&s), 50.0f);
  s.level = 0;
  EXPECT_FLOAT_EQ(GetSkillArg(&s), 30.0f);

  _SKILL stun{};
  stun.abnCode = kAbnStun;
  stun.abnSec = 2;
  stun.level = 9;
  // At level 9 the stun gains 2 seconds over its base of 2; another state with the same numbers
  // stays at 2.
  EXPECT_FLOAT_EQ(GetSkillOpArg(&stun), 4.0f);
  stun.abnCode = 60;
  EXPECT_FLOAT_EQ(GetSkillOpArg(&stun), 2.0f) << "only a stun grows with the level";

  _SKILL buff{};
  buff.buffSec = 5;
  buff.level = 7;
  // These cases fit one extra second per four full levels: 5 + 7 / 4 = 6, 5 + 8 / 4 = 7 and 5 + 3
  // / 4 = 5 in whole numbers. The second function uses the level passed in, not the record's own
  // 7.
  EXPECT_EQ(GetSkillBuffSec(&buff), 6);
  EXPECT_EQ(GetSkillBuffSecLevel(&buff, 8), 7);
  EXPECT_EQ(GetSkillBuffSecLevel(&buff, 3), 5);
}

TEST(ChampionSkillTableTest, RowsMatchTheChampionMenu) {
  struct Row {
    int k, price, step;
    const char* name;
  };
  const Row rows[] = {{0, 100, 150, "Health"},          {3, 200, 350, "Troop Commander"},
                      {7, 150, 50, "Shoes of Zephyrus"}, {11, 550, 60, "Celestial Protection"},
                      {15, 950, 80, "War Cry"}};
  for (const Row& r : rows) {
    EXPECT_EQ(dbChamSkill[r.k].price, r.price) << r.name;
    EXPECT_EQ(dbChamSkill[r.k].priceStep, r.step) << r.name;
    EXPECT_STREQ(dbChamSkill[r.k].name, r.name);
  }
  // The order of the placeholders is part of the contract with whoever formats the text:
  // percentage first, then seconds.
  EXPECT_STREQ(dbChamSkill[15].infoFormat, "Temporarily increases attack damage.\nAttack x%d%%, %d seconds.");
  EXPECT_STREQ(dbChamSkill[3].nextFormat, "+%d Troop(s).");
  for (int k = 0; k < kChamSkillsUsed; ++k) EXPECT_NE(std::string(dbChamSkill[k].name), "") << k;
  // Rows past the used ones must stay blank, with price 0 and an empty name.
  for (int k = kChamSkillsUsed; k < kChamSkillRows; ++k) {
    EXPECT_EQ(dbChamSkill[k].price, 0);
    EXPECT_STREQ(dbChamSkill[k].name, "");
  }
}

}  // namespace
