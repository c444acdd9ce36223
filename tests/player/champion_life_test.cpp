// champion_life_test.cpp — the champion made at home from its passive
// skills, falling, waiting out its revival and the revival bought for gold.
#include <gtest/gtest.h>

#include "avatar/avatar.h"
#include "battle/battle.h"
#include "player/champion_fixture.h"
#include "player/player.h"
#include "progress/progress.h"
#include "units/units.h"

namespace {

using ChampionLife = ChampionTest;

// The passive levels are set before PlaceChampion because the maxima, attack and regeneration are
// worked out while the champion is made. The three levels differ (3, 2 and 4), so a value computed
// from the wrong skill's level would not match.
TEST_F(ChampionLife, PlacedAtHomeWithEmptySpiritAndItsSkillLevels) {
  gm.skillLevel[0] = 3;   // Health
  gm.skillLevel[1] = 2;   // Attack
  gm.skillLevel[2] = 4;   // Spirit Power
  _UNIT* u = PlaceChampion();
  ASSERT_NE(u, nullptr);
  const _AVATAR& a = u->avt;
  EXPECT_EQ(pm.champion, u);
  EXPECT_EQ(gm.champion, kChampionKind);
  EXPECT_EQ(a.team, kTeamPlayer);
  EXPECT_FLOAT_EQ(a.obj.x, static_cast<float>(kChampionEntranceX));
  EXPECT_FLOAT_EQ(a.obj.z, kDepth / 2.0f);
  EXPECT_FLOAT_EQ(a.maxHp, GetHeroMaxHP(kChampionKind, 3));
  EXPECT_FLOAT_EQ(a.hp, a.maxHp);
  EXPECT_FLOAT_EQ(a.maxMp, GetHeroMaxMP(kChampionKind, 4));
  EXPECT_FLOAT_EQ(a.attMax, GetHeroAtt(kChampionKind, 2));
  EXPECT_FLOAT_EQ(a.mpRegen, GetHeroAddMP(kChampionKind, 4));
  EXPECT_FLOAT_EQ(a.mp, 0.0f);
  EXPECT_FLOAT_EQ(a.speed, 8.0f);
  EXPECT_FLOAT_EQ(a.scale, 1.0f);
  // Comparing with level 1 proves that the level counts: a formula that ignored it would still
  // pass the equality check above.
  EXPECT_GT(a.maxHp, GetHeroMaxHP(kChampionKind, 1));
}

TEST_F(ChampionLife, AFullRosterLeavesNoChampionAndOrdersDoNothing) {
  // With every record taken, SetPlayer finds no room and must leave pm.champion null.
  for (_UNIT& u : stUnit) u.inUse = 1;
  SetPlayer();
  EXPECT_EQ(pm.champion, nullptr);
  // The roster is emptied again, so the calls below meet a missing champion and not a full roster.
  // Each of them has to cope with the null pointer.
  for (_UNIT& u : stUnit) u.inUse = 0;
  SetPlayerTar(300.0f, GroundY(100.0f));
  UsePlayerSlotSkill(0);
  DoPlayer();
  DoPlayerSec();
  EXPECT_EQ(pm.moving, 0);
  EXPECT_EQ(CallTroopSlot(0), 0);
}

TEST_F(ChampionLife, EntranceWalksInFromTheLeftEdge) {
  // This must be cleared before the champion is placed, or it would start at its home position
  // instead of at the left edge.
  stBattle.entranceDone = 0;
  _UNIT* u = PlaceChampion();
  Frame();
  EXPECT_EQ(u->avt.state, AVT_WALK);
  EXPECT_LE(u->avt.obj.x, 4.0f);
  // The limit of 60 frames turns an entrance that never ends into a failed check instead of an
  // endless loop.
  for (int i = 0; i < 60 && !stBattle.entranceDone; ++i) Frame();
  EXPECT_EQ(stBattle.entranceDone, 1);
  Frame();
  EXPECT_FLOAT_EQ(u->avt.obj.x, static_cast<float>(kChampionEntranceX));
  EXPECT_EQ(u->avt.state, AVT_STAND);
}

TEST_F(ChampionLife, SpiritComesBackEachSecondUnlessAWindowIsOpen) {
  _UNIT* u = PlaceChampion(10.0f);
  const float regen = u->avt.mpRegen;
  RunArmySec();
  EXPECT_FLOAT_EQ(u->avt.mp, 10.0f + regen);
  // An open shop holds back the regeneration: a second beat passes and the spirit stays at 10 plus
  // one helping.
  stBattle.shopOpen = 1;
  RunArmySec();
  EXPECT_FLOAT_EQ(u->avt.mp, 10.0f + regen);
  stBattle.shopOpen = 0;
  // Far more than the maximum is added, so the result shows the clamp to maxMp.
  AddPlayerMP(100000.0f);
  EXPECT_FLOAT_EQ(u->avt.mp, u->avt.maxMp);
}

// The death plays out on the unit step; the fresh champion at home waits
// ten seconds more with every fall.
TEST_F(ChampionLife, EachFallInDefenseWaitsTenSecondsLonger) {
  PlaceChampion();
  for (int fall = 1; fall <= 3; ++fall) {
    // The champion is looked up anew in each round and again after the wait, since a fall ends
    // with a fresh champion and an older pointer may no longer be the right one.
    _UNIT* u = GetChampionUnit();
    ASSERT_NE(u, nullptr);
    // Clearing the wait and the down flag by hand skips the revival time, so the next fall counts
    // at once. The death count is kept, which is why the waits grow to 10, 20 and 30 seconds.
    u->reviveSec = 0;
    stBattle.championDown = 0;
    u->avt.hp = 0.0f;
    Frame();
    EXPECT_EQ(stBattle.championDown, 1);
    EXPECT_EQ(stBattle.deaths, fall);
    // Runs until the fresh champion carries its revival wait. The lookup may give null in between,
    // so it is tested before reviveSec is read.
    for (int i = 0; i < 200 && GetChampionUnit() != nullptr && GetChampionUnit()->reviveSec == 0; ++i) Frame();
    u = GetChampionUnit();
    ASSERT_NE(u, nullptr);
    EXPECT_EQ(u->reviveSec, 10 * fall) << "fall " << fall;
    EXPECT_FLOAT_EQ(u->avt.hp, u->avt.maxHp);
    EXPECT_FLOAT_EQ(u->avt.obj.x, static_cast<float>(kChampionEntranceX));
  }
}

TEST_F(ChampionLife, ADownChampionTakesNoOrders) {
  _UNIT* u = PlaceChampion(100.0f);
  u->avt.hp = 0.0f;
  Frame();
  ASSERT_EQ(stBattle.championDown, 1);
  // Both kinds of order are tried, the tap and the drag, and neither may leave a trace in pm.
  SetPlayerTar(500.0f, GroundY(100.0f));
  SetPlayerMovTar(300.0f, 150.0f);
  EXPECT_EQ(pm.moving, 0);
  EXPECT_EQ(pm.dragging, 0);
}

TEST_F(ChampionLife, RevivalBringsTheChampionBackAtOnce) {
  _UNIT* u = PlaceChampion();
  u->avt.hp = 0.0f;
  Frame();
  ASSERT_EQ(stBattle.championDown, 1);
  RevivalPlayer();
  u = GetChampionUnit();
  ASSERT_NE(u, nullptr);
  EXPECT_EQ(stBattle.championDown, 0);
  EXPECT_FLOAT_EQ(u->avt.hp, u->avt.maxHp);
  EXPECT_EQ(u->avt.state, AVT_STAND);
  EXPECT_EQ(u->avt.blinkFrames, kReviveInvulnFrames);
  EXPECT_EQ(u->reviveSec, 0);
  // An accepted move order shows that the down state is really over, as the same call is refused
  // while the champion is down.
  SetPlayerTar(500.0f, GroundY(100.0f));
  EXPECT_EQ(pm.moving, 1);
}

TEST_F(ChampionLife, FallingIsReportedOnce) {
  _UNIT* u = PlaceChampion();
  u->avt.hp = 0.0f;
  // DoPlayer is called directly, without a unit step between, so the health is still zero on the
  // second call. Only the championDown state can keep the fall from being counted twice.
  DoPlayer();
  DoPlayer();
  EXPECT_EQ(stBattle.deaths, 1);
}

}  // namespace
