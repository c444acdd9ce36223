// orders_touch_test.cpp — taps and drags on the field: where the champion
// is sent, what it is told to strike, and how it walks there.
#include <gtest/gtest.h>

#include "avatar/avatar.h"
#include "battle/battle.h"
#include "player/champion_fixture.h"
#include "player/player.h"
#include "render/render.h"
#include "units/units.h"
#include "world/world.h"

namespace {

using Orders = ChampionTest;

// A tap's screen height and the depth it should become once kGround is taken off and the result is
// clamped.
struct ClampCase {
  float tapY;
  float expectedZ;
};

TEST_F(Orders, TapsAreKeptInsideTheWalkableBand) {
  PlaceChampion();
  // The walkable depth runs from 16 to kDepth - 32. A tap 3 below the ground line is raised to 16,
  // one at 100 stays 100, and one 10 short of the far edge is pulled back to kDepth - 32.
  const ClampCase cases[] = {
      {kGround + 3.0f, 16.0f},
      {kGround - 50.0f, 16.0f},
      {kGround + 100.0f, 100.0f},
      {kGround + kDepth - 10.0f, kDepth - 32.0f},
      {kGround + 900.0f, kDepth - 32.0f},
  };
  for (const ClampCase& c : cases) {
    SetPlayerTar(400.0f, c.tapY);
    EXPECT_EQ(pm.moving, 1);
    EXPECT_FLOAT_EQ(pm.targetX, 400.0f);
    EXPECT_FLOAT_EQ(pm.targetZ, c.expectedZ) << "tap at y " << c.tapY;
  }
}

TEST_F(Orders, ATapOnTheGroundWalksThereAndStops) {
  _UNIT* u = PlaceChampion();
  SetPlayerTar(200.0f, GroundY(60.0f));
  int frames = 0;
  // The frame cap turns a walk that never ends into a failed check instead of a hung test.
  while (pm.moving && frames < 100) {
    Frame();
    ++frames;
  }
  EXPECT_EQ(pm.moving, 0);
  EXPECT_FLOAT_EQ(u->avt.obj.x, 200.0f);
  EXPECT_FLOAT_EQ(u->avt.obj.z, 60.0f);
  EXPECT_EQ(u->avt.state, AVT_STAND);
  // Arriving also clears the stored target point, not just the moving flag.
  EXPECT_FLOAT_EQ(pm.targetX, 0.0f);
}

TEST_F(Orders, AFarPointIsRunToAndANearOneWalked) {
  _UNIT* u = PlaceChampion();
  SetPlayerTar(900.0f, GroundY(120.0f));
  Frames(3);
  EXPECT_EQ(u->avt.state, AVT_RUN);
  EXPECT_EQ(u->avt.obj.flip, 1) << "faces the way it runs";
  // Runs until the champion is within 100 of the point. The gait is chosen during a frame, so one
  // more is needed before the state shows walking. The exact distance where running stops is not
  // pinned here.
  for (int i = 0; i < 200 && GetDistance(u->avt.obj.x, u->avt.obj.z, 900.0, 120.0) > 100.0; ++i) Frame();
  Frame();
  EXPECT_EQ(u->avt.state, AVT_WALK);
}

TEST_F(Orders, ATapOnAnEnemyMakesItTheTargetAndItIsStruck) {
  _UNIT* u = PlaceChampion();
  _UNIT* e = PlaceEnemy(400.0f, 120.0f);
  ASSERT_NE(e, nullptr);
  Frame();   // the enemy's body boxes come from its first drawn pose
  SetPlayerTar(400.0f, GroundY(120.0f) - 20.0f);
  EXPECT_EQ(pm.target, e);
  // An order is either a point or an enemy: choosing an enemy leaves moving at 0, and the target
  // position is then read from the enemy itself.
  EXPECT_EQ(pm.moving, 0);
  EXPECT_FLOAT_EQ(GetPlayerTarX(), 400.0f);
  EXPECT_FLOAT_EQ(GetPlayerTarZ(), 120.0f);

  const float hp = e->avt.hp;
  bool struck = false;
  for (int i = 0; i < 150 && !struck; ++i) {
    Frame();
    struck = e->avt.hp < hp;
  }
  EXPECT_TRUE(struck);
  EXPECT_LT(GetDistance(u->avt.obj.x, u->avt.obj.z, 400.0, 120.0), 60.0);
}

TEST_F(Orders, TappingTheTargetAgainKeepsItAndTheWalk) {
  PlaceChampion();
  _UNIT* e = PlaceEnemy(400.0f, 120.0f);
  Frame();
  SetPlayerTar(400.0f, GroundY(120.0f) - 20.0f);
  ASSERT_EQ(pm.target, e);
  Frames(3);
  // The speed is kept from before the second tap, because a repeated order that reset the approach
  // would show up as a changed vx.
  const float vx = GetChampionUnit()->avt.obj.vx;
  SetPlayerTar(400.0f, GroundY(120.0f) - 20.0f);
  EXPECT_EQ(pm.target, e);
  EXPECT_EQ(pm.moving, 0);
  EXPECT_FLOAT_EQ(GetChampionUnit()->avt.obj.vx, vx);
}

TEST_F(Orders, TheNearestEnemyInTwiceTheReachIsFoundAlone) {
  _UNIT* u = PlaceChampion();
  const float reach = 2.0f * u->avt.range;
  // No order is given in this test. One enemy stands 10 inside twice the champion's range and the
  // other 200 beyond it, so a single frame must pick the first.
  _UNIT* near = PlaceEnemy(u->avt.obj.x + reach - 10.0f, u->avt.obj.z);
  PlaceEnemy(u->avt.obj.x + reach + 200.0f, u->avt.obj.z);
  Frame();
  EXPECT_EQ(pm.target, near);
}

TEST_F(Orders, AGoneTargetClearsTheOrders) {
  _UNIT* u = PlaceChampion();
  _UNIT* e = PlaceEnemy(600.0f, 100.0f);
  Frame();
  SetPlayerTar(600.0f, GroundY(100.0f) - 20.0f);
  ASSERT_EQ(pm.target, e);
  Frames(2);
  // The enemy is made to die by hand while its unit stays in the table. The champion must notice
  // from its condition, drop the pointer and stop, or it would keep walking towards a fallen unit.
  e->avt.hp = 0.0f;
  e->avt.state = AVT_DYING;
  Frame();
  EXPECT_EQ(pm.target, nullptr);
  EXPECT_EQ(pm.moving, 0);
  EXPECT_FLOAT_EQ(u->avt.obj.vx, 0.0f);
}

TEST_F(Orders, ADragIsFollowedEveryFrameAndReleasingKeepsTheEnemyTarget) {
  _UNIT* u = PlaceChampion();
  // A drag sets dragging as well as moving. While dragging is on, the order outlives arrival,
  // unlike a tap, whose walk ends there.
  SetPlayerMovTar(300.0f, GroundY(150.0f));
  EXPECT_EQ(pm.dragging, 1);
  EXPECT_EQ(pm.moving, 1);
  Frames(4);
  EXPECT_GT(u->avt.obj.x, static_cast<float>(kChampionEntranceX));
  // The finger stays down: the order is renewed even after arriving.
  Frames(60);
  EXPECT_EQ(pm.dragging, 1);
  EXPECT_NEAR(u->avt.obj.x, 300.0f, 1.0f);

  _UNIT* e = PlaceEnemy(700.0f, 100.0f);
  // The target is set directly to separate the two ways of clearing: DelPlayerMovTar ends the drag
  // and the walk but leaves the enemy chosen, and DelPlayerTar drops the enemy too.
  pm.target = e;
  DelPlayerMovTar();
  EXPECT_EQ(pm.dragging, 0);
  EXPECT_EQ(pm.moving, 0);
  EXPECT_EQ(pm.target, e);
  DelPlayerTar();
  EXPECT_EQ(pm.target, nullptr);
}

TEST_F(Orders, OrdersWaitWhileAWindowIsOpen) {
  PlaceChampion();
  // An open shop blocks both kinds of order at the entry, so neither flag is set.
  stBattle.shopOpen = 1;
  SetPlayerTar(500.0f, GroundY(100.0f));
  SetPlayerMovTar(300.0f, 150.0f);
  EXPECT_EQ(pm.moving, 0);
  EXPECT_EQ(pm.dragging, 0);
}

TEST_F(Orders, ATapLeavesTheEagleEyeView) {
  PlaceChampion();
  SetTouchScroll(1);
  SetPlayerMovTar(300.0f, 150.0f);
  EXPECT_EQ(pm.dragging, 0) << "dragging scrolls the view in eagle eye";
  // The same tap does both things: it ends the scrolling view and gives the walking order.
  SetPlayerTar(500.0f, GroundY(100.0f));
  EXPECT_EQ(IsTouchScroll(), 0);
  EXPECT_EQ(pm.moving, 1);
}

TEST_F(Orders, TheChampionStopsAtTheFieldsEnds) {
  _UNIT* u = PlaceChampion();
  u->avt.obj.x = 40.0f;
  // The point lies outside the field and can never be reached, so the walk has to end at the edge
  // instead of waiting for arrival.
  SetPlayerTar(-200.0f, GroundY(120.0f));
  Frames(6);
  EXPECT_GE(u->avt.obj.x, 16.0f);
  EXPECT_EQ(pm.moving, 0);
}

// An enemy standing past the field's end at another depth: the champion
// walks no farther out but lines up with it along the depth and strikes,
// instead of standing still in front of it.
TEST_F(Orders, AtTheFieldsEndTheChampionStillLinesUpWithItsTarget) {
  _UNIT* u = PlaceChampion();
  _UNIT* e = PlaceEnemy(kMapW - 8.0f, 60.0f);
  ASSERT_NE(e, nullptr);
  // The champion starts 32 short of the enemy along the field and 70 away in depth, so closing the
  // depth is what brings it within striking distance.
  u->avt.obj.x = kMapW - 40.0f;
  u->avt.obj.z = 130.0f;
  Frame();
  // Chosen directly instead of by a tap, so the test covers the approach alone.
  pm.target = e;
  const float hp = e->avt.hp;
  bool struck = false;
  for (int i = 0; i < 200 && !struck; ++i) {
    Frame();
    struck = e->avt.hp < hp;
  }
  EXPECT_TRUE(struck) << "champion at x " << u->avt.obj.x << " depth " << u->avt.obj.z;
  EXPECT_LT(u->avt.obj.x, kMapW - 24.0f) << "no farther out than the field's end, give or take a step";
}

}  // namespace
