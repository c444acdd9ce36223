// flick_test.cpp — the flick-scroll rule of horizontal lists.
#include <gtest/gtest.h>

#include "render/render.h"

namespace {

// A held finger moves the list directly and its last move becomes the momentum: 100 to 90 to 70
// gives position -30 and momentum -20. The steps in between add nothing while it is held.
TEST(FlickTest, ListFollowsTheFingerThenGlidesToAStop) {
  FlickScroll list{};
  FlickDrag(&list, 100, true);
  FlickStep(&list, -1000, 0);
  FlickDrag(&list, 90, true);
  FlickStep(&list, -1000, 0);
  FlickDrag(&list, 70, true);
  FlickStep(&list, -1000, 0);
  EXPECT_FLOAT_EQ(list.pos, -30);
  EXPECT_FLOAT_EQ(list.momentum, -20);

  FlickDrag(&list, 70, false);
  // Each free step adds the momentum, then divides it by 1.4.
  const float expected[] = {-50, -50 - 20 / 1.4f, -50 - 20 / 1.4f - 20 / 1.96f};
  for (float pos : expected) {
    FlickStep(&list, -1000, 0);
    EXPECT_NEAR(list.pos, pos, 1e-3);
  }
  for (int i = 0; i < 20; ++i) FlickStep(&list, -1000, 0);
  EXPECT_FLOAT_EQ(list.momentum, 0);   // below 1 it stops
  const float rest = list.pos;
  FlickStep(&list, -1000, 0);
  EXPECT_FLOAT_EQ(list.pos, rest);
}

// The first touch only records where the finger is; measured from the stored 0, it would throw the
// list by 300.
TEST(FlickTest, ReleaseWithoutMovingStaysPut) {
  FlickScroll list{-200, 0, 0, false};
  FlickDrag(&list, 300, true);
  FlickStep(&list, -1000, 0);
  FlickDrag(&list, 300, true);
  FlickStep(&list, -1000, 0);
  FlickDrag(&list, 300, false);
  for (int i = 0; i < 5; ++i) FlickStep(&list, -1000, 0);
  EXPECT_FLOAT_EQ(list.pos, -200);

  // A finger that rested before lifting leaves no glide either.
  FlickDrag(&list, 300, true);
  FlickDrag(&list, 280, true);
  // This repeat is a move of 0, which replaces the momentum of -20 before the release.
  FlickDrag(&list, 280, true);
  FlickDrag(&list, 280, false);
  FlickStep(&list, -1000, 0);
  EXPECT_FLOAT_EQ(list.pos, -220);
}

// -10 + 50 would give 40, past the upper end, so the position stops at 0 and the momentum is
// dropped.
TEST(FlickTest, RangeClampsAndStopsTheGlide) {
  FlickScroll list{-10, 0, 50, false};
  FlickStep(&list, -1000, 0);
  EXPECT_FLOAT_EQ(list.pos, 0);
  EXPECT_FLOAT_EQ(list.momentum, 0);

  FlickCentre(&list, -390);
  EXPECT_FLOAT_EQ(list.pos, -390);
  list.pos = -5000;
  FlickStep(&list, -1000, 0);
  EXPECT_FLOAT_EQ(list.pos, -1000);
}

}  // namespace
