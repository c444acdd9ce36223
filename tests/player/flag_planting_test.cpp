// flag_planting_test.cpp — the flag table's bounds, the set-up placement of
// gates, spots, boxes and the chest, and planting flags bought with gold.
#include <cstring>

#include "battle/battle.h"
#include "flag_fixture.h"
#include "menus/menus.h"
#include "player/champion.h"
#include "player/flags.h"
#include "player/player.h"
#include "progress/progress.h"

namespace {

using FlagPlanting = FlagTest;

// Exact float comparison works because set-up places things on whole-number positions. Counting
// rather than finding lets a caller that expects 1 also catch a second object stacked on the same
// place.
int CountRows(int row, int side, float x) {
  int n = 0;
  for (const _TOWER& t : stTower) {
    if (t.inUse && t.row == row && t.side == side && t.object.x == x) ++n;
  }
  return n;
}

// Returns the first match in table order, or null when there is none, so tests use it to prove
// both presence and absence.
_TOWER* FindRow(int row) {
  for (_TOWER& t : stTower) {
    if (t.inUse && t.row == row) return &t;
  }
  return nullptr;
}

// The champion on a fresh spot of the player's, with gold to spend.
_TOWER* StandOnSpot(float x, int gold) {
  _TOWER* spot = MakeTower(kSidePlayer, kRowSpot, static_cast<int>(x), FlagTest::kGround + 100, 0);
  FlagTest::PlaceChampion(x, 100.0f, 100.0f, 100.0f);
  // Adding the difference lands the balance on the wanted sum whatever was held: with 300 in hand
  // and 1000 asked for, it adds 700. Writing gm.gold directly would leave the amount open to being
  // put back by CheckGold.
  AddGold(gold - GetGold());
  // A frame has to run before planting, so that the spot is found and stored in
  // pm.spotUnderChampion.
  FlagTest::Frame();
  return spot;
}

TEST_F(FlagPlanting, TableColumnsRefuseRowsOutsideTheTable) {
  EXPECT_EQ(GetTowerDBSprite(1), 118);
  EXPECT_EQ(GetTowerDBGold(13), 500);
  EXPECT_STREQ(GetTowerDBName(7), "Heal flag lv3");
  // kTowerRows is the first row past the end. The name must come back as an empty string, not
  // null, so a caller can print it without a check.
  for (int row : {-1, kTowerRows, 64, 1000}) {
    EXPECT_EQ(GetTowerDBSprite(row), 0) << row;
    EXPECT_EQ(GetTowerDBGold(row), 0) << row;
    EXPECT_STREQ(GetTowerDBName(row), "") << row;
  }
  // The same bounds apply to making and fetching: a row past the table makes nothing, and an index
  // outside 0 to kMaxTowers - 1 gives null.
  EXPECT_EQ(MakeTower(kSidePlayer, kTowerRows, 100, kGround, 0), nullptr);
  EXPECT_EQ(GetTower(kMaxTowers), nullptr);
  EXPECT_EQ(GetTower(-1), nullptr);
}

TEST_F(FlagPlanting, DescriptionsCarryValueAndLife) {
  char text[160];
  // The text is put together from parts: row 6 has a value line and a life line, row 12 has life
  // alone, and row 0 has neither, so it ends after its first line.
  GetTowerDBDesc(6, text, sizeof(text));
  EXPECT_STREQ(text, "Heals the Champion.\n +25 HP per 1 sec.\n 300 life");
  GetTowerDBDesc(12, text, sizeof(text));
  EXPECT_STREQ(text, "Powerful defense.\n 5000 life");
  GetTowerDBDesc(0, text, sizeof(text));
  EXPECT_STREQ(text, "Tower Spot");
}

TEST_F(FlagPlanting, WideDefenseFieldHasGateSpotsAndBoxes) {
  SetTower();
  const _TOWER* gate = FindRow(kRowHomeGate);
  ASSERT_NE(gate, nullptr);
  EXPECT_TRUE(gate->isBase);
  EXPECT_EQ(gate->object.x, 64.0f);
  EXPECT_EQ(gate->hp, 200.0f);
  EXPECT_EQ(gate->object.body.x0, -60);
  EXPECT_EQ(gate->object.body.z1, kDepth);

  // Spots are laid out in screen height, which includes kGround, while object.z is depth from the
  // ground line. That is why kGround is taken off again below, leaving kDepth / 2 - 16.
  const int m = kGround - 16 + kDepth / 2;
  EXPECT_EQ(CountRows(kRowSpot, kSidePlayer, 264.0f), 1);
  for (float x : {960.0f, 1440.0f, 1920.0f}) EXPECT_EQ(CountRows(kRowSpot, kSideEnemy, x), 1) << x;
  // Boxes share the 480 step of the enemy spots but start 240 earlier, so the two alternate along
  // the field: 720 box, 960 spot, 1200 box.
  for (float x : {720.0f, 1200.0f, 1680.0f, 2160.0f}) EXPECT_EQ(CountRows(kRowBox, kSideEnemy, x), 1) << x;
  for (const _TOWER& t : stTower) {
    if (!t.inUse) continue;
    if (t.row == kRowSpot) EXPECT_EQ(t.object.z, static_cast<float>(m - kGround));
    // A box may lie 16 from either edge of the depth, so the test accepts both sides.
    if (t.row == kRowBox) EXPECT_TRUE(t.object.z == 16.0f || t.object.z == kDepth - 16.0f);
    if (t.row == kRowBox) EXPECT_TRUE(t.boxKind >= BOX_HEALTH && t.boxKind <= BOX_GOLD);
  }
  EXPECT_EQ(FindRow(kRowEnemyGate), nullptr);
}

TEST_F(FlagPlanting, BoxesOnlyBeforeTheFrontierAndNeverInTheLeaderHunt) {
  // With the frontier at 1300 the box at 1200 is placed and the one at 1680 is left out.
  stBattle.frontier = 1300;
  SetTower();
  EXPECT_EQ(CountRows(kRowBox, kSideEnemy, 1200.0f), 1);
  EXPECT_EQ(CountRows(kRowBox, kSideEnemy, 1680.0f), 0);

  // Empties the table so that the second set-up is judged by itself, without boxes left from the
  // first.
  InitTowerAll();
  stBattle.mode = Champion;
  SetTower();
  EXPECT_EQ(FindRow(kRowBox), nullptr);
  EXPECT_NE(FindRow(kRowHomeGate), nullptr);
}

TEST_F(FlagPlanting, StormingPlacesTheEnemyGateAndAFarSpot) {
  stBattle.mode = Attack;
  stBattle.stage.gateHP = 3000;
  SetTower();
  const _TOWER* gate = FindRow(kRowEnemyGate);
  ASSERT_NE(gate, nullptr);
  EXPECT_EQ(gate->side, kSideEnemy);
  // The enemy gate mirrors the home gate, 64 in from its own edge. The player's far spot at kMapW
  // - 224 therefore stands 160 in front of it.
  EXPECT_EQ(gate->object.x, kMapW - 64.0f);
  EXPECT_EQ(gate->maxHp, 3000.0f);
  EXPECT_EQ(CountRows(kRowSpot, kSidePlayer, kMapW - 224.0f), 1);
}

TEST_F(FlagPlanting, EndlessFloorHasTwoSpotsAndTheChest) {
  stBattle.mode = Infinity;
  // Positions follow the floor's width: the spots are 284 in from each end, and the chest is in
  // the middle, 960 / 2 = 480.
  swMapW = 960;
  SetTower();
  EXPECT_EQ(FindRow(kRowHomeGate), nullptr);
  EXPECT_EQ(CountRows(kRowSpot, kSidePlayer, 284.0f), 1);
  EXPECT_EQ(CountRows(kRowSpot, kSideEnemy, 960.0f - 284.0f), 1);
  const _TOWER* chest = FindRow(kRowChest);
  ASSERT_NE(chest, nullptr);
  EXPECT_EQ(chest->side, kSidePlayer);
  EXPECT_EQ(chest->object.x, 480.0f);
}

TEST_F(FlagPlanting, PlantingTakesTheGoldAndNamesTheFlagOnTheSpot) {
  _TOWER* spot = StandOnSpot(600.0f, 1000);
  ASSERT_EQ(pm.spotUnderChampion, spot);
  // The picked flag and the open bar are set first, so the checks at the end show that a
  // successful BuildTower clears them.
  stBattle.flagPicked = 1;
  stBattle.pickedFlag = 3;
  stBattle.flagBarOpen = 1;

  ASSERT_EQ(BuildTower(3), 1);   // heal flag lv1, 50 gold
  EXPECT_EQ(GetGold(), 950);
  // spotFlag is an index into the tower table, not a pointer, so it has to go through GetTower.
  const _TOWER* flag = GetTower(spot->spotFlag);
  ASSERT_NE(flag, nullptr);
  // A plantable kind is two less than its table row: kind 3 is row 5, and likewise kind 2 is row 4
  // and kind 9 is row 11.
  EXPECT_EQ(flag->row, 5);
  EXPECT_EQ(flag->side, kSidePlayer);
  EXPECT_EQ(flag->object.x, spot->object.x);
  EXPECT_EQ(flag->object.z, spot->object.z);
  EXPECT_EQ(flag->hp, 200.0f);
  EXPECT_EQ(stBattle.flagPicked, 0);
  EXPECT_EQ(stBattle.pickedFlag, -1);
  EXPECT_EQ(stBattle.flagBarOpen, 0);
}

TEST_F(FlagPlanting, ReplacingACommandFlagGivesItsTroopPlacesBack) {
  gm.skillLevel[3] = 2;
  stBattle.troopLimit = 2;
  stBattle.troopRoom = 2.0f;
  _TOWER* spot = StandOnSpot(600.0f, 1000);

  ASSERT_EQ(BuildTower(2), 1);   // command flag lv3: +8 places
  EXPECT_EQ(stBattle.troopLimit, 10);
  EXPECT_EQ(stBattle.troopRoom, 10.0f);
  const int first = spot->spotFlag;

  ASSERT_EQ(BuildTower(9), 1);   // defense flag lv1 in its place
  EXPECT_EQ(stBattle.troopLimit, 2);
  EXPECT_EQ(stBattle.troopRoom, 2.0f);
  EXPECT_NE(spot->spotFlag, kNoTower);
  EXPECT_EQ(GetTower(spot->spotFlag)->row, 11);
  // The new flag may take over the slot the old one freed, so an occupied slot is fine as long as
  // it no longer holds row 4.
  EXPECT_FALSE(GetTower(first)->inUse && GetTower(first)->row == 4);
  // Both flags are paid in full, 360 and 100, and the replaced one refunds nothing.
  EXPECT_EQ(GetGold(), 1000 - 360 - 100);
}

TEST_F(FlagPlanting, RemovedCommandFlagNeverCutsBelowTheCommanderSkill) {
  gm.skillLevel[3] = 3;
  stBattle.troopLimit = 3;
  _TOWER* flag = MakeTower(kSidePlayer, 3, 500, kGround + 50, 0);   // +4
  stBattle.troopLimit = 5;   // places used up elsewhere in the meantime
  // Taking the flag's 4 places from 5 would leave 1, so the limit is held at the skill level, 3.
  DelTower(flag);
  EXPECT_EQ(stBattle.troopLimit, 3);
  EXPECT_LE(stBattle.troopRoom, 3.0f);
}

TEST_F(FlagPlanting, WhatIsRefused) {
  struct Case {
    const char* what;
    int kind;
    // Both the gold given before the attempt and the gold expected after it, since a refusal costs
    // nothing.
    int gold;
    bool onSpot;
    // Whether the refusal opens a selection window; among these cases, just the lack of gold does.
    bool popup;
  };
  const Case cases[] = {
      {"a kind below the table", -1, 10000, true, false},
      {"a kind past the plantable rows", kPlantableKinds, 10000, true, false},
      {"a kind past the table", 26, 10000, true, false},
      {"a stored kind of 64", 64, 10000, true, false},
      {"too little gold", 11, 99, true, true},
      {"no spot under the champion", 0, 10000, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Flags, window and units are cleared for each case, or a window or champion left by one would
    // change the result of the next.
    InitTowerAll();
    InitSelect();
    InitUnitAll();
    if (c.onSpot) {
      StandOnSpot(600.0f, c.gold);
    } else {
      PlaceChampion(600.0f, 100.0f, 100.0f, 100.0f);
      AddGold(c.gold - GetGold());
      Frame();
    }
    EXPECT_EQ(BuildTower(c.kind), 0);
    EXPECT_EQ(GetGold(), c.gold);
    EXPECT_EQ(IsSelect() != 0, c.popup);
    int flags = 0;
    for (const _TOWER& t : stTower) flags += t.inUse && t.row != kRowSpot ? 1 : 0;
    EXPECT_EQ(flags, 0);
  }
  InitSelect();
}

TEST_F(FlagPlanting, AFullTableBuildsNothingAndCostsNothing) {
  StandOnSpot(600.0f, 1000);
  // Fills the table until MakeTower returns null, which is also what ends the loop. The boxes
  // stand at 2000, far from the champion's spot at 600.
  while (MakeTower(kSideEnemy, kRowBox, 2000, kGround, 0) != nullptr) {
  }
  EXPECT_EQ(BuildTower(0), 0);
  EXPECT_EQ(GetGold(), 1000);
}

TEST_F(FlagPlanting, AnEnemyFlagKeepsItsSpot) {
  _TOWER* spot = StandOnSpot(600.0f, 1000);
  _TOWER* enemy = MakeTower(kSideEnemy, 22, 600, kGround + 100, 0);
  // Links the enemy flag to the spot by hand. A flag of the player's own would be replaced here,
  // but an enemy's blocks planting and keeps the link.
  spot->spotFlag = enemy->index;
  EXPECT_EQ(BuildTower(0), 0);
  EXPECT_EQ(spot->spotFlag, enemy->index);
  EXPECT_EQ(GetGold(), 1000);
}

}  // namespace
