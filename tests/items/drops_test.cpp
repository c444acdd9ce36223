// drops_test.cpp — drops on the field: when they are made, how they fall
// and stay inside the field, their lifetime on the ground, collection by
// the champion and by hero troops with what each kind gives, and a
// collector that leaves the field mid-flight.
#include <cmath>

#include "avatar/avatar.h"
#include "battle/battle.h"
#include "battle/hud.h"
#include "items/items.h"
#include "items/items_fixture.h"
#include "player/player.h"
#include "progress/progress.h"
#include "render/render.h"
#include "render/screen.h"

namespace {

using DropsTest = ItemsTest;

constexpr int kFar = 2000;   // a field point far from the champion at 300
// The lifetime test allows one frame less than this, because the landing frame already counts, and
// up to 20 more for a bounce.
constexpr int kGroundFrames = 128;

TEST_F(DropsTest, DropsAreMadeOnlyInABattleUnderWayAndUpToThirtyTwo) {
  stBattle.phase = Ready;
  EXPECT_EQ(MakeDropItem(DROP_GOLD, 1, 500, kGround, 100), -1) << "not during the start overlay";
  stBattle.phase = Running;
  // The phase is Running again, so the game state alone causes this refusal.
  SetGameState(GS_PAUSE);
  EXPECT_EQ(MakeDropItem(DROP_GOLD, 1, 500, kGround, 100), -1) << "not outside the play screen";
  SetGameState(GS_PLAY);
  // The two refused calls took no record, so the indices run from 0 without a gap.
  for (int i = 0; i < kMaxDropItems; ++i) EXPECT_EQ(MakeDropItem(DROP_SPIRIT, 1, 500, kGround, 100), i);
  EXPECT_EQ(MakeDropItem(DROP_SPIRIT, 1, 500, kGround, 100), -1) << "the table is full";
  EXPECT_EQ(IsDropItem(DROP_SPIRIT), kMaxDropItems);
  // Record 7 is now the only free one, so the next drop has to land in it.
  FreeDropItem(&stDropItem[7]);
  EXPECT_EQ(MakeDropItem(DROP_GOLD, 1, 500, kGround, 100), 7) << "first free record";
}

TEST_F(DropsTest, AKindThatIsNoDropIsRefusedWithOneLine) {
  CaptureLogs(true);
  EXPECT_EQ(MakeDropItem(3, 1, 500, kGround, 100), -1);
  EXPECT_EQ(MakeRewardDropItem(26, 1, 500, kGround, 100), -1);
  EXPECT_EQ(LogLinesWith("drop kind 3"), 1);
  EXPECT_EQ(LogLinesWith("item 26"), 1);
  // A refused kind must not leave a half-made record in the table.
  EXPECT_EQ(IsAnyDropItem(), -1);
}

TEST_F(DropsTest, ACoinOutOfReachLiesOnTheGroundFor128FramesThenVanishes) {
  PlaceChampion(300, 120);
  const int i = MakeDropItem(DROP_GOLD, 5, kFar, kGround, 120);
  ASSERT_GE(i, 0);
  int landed = 0;
  // The life stays at kDropLife while the drop is in the air, so the first change marks the
  // landing. The cap of 100 ends the loop if it never lands.
  while (stDropItem[i].life == kDropLife && landed < 100) {
    MoveDropItemAll();
    ++landed;
  }
  ASSERT_LT(landed, 100) << "it reaches the ground";
  const int gold = GetGold();
  const int more = FramesUntilNoDrop(1000);
  // The life counted down on the landing frame already: 127 frames more to
  // reach 0, one past it to go, unless a bounce lifted it for a while.
  EXPECT_GE(more, kGroundFrames - 1);
  EXPECT_LE(more, kGroundFrames + 20);
  EXPECT_EQ(IsAnyDropItem(), -1);
  EXPECT_EQ(GetGold(), gold) << "a coin that vanished gives nothing";
}

TEST_F(DropsTest, DropsBounceBackInsideTheFieldAndComeToRestOnTheGroundLine) {
  PlaceChampion(1200, 120);
  // Drops start close to both ends and both depth edges, so their sideways speed can carry them
  // over a border. Thirty in all still fit the table of 32.
  for (int n = 0; n < 20; ++n) MakeDropItem(DROP_GOLD, 1, 40, kGround, 20);
  for (int n = 0; n < 10; ++n) MakeDropItem(DROP_HEALTH, 1, kMapW - 40, kGround, kDepth - 20);
  for (int frame = 0; frame < 40; ++frame) {
    MoveDropItemAll();
    for (const DropItem& d : stDropItem) {
      ASSERT_FALSE(d.inUse && d.collecting) << "the champion is far away";
      if (!d.inUse) continue;
      // A drop may pass the 32-unit margin by up to 12 before it is turned back, so the lowest x
      // accepted is 20. The depth margin of 16 gets the same allowance.
      EXPECT_GE(d.object.x, 32.0f - 12.0f);
      EXPECT_LE(d.object.x, static_cast<float>(kMapW - 32) + 12.0f);
      // y grows downward, so a drop in the air has a smaller y than the ground line.
      EXPECT_LE(d.object.y, static_cast<float>(kGround));
      EXPECT_GE(d.object.z, 16.0f - 12.0f);
      EXPECT_LE(d.object.z, static_cast<float>(kDepth - 16) + 12.0f);
    }
  }
  for (const DropItem& d : stDropItem) {
    if (!d.inUse) continue;
    EXPECT_FLOAT_EQ(d.object.y, static_cast<float>(kGround)) << "at rest after 40 frames";
    EXPECT_FLOAT_EQ(d.object.vy, 0.0f);
  }
}

TEST_F(DropsTest, ACoinNearTheChampionFliesToItAndAddsItsGold) {
  PlaceChampion(600, 120);
  AddGold(100 - GetGold());
  // Cleared first, so the 24 checked below can only come from the pickup.
  g_hud.goldShowFrames = 0;
  const int i = PlaceDrop(DROP_GOLD, 7, 620, 120);
  ASSERT_GE(i, 0);
  const int frames = FramesUntilNoDrop(200);
  // A drop left lying needs well over 60 frames to expire, so a shorter time means it was
  // collected.
  EXPECT_LT(frames, 60) << "collected, not expired";
  EXPECT_EQ(GetGold(), 107);
  EXPECT_EQ(stBattle.goldPicked, 7);
  EXPECT_EQ(g_hud.goldShowFrames, 24) << "the HUD shows the gold counter";
}

TEST_F(DropsTest, OrbsGiveHealthAndSpiritToTheirCollector) {
  _UNIT* c = PlaceChampion(600, 120, 100.0f, 0.0f);
  PlaceDrop(DROP_HEALTH, 40, 610, 120);
  PlaceDrop(DROP_SPIRIT, 9, 590, 120);
  FramesUntilNoDrop(200);
  // The health gained may be anything from 10 to the full 40, starting from 100; spirit is given
  // whole.
  EXPECT_GE(c->avt.hp, 110.0f) << "at least a quarter of 40";
  EXPECT_LE(c->avt.hp, 140.0f);
  EXPECT_FLOAT_EQ(c->avt.mp, 9.0f);
  EXPECT_EQ(stBattle.spiritPicked, 9);
}

TEST_F(DropsTest, ARewardBoxPickedUpPutsItsItemsInTheInventory) {
  PlaceChampion(600, 120);
  const int box = MakeRewardDropItem(3, 4, 610, kGround, 120);
  ASSERT_GE(box, 0);
  // This box is not made through PlaceDrop, so its sideways speed is stopped here to keep it
  // beside the champion.
  stDropItem[box].object.vx = stDropItem[box].object.vz = 0.0f;
  FramesUntilNoDrop(200);
  EXPECT_EQ(gm.itemCount[3], 4);
}

TEST_F(DropsTest, AClearedFloorCallsItsRewardBoxesHomeFromAnywhere) {
  PlaceChampion(300, 120);
  stBattle.mode = Infinity;
  const int box = MakeRewardDropItem(2, 1, kFar, kGround, 120);
  const int coin = MakeDropItem(DROP_GOLD, 1, kFar, kGround, 120);
  DropFrames(30);
  EXPECT_EQ(stDropItem[box].collecting, 0) << "not while the floor is fought";
  stBattle.floorState = FloorCleared;
  // One step after the floor is cleared is enough to call the box, although it lies 1700 units
  // from the champion.
  DropFrames(1);
  EXPECT_NE(stDropItem[box].collecting, 0);
  EXPECT_EQ(stDropItem[coin].collecting, 0) << "only reward boxes are called";
  // Any drop keeps this loop going, so it also waits for the coin that was not called to expire.
  FramesUntilNoDrop(400);
  EXPECT_EQ(gm.itemCount[2], 1);
}

TEST_F(DropsTest, AHeroTroopGathersDropsWithinItsRange) {
  PlaceChampion(300, 120);
  const int index = MakeUnit(kTeamPlayer, 8, 1500, kGround, 100, 0, 0);
  ASSERT_NE(index, kNoUnit);
  _UNIT* hero = &stUnit[index];
  // The position is set again after MakeUnit so that the distances are exact: one coin is 60 away,
  // inside the range of 96, and the other 300, outside it.
  hero->avt.obj.x = 1500.0f;
  hero->avt.obj.z = 100.0f;
  const int near = PlaceDrop(DROP_GOLD, 3, 1560, 100);
  const int far = PlaceDrop(DROP_GOLD, 3, 1800, 100);
  DropFrames(20);   // both land
  GetDropItem(&hero->avt.obj, 96);
  EXPECT_NE(stDropItem[near].collecting, 0);
  EXPECT_EQ(stDropItem[far].collecting, 0);
  // GetDropItem only starts the flight. The gold is added when the coin arrives, so the balance is
  // read in between.
  const int gold = GetGold();
  DropFrames(30);
  EXPECT_FALSE(stDropItem[near].inUse);
  EXPECT_EQ(GetGold(), gold + 3) << "gold gathered by a troop is the player's";
}

TEST_F(DropsTest, ADropWhoseCollectorLeftTheFieldFallsBackAndLiesAgain) {
  PlaceChampion(300, 120);
  const int index = MakeUnit(kTeamPlayer, 8, 1500, kGround, 100, 0, 0);
  ASSERT_NE(index, kNoUnit);
  _UNIT* hero = &stUnit[index];
  const int d = PlaceDrop(DROP_GOLD, 3, 1600, 100);
  DropFrames(20);
  GetDropItem(&hero->avt.obj, 400);
  ASSERT_NE(stDropItem[d].collecting, 0);
  // The unit goes while the coin is still flying to it. The next step must clear both the
  // collecting state and the collector pointer, or the coin would go on following a freed unit.
  FreeUnit(hero);
  DropFrames(1);
  EXPECT_EQ(stDropItem[d].collecting, 0);
  EXPECT_EQ(stDropItem[d].collector, nullptr);
  const int gold = GetGold();
  // The limit of 400 is well past the ground lifetime, and the champion stands 1300 units away,
  // too far to pick the coin up.
  FramesUntilNoDrop(400);
  EXPECT_EQ(GetGold(), gold) << "nobody picked it up: it expired";
}

TEST_F(DropsTest, TheFirstDropOnTheFieldIsFoundAndEveryDropIsClearedAtSetUp) {
  EXPECT_EQ(IsAnyDropItem(), -1);
  MakeDropItem(DROP_SPIRIT, 1, 500, kGround, 100);
  MakeDropItem(DROP_SPIRIT, 1, 500, kGround, 100);
  FreeDropItem(&stDropItem[0]);
  // The result is the index of the first drop in use, not a count: record 0 was freed, so it is 1.
  EXPECT_EQ(IsAnyDropItem(), 1);
  InitDropItemAll();
  EXPECT_EQ(IsAnyDropItem(), -1);
  // Clearing the table must also take each drop's object out of pObject, or the list would keep
  // pointers to records that are no longer in use.
  for (int i = 0; i < kMaxObjects; ++i) EXPECT_NE(pObject[i], &stDropItem[1].object) << "unregistered";
}

}  // namespace
