// hero_skills_test.cpp — the champion's skill rules: prices per tier and
// level, learning with exactly the price, the maximum level, prerequisites,
// and the texts composed from the table's formats.
#include <gtest/gtest.h>

#include <string>

#include "avatar/skill.h"
#include "magic/skill.h"
#include "menus/hero_menu_fixture.h"
#include "menus/menus.h"
#include "player/player.h"
#include "progress/progress.h"
#include "units/units.h"

namespace {

using HeroSkills = HeroMenuTest;

TEST_F(HeroSkills, PriceFollowsTheTierRuleOfEachLevel) {
  struct Case {
    int skill, level, price;
  };
  const Case cases[] = {
      {4, 0, 150}, {4, 1, 150}, {4, 2, 205}, {4, 3, 265},   // tier 1: learning and the first upgrade cost the base
      {7, 2, 315},                                          // its capstone adds the growth twice more
      {0, 1, 100}, {0, 3, 400},                             // stats: base + step per level above the first
      {8, 0, 550}, {8, 2, 618}, {11, 2, 754},              // tier 2 in whole numbers, its capstone three times
      {12, 2, 1041}, {15, 2, 1223},                         // tier 3 with the half step
  };
  for (const Case& c : cases) {
    SetSkillLevel(c.skill, c.level);
    EXPECT_EQ(GetChampSkillPrice(c.skill), c.price) << "skill " << c.skill << " at level " << c.level;
  }
}

TEST_F(HeroSkills, LearningWithExactlyThePriceLeavesNoGold) {
  SetGold(150);
  ASSERT_EQ(LevelUpChampSkill(4), 1);
  EXPECT_EQ(GetGold(), 0);
  EXPECT_EQ(GetChampSkillLevel(4), 1);
  EXPECT_EQ(GetChampSkillPrice(4), 150);
}

TEST_F(HeroSkills, ShortOfGoldOrAtTheMaximumNothingChanges) {
  SetGold(149);
  EXPECT_EQ(LevelUpChampSkill(4), 0);
  EXPECT_EQ(GetGold(), 149);
  EXPECT_EQ(GetChampSkillLevel(4), 0);

  const int top = GetChampSkillMaxLevel(4);
  ASSERT_GT(top, 1);
  SetSkillLevel(4, top);
  SetGold(kMaxGold);
  EXPECT_EQ(LevelUpChampSkill(4), 0);
  EXPECT_EQ(GetChampSkillLevel(4), top);
  EXPECT_EQ(GetGold(), kMaxGold);
}

TEST_F(HeroSkills, OnlyTheUpperTiersWaitForTheirPrerequisite) {
  for (int skill = 0; skill < 8; ++skill) EXPECT_EQ(IsChampSkillLock(skill), 0) << skill;
  for (int skill = 8; skill < kChamSkillsUsed; ++skill) {
    const _SKILL record = GetChampSkillRecord(skill);
    ASSERT_GT(record.preLevel, 0) << skill;
    SetSkillLevel(record.preSkill, record.preLevel - 1);
    EXPECT_EQ(IsChampSkillLock(skill), 1) << skill;
    SetSkillLevel(record.preSkill, record.preLevel);
    EXPECT_EQ(IsChampSkillLock(skill), 0) << skill;
  }
}

TEST_F(HeroSkills, ActiveTextsShowThisLevelAndTheNext) {
  const _SKILL sword = GetChampSkillRecord(4);
  EXPECT_EQ(std::string(GetChampSkillInfo(4)),
            "Attacks target with strong sword swing.\nAttack " + std::to_string(sword.base));
  SetSkillLevel(4, 3);
  EXPECT_EQ(std::string(GetChampSkillInfo(4)),
            "Attacks target with strong sword swing.\nAttack " + std::to_string(sword.base + 2 * sword.perLevel));
  EXPECT_EQ(std::string(GetChampNextSkillInfo(4)), "Next Level: Attack " + std::to_string(sword.base + 3 * sword.perLevel));

  // A buff names its seconds too, a quarter second more per level; "%%" is one "%".
  const _SKILL cry = GetChampSkillRecord(15);
  SetSkillLevel(15, 4);
  EXPECT_EQ(std::string(GetChampSkillInfo(15)),
            "Temporarily increases attack damage.\nAttack x" + std::to_string(cry.base + 3 * cry.perLevel) + "%, " +
                std::to_string(cry.buffSec + 1) + " seconds.");
}

TEST_F(HeroSkills, StatTextsShowTheGainOfTheNextLevel) {
  const int gain = static_cast<int>(GetHeroMaxHP(kChampionKind, 2)) - static_cast<int>(GetHeroMaxHP(kChampionKind, 1));
  ASSERT_GT(gain, 0);
  EXPECT_EQ(std::string(GetChampSkillInfo(0)), "Increases health.\n+" + std::to_string(gain) + " HP");
}

TEST(SkillTextFormat, FillsPlacesInOrderAndNeverOverflows) {
  const int numbers[] = {7, 12};
  const char* const names[] = {"Stun"};
  char out[64];
  FormatSkillText(out, sizeof(out), "Raise %s to %d (%d%%)", numbers, 2, names, 1);
  EXPECT_STREQ(out, "Raise Stun to 7 (12%)");

  // A translation asking for more than is given leaves the place empty.
  FormatSkillText(out, sizeof(out), "%d %d %d %s", numbers, 2, nullptr, 0);
  EXPECT_STREQ(out, "7 12  ");

  char small[6];
  EXPECT_EQ(FormatSkillText(small, sizeof(small), "Attack %d", numbers, 1, nullptr, 0), 5);
  EXPECT_STREQ(small, "Attac");
}

}  // namespace
