// collision_test.cpp — box tests with flips, attack boxes, the screen-point
// test, range and overlap helpers, and blocking one body by another.
#include <cstring>

#include "world/world_fixture.h"

namespace {

constexpr _BOX kBody = {-10, -60, -10, 20, 0, 10};

class CollisionTest : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    std::memset(&a, 0, sizeof(a));
    std::memset(&b, 0, sizeof(b));
  }
  static void Place(_OBJECT* o, float x, float y, float z, int flip, const _BOX& body = kBody) {
    o->x = x;
    o->y = y;
    o->z = z;
    o->flip = flip;
    o->body = body;
  }
  _OBJECT a, b;
};

TEST_F(CollisionTest, BoxesOverlapOnAllThreeAxesAndTouchingCounts) {
  // A spans x 90..120 unflipped, 80..110 flipped (x0 -10, x1 20 at 100).
  struct Case {
    const char* what;
    int aFlip, bx, by, bz, bFlip;
    int expected;
  };
  const Case cases[] = {
      {"A's right touches B's left", 0, 130, 266, 0, 0, 1},   // B spans 120..150
      {"one pixel apart", 0, 131, 266, 0, 0, 0},
      {"B to the left touching", 0, 70, 266, 0, 0, 1},        // B spans 60..90
      {"B to the left apart", 0, 69, 266, 0, 0, 0},
      {"flipped A reaches down to 80", 1, 60, 266, 0, 0, 1},   // B spans 50..80
      {"flipped A stops at 80", 1, 59, 266, 0, 0, 0},
      {"flipped A reaches up to 110", 1, 120, 266, 0, 0, 1},   // B spans 110..140
      {"flipped A stops at 110", 1, 121, 266, 0, 0, 0},
      {"flipped both", 1, 130, 266, 0, 1, 1},                  // B flipped spans 110..140
      {"flipped both apart", 1, 131, 266, 0, 1, 0},
      {"B above A", 0, 100, 205, 0, 0, 0},                    // B's feet at 205, A's top 206
      {"B's feet on A's head", 0, 100, 206, 0, 0, 1},
      {"B in front", 0, 100, 266, 21, 0, 0},                  // B's back 11, A's front 10
      {"B's back touches A's front", 0, 100, 266, 20, 0, 1},
      {"B behind touching", 0, 100, 266, -20, 0, 1},
      {"B behind apart", 0, 100, 266, -21, 0, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsColRect(&kBody, 100, 266, 0, c.aFlip, &kBody, c.bx, c.by, c.bz, c.bFlip), c.expected) << c.what;
  }
}

TEST_F(CollisionTest, ObjectTestsUseTruncatedPositions) {
  Place(&a, 100.9f, 266, 0, 0);   // spans 90..120 after truncation
  Place(&b, 130.5f, 266, 0, 0);
  EXPECT_EQ(IsColObj(&a, &b), 1);
  b.x = 131.0f;
  EXPECT_EQ(IsColObj(&a, &b), 0);
  EXPECT_EQ(IsColObj(&a, nullptr), 0);
  EXPECT_EQ(IsColObj(nullptr, &b), 0);
}

TEST_F(CollisionTest, AttackBoxesFollowTheAttackersFacing) {
  const _BOX reach = {-40, -50, -10, -5, -10, 10};   // a swing toward smaller x
  Place(&a, 100, 266, 0, 0);
  a.att[1] = reach;
  Place(&b, 70, 266, 0, 0, {-5, -60, -5, 5, 0, 5});   // target spans 65..75

  a.attNum = 0;
  EXPECT_EQ(IsAttObj(&a, &b), 0);   // no boxes this frame
  a.attNum = 1;
  EXPECT_EQ(IsAttObj(&a, &b), 0);   // only box 0, which is empty and elsewhere
  a.attNum = 2;
  EXPECT_EQ(IsAttObj(&a, &b), 1);   // box 1 spans 60..95
  a.flip = 1;                       // facing larger x the swing spans 105..140
  EXPECT_EQ(IsAttObj(&a, &b), 0);
  b.x = 120;
  EXPECT_EQ(IsAttObj(&a, &b), 1);
  a.attNum = 7;                     // a bad count reads no more than two boxes
  EXPECT_EQ(IsAttObj(&a, &b), 1);
}

