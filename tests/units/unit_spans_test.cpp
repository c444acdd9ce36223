// The roster by column for the magic step: a span query returns, in roster
// order, every body whose box can reach into the span along the field and
// in depth, bodies made while the columns are open among them, and nothing
// once they are closed.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "unit_fixture.h"
#include "units/units.h"
#include "world/world.h"

namespace {

class UnitSpansTest : public UnitTest {};

std::vector<int> Query(float lo, float hi, float zlo = -10000.0f, float zhi = 10000.0f) {
  int16_t out[kMaxUnits];
  const int n = UnitsTouchingSpan(lo, hi, zlo, zhi, out);
  if (n < 0) return {-1};
  return std::vector<int>(out, out + n);
}

TEST_F(UnitSpansTest, ASpanHoldsEveryBodyThatCanReachItInRosterOrder) {
  EXPECT_EQ(Query(0.0f, 10000.0f), std::vector<int>{-1});   // not open
  // Bodies spread over the field, both sides, in a scrambled order.
  std::vector<_UNIT*> made;
  for (int k = 0; k < 120; ++k) {
    const float x = static_cast<float>(100 + (k * 397) % 2400);
    made.push_back(Make(k % 2 == 0 ? kTeamPlayer : kTeamEnemy, k % 2 == 0 ? 1 : 2, x, static_cast<float>(k % 60)));
    ASSERT_NE(made.back(), nullptr);
  }
  OpenUnitSpans();
  _OBJECT probe{};
  probe.attNum = 1;
  probe.body = {};
  struct Depth {
    int32_t front, back;
  } depths[] = {{-1000, 1000}, {10, 20}, {45, 45}, {-30, -5}, {59, 70}};
  for (float lo : {-50.0f, 90.0f, 733.0f, 1500.5f, 2490.0f}) {
    for (float width : {0.0f, 7.0f, 260.0f}) {
      for (const Depth& d : depths) {
        SCOPED_TRACE(testing::Message() << "span " << lo << " + " << width << ", depth " << d.front << ".." << d.back);
        const std::vector<int> got =
            Query(lo, lo + width, static_cast<float>(d.front), static_cast<float>(d.back));
        EXPECT_TRUE(std::is_sorted(got.begin(), got.end()));
        // An attack box exactly over the span and the depths, at every height.
        probe.x = 0.0f;
        probe.att[0] = {static_cast<int32_t>(lo), -1000, d.front, static_cast<int32_t>(lo + width), 1000, d.back};
        for (int i = 0; i < kMaxUnits; ++i) {
          if (!stUnit[i].inUse || !IsAttObj(&probe, &stUnit[i].avt.obj)) continue;
          EXPECT_TRUE(std::binary_search(got.begin(), got.end(), i)) << "unit " << i << " at " << stUnit[i].avt.obj.x;
        }
        // Far bodies are left out, along the field and in depth.
        for (int i : got) {
          EXPECT_LE(std::abs(stUnit[i].avt.obj.x - (lo + width / 2)), width / 2 + 200.0f);
          EXPECT_GE(stUnit[i].avt.obj.z, static_cast<float>(d.front) - 40.0f);
          EXPECT_LE(stUnit[i].avt.obj.z, static_cast<float>(d.back) + 40.0f);
        }
      }
    }
  }
  // A body made while open is always among the answers.
  _UNIT* late = Make(kTeamEnemy, 2, 2000.0f, 10.0f);
  ASSERT_NE(late, nullptr);
  const std::vector<int> got = Query(100.0f, 110.0f);
  EXPECT_TRUE(std::binary_search(got.begin(), got.end(), GetUnitIndex(late)));
  CloseUnitSpans();
  EXPECT_EQ(Query(0.0f, 10000.0f), std::vector<int>{-1});
}

}  // namespace
