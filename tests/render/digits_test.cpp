// digits_test.cpp — numbers from digit pictures, on a small fixture font
// whose glyphs are told apart by their source x.
#include <limits>
#include <string>
#include <vector>

#include "render/render.h"
#include "render_fixture.h"
#include "resources/image.h"
#include "shell/engine/engine.h"
#include "shell/shell.h"

namespace {

constexpr int kSignX = 200;   // source x of the sign glyphs: 200 + sign index

class DigitsTest : public RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    const int tex = FixtureTexture();
    // Font 0: digit d at source x 10 d, 8 wide, except a narrow 1 (5 wide).
    // Font 3: 10 wide digits.
    for (int d = 0; d < 10; ++d) {
      imgNum[numFont[0] + d] = _IMAGE{10 * d, 0, d == 1 ? 5 : 8, 12, 0.0f, 1.0f, tex};
      imgNum[numFont[3] + d] = _IMAGE{10 * d, 20, 10, 14, 0.0f, 1.0f, tex};
    }
    const int signW[4] = {6, 6, 7, 4};   // plus, minus, slash, colon
    for (int i = 0; i < 4; ++i) imgNumIcon[i] = _IMAGE{kSignX + i, 40, signW[i], 12, 0.0f, 1.0f, tex};
  }

  // What the frame shows, left to right as drawn: digit or sign, and where.
  struct Glyph {
    char c;
    float x, y;   // design units, y down
  };
  static std::vector<Glyph> Drawn() {
    std::vector<Glyph> out;
    for (const auto& item : Sprites()) {
      const EngSprite& s = item.sprite;
      char c = '?';
      if (s.srcX >= kSignX) {
        c = "+-/:"[s.srcX - kSignX];
      } else {
        c = static_cast<char>('0' + s.srcX / 10);
      }
      out.push_back({c, s.x, 320.0f - s.y});
    }
    return out;
  }
  static std::string Text() {
    std::string text;
    for (const Glyph& g : Drawn()) text += g.c;
    return text;
  }
};

TEST_F(DigitsTest, WidthCountsOverlapOfDigitsButNotOfTheMinus) {
  EXPECT_EQ(GetNumWidth(0, 0), 7);
  EXPECT_EQ(GetNumWidth(12, 0), 4 + 7);
  EXPECT_EQ(GetNumWidth(-12, 0), 6 + 4 + 7);
  EXPECT_EQ(GetNumWidth(12, 3), 18);
  EXPECT_EQ(GetNumWidth(12, 11), 0);   // not a font
}

TEST_F(DigitsTest, EveryNumberIsDrawnWithItsDecimalDigits) {
  for (const int n : {0, 7, -7, 10, -100, 1234567890, std::numeric_limits<int>::max(),
                      std::numeric_limits<int>::min()}) {
    Eng_RemoveAllChildren();
    DrawNum(0, 0, n, 0, 0);
    EXPECT_EQ(Text(), std::to_string(n));
  }
}

TEST_F(DigitsTest, DrawNumAlignments) {
  struct Case {
    int n, mode;
    int result;
    std::vector<float> xs;
  };
  const Case cases[] = {
      {-12, 2, 17, {83, 89, 93}},      // ends at x, returns the width
      {-12, 0, 17, {100, 106, 110}},   // starts at x, returns the pen
      {-12, 1, 9, {92, 98, 102}},      // centred: pen from -17/2 = -8 to 9
      {12, 16 + 2, 11, {89, 93}},      // only the low four bits count
  };
  for (const Case& c : cases) {
    Eng_RemoveAllChildren();
    const int result = DrawNum(100, 50, c.n, 0, c.mode);
    SCOPED_TRACE(testing::Message() << c.n << " mode " << c.mode);
    EXPECT_EQ(result, c.result);
    const auto drawn = Drawn();
    ASSERT_EQ(drawn.size(), c.xs.size());
    for (size_t i = 0; i < drawn.size(); ++i) EXPECT_FLOAT_EQ(drawn[i].x, c.xs[i]);
  }
}

