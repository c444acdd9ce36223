// combat_test.cpp — health and spirit bounds, a blow's damage through the
// attacker's skill, the champion's defence and a guard, and the orders a
// skill's magic applies to a body.
#include <gtest/gtest.h>

#include "avatar_fixture.h"
#include "units/units.h"

namespace {

// Sets the few fields a rule reads on zeroed bodies, calls the combat functions on them and
// compares health, spirit, damage and buffs. A blow runs from the attacker's roll through its
// skill to the victim's defence or guard, and comes out as a signed number that SetDamageFX takes,
// negative meaning blocked. The champion is known by the pointer given to SetChampionAvt, so that
// call must come before its defence counts.
class CombatTest : public AvatarTest {};

TEST_F(CombatTest, HealthAndSpiritStayWithinTheirMaximum) {
  _AVATAR a{};
  a.maxHp = 100.0f;
  a.hp = 90.0f;
  a.maxMp = 50.0f;
  AddAvtHP(&a, 25.0f);
  EXPECT_FLOAT_EQ(a.hp, 100.0f);
  AddAvtHP(&a, -250.0f);
  EXPECT_FLOAT_EQ(a.hp, 0.0f);
  AddAvtMP(&a, 70.0f);
  EXPECT_FLOAT_EQ(a.mp, 50.0f);
  AddAvtMP(&a, -1.0f);
  EXPECT_FLOAT_EQ(a.mp, 49.0f);
  a.hp = 10.0f;
  HealAvtHP(&a, 33.0f);
  EXPECT_FLOAT_EQ(a.hp, 43.0f);
}

TEST_F(CombatTest, DamageRollsTheAttackThroughTheSkillsRule) {
  _AVATAR attacker{};
  attacker.attMin = attacker.attMax = 20.0f;
  _AVATAR victim{};

  attacker.skill.order = kOrderPercentDamage;
  attacker.skill.base = 150;
  attacker.skill.perLevel = 10;
  attacker.skill.level = 3;
  // Level 1 adds nothing to the base: 150 + 10 * (3 - 1) = 170 percent, and 170 percent of 20 is
  // 34.
  EXPECT_EQ(GetAvtDamage(&attacker, &victim), 34);

  attacker.attMinBonus = attacker.attMaxBonus = 10.0f;
  attacker.skill.order = 0;
  EXPECT_EQ(GetAvtDamage(&attacker, &victim), 30) << "buff bonuses join the roll";

  attacker.attMin = 5.0f;
  attacker.attMax = 8.0f;
  attacker.attMinBonus = attacker.attMaxBonus = 0.0f;
  // Indexed by the damage itself, so 8 is the last valid index; the two asserts in the loop end
  // the test before a roll beyond 5 to 8 could write outside it.
  bool seen[9] = {};
  for (int i = 0; i < 400; ++i) {
    const int d = GetAvtDamage(&attacker, &victim);
    ASSERT_GE(d, 5);
    ASSERT_LE(d, 8);
    seen[d] = true;
  }
  EXPECT_TRUE(seen[5] && seen[8]) << "both ends of the roll come up";
}

TEST_F(CombatTest, DefenceProtectsOnlyTheChampionAndNeverBelowOne) {
  _AVATAR champion{};
  champion.def = 30.0f;
  _AVATAR troop{};
  troop.def = 30.0f;
  SetChampionAvt(&champion);

  // 20 - 30 would be negative and is raised to 1, while 50 - 30 leaves 20.
  EXPECT_FLOAT_EQ(GetAvtDefDamage(&champion, 20.0f), 1.0f);
  EXPECT_FLOAT_EQ(GetAvtDefDamage(&champion, 50.0f), 20.0f);
  EXPECT_FLOAT_EQ(GetAvtDefDamage(&troop, 20.0f), 20.0f);
  EXPECT_FLOAT_EQ(GetAvtDefDamage(nullptr, 20.0f), 20.0f);
}

TEST_F(CombatTest, ABodyInItsGuardActionBlocksWithANegativeDamage) {
  _AVATAR v{};
  v.skill.skillKind = kSkillKindGuard;
  v.skill.action = 30;
  v.action = 30;
  EXPECT_FLOAT_EQ(GetAvtDefDamage(&v, 12.0f), -12.0f);
  v.action = 0;
  EXPECT_FLOAT_EQ(GetAvtDefDamage(&v, 12.0f), 12.0f) << "the guard holds only while its action plays";

  _AVATAR attacker{};
  attacker.attMin = attacker.attMax = 9.0f;
  v.action = 30;
  v.hp = v.maxHp = 50.0f;
  const int d = GetAvtDamage(&attacker, &v);
  EXPECT_EQ(d, -9);
  // The negative result carries the block on to SetDamageFX, which must leave health alone.
  SetDamageFX(0, d, &attacker.obj, &v);
  EXPECT_FLOAT_EQ(v.hp, 50.0f);
}

TEST_F(CombatTest, OrdersApplyToTheBodyTheyReach) {
  _AVATAR a{};
  a.maxHp = 100.0f;
  a.hp = 80.0f;

  // The return value tells whether a buff or a cure took hold, so damage gives 0 although health
  // drops from 80 to 50.
  EXPECT_EQ(UseAvtOrder(&a, kOrderPercentDamage, 30), 0);
  EXPECT_FLOAT_EQ(a.hp, 50.0f);
  EXPECT_EQ(UseAvtOrder(&a, kOrderFixedDamage, 5), 0);
  EXPECT_FLOAT_EQ(a.hp, 45.0f);

  EXPECT_EQ(UseAvtOrder(&a, kOrderAttackUp, 0), 0);
  // Taking entry 0 here also shows that the order with value 0 above began no buff.
  EXPECT_EQ(UseAvtOrder(&a, kOrderAttackUp, 20), 1);
  EXPECT_EQ(a.buff[0].type, BUFF_ATTACK);
  EXPECT_EQ(a.buff[0].seconds, 4);

  EXPECT_EQ(UseAvtOrder(&a, kOrderRegen, 7), 1);
  EXPECT_EQ(a.buff[1].type, BUFF_REGEN);
  EXPECT_EQ(a.buff[1].seconds, 2);
  a.hp = a.maxHp;
  EXPECT_EQ(UseAvtOrder(&a, kOrderRegen2, 7), 0) << "a body at full health needs no healing";

  EXPECT_EQ(UseAvtOrder(&a, kOrderCure, 0), 0);
  a.abnKind = ABN_POISON;
  a.abnEnd = 9;
  EXPECT_EQ(UseAvtOrder(&a, kOrderCure, 0), 1);
  EXPECT_EQ(a.abnKind, 0);
  EXPECT_EQ(UseAvtOrder(&a, 12345, 1), 0);
}

TEST_F(CombatTest, DelAvtTakesTheBodyOffTheField) {
  _AVATAR a{};
  a.hp = 40.0f;
  InitObjPtr();
  InsertObjPtr(&a.obj);
  ASSERT_EQ(pObject[0], &a.obj);
  a.fxSlot = 3;
  DelAvt(&a);
  EXPECT_EQ(pObject[0], nullptr);
  EXPECT_EQ(a.fxSlot, 0);
  EXPECT_FLOAT_EQ(a.hp, 0.0f);
}

}  // namespace
