// buffs_test.cpp — starting, renewing and dropping buffs, and the bonuses
// the once-a-second step derives from them.
#include <gtest/gtest.h>

#include "avatar_fixture.h"

namespace {

TEST(BuffsTest, ABuffAlreadyRunningOnlyRenewsItsSeconds) {
  _AVATAR a{};
  SetAvtBuff(&a, BUFF_ATTACK, 50, 5);
  SetAvtBuff(&a, BUFF_ATTACK, 90, 8);
  EXPECT_EQ(a.buff[0].value, 50);
  EXPECT_EQ(a.buff[0].seconds, 8);
  EXPECT_FALSE(a.buff[1].inUse);
  SetAvtBuff(&a, BUFF_HASTE, 3, 0);
  EXPECT_EQ(a.buff[1].seconds, 2) << "0 seconds means 2";
}

TEST(BuffsTest, AFifthBuffIsDropped) {
  _AVATAR a{};
  const int types[] = {BUFF_ATTACK, BUFF_DEFENCE, BUFF_HASTE, BUFF_REGEN};
  for (int t : types) SetAvtBuff(&a, t, 1, 3);
  SetAvtBuff(&a, BUFF_REGEN2, 1, 3);
  for (int i = 0; i < kAvtBuffs; ++i) EXPECT_EQ(a.buff[i].type, types[i]);
}

TEST(BuffsTest, BonusesFollowTheBuffsOfTheCurrentSecond) {
  _AVATAR a{};
  a.attMin = 10.0f;
  a.attMax = 20.0f;
  a.maxHp = 100.0f;
  a.hp = 50.0f;
  a.immuneSec = 1;
  SetAvtBuff(&a, BUFF_ATTACK, 50, 2);
  SetAvtBuff(&a, BUFF_HASTE, 20, 1);
  SetAvtBuff(&a, BUFF_REGEN, 5, 2);

  DoAvtBuffSec(&a);
  EXPECT_FLOAT_EQ(a.attMinBonus, 5.0f);
  EXPECT_FLOAT_EQ(a.attMaxBonus, 10.0f);
  EXPECT_FLOAT_EQ(a.speedBonus, 20.0f);
  EXPECT_FLOAT_EQ(a.attSpdMod, -8.0f) << "haste shortens the interval by at most 8";
  EXPECT_FLOAT_EQ(a.hp, 55.0f);
  EXPECT_EQ(a.immuneSec, 0);

  // A buff of s seconds acts on s steps: the step that takes it below 0
  // clears it.
  DoAvtBuffSec(&a);
  EXPECT_FLOAT_EQ(a.speedBonus, 0.0f) << "haste of 1 second is gone";
  EXPECT_FLOAT_EQ(a.attSpdMod, 0.0f);
  EXPECT_FLOAT_EQ(a.attMinBonus, 5.0f);
  EXPECT_FLOAT_EQ(a.hp, 60.0f);
  DoAvtBuffSec(&a);
  EXPECT_FLOAT_EQ(a.attMinBonus, 0.0f);
  EXPECT_FLOAT_EQ(a.hp, 60.0f);
  for (const AvtBuff& b : a.buff) EXPECT_FALSE(b.inUse);

  // Buffs begun after the others ended act as the first ones did.
  SetAvtBuff(&a, BUFF_HASTE, 5, 1);
  SetAvtBuff(&a, BUFF_REGEN, 5, 1);
  DoAvtBuffSec(&a);
  EXPECT_FLOAT_EQ(a.attSpdMod, -4.0f);
  EXPECT_FLOAT_EQ(a.hp, 65.0f);
}

// The body keeps a count of the buff entries in use, which the drawing and
// the once-a-second step trust to pass over a body without any.
TEST(BuffsTest, TheCountOfBuffsHeldFollowsEveryEntry) {
  _AVATAR a{};
  auto inUse = [&a] {
    int n = 0;
    for (const AvtBuff& b : a.buff) n += b.inUse ? 1 : 0;
    return n;
  };
  const int types[] = {BUFF_ATTACK, BUFF_DEFENCE, BUFF_HASTE, BUFF_REGEN, BUFF_REGEN2};
  for (int second = 0; second < 12; ++second) {
    // Each second one more kind, renewed or begun, for 0 to 3 seconds.
    SetAvtBuff(&a, types[second % 5], 1, second % 4);
    EXPECT_EQ(a.buffsHeld, inUse()) << "second " << second;
    DoAvtBuffSec(&a);
    EXPECT_EQ(a.buffsHeld, inUse()) << "second " << second;
  }
  for (int second = 0; second < 5; ++second) DoAvtBuffSec(&a);
  EXPECT_EQ(a.buffsHeld, 0);
  EXPECT_EQ(inUse(), 0);
}

TEST(BuffsTest, AMildHasteShortensTheIntervalInProportion) {
  _AVATAR a{};
  SetAvtBuff(&a, BUFF_HASTE, 5, 3);
  DoAvtBuffSec(&a);
  EXPECT_FLOAT_EQ(a.attSpdMod, -4.0f);
}

}  // namespace