TEST_F(DigitsTest, MinusSitsTwoUnitsLower) {
  DrawNum(100, 50, -7, 0, 2);
  const auto drawn = Drawn();
  ASSERT_EQ(drawn.size(), 2u);
  EXPECT_EQ(drawn[0].c, '-');
  EXPECT_FLOAT_EQ(drawn[0].y, 52);
  EXPECT_FLOAT_EQ(drawn[1].y, 50);
  EXPECT_FLOAT_EQ(drawn[1].x, 100 - 7);   // the number ends at x
  EXPECT_FLOAT_EQ(NumCol, 0);
}

TEST_F(DigitsTest, ScaledNumbersAdvanceByTheScale) {
  const float pen = DrawNumEx(10, 10, 20, 0, 0, 2.0f);
  const auto drawn = Drawn();
  ASSERT_EQ(drawn.size(), 2u);
  EXPECT_FLOAT_EQ(drawn[1].x, 24);
  EXPECT_FLOAT_EQ(pen, 28);
  EXPECT_FLOAT_EQ(Sprites()[0].sprite.scaleX, 2.0f);

  Eng_RemoveAllChildren();
  EXPECT_FLOAT_EQ(DrawNumEx(10, 10, 20, 0, 0, 0.0f), 14);   // scale 0 is 1
}

TEST_F(DigitsTest, TwoDigitNumbers) {
  struct Case {
    int n;
    const char* shown;
  };
  const Case cases[] = {{7, "07"}, {0, "00"}, {123, "12"}, {45, "45"}};
  for (const Case& c : cases) {
    Eng_RemoveAllChildren();
    DrawNum00(0, 0, c.n, 0, 0, 1);
    EXPECT_EQ(Text(), c.shown) << c.n;
  }

  // Right-aligned, the zero's full width joins the width of the number.
  Eng_RemoveAllChildren();
  EXPECT_EQ(DrawNum00(100, 0, 7, 0, 2, 1), 7 + 8);
  EXPECT_FLOAT_EQ(Drawn()[0].x, 85);
}

// A number of three or more digits shows its first two, and is aligned by
// the width of those two ("12" is 4 + 7 wide), not by the width of all.
TEST_F(DigitsTest, TwoDigitNumbersAreAlignedByWhatIsDrawn) {
  struct Case {
    int n, mode;
    float scale;
    float firstX;
    int result;
  } const cases[] = {
      {123, 2, 1.0f, 100 - 11, 11},       // right-aligned: ends at x
      {12, 2, 1.0f, 100 - 11, 11},        // the same as the two-digit number
      {123, 1, 1.0f, 100 - 5, 6},         // centred: half of 11, rounded down
      {98765, 2, 2.0f, 100 - 28, 28},     // "98" is 7 + 7 wide, at scale 2
  };
  for (const Case& c : cases) {
    Eng_RemoveAllChildren();
    EXPECT_EQ(DrawNum00(100, 0, c.n, 0, c.mode, c.scale), c.result) << c.n;
    ASSERT_EQ(Drawn().size(), 2u) << c.n;
    EXPECT_FLOAT_EQ(Drawn()[0].x, c.firstX) << c.n;
  }
}

TEST_F(DigitsTest, TimeCentredOnTheColon) {
  const int result = DrawTimeEx(200, 30, 125, 0, 1, 1);
  EXPECT_EQ(Text(), "0205:");
  const auto drawn = Drawn();
  ASSERT_EQ(drawn.size(), 5u);
  // Minutes end at x - 2, seconds start at x + 2, the colon between them.
  EXPECT_FLOAT_EQ(drawn[0].x, 183);
  EXPECT_FLOAT_EQ(drawn[1].x, 190);
  EXPECT_FLOAT_EQ(drawn[2].x, 202);
  EXPECT_FLOAT_EQ(drawn[3].x, 209);
  EXPECT_FLOAT_EQ(drawn[4].x, 197);
  EXPECT_EQ(result, 15);
}

