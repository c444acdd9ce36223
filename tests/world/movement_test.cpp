// movement_test.cpp — gravity and landing, bounded moves, probing for the
// ground, sliding round floor edges and homing.
#include <cstring>

#include "world/world_fixture.h"

namespace {

class MovementTest : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    std::memset(&o, 0, sizeof(o));
  }
  _OBJECT o;
};

TEST_F(MovementTest, GravityActsOnlyInTheAirAndTheGroundLineStopsAFall) {
  struct Case {
    const char* what;
    float y, vy;
    float endY, endVy;
    int landed;
  };
  const Case cases[] = {
      {"in the air from rest", 260, 0, 264, 4, 0},
      {"falling past the ground line", 264, 4, 266, 0, 1},
      {"a jump from the ground gets no gravity on its first frame", 266, -20, 246, -20, 0},
      {"standing", 266, 0, 266, 0, 0},
      {"the fall speed is capped", 100, 30, 132, 32, 0},
      {"below the ground line is put back on it", 280, 0, 266, 0, 1},
  };
  for (const Case& c : cases) {
    o.y = c.y;
    o.vy = c.vy;
    EXPECT_EQ(MoveObj(&o), c.landed) << c.what;
    EXPECT_FLOAT_EQ(o.y, c.endY) << c.what;
    EXPECT_FLOAT_EQ(o.vy, c.endVy) << c.what;
  }
}

TEST_F(MovementTest, TheAnimationsStepComesBeforeTheVelocity) {
  o.x = 100;
  o.y = 266;
  o.z = 50;
  o.vx = 1.5f;
  o.vz = -2.0f;
  o.isMotMove = 1;
  o.mx = -4;
  o.mz = 3;
  EXPECT_EQ(MoveObj(&o), 0);
  EXPECT_FLOAT_EQ(o.x, 97.5f);
  EXPECT_FLOAT_EQ(o.z, 51.0f);
  o.isMotMove = 0;
  MoveObj(&o);
  EXPECT_FLOAT_EQ(o.x, 99.0f);
  // MoveObj itself never bounds x or z.
  o.x = -5000;
  o.z = -5000;
  MoveObj(&o);
  EXPECT_FLOAT_EQ(o.x, -4998.5f);
}

TEST_F(MovementTest, BoundedMovesAreTakenBackPerAxis) {
  LoadFlatMap();   // the deepest ground of each column: rows 32..44 are empty
  struct Case {
    const char* what;
    float x, z, dx, dz;
    float endX, endZ;
  };
  const Case cases[] = {
      {"inside", 100.5f, 50.5f, 10, 10, 110.5f, 60.5f},
      {"off the left end", 3.5f, 50.5f, -10, 0, 3, 50.5f},
      {"off the right end", 955.5f, 50.5f, 5, 0, 955, 50.5f},
      {"behind the back edge", 100.5f, 5.5f, 0, -10, 100.5f, 5},
  };
  for (const Case& c : cases) {
    o.x = c.x;
    o.z = c.z;
    MoveObjPos(&o, c.dx, 1, c.dz);
    EXPECT_FLOAT_EQ(o.x, c.endX) << c.what;
    EXPECT_FLOAT_EQ(o.z, c.endZ) << c.what;
  }

  // A map whose bottom row reports a deepest ground of 64.
  WriteMaps(MapIndexEntry({0, 0}), {{TileLayerEntry(60, 45), ScriptEntry({GroundBand(), {MAP_FLOOR, 0, 44, 60, 1, {4}}})}});
  ASSERT_EQ(LoadMap("fx", 1, 0, 1), 1);
  ASSERT_EQ(GetMapMaxZ(100), 64);
  o.x = 100;
  o.z = 60.5f;
  MoveObjPos(&o, 0, 0, 4.0f);
  EXPECT_FLOAT_EQ(o.z, 60.0f);
}

TEST_F(MovementTest, FloorProbeFindsTheGroundBelow) {
  LoadFlatMap();
  o.x = 100;
  o.y = 150;
  o.z = 40;
  int depth = -1;
  // Probing down from 150, 4 pixels at a time: the first cell deep enough
  // for z 40 is row 18 (depth 32), met at a probe of 248.
  EXPECT_EQ(GetObjFloorY(&o, 0, 0, &depth), 256);
  EXPECT_EQ(depth, 32);

  // No map: the map's height.
  FreeMap();
  EXPECT_EQ(GetObjFloorY(&o, 0, 0, &depth), swMapH);
}

TEST_F(MovementTest, HomingSteersTowardTheTargetWithADeadZone) {
  _OBJECT t;
  std::memset(&t, 0, sizeof(t));
  t.x = 200;
  t.y = 200;
  t.z = 100;
  t.body.y0 = -40;
  struct Case {
    float x, vx, expectedVx;
  };
  const Case cases[] = {
      {100, 0, 4},     // far left: accelerate right
      {100, 14, 16},   // capped
      {300, -14, -16},
      {190, 3, 2},     // inside the dead zone: ease toward rest
      {210, -3, -2},
      {200, 0, 0},
  };
  for (const Case& c : cases) {
    o.x = c.x;
    o.vx = c.vx;
    o.y = 180;   // the 3D aim is 200 - 20
    o.vy = 0;
    o.z = 100;
    o.vz = 0;
    TraceObject3D(&o, &t);
    EXPECT_FLOAT_EQ(o.vx, c.expectedVx) << c.x << " " << c.vx;
    EXPECT_FLOAT_EQ(o.vy, 0.0f);
    EXPECT_FLOAT_EQ(o.vz, 0.0f);
  }

  // The 2D aim folds the depth into the height: 300 - 20.
  o.x = 200;
  o.vx = 0;
  o.y = 180;
  o.vy = 0;
  TraceObject2D(&o, &t);
  EXPECT_FLOAT_EQ(o.vy, 4.0f);
}

}  // namespace
