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
      {"turned a quarter at double size", 0, 90.0f, 2.0f, 2.0f, -8.0f, -20.0f, 16.0f, 40.0f},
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

// A turned frame is the unturned one rotated as a whole about the point:
// each piece's offset turns by the angle its picture is turned by, so the
// pieces keep their distances and their places around each other.
TEST_F(DrawScaleTest, ATurnedFrameRotatesItsPiecesAboutThePoint) {
  struct TurnCase {
    int flip;
    float angle;
    float x1, y1, x2, y2;   // where the two pieces land, from the effect's point
  } const cases[] = {
      {0, 1.0f, 9.92867f, -4.17391f, -19.85733f, 8.34783f},   // barely turned: pieces stay apart
      {0, 90.0f, -4.0f, -10.0f, 8.0f, 20.0f},     // counter-clockwise on screen
      {0, 180.0f, -10.0f, 4.0f, 20.0f, -8.0f},    // upside down, nothing collapses
      {1, 90.0f, 4.0f, -10.0f, -8.0f, 20.0f},     // the mirror of the unflipped quarter turn
      {0, -90.0f, 4.0f, 10.0f, -8.0f, -20.0f},
  };
  _AVTMOT* rec = LoadAvMot(kMotion);
  ASSERT_NE(rec, nullptr);
  for (const TurnCase& c : cases) {
    Eng_RemoveAllChildren();
    DrawAvtMotion(rec, kPointX, kPointY, 0, 0, c.flip, c.angle, 1.0f, 1.0f);
    const auto s = Sprites();
    ASSERT_EQ(s.size(), 2u) << c.angle;
    const float got[4] = {s[0].sprite.x - kPointX, ScreenY(s[0]) - kPointY, s[1].sprite.x - kPointX,
                          ScreenY(s[1]) - kPointY};
    const float want[4] = {c.x1, c.y1, c.x2, c.y2};
    for (int k = 0; k < 4; ++k) EXPECT_NEAR(got[k], want[k], 1e-3) << "angle " << c.angle << " flip " << c.flip;

    // The offsets turn with the engine's turn of the pictures.
    const double t = s[0].sprite.rotation * 3.14159265358979323846 / 180.0;
    const double ox = c.flip ? -10.0 : 10.0, oy = -4.0;
    EXPECT_NEAR(got[0], ox * std::cos(t) - oy * std::sin(t), 1e-3) << c.angle;
    EXPECT_NEAR(got[1], ox * std::sin(t) + oy * std::cos(t), 1e-3) << c.angle;
  }
}

}  // namespace
