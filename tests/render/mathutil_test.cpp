// mathutil_test.cpp — random ranges, distances and directions.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "render/render.h"

namespace {

TEST(MathTest, RandStaysInItsRange) {
  const int ranges[][2] = {{5, 5}, {5, 2}, {0, 3}, {-4, 4}, {INT_MIN, INT_MAX}};
  for (const auto& r : ranges) {
    for (int i = 0; i < 200; ++i) {
      const int v = Rand(r[0], r[1]);
      if (r[1] <= r[0]) {
        ASSERT_EQ(v, r[0]);
      } else {
        ASSERT_GE(v, r[0]);
        ASSERT_LT(v, r[1]);
      }
    }
  }
  bool seen[3] = {};
  for (int i = 0; i < 300; ++i) seen[Rand(0, 3)] = true;
  EXPECT_TRUE(seen[0] && seen[1] && seen[2]);
}

TEST(MathTest, DistanceAndDirection) {
  EXPECT_DOUBLE_EQ(GetDistance(1, 2, 4, 6), 5.0);
  // Measured from +y toward +x: straight down the y axis is 0, along +x a
  // quarter turn.
  EXPECT_DOUBLE_EQ(GetRadian(0, 0, 0, 10), 0.0);
  EXPECT_DOUBLE_EQ(GetRadian(0, 0, 10, 0), M_PI / 2);
  EXPECT_DOUBLE_EQ(GetRadian(0, 0, -10, 0), -M_PI / 2);
  // The game's own pi makes a quarter turn a hair over 90 degrees.
  EXPECT_DOUBLE_EQ(GetAngle(0, 0, 10, 0), 90.0 * M_PI / 3.141592265);
  EXPECT_GT(GetAngle(0, 0, 10, 0), 90.00001);
  EXPECT_DOUBLE_EQ(GetRadianAngle(180), 3.141592265);
}

}  // namespace
