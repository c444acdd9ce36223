// Sprites drawn into the offscreen target: where anchors, turns, flips and
// scales put them, and how tint, opacity and additive blending colour them.
#include "engine_fixture.h"

namespace {

// Each test writes small pictures of plain colours, adds sprites that use them, renders once and
// reads single pixels back. Sprites are placed with y up from the bottom while pixels are read
// with y down from the top, so on the 100-pixel surface design height y is pixel row 100 - y.
// Texture colours carry alpha in their low byte, whereas Pixel returns red, green and blue only,
// so kRed is read back as 0xFF0000.
constexpr uint32_t kRed = 0xFF0000FF, kGreen = 0x00FF00FF, kBlue = 0x0000FFFF, kWhite = 0xFFFFFFFF;

using SpriteRender = enginetest::HeadlessEngine;

// One row of the placement table. The rows are filled by position, so the order of these fields
// must match the table.
struct PlacementCase {
  const char* what;
  float anchorX, anchorY, x, y, rotation, scaleX, scaleY;
  int w, h;
  int insideX, insideY;    // pixel that must be red
  int outsideX, outsideY;  // pixel that must stay black
};

TEST_F(SpriteRender, PlacementLandsWhereExpected) {
  const int tex = SolidTexture("red.png", 40, 40, kRed);
  // The surface is 100 x 100 pixels, one per design unit; y up for sprites.
  const PlacementCase cases[] = {
      {"bottom-left anchor", 0, 0, 10, 10, 0, 1, 1, 20, 20, 20, 80, 20, 65},
      {"centre anchor", 0.5f, 0.5f, 50, 50, 0, 1, 1, 20, 20, 41, 41, 38, 50},
      {"anchor outside the quad", 1, 1, 50, 50, 0, 1, 1, 20, 20, 40, 60, 55, 60},
      {"quarter turn about the anchor", 0, 0.5f, 50, 50, 90, 1, 1, 40, 10, 50, 85, 80, 50},
      {"per-axis scale", 0, 0, 10, 10, 0, 2, 0.5f, 20, 20, 45, 85, 45, 75},
      {"negative scale mirrors about the anchor", 0, 0, 50, 10, 0, -1, 1, 20, 20, 35, 85, 55, 85},
  };
  // The turn is clockwise: the 40 x 10 quad that would reach right from (50, 50) hangs down
  // instead, over pixels x 45..55, y 50..90. Pixel (80, 50) would be red without the turn. For the
  // per-axis scale, 20 x 20 becomes 40 x 10 at (10, 10), which is x 10..50, y 80..90.
  for (const PlacementCase& c : cases) {
    // The display list keeps its sprites between renders, so the previous case has to be removed
    // first.
    Eng_RemoveAllChildren();
    EngSprite s = Sprite(tex, c.w, c.h, c.x, c.y);
    s.anchorX = c.anchorX;
    s.anchorY = c.anchorY;
    s.rotation = c.rotation;
    s.scaleX = c.scaleX;
    s.scaleY = c.scaleY;
    Eng_AddSprite(s, 0);
    ASSERT_EQ(Eng_RenderOffscreen(), 0);
    EXPECT_EQ(Pixel(c.insideX, c.insideY), 0xFF0000u) << c.what;
    EXPECT_EQ(Pixel(c.outsideX, c.outsideY), 0x000000u) << c.what;
  }
}

// The expected colours are what Pixel returns, without alpha, unlike the texture constants.
struct FlipCase {
  const char* what;
  bool flipX, flipY;
  float scaleX;
  uint32_t atLeft, atRight, atBottomRow;
};

TEST_F(SpriteRender, FlipsMirrorThePictureInItsQuad) {
  // Left half red, right half green, top quarter blue; drawn at pixels
  // x 10..50, y 50..90.
  const int tex = MarkedTexture("marked.png", 40, 40, kRed, kGreen, kBlue);
  const FlipCase cases[] = {
      {"plain", false, false, 1, 0xFF0000, 0x00FF00, 0x00FF00},
      {"horizontal", true, false, 1, 0x00FF00, 0xFF0000, 0xFF0000},
      {"vertical", false, true, 1, 0xFF0000, 0x00FF00, 0x0000FF},
      {"flip and negative scale cancel", true, false, -1, 0xFF0000, 0x00FF00, 0x00FF00},
  };
  for (const FlipCase& c : cases) {
    Eng_RemoveAllChildren();
    // A negative scale mirrors about the left-hand anchor, so the sprite is placed at x 50 to
    // cover the same pixels 10..50 as the other cases.
    EngSprite s = Sprite(tex, 40, 40, c.scaleX < 0 ? 50 : 10, 10);
    s.flipX = c.flipX;
    s.flipY = c.flipY;
    s.scaleX = c.scaleX;
    Eng_AddSprite(s, 0);
    ASSERT_EQ(Eng_RenderOffscreen(), 0);
    EXPECT_EQ(Pixel(15, 70), c.atLeft) << c.what;
    EXPECT_EQ(Pixel(45, 70), c.atRight) << c.what;
    // Row 88 lies in the bottom quarter, y 80..90, where only the vertical flip brings the blue
    // band. Row 70 stays clear of the band in either position.
    EXPECT_EQ(Pixel(45, 88), c.atBottomRow) << c.what;
  }
}

TEST_F(SpriteRender, SubRectangleSelectsTexels) {
  const int tex = MarkedTexture("marked.png", 40, 40, kRed, kGreen, kBlue);
  EngSprite s = Sprite(tex, 20, 20, 10, 10);
  s.srcX = 20;
  s.srcY = 20;  // the lower right quarter: all green
  Eng_AddSprite(s, 0);
  ASSERT_EQ(Eng_RenderOffscreen(), 0);
  // Two opposite corners are read. With srcX and srcY ignored they would be red and blue, and with
  // srcY counted from the bottom the second would be blue.
  EXPECT_EQ(Pixel(12, 88), 0x00FF00u);
  EXPECT_EQ(Pixel(28, 72), 0x00FF00u);
}

TEST_F(SpriteRender, TintOpacityAndAdditiveBlending) {
  const int white = SolidTexture("white.png", 20, 20, kWhite);
  const int red = SolidTexture("red.png", 20, 20, kRed);
  const int green = SolidTexture("green.png", 20, 20, kGreen);

  // The sprites below sit in separate places, so each effect is read without the others: tint at x
  // 0, opacity at x 30, additive at x 60, and the plain overlap above that at y 40.
  EngSprite tinted = Sprite(white, 20, 20, 0, 0);
  tinted.tinted = true;
  tinted.tintR = 255;
  tinted.tintG = 128;
  tinted.tintB = 0;
  tinted.opacityModifiesColor = true;
  Eng_AddSprite(tinted, 0);

  EngSprite faint = Sprite(white, 20, 20, 30, 0);
  faint.opacity = 128;
  Eng_AddSprite(faint, 0);

  Eng_AddSprite(Sprite(red, 20, 20, 60, 0), 0);
  EngSprite glow = Sprite(green, 20, 20, 60, 0);
  glow.additive = true;
  Eng_AddSprite(glow, 0);

  Eng_AddSprite(Sprite(red, 20, 20, 60, 40), 0);
  // Both sprites have z 0, so the one added later is drawn on top.
  Eng_AddSprite(Sprite(green, 20, 20, 60, 40), 0);

  ASSERT_EQ(Eng_RenderOffscreen(), 0);
  EXPECT_EQ(Pixel(10, 90), 0xFF8000u) << "tint multiplies the texels";
  const uint32_t grey = Pixel(40, 90);
  EXPECT_NEAR(static_cast<int>(grey >> 16), 128, 2) << "half opacity over black";
  EXPECT_EQ(Pixel(70, 90), 0xFFFF00u) << "additive adds green to red";
  EXPECT_EQ(Pixel(70, 50), 0x00FF00u) << "normal blending covers";
}

TEST_F(SpriteRender, HigherZDrawsOnTopWhateverTheOrder) {
  const int red = SolidTexture("red.png", 20, 20, kRed);
  const int green = SolidTexture("green.png", 20, 20, kGreen);
  // Red is added first but has the higher z. If the order of adding decided, green would cover it.
  Eng_AddSprite(Sprite(red, 20, 20, 10, 10), 5);
  Eng_AddSprite(Sprite(green, 20, 20, 10, 10), 1);
  ASSERT_EQ(Eng_RenderOffscreen(), 0);
  EXPECT_EQ(Pixel(20, 80), 0xFF0000u);
}

TEST_F(SpriteRender, MissingPictureGetsAnIdAndDrawsNothing) {
  const int a = Eng_LoadTexture("art/nowhere.png");
  EXPECT_GT(a, 0);
  EXPECT_EQ(Eng_LoadTexture("art/nowhere.png"), a) << "the cache hands out the same id";
  EXPECT_TRUE(enginetest::LogMentions("art/nowhere.png"));
  int lines = 0;
  for (const std::string& line : enginetest::LogLines()) lines += line.find("nowhere.png") != std::string::npos;
  // Two loads of the same name leave one line, so the cached failure is not reported again.
  EXPECT_EQ(lines, 1);
  // Null is accepted for both sizes when only the result matters.
  EXPECT_FALSE(Eng_TextureSize(a, nullptr, nullptr));
  Eng_AddSprite(Sprite(a, 20, 20, 10, 10), 0);
  ASSERT_EQ(Eng_RenderOffscreen(), 0);
  EXPECT_EQ(Pixel(20, 80), 0u);

  const int red = SolidTexture("red.png", 24, 12, kRed);
  // The failed load keeps its id to itself; a later picture does not reuse it.
  EXPECT_NE(red, a);
  int w = 0, h = 0;
  EXPECT_TRUE(Eng_TextureSize(red, &w, &h));
  EXPECT_EQ(w, 24);
  EXPECT_EQ(h, 12);
}

TEST_F(SpriteRender, DesignAreaIsScaledAndLetterboxed) {
  Eng_Shutdown();
  // The scale is the smaller of 300/50 and 100/50, so 2. The design then fills 100 of the 300
  // pixels, which leaves a bar of 100 on either side.
  StartEngine(300, 100);  // three times as wide as high
  Eng_SetDesignResolution(50, 50);
  EXPECT_FLOAT_EQ(Eng_WinWidth(), 50);
  EXPECT_EQ(Eng_PixelWidth(), 300);
  Eng_SetClearColor(0, 0, 1, 1);
  const int red = SolidTexture("red.png", 10, 10, kRed);
  Eng_AddSprite(Sprite(red, 10, 10, 0, 0), 0);  // bottom-left corner of the design
  ASSERT_EQ(Eng_RenderOffscreen(), 0);
  // Scale 2, the 100-pixel design area centred at x 100..200.
  EXPECT_EQ(Pixel(50, 50), 0x000000u) << "bar";
  EXPECT_EQ(Pixel(150, 20), 0x0000FFu) << "clear colour";
  // The 10-unit sprite becomes 20 pixels, x 100..120 and y 80..100. This pixel and the next lie
  // near opposite corners, and (125, 75) is just outside.
  EXPECT_EQ(Pixel(105, 95), 0xFF0000u);
  EXPECT_EQ(Pixel(119, 81), 0xFF0000u);
  EXPECT_EQ(Pixel(125, 75), 0x0000FFu);
}

TEST_F(SpriteRender, ScreenshotWritesTheFrameAsPNG) {
  Eng_SetClearColor(0, 0, 0, 0);  // the game's layer is transparent black; the screen is not
  const int red = SolidTexture("red.png", 20, 20, kRed);
  Eng_AddSprite(Sprite(red, 20, 20, 10, 10), 0);
  const std::string path = (dir_ / "shot.png").string();
  ASSERT_EQ(Eng_SaveScreenshot(path.c_str()), 0);
  int w = 0, h = 0;
  // The caller owns the returned pixels and gives them back with Eng_FreePNG.
  uint32_t* pixels = Eng_ReadPNG(path.c_str(), &w, &h);
  ASSERT_NE(pixels, nullptr);
  EXPECT_EQ(w, 100);
  EXPECT_EQ(h, 100);
  // Rows are stored top first, so row 80, column 20 is inside the sprite, which covers rows
  // 70..90.
  EXPECT_EQ(pixels[80 * 100 + 20], kRed);
  // The alpha is FF although the clear colour has alpha 0: the file is opaque.
  EXPECT_EQ(pixels[20 * 100 + 20], 0x000000FFu);
  Eng_FreePNG(pixels);
  EXPECT_EQ(Eng_SaveScreenshot((dir_ / "no" / "such" / "dir.png").c_str()), -1);
}

}  // namespace
