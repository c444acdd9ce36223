// guide_test.cpp — the guide's speech box: the balloon and text box of each
// type, the tap prompt, the guide figure, and the drawing state it gives back.
#include <cmath>
#include <cstring>

#include "menus/menus.h"
#include "menus_fixture.h"
#include "render/render.h"
#include "resources/image.h"
#include "shell/shell.h"

namespace {

// Draws the guide's speech box and inspects the display items it leaves behind, text through
// Labels and pictures through Sprites. A picture is recognised by its atlas rectangle, since the
// items are compared by what they cut from the atlas. The finders return pointers into the vector
// they are given, so each test keeps that vector in a local while it uses the result. Tests that
// draw repeatedly call SetUp again before each drawing to start afresh.
class GuideTest : public MenusTest {
 protected:
  static const EngDisplayItem* FindLabel(const std::vector<EngDisplayItem>& labels, const char* text) {
    for (const EngDisplayItem& l : labels) {
      if (std::strcmp(l.label.text, text) == 0) return &l;
    }
    return nullptr;
  }
  // A sprite cut from the same atlas rectangle as the picture.
  static int CountPicture(const std::vector<EngDisplayItem>& sprites, const _IMAGE& img) {
    int n = 0;
    for (const EngDisplayItem& s : sprites) {
      if (s.sprite.srcX == img.x && s.sprite.srcY == img.y && s.sprite.srcW == img.w && s.sprite.srcH == img.h) ++n;
    }
    return n;
  }
  static const EngDisplayItem* FindPicture(const std::vector<EngDisplayItem>& sprites, const _IMAGE& img) {
    for (const EngDisplayItem& s : sprites) {
      if (s.sprite.srcX == img.x && s.sprite.srcY == img.y && s.sprite.srcW == img.w && s.sprite.srcH == img.h) return &s;
    }
    return nullptr;
  }
};

TEST_F(GuideTest, EachBalloonTypePlacesItsTextBox) {
  struct Case {
    int type;
    float left, top, w, h, size;
    bool wide;
  };
  const Case cases[] = {
      {1, 134, 54, 200, 114, 13, false},
      {2, 134, 54, 200, 96, 14, false},
      {0, 144, 54, 200, 114, 14, true},
      {5, 144, 54, 200, 114, 14, true},
  };
  for (const Case& c : cases) {
    SetUp();
    DrawZuruzanGuide("Tap the enemy to attack.", c.type, 0);
    const std::vector<EngDisplayItem> labels = Labels();
    const EngDisplayItem* text = FindLabel(labels, "Tap the enemy to attack.");
    ASSERT_NE(text, nullptr) << c.type;
    EXPECT_FLOAT_EQ(text->label.boxW, c.w) << c.type;
    EXPECT_FLOAT_EQ(text->label.boxH, c.h) << c.type;
    EXPECT_FLOAT_EQ(text->label.size, c.size) << c.type;
    // The label is placed by its centre, and y is measured up from the bottom of a screen 320
    // high. Type 1 gives x = 134 + 100 = 234 and y = 320 - 54 - 57 = 209.
    EXPECT_FLOAT_EQ(text->label.x, c.left + c.w / 2) << c.type;
    EXPECT_FLOAT_EQ(text->label.y, 320.0f - c.top - c.h / 2) << c.type;
    EXPECT_EQ(text->z, 100) << c.type;
    EXPECT_EQ((std::vector<int>{text->label.r, text->label.g, text->label.b}), (std::vector<int>{32, 32, 32}));

    const std::vector<EngDisplayItem> sprites = Sprites();
    // Types 1 and 2 use one balloon picture; types 0 and 5 use a balloon made of two others.
    EXPECT_EQ(CountPicture(sprites, imgTuto[7]), c.wide ? 0 : 1) << c.type;
    EXPECT_EQ(CountPicture(sprites, imgTuto[8]), c.wide ? 1 : 0) << c.type;
    EXPECT_EQ(CountPicture(sprites, imgTuto[9]), c.wide ? 1 : 0) << c.type;
  }
}

TEST_F(GuideTest, TheTapPromptBobsAtItsBalloonsPlace) {
  struct Case {
    int type, frame;
    float x, y;
  };
  // The prompt rises one pixel per frame and drops back every fifth: 168 - 3 = 165 at frame 3, 164
  // at frame 4, and 168 again at frame 5.
  const Case cases[] = {{1, 0, 334, 168}, {2, 3, 334, 165}, {0, 4, 354, 164}, {0, 5, 354, 168}};
  for (const Case& c : cases) {
    SetUp();
    swFrame = c.frame;
    DrawZuruzanGuide("x", c.type, 1);
    const std::vector<EngDisplayItem> sprites = Sprites();
    const EngDisplayItem* prompt = FindPicture(sprites, imgMenu[17]);
    ASSERT_NE(prompt, nullptr) << c.type;
    EXPECT_FLOAT_EQ(prompt->sprite.x, c.x) << c.type;
    EXPECT_FLOAT_EQ(prompt->sprite.y, 320.0f - c.y) << c.type;
  }
  SetUp();
  DrawZuruzanGuide("x", 1, 0);
  const std::vector<EngDisplayItem> plain = Sprites();
  EXPECT_EQ(FindPicture(plain, imgMenu[17]), nullptr) << "no prompt unless asked";
}

TEST_F(GuideTest, DimsTheScreenAndStandsTheGuideMirroredOverIt) {
  // Two different values are set so that the checks at the end can tell that each layer is given
  // back, and not swapped or reset to a default.
  g_ImageLayer = 5;
  g_TextLayer = 6;
  DrawZuruzanGuide("x", 0, 0);
  const std::vector<EngDisplayItem> sprites = Sprites();
  ASSERT_FALSE(sprites.empty());
  EXPECT_EQ(sprites.front().sprite.opacity, 255 - 120) << "the darkening comes first";
  // The expected horizontal scale is 4.8, which stretches 100 units to 480.
  EXPECT_FLOAT_EQ(sprites.front().sprite.scaleX * 100.0f, 480.0f);

  const EngDisplayItem* figure = FindPicture(sprites, imgTuto[0]);
  ASSERT_NE(figure, nullptr);
  EXPECT_TRUE(figure->sprite.flipX);
  EXPECT_FLOAT_EQ(figure->sprite.x, 44.0f);
  EXPECT_FLOAT_EQ(figure->sprite.y, 320.0f - 260.0f);
  // One layer under the text, which is drawn at 100.
  EXPECT_EQ(figure->z, 99);

  EXPECT_EQ(g_ImageLayer, 5);
  EXPECT_EQ(g_TextLayer, 6);
  EXPECT_EQ(mg.opacity, 255);
}

TEST_F(GuideTest, TheFaceMovesOnlyInItsWindows) {
  // Mouths appear only while frame mod 48 is below 32; blinks only in the
  // first three frames of every 64, each frame its own blink picture.
  int mouthsInQuiet = 0, mouthsWhileTalking = 0, blinksOutside = 0, wrongBlink = 0;
  // 192 is the least common multiple of 48 and 64, so the loop meets each pairing of the mouth and
  // blink cycles exactly once.
  for (int frame = 0; frame < 192; ++frame) {
    SetUp();
    swFrame = frame;
    DrawZuruzanGuide("x", 2, 0);
    const std::vector<EngDisplayItem> sprites = Sprites();
    // The three mouth pictures are counted together because the test only fixes when a mouth may
    // appear, not which one.
    const int mouths = CountPicture(sprites, imgTuto[1]) + CountPicture(sprites, imgTuto[2]) +
                       CountPicture(sprites, imgTuto[3]);
    (frame % 48 < 32 ? mouthsWhileTalking : mouthsInQuiet) += mouths;
    for (int k = 0; k < 3; ++k) {
      const int n = CountPicture(sprites, imgTuto[4 + k]);
      if (frame % 64 >= 3) blinksOutside += n;
      else if (k != frame % 64) wrongBlink += n;
    }
  }
  EXPECT_EQ(mouthsInQuiet, 0);
  EXPECT_GT(mouthsWhileTalking, 0);
  EXPECT_EQ(blinksOutside, 0);
  EXPECT_EQ(wrongBlink, 0);
}

}  // namespace
