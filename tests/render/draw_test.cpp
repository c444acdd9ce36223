// draw_test.cpp — image calls turned into sprites: opacity, tint, flags,
// scale, zoom and look-at, the fill square and the texture registry.
#include <cstdio>
#include <cstring>

#include "render/render.h"
#include "render_fixture.h"
#include "resources/image.h"
#include "shell/shell.h"
#include "world/world.h"

namespace {

// Fixture for the image-call tests. Its picture has unequal sides and an off-centre pivot, so
// swapped axes or a forgotten mirrored anchor change the expected numbers. Anchors are fractions
// with y up: 10 of 40 texels in gives 0.25, and 5 of 20 down from the top gives 1 - 5/20 = 0.75.
class DrawTest : public RenderTest {
 protected:
  // A 40 x 20 picture whose pivot is 10 texels in and 5 down from its top-left.
  _IMAGE Picture() const { return _IMAGE{8, 4, 40, 20, 0.25f, 0.75f, FixtureTexture()}; }
};

// Both setters end in the one opacity that GetAlpha returns. A transparency t gives 255 - t, so
// 128 gives 127. A level n gives 255 - 64 n held at 0, so 3 gives 63 while 4 and 9 both give 0.
TEST_F(DrawTest, OpacityFollowsTransparencyAndQuarterLevels) {
  struct Case {
    bool level;
    int value;
    int opacity;
  };
  const Case cases[] = {
      {false, 0, 255}, {false, 128, 127}, {false, 255, 0},
      {true, 0, 255},  {true, 1, 191},    {true, 2, 127}, {true, 3, 63}, {true, 4, 0}, {true, 9, 0},
  };
  for (const Case& c : cases) {
    if (c.level) {
      SetImageAlpha(c.value);
      // The level reads back as it was set, even past 4: 9 stays 9 although its opacity is 0.
      EXPECT_EQ(GetImageAlpha(), c.value);
    } else {
      SetAlpha(c.value);
    }
    EXPECT_EQ(GetAlpha(), c.opacity) << (c.level ? "level " : "transparency ") << c.value;

    Eng_RemoveAllChildren();
    M_CopyImage(0, 0, IMG_ARGS(Picture()));
    ASSERT_EQ(Sprites().size(), 1u);
    EXPECT_EQ(Sprites()[0].sprite.opacity, c.opacity);
  }
}

// A stored tint of 0 stands for no tint, so the ends of the range are pulled in by one: 255
// becomes 254 and 0 becomes 1. Values between, such as 128, pass unchanged.
TEST_F(DrawTest, TintIsNudgedSoItStaysOnAndZeroTurnsItOff) {
  SetImageColorRGB(255, 0, 128);
  EXPECT_EQ(mg.tintR, 254);
  EXPECT_EQ(mg.tintG, 1);
  EXPECT_EQ(mg.tintB, 128);

  M_CopyImage(0, 0, IMG_ARGS(Picture()));
  M_CopyImageEx(0, 0, IMG_ARGS(Picture()), 0, 0, 1, 1);
  // Clearing the tint affects later calls; the first sprite still holds the 254 it was given.
  SetImageColor(0);
  M_CopyImage(0, 0, IMG_ARGS(Picture()));

  const auto sprites = Sprites();
  ASSERT_EQ(sprites.size(), 3u);
  EXPECT_TRUE(sprites[0].sprite.tinted);
  EXPECT_EQ(sprites[0].sprite.tintR, 254);
  EXPECT_FALSE(sprites[0].sprite.opacityModifiesColor);
  EXPECT_TRUE(sprites[1].sprite.opacityModifiesColor);
  EXPECT_FALSE(sprites[2].sprite.tinted);
}

// A mirrored axis takes 1 - anchor, which keeps the pivot on the same texel. The second hex digit
// holds q quarter turns: for q from 1 to 3 the rotation is 360 - 90 q - angle, so 0x10 at 30
// degrees gives 240. Mirroring in x reverses the turn to 90 q + angle, so 0x11 gives 120.
// Mirroring in y alone leaves the sign of the angle as it was.
TEST_F(DrawTest, FlagsMirrorTheAnchorAndTurnTheAngle) {
  struct Case {
    int flags;
    float angle;
    bool flipX, flipY;
    float ax, ay;
    float rotation;
  };
  const Case cases[] = {
      {0x00, 30, false, false, 0.25f, 0.75f, -30},
      {0x01, 30, true, false, 0.75f, 0.75f, 30},
      {0x02, 30, false, true, 0.25f, 0.25f, -30},
      {0x03, 30, true, true, 0.75f, 0.25f, 30},
      {0x04, 30, false, false, 0.25f, 0.75f, -30},   // only 1..3 mirror
      {0x10, 30, false, false, 0.25f, 0.75f, 240},
      {0x11, 30, true, false, 0.75f, 0.75f, 120},
      {0x20, 30, false, false, 0.25f, 0.75f, 150},
      {0x21, 30, true, false, 0.75f, 0.75f, 210},
      {0x30, 30, false, false, 0.25f, 0.75f, 60},
      {0x33, 30, true, true, 0.75f, 0.25f, 300},
      {0x120, 30, false, false, 0.25f, 0.75f, 150},  // bits above 0xFF ignored
  };
  for (const Case& c : cases) {
    Eng_RemoveAllChildren();
    M_CopyImageEx(100, 50, IMG_ARGS(Picture()), c.flags, c.angle, 0, 0);
    ASSERT_EQ(Sprites().size(), 1u);
    const EngSprite s = Sprites()[0].sprite;
    SCOPED_TRACE(testing::Message() << "flags 0x" << std::hex << c.flags);
    EXPECT_EQ(s.flipX, c.flipX);
    EXPECT_EQ(s.flipY, c.flipY);
    EXPECT_FLOAT_EQ(s.anchorX, c.ax);
    EXPECT_FLOAT_EQ(s.anchorY, c.ay);
    EXPECT_FLOAT_EQ(s.rotation, c.rotation);
  }

  // Without a free angle the quarter turns alone.
  Eng_RemoveAllChildren();
  // One quarter turn with no angle to subtract leaves 360 - 90 = 270.
  M_CopyImageDir(0, 0, IMG_ARGS(Picture()), 0x10);
  EXPECT_FLOAT_EQ(Sprites()[0].sprite.rotation, 270);
  // M_CopyImage never turns or mirrors.
  Eng_RemoveAllChildren();
  M_CopyImage(0, 0, IMG_ARGS(Picture()));
  EXPECT_FLOAT_EQ(Sprites()[0].sprite.rotation, 0);
  EXPECT_FALSE(Sprites()[0].sprite.flipX);
}

// Design y grows downward and sprite y upward from the window's bottom, so y 10 at zoom 2 lands at
// 320 - 20 = 300. The scale arguments multiply the zoom for each axis on its own: 1.5 at zoom 2
// gives 3, and 0 counts as 1.
TEST_F(DrawTest, PositionFlipsYAndZoomScalesAboutTheTopLeft) {
  struct Case {
    float zoom;
    int lookAt;
    float sx, sy;          // M_CopyImageEx scale arguments
    float x, y, scaleX, scaleY;
  };
  const Case cases[] = {
      {1.0f, 0, 0, 0, 10, 310, 1, 1},
      {2.0f, 0, 0, 0, 20, 300, 2, 2},        // scale 0 means the zoom scale
      {2.0f, 0, 1.5f, 0, 20, 300, 3, 2},
      {0.5f, 0, 2, 4, 5, 315, 1, 2},
      {2.0f, 1, 0, 0, 10, 310, 1, 1},        // look-at ignores the zoom
      {0.5f, 1, 3, 0, 10, 310, 3, 1},
  };
  for (const Case& c : cases) {
    Eng_RemoveAllChildren();
    mg.zoom = c.zoom;
    SetLookAt(c.lookAt);
    M_CopyImageEx(10, 10, IMG_ARGS(Picture()), 0, 0, c.sx, c.sy);
    ASSERT_EQ(Sprites().size(), 1u);
    const EngSprite s = Sprites()[0].sprite;
    SCOPED_TRACE(testing::Message() << "zoom " << c.zoom << " look-at " << c.lookAt);
    EXPECT_FLOAT_EQ(s.x, c.x);
    EXPECT_FLOAT_EQ(s.y, c.y);
    EXPECT_FLOAT_EQ(s.scaleX, c.scaleX);
    EXPECT_FLOAT_EQ(s.scaleY, c.scaleY);
  }
}

// Layer and blend are taken at the moment of the call, so resetting them before the second picture
// must leave the first one on layer 7 and additive.
TEST_F(DrawTest, SpriteCarriesSourceLayerAndBlend) {
  M_SetImageLayer(7);
  SetImageFX(1);
  M_CopyImage(0, 0, IMG_ARGS(Picture()));
  SetImageFX(0);
  M_SetImageLayer(0);
  M_CopyImage(0, 0, IMG_ARGS(Picture()));

  const auto sprites = Sprites();
  ASSERT_EQ(sprites.size(), 2u);
  EXPECT_EQ(sprites[0].z, 7);
  EXPECT_TRUE(sprites[0].sprite.additive);
  EXPECT_EQ(sprites[0].sprite.srcX, 8);
  EXPECT_EQ(sprites[0].sprite.srcY, 4);
  EXPECT_EQ(sprites[0].sprite.srcW, 40);
  EXPECT_EQ(sprites[0].sprite.srcH, 20);
  EXPECT_EQ(sprites[1].z, 0);
  EXPECT_FALSE(sprites[1].sprite.additive);
}

// The first call has a valid texture and the others a valid size, so each is stopped by one cause
// alone. The single count at the end covers all four.
TEST_F(DrawTest, NothingIsDrawnWithoutAPicture) {
  const int tex = FixtureTexture();
  M_CopyImage(0, 0, 0, 0, 0, 0, 0.5f, 0.5f, tex);          // empty source rectangle
  M_CopyImage(0, 0, 0, 0, 10, 10, 0.5f, 0.5f, 0);          // no texture
  M_CopyImage(0, 0, 0, 0, 10, 10, 0.5f, 0.5f, 254);        // a slot never registered
  M_CopyImageDir(0, 0, 0, 0, 10, 10, 0.5f, 0.5f, -3, 0);   // not a slot
  EXPECT_EQ(Eng_DisplayCount(), 0);
}

// The white square is 100 units a side: a width of 50 gives scale 0.5 and a height of 200 gives 2.
// Anchor (0, 1) pins its top-left corner to the given point, so y 30 becomes 320 - 30 = 290.
TEST_F(DrawTest, FillRectStretchesTheWhiteSquareInTheCurrentColour) {
  SetColorRGB(255, 0, 40);
  SetAlpha(128);
  FillRect(20, 30, 50, 200);
  SetAlpha(0);

  auto sprites = Sprites();
  ASSERT_EQ(sprites.size(), 1u);
  const EngSprite s = sprites[0].sprite;
  EXPECT_FLOAT_EQ(s.x, 20);
  EXPECT_FLOAT_EQ(s.y, 290);
  EXPECT_FLOAT_EQ(s.scaleX, 0.5f);
  EXPECT_FLOAT_EQ(s.scaleY, 2.0f);
  EXPECT_FLOAT_EQ(s.anchorX, 0);
  EXPECT_FLOAT_EQ(s.anchorY, 1);
  EXPECT_TRUE(s.tinted);
  EXPECT_EQ(s.tintR, 254);
  EXPECT_EQ(s.tintG, 1);
  EXPECT_EQ(s.tintB, 40);
  EXPECT_EQ(s.opacity, 127);
  // The fill's tint does not leak into later images.
  EXPECT_EQ(mg.tintR, 0);

  const float empty[][2] = {{0, 10}, {10, 0}, {-5, 10}, {10, -1}};
  // A size of zero or less on either axis adds no sprite, so the count stays at the one from the
  // first fill.
  for (const auto& size : empty) FillRect(0, 0, size[0], size[1]);
  EXPECT_EQ(Sprites().size(), 1u);
}

// The cover is a fill of the whole 480 x 320 window, hence scales 4.8 and 3.2, with opacity 255 -
// 120 = 135. The opacity must be back at 255 afterwards, or pictures drawn next would come out
// faded.
TEST_F(DrawTest, ClearFrameDarkensTheWindowAndRestoresOpacity) {
  ClearFrame(120);
  const auto sprites = Sprites();
  ASSERT_EQ(sprites.size(), 1u);
  EXPECT_EQ(sprites[0].sprite.opacity, 135);
  EXPECT_FLOAT_EQ(sprites[0].sprite.scaleX, 4.8f);
  EXPECT_FLOAT_EQ(sprites[0].sprite.scaleY, 3.2f);
  EXPECT_EQ(sprites[0].sprite.tintR, 1);
  EXPECT_EQ(GetAlpha(), 255);
}

// The pivot may lie outside the picture, so anchors are not held to 0..1: -4/32 = -0.125 across,
// and 1 - 40/32 = -0.25 upward.
TEST_F(DrawTest, MakeImageTakesAnchorsFromThePivot) {
  _IMAGE img{};
  M_MakeImage(&img, 3, 4, 32, 32, -4, 40, "fixture.png");
  EXPECT_EQ(img.x, 3);
  EXPECT_EQ(img.w, 32);
  EXPECT_FLOAT_EQ(img.ax, -0.125f);
  EXPECT_FLOAT_EQ(img.ay, -0.25f);
  EXPECT_EQ(img.tex, FixtureTexture());
  EXPECT_EQ(GetImageWidth(img), 32);

  _IMAGE untouched{1, 1, 1, 1, 0, 0, 9};
  M_MakeImage(&untouched, 5, 5, 5, 5, 0, 0, "");
  EXPECT_EQ(untouched.tex, 9);
}

// The test fills the shared g_Texture, so the table is copied first and put back at the end. The
// checks between are EXPECTs, which do not leave the test, so the restore runs even when one
// fails.
TEST_F(DrawTest, RegistryKeepsOneSlotPerNameAndRefusesThe256th) {
  TextureSlot saved[kMaxTextures];
  std::memcpy(saved, g_Texture, sizeof(saved));

  const int first = InsertMTexture("a.png");
  EXPECT_GT(first, 0);
  EXPECT_EQ(InsertMTexture("a.png"), first);

  char name[32];
  int last = 0;
  // How many slots are free depends on what is registered already, so the loop runs until 0 comes
  // back. Each round needs a new name, since a repeated one would return its old slot and never
  // fill the table.
  for (int i = 0; last >= 0; ++i) {
    std::snprintf(name, sizeof(name), "fill%03d.png", i);
    const int slot = InsertMTexture(name);
    // Slots count from 1, so the last one handed out equals kMaxTextures and 0 is left to mean
    // none.
    if (slot == 0) {
      // Every slot is taken now: the next distinct name draws nothing.
      EXPECT_EQ(last, kMaxTextures);
      M_CopyImage(0, 0, 0, 0, 10, 10, 0, 0, slot);
      EXPECT_EQ(Eng_DisplayCount(), 0);
      break;
    }
    last = slot;
  }
  EXPECT_EQ(InsertMTexture("a.png"), first);   // old names are still found

  std::memcpy(g_Texture, saved, sizeof(saved));
}

// The zoom is held to 0.5..2, but zero and below are not raised to the floor: they give 1, so -1
// becomes 1 while 0.3 becomes 0.5.
TEST_F(DrawTest, ZoomSettingsClamp) {
  const float cases[][2] = {{0, 1.0f}, {-1, 1.0f}, {0.3f, 0.5f}, {0.5f, 0.5f}, {0.75f, 0.75f}, {3, 2.0f}, {2, 2.0f}};
  for (const auto& c : cases) {
    SetZoom(c[0]);
    EXPECT_FLOAT_EQ(GetZoom(), c[1]) << "SetZoom(" << c[0] << ")";
  }

  // The animated zooms limit their target in the same way, 5 to 2 and 0.1 to 0.5.
  SetZoomIn(5);
  EXPECT_TRUE(mg.zoomAnim);
  EXPECT_FLOAT_EQ(mg.zoomTarget, 2.0f);
  SetZoomOut(0.1f);
  EXPECT_FLOAT_EQ(mg.zoomTarget, 0.5f);
  StopZoomInOut();
  EXPECT_FALSE(mg.zoomAnim);
}

// Each PlayZoom moves by 0.2, and the last step is cut short: 1.4 + 0.2 would pass 1.5, so the
// zoom lands on 1.5 and the animation ends.
TEST_F(DrawTest, ZoomAnimationStepsTowardItsTarget) {
  mg.zoom = 1.0f;
  SetZoomIn(1.5f);
  const float expected[] = {1.2f, 1.4f, 1.5f};
  for (float z : expected) {
    PlayZoom();
    EXPECT_NEAR(GetZoom(), z, 1e-5);
  }
  EXPECT_FALSE(mg.zoomAnim);
  PlayZoom();   // finished: no further change
  EXPECT_NEAR(GetZoom(), 1.5f, 1e-5);
}

TEST_F(DrawTest, PinchStepHonoursLockRangeAndMapWidth) {
  struct Case {
    int mapW;
    float from, d, to;
  };
  const Case cases[] = {
      {2000, 1.0f, -0.2f, 0.8f},   // a wide map zooms out freely
      {2000, 0.8f, -0.5f, 0.5f},   // down to the pinch range's floor
      {2000, 0.8f, 0.5f, 1.0f},    // up to its ceiling
      {500, 0.8f, 0.1f, 0.8f},     // zooming in while the whole map shows is undone
      {300, 1.0f, -0.1f, 1.0f},    // a map narrower than the window never shows more than the window
  };
  for (const Case& c : cases) {
    swMapW = c.mapW;
    mg.zoom = c.from;
    SetZoomSize(0.5f, 1.0f);
    SetZoomRate(c.d);
    // The step is stored as asked, even where the zoom itself was limited.
    EXPECT_FLOAT_EQ(mg.zoomStep, c.d);
    EXPECT_NEAR(GetZoom(), c.to, 1e-5) << "map " << c.mapW << " from " << c.from << " by " << c.d;
  }

  swMapW = 2000;
  mg.zoom = 1.0f;
  // The first table row let this same step through on this map, so here only the lock can hold the
  // zoom at 1.
  SetZoomLock(true);
  SetZoomRate(-0.2f);
  EXPECT_FLOAT_EQ(GetZoom(), 1.0f);
  SetZoomLock(false);
  swMapW = 0;
}

}  // namespace