TEST_F(CollisionTest, ScreenPointTestFoldsDepthIntoHeight) {
  SetCamPos(40, 100);
  Place(&a, 100, 266, 50, 1);   // flipped: x 80..110; screen rows y+z-60..y+z
  struct Case {
    int sx, sy, expected;
  };
  const Case cases[] = {
      {40, 146, 1},   // world x 80; top: 266 + 50 - 60 - 10 - 100
      {70, 226, 1},   // world x 110; bottom: 266 + 50 + 0 + 10 - 100
      {39, 180, 0},   {71, 180, 0},   {50, 145, 0},   {50, 227, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(IsColObj2DPixel(&a, c.sx, c.sy), c.expected) << c.sx << "," << c.sy;
}

TEST_F(CollisionTest, PointRangeAndScreenOverlapHelpers) {
  Place(&a, 100, 266, 50, 0);
  EXPECT_EQ(IsColObjPixel(&a, 90, 206, 40), 1);
  EXPECT_EQ(IsColObjPixel(&a, 120, 266, 60), 1);
  EXPECT_EQ(IsColObjPixel(&a, 121, 266, 60), 0);

  Place(&b, 129, 266, 79, 0);
  EXPECT_EQ(IsObjRange(&a, &b, 30), 1);
  EXPECT_EQ(IsObjRange(&a, &b, 29), 0);   // strictly within

  // Far apart in depth, but the same place on the screen.
  Place(&b, 100, 166, 150, 0);
  EXPECT_EQ(IsColObj(&a, &b), 0);
  EXPECT_EQ(IsColObj2D(&a, &b), 1);

  InsertObjPtr(&a);
  InsertObjPtr(&b);
  EXPECT_EQ(CheckObj(&a), 0);
  b.y = 266;
  b.z = 60;
  EXPECT_EQ(CheckObj(&a), 1);
}

TEST_F(CollisionTest, BlockingAlongX) {
  LoadFlatMap();
  const _BOX body = {-10, -60, -10, 10, 0, 10};
  // Near the back edge, so that no depth push finds floor: only x acts.
  struct Case {
    const char* what;
    float blockerY, x, vx;
    int mx;
    int result;
    float expectedX;
  };
  const Case cases[] = {
      // Moving left from its right: the blocking x is 300 + 10 + 10 + 2,
      // beyond the mover, which keeps its place.
      {"walking left into it", 256, 315, -2, 0, 1, 315},
      // A step of the animation to the left against a drift to the right:
      // the mover is put back to 320 - 3.
      {"stepping left against a drift", 256, 318, 3, -1, 1, 317},
      {"walking right into it", 256, 285, 2, 0, 1, 285},
      {"apart", 256, 400, -2, 0, 0, 400},
      // A blocker in the air has no floor at its height: nothing applies.
      {"blocker in the air", 200, 315, -2, 0, 0, 315},
  };
  for (const Case& c : cases) {
    Place(&a, 300, c.blockerY, 10, 0, body);
    Place(&b, c.x, c.blockerY, 10, 0, body);
    b.vx = c.vx;
    b.mx = c.mx;
    b.vz = 0.1f;
    EXPECT_EQ(BlockObj(&a, &b), c.result) << c.what;
    EXPECT_FLOAT_EQ(b.x, c.expectedX) << c.what;
    EXPECT_FLOAT_EQ(b.z, 10.0f) << c.what;
  }
}

TEST_F(CollisionTest, BlockingInDepth) {
  LoadFlatMap();
  const _BOX body = {-10, -60, -10, 10, 0, 10};
  Place(&a, 300, 256, 100, 0, body);
  // Drifting to the front with a step to the back: the back test puts the
  // mover at 100 + 10 + 10 - 2; the front test's 78 is not in front of it.
  Place(&b, 300, 256, 119, 0, body);
  b.vz = 2;
  b.mz = 1;
  EXPECT_EQ(BlockObj(&a, &b), 1);
  EXPECT_FLOAT_EQ(b.z, 118.0f);

  // Off the floor (the front test's depth lands behind the back edge).
  Place(&a, 300, 256, 10, 0, body);
  Place(&b, 300, 256, 5, 0, body);
  b.vz = 0.5f;
  b.mz = 0;
  b.vx = 1;
  b.x = 320;   // touching its right side: neither x test runs
  EXPECT_EQ(BlockObj(&a, &b), 0);
  EXPECT_FLOAT_EQ(b.z, 5.0f);
}

}  // namespace
