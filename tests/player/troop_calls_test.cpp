// troop_calls_test.cpp — calling troops from the slots: troop places, the
// spirit paid, squads across the lanes, heroes one at a time, cooldowns and
// places given back as soldiers fall.
#include <gtest/gtest.h>

#include "avatar/avatar.h"
#include "battle/battle.h"
#include "player/champion_fixture.h"
#include "player/player.h"
#include "progress/progress.h"
#include "units/units.h"

namespace {

using TroopCalls = ChampionTest;

constexpr int kSquadKind = 0;   // a class-0 kind: one soldier per lane
constexpr int kHeroKind = 8;    // a class-1 kind: a single hero

// The champion is a unit of the same team and may share the kind, so it is left out by address.
// Health is not looked at: a fallen soldier counts for as long as its unit is in use.
int PlayerSoldiers(int kind) {
  int n = 0;
  for (const _UNIT& u : stUnit) {
    if (u.inUse && u.avt.team == kTeamPlayer && u.avt.kind == kind && pm.champion != &u) ++n;
  }
  return n;
}

// Fells up to count soldiers in table order, or fewer if the field holds fewer. Those already at 0
// hp are passed over, so a second call reaches fresh ones.
void KillSoldiers(int kind, int count) {
  for (_UNIT& u : stUnit) {
    if (count == 0) return;
    if (!u.inUse || u.avt.team != kTeamPlayer || u.avt.kind != kind || pm.champion == &u || u.avt.hp <= 0.0f) continue;
    DestroyUnit(&u);
    --count;
  }
}

// Soldiers' worth on the field, the limit, the places still free, and the whole number of places
// GetTroopLimit should report as taken.
struct LimitCase {
  float inUse;
  int limit;
  float room;
  int expected;
};

// The cases fit one rule: take the larger of troopsInUse and troopLimit - troopRoom, then round
// up. With 2.25 in use and 5 - 3 = 2 taken, the larger is 2.25, which gives 3.
TEST_F(TroopCalls, PlacesInUseRoundUp) {
  const LimitCase cases[] = {
      {2.25f, 5, 3.0f, 3},   // 2.25 soldiers' worth against 2 places taken
      {0.0f, 3, 3.0f, 0},
      {0.0f, 3, 0.0f, 3},
      {2.75f, 3, 0.25f, 3},
      {1.0f, 3, 2.0f, 1},
      {0.5f, 4, 4.0f, 1},
  };
  for (const LimitCase& c : cases) {
    stBattle.troopsInUse = c.inUse;
    stBattle.troopLimit = c.limit;
    stBattle.troopRoom = c.room;
    EXPECT_EQ(GetTroopLimit(), c.expected) << c.inUse << " in use, " << c.limit << " - " << c.room;
  }
}

TEST_F(TroopCalls, SetTroopsStartsFromTheTroopCommanderLevel) {
  gm.skillLevel[3] = 4;
  SetTroops();
  EXPECT_EQ(stBattle.troopLimit, 4);
  // Room is a fraction because one soldier of a four-lane squad is worth a quarter of a place.
  EXPECT_FLOAT_EQ(stBattle.troopRoom, 4.0f);
}

TEST_F(TroopCalls, ACallPaysSpiritStartsTheCooldownAndFillsEveryLane) {
  gm.skillLevel[3] = 3;
  SetTroops();
  _UNIT* c = PlaceChampion(100.0f);
  gm.troopSlot[0] = kSquadKind;
  gm.troopLevel[kSquadKind] = 2;
  ASSERT_EQ(CallTroopSlot(0), 1);
  // Spirit is paid once for the call, not for each soldier.
  EXPECT_FLOAT_EQ(c->avt.mp, 100.0f - static_cast<float>(GetTroopUseMP(kSquadKind)));
  // Two values start equal: troopCooldown is the one that blocks the slot until it is back at 0,
  // and troopDelay holds the full length beside it.
  EXPECT_EQ(stBattle.troopCooldown[0], GetTroopDelay(kSquadKind));
  EXPECT_EQ(stBattle.troopDelay[0], GetTroopDelay(kSquadKind));
  // A whole squad of four takes one place, so 3 becomes 2.
  EXPECT_FLOAT_EQ(stBattle.troopRoom, 2.0f);
  EXPECT_EQ(PlayerSoldiers(kSquadKind), 4);

  // Each soldier enters at the home edge in its own lane, at its kind's level.
  bool lanes[4] = {};
  for (const _UNIT& u : stUnit) {
    if (!u.inUse || u.avt.kind != kSquadKind || pm.champion == &u) continue;
    // These stop the test before a bad lane could index outside the lanes array below.
    ASSERT_GE(u.lane, 0);
    ASSERT_LT(u.lane, 4);
    lanes[u.lane] = true;
    EXPECT_EQ(u.column, 1);
    EXPECT_FLOAT_EQ(u.avt.obj.x, 8.0f);
    EXPECT_FLOAT_EQ(u.avt.obj.y, static_cast<float>(kGround));
    // The middle of the lane: half a lane height past the lane's own start. homeZ holds the same
    // depth as a whole number.
    EXPECT_FLOAT_EQ(u.avt.obj.z, static_cast<float>(kLaneHeight * u.lane + kLaneHeight / 2));
    EXPECT_EQ(u.avt.homeZ, kLaneHeight * u.lane + kLaneHeight / 2);
    EXPECT_FLOAT_EQ(u.avt.maxHp, GetHeroMaxHP(kSquadKind, 2));
  }
  for (bool lane : lanes) EXPECT_TRUE(lane);

  // While it cools down the slot does nothing.
  EXPECT_EQ(CallTroopSlot(0), 0);
  EXPECT_EQ(PlayerSoldiers(kSquadKind), 4);
}

TEST_F(TroopCalls, ThreeLanesMakeASquadOfThree) {
  // Lane count and field depth are changed together so they agree; the squad's size then follows
  // the lanes.
  stBattle.lanes = 3;
  stBattle.fieldDepth = 3 * kLaneHeight;
  gm.skillLevel[3] = 3;
  SetTroops();
  PlaceChampion(100.0f);
  gm.troopSlot[0] = kSquadKind;
  ASSERT_EQ(CallTroopSlot(0), 1);
  EXPECT_EQ(PlayerSoldiers(kSquadKind), 3);
}

TEST_F(TroopCalls, AFullArmyWaitsUntilAWholePlaceIsFree) {
  gm.skillLevel[3] = 3;
  SetTroops();
  PlaceChampion(1000.0f);
  gm.troopSlot[0] = kSquadKind;
  for (int call = 0; call < 3; ++call) {
    // The cooldown is cleared by hand so that the places alone decide whether a call succeeds.
    stBattle.troopCooldown[0] = 0;
    ASSERT_EQ(CallTroopSlot(0), 1) << "call " << call;
    Frame();
  }
  stBattle.troopCooldown[0] = 0;
  EXPECT_EQ(CallTroopSlot(0), 0);

  // Twelve soldiers less one is 11 / 4 = 2.75 places, which rounds up to 3 and still blocks the
  // call.
  KillSoldiers(kSquadKind, 1);
  Frame();
  EXPECT_EQ(GetTroopLimit(), 3) << "2.75 places still count as 3";
  EXPECT_EQ(CallTroopSlot(0), 0);

  // Three more gone leaves eight, exactly 2 places, so the next squad fits. The refused calls
  // started no cooldown, so it need not be cleared again.
  KillSoldiers(kSquadKind, 3);
  Frame();
  EXPECT_EQ(GetTroopLimit(), 2);
  EXPECT_EQ(CallTroopSlot(0), 1);
}

TEST_F(TroopCalls, TooLittleSpiritOrNoChampionCallsNothing) {
  gm.skillLevel[3] = 3;
  SetTroops();
  gm.troopSlot[0] = kSquadKind;
  EXPECT_EQ(CallTroopSlot(0), 0) << "no champion";
  // One point short of the price. Adding that point below shows that having exactly the price is
  // enough.
  _UNIT* c = PlaceChampion(static_cast<float>(GetTroopUseMP(kSquadKind)) - 1.0f);
  EXPECT_EQ(CallTroopSlot(0), 0);
  EXPECT_EQ(PlayerSoldiers(kSquadKind), 0);
  // A refused call must not start the cooldown, or the player would wait for troops that never
  // came.
  EXPECT_EQ(stBattle.troopCooldown[0], 0);
  c->avt.mp += 1.0f;
  EXPECT_EQ(CallTroopSlot(0), 1);
  EXPECT_EQ(CallTroopSlot(1), 0) << "an empty slot";
  // Slot numbers outside the table are refused instead of being used as an index.
  EXPECT_EQ(CallTroopSlot(-1), 0);
  EXPECT_EQ(CallTroopSlot(16), 0);
}

TEST_F(TroopCalls, AHeroComesAloneAndOnlyOnceAtATime) {
  gm.skillLevel[3] = 5;
  SetTroops();
  PlaceChampion(1000.0f);
  gm.troopSlot[1] = kHeroKind;
  ASSERT_EQ(CallTroopSlot(1), 1);
  EXPECT_EQ(PlayerSoldiers(kHeroKind), 1);
  EXPECT_FLOAT_EQ(stBattle.troopRoom, 4.0f);
  // The hero is counted into heroOnField during a frame, so one must pass before the count can be
  // read.
  Frame();
  EXPECT_EQ(stBattle.heroOnField[kHeroKind], 1);
  // With the cooldown cleared and four places free, the hero still on the field is the one thing
  // left to refuse the call.
  stBattle.troopCooldown[1] = 0;
  EXPECT_EQ(CallTroopSlot(1), 0) << "its hero still fights";

  KillSoldiers(kHeroKind, 1);
  Frame();
  EXPECT_FLOAT_EQ(stBattle.troopRoom, 5.0f) << "a fallen hero gives its whole place back";
  EXPECT_EQ(CallTroopSlot(1), 1);
}

TEST_F(TroopCalls, NewSquadsEnterBehindTheHoldingLine) {
  gm.skillLevel[3] = 5;
  SetTroops();
  PlaceChampion(1000.0f);
  gm.troopSlot[0] = kSquadKind;
  ASSERT_EQ(CallTroopSlot(0), 1);
  stBattle.troopCooldown[0] = 0;
  ASSERT_EQ(CallTroopSlot(0), 1);
  int first = 0, second = 0;
  for (const _UNIT& u : stUnit) {
    if (!u.inUse || u.avt.kind != kSquadKind || pm.champion == &u) continue;
    // The earlier squad began in column 1 and was moved up to 2 when the next one entered, so the
    // newest squad holds column 1.
    if (u.column == 2) ++first;
    if (u.column == 1) ++second;
  }
  EXPECT_EQ(first, 4);
  EXPECT_EQ(second, 4);
  EXPECT_EQ(GetChampionUnit()->column, 0) << "the champion holds no column";
}

TEST_F(TroopCalls, AnItemCallTakesAPlaceWithoutSpiritOrCooldown) {
  gm.skillLevel[3] = 3;
  SetTroops();
  _UNIT* c = PlaceChampion(50.0f);
  // A slot of -1 means the call comes from no slot. It goes past the spirit and cooldown steps of
  // CallTroopSlot but still takes one place, 3 to 2.
  StartTroops(kSquadKind, -1);
  EXPECT_EQ(PlayerSoldiers(kSquadKind), 4);
  EXPECT_FLOAT_EQ(c->avt.mp, 50.0f);
  EXPECT_FLOAT_EQ(stBattle.troopRoom, 2.0f);
  // Kinds outside the troop table bring nobody, so the count stays at four.
  StartTroops(99, -1);
  StartTroops(-3, -1);
  EXPECT_EQ(PlayerSoldiers(kSquadKind), 4);
}

}  // namespace