TEST_F(DigitsTest, TimeRightAndLeftAligned) {
  // Ending at x: the colon keeps clear of the seconds' leading zero.
  EXPECT_EQ(DrawTimeEx(200, 30, 65, 0, 2, 1), 15);
  EXPECT_EQ(Text(), "05:01");
  auto drawn = Drawn();
  ASSERT_EQ(drawn.size(), 5u);
  EXPECT_FLOAT_EQ(drawn[0].x, 185);   // seconds "05" fill 185..200
  EXPECT_FLOAT_EQ(drawn[2].x, 181);   // colon at x - e - 4
  EXPECT_LE(drawn[2].x + 4, drawn[0].x);
  EXPECT_FLOAT_EQ(drawn[3].x, 168);   // minutes "01" end at x - e - 5

  Eng_RemoveAllChildren();
  EXPECT_EQ(DrawTimeEx(100, 30, 61, 3, 0, 1), 4);
  EXPECT_EQ(Text(), "01:01");
  drawn = Drawn();
  EXPECT_FLOAT_EQ(drawn[2].x, 100 + 18 + 1);
  EXPECT_FLOAT_EQ(drawn[2].y, 32);    // font 3 drops the colon
  EXPECT_FLOAT_EQ(drawn[3].x, 100 + 18 + 6);
}

TEST_F(DigitsTest, SlotNumbersAroundTheirSign) {
  EXPECT_EQ(DrawNumSlot(100, 10, 3, 5, 2, 0, 0), 7);
  EXPECT_EQ(Text(), "3/5");
  auto drawn = Drawn();
  EXPECT_FLOAT_EQ(drawn[1].x, 107);
  EXPECT_FLOAT_EQ(drawn[2].x, 114);

  Eng_RemoveAllChildren();
  EXPECT_EQ(DrawNumSlot(100, 10, 3, 5, 2, 0, 1), 7);
  drawn = Drawn();
  EXPECT_FLOAT_EQ(drawn[0].x, 90);    // a ends at x - 3
  EXPECT_FLOAT_EQ(drawn[1].x, 103);   // b starts at x + 3
  EXPECT_FLOAT_EQ(drawn[2].x, 97);    // the slash

  Eng_RemoveAllChildren();
  EXPECT_EQ(DrawNumSlot(100, 10, 3, 5, 999, 0, 0), 0);   // not a sign
  EXPECT_EQ(Eng_DisplayCount(), 0);
}

TEST_F(DigitsTest, BarsFillTheirShareInTheKindsColour) {
  struct Case {
    int value, max;
    float scaleX;
  };
  const Case cases[] = {{30, 0, 2.0f}, {50, 100, 1.0f}, {150, 100, 2.0f}, {1, 3, 0.66f}};
  for (const Case& c : cases) {
    Eng_RemoveAllChildren();
    DrawUIBar(1, 10, 10, 200, 8, c.value, c.max);
    const auto sprites = Sprites();
    ASSERT_EQ(sprites.size(), 1u);
    EXPECT_FLOAT_EQ(sprites[0].sprite.scaleX, c.scaleX) << c.value << "/" << c.max;
    EXPECT_EQ(sprites[0].sprite.tintR, 56);
    EXPECT_EQ(sprites[0].sprite.tintG, 173);
    EXPECT_EQ(sprites[0].sprite.tintB, 133);
  }
  Eng_RemoveAllChildren();
  DrawUIBar(1, 10, 10, 200, 8, 0, 10);
  DrawUIBar(6, 10, 10, 200, 8, 5, 10);   // no such kind
  EXPECT_EQ(Eng_DisplayCount(), 0);
  EXPECT_EQ(mg.colorR, 0);               // the fill colour is left as it was
}

TEST_F(DigitsTest, IntegerRectanglesTurnNegativeSizesIntoOne) {
  FillRectR(0, 0, -5, 20);
  FillRectR(0, 0, 0, 20);
  const auto sprites = Sprites();
  ASSERT_EQ(sprites.size(), 1u);
  EXPECT_FLOAT_EQ(sprites[0].sprite.scaleX, 0.01f);
}

}  // namespace