namespace {

class CullTest : public DrawTest {};

// With culling on, a picture wholly beyond the window adds no sprite; one
// that reaches into it by a corner, turned or not, still does. Off, every
// picture is kept wherever it lands.
TEST_F(CullTest, OnlyPicturesWhollyBeyondTheWindowAreLeftOut) {
  struct Case {
    const char* what;
    float x, y;
    int flags;
    float angle, scale;
    bool kept;
  };
  // The picture spans 10 texels left and 30 right of its pivot, 15 up and
  // 5 down; the window shows 480 x 320 design units.
  const Case cases[] = {
      {"in the middle", 240, 160, 0, 0.0f, 1.0f, true},
      {"far right", 700, 160, 0, 0.0f, 1.0f, false},
      {"far left", -300, 160, 0, 0.0f, 1.0f, false},
      {"far below", 240, 600, 0, 0.0f, 1.0f, false},
      {"far above", 240, -300, 0, 0.0f, 1.0f, false},
      {"its right edge just inside the left side", -29, 160, 0, 0.0f, 1.0f, true},
      {"its top just inside the bottom", 240, 334, 0, 0.0f, 1.0f, true},
      {"mirrored, reaching in from the right", 505, 160, 1, 0.0f, 1.0f, true},
      {"turned, reaching in from the right", 515, 160, 0, 90.0f, 1.0f, true},
      {"scaled up, reaching in from the right", 560, 160, 0, 0.0f, 4.0f, true},
      {"scaled up, still beyond", 800, 160, 0, 0.0f, 4.0f, false},
  };
  // Two rows traced: at x -29 the picture's right edge reaches -29 + 30 = 1, just inside. Mirrored
  // at 505, its long side points left and reaches 505 - 30 = 475, inside 480, where unmirrored it
  // would begin at 495.
  for (const Case& c : cases) {
    Eng_RemoveAllChildren();
    // Culling is a global switch, so it is on for this one call and off again before the checks.
    SetOffViewCulling(true);
    M_CopyImageEx(c.x, c.y, IMG_ARGS(Picture()), c.flags, c.angle, c.scale, c.scale);
    SetOffViewCulling(false);
    EXPECT_EQ(Sprites().size(), c.kept ? 1u : 0u) << c.what;

    // The same call without culling must add its sprite, which shows that a missing one above was
    // culled and not undrawable.
    Eng_RemoveAllChildren();
    M_CopyImageEx(c.x, c.y, IMG_ARGS(Picture()), c.flags, c.angle, c.scale, c.scale);
    EXPECT_EQ(Sprites().size(), 1u) << c.what << ", culling off";
  }
}

}  // namespace
