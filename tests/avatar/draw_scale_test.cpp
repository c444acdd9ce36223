// draw_scale_test.cpp — a motion frame drawn larger or smaller keeps its
// pieces together: each piece's offset from the effect's point grows with
// the scale, turned or not, mirrored or not.
#include <gtest/gtest.h>

#include <cmath>

#include "avatar_fixture.h"

namespace {

constexpr float kScreenH = 320.0f;
constexpr float kPointX = 200.0f;
constexpr float kPointY = 150.0f;
constexpr int kMotion = 42;

class DrawScaleTest : public AvatarTest {
 protected:
  // One sprite of two pieces set apart from the effect's point: part 1 at
  // (10, -4) and part 3 at (-20, 8).
  static MotionDesc TwoPieceMotion() {
    MotionDesc desc;
    desc.sprites.push_back(SpriteDesc{{}, {}, {{1, 0, 10, -4, 0, 0}, {3, 0, -20, 8, 0, 0}}});
    desc.actions.push_back(ActionDesc{0, 0, {{0}}});
    desc.partPictures = {1, 1, 1, 1};
    return desc;
  }

  void SetUp() override {
    AvatarTest::SetUp();
    WriteMotion(kMotion, TwoPieceMotion());
  }

  static float ScreenY(const EngDisplayItem& item) { return kScreenH - item.sprite.y; }
};

struct ScaleCase {
  const char* name;
  int flip;
  float angle, kx, ky;
  float x1, y1, x2, y2;   // where the two pieces land, from the effect's point
};

TEST_F(DrawScaleTest, PieceOffsetsGrowWithTheScale) {
  const ScaleCase cases[] = {
      {"unscaled", 0, 0.0f, 1.0f, 1.0f, 10.0f, -4.0f, -20.0f, 8.0f},
      {"a scale of 0 counts as 1", 0, 0.0f, 0.0f, 0.0f, 10.0f, -4.0f, -20.0f, 8.0f},
      {"a boss's one and a half size", 0, 0.0f, 1.5f, 1.5f, 15.0f, -6.0f, -30.0f, 12.0f},
      {"mirrored at one and a half size", 1, 0.0f, 1.5f, 1.5f, -15.0f, -6.0f, 30.0f, 12.0f},
      {"stretched across, squashed up", 0, 0.0f, 2.0f, 0.5f, 20.0f, -2.0f, -40.0f, 4.0f},
      {"turned a quarter at double size", 0, 90.0f, 2.0f, 2.0f, 20.0f, 0.0f, -40.0f, 0.0f},
  };
  _AVTMOT* rec = LoadAvMot(kMotion);
  ASSERT_NE(rec, nullptr);
  for (const ScaleCase& c : cases) {
    Eng_RemoveAllChildren();
    EXPECT_EQ(DrawAvtMotion(rec, kPointX, kPointY, 0, 0, c.flip, c.angle, c.kx, c.ky), 1) << c.name;
    const auto s = Sprites();
    ASSERT_EQ(s.size(), 2u) << c.name;
    EXPECT_NEAR(s[0].sprite.x - kPointX, c.x1, 1e-4) << c.name;
    EXPECT_NEAR(ScreenY(s[0]) - kPointY, c.y1, 1e-4) << c.name;
    EXPECT_NEAR(s[1].sprite.x - kPointX, c.x2, 1e-4) << c.name;
    EXPECT_NEAR(ScreenY(s[1]) - kPointY, c.y2, 1e-4) << c.name;
    const float kx = c.kx == 0.0f ? 1.0f : c.kx;
    EXPECT_FLOAT_EQ(std::fabs(s[0].sprite.scaleX), kx) << c.name << ": the pieces themselves are scaled too";
  }
}

}  // namespace
