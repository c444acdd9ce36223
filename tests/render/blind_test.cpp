// blind_test.cpp — the curtain between screens and the slot covers.
#include "render/render.h"
#include "render_fixture.h"
#include "resources/image.h"
#include "shell/shell.h"

namespace {

// Tests the curtain as a counter, g_blindFrame, that DrawBlind moves one step per call: down to -4
// for shutting, up to 8 for opening. The fixture supplies images of known size, so positions and
// scales of the recorded sprites can be worked out by hand. Tests clear the display list before a
// draw whose sprites they count. The slot covers are separate from the counter and take their
// height from a value and a maximum.
class BlindTest : public RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    // A door half of 120 x 160 with its pivot on its top-right corner.
    imgMenu[15] = _IMAGE{0, 0, 120, 160, 1.0f, 1.0f, FixtureTexture()};
    imgMenu[16] = _IMAGE{0, 0, 40, 40, 0.5f, 0.5f, FixtureTexture()};
  }
};

TEST_F(BlindTest, ClosingFromOpenTakesTwelveCalls) {
  SetBlind(1);
  EXPECT_TRUE(IsBlindOpen());
  int calls = 0;
  int done = 0;
  while (!done && calls < 50) {
    done = DrawBlind(0);
    ++calls;
  }
  // From 8 to -4 is twelve single steps; the limit of 50 ends the loop if done never comes.
  EXPECT_EQ(calls, 12);
  EXPECT_EQ(g_blindFrame, -4);
  EXPECT_FALSE(IsBlindOpen());
  EXPECT_EQ(DrawBlind(0), 1);   // stays shut and done
}

TEST_F(BlindTest, OpeningFromShutTakesTwelveCalls) {
  SetBlind(0);
  EXPECT_FALSE(IsBlindOpen());
  int calls = 0;
  while (!DrawBlind(1) && calls < 50) ++calls;
  // The call that returns done ends the loop uncounted, hence the + 1.
  EXPECT_EQ(calls + 1, 12);
  EXPECT_TRUE(IsBlindOpen());
  EXPECT_EQ(g_blindFrame, 8);
}

TEST_F(BlindTest, DoorsMoveFortyUnitsAFrameAndSealWhenShut) {
  struct Case {
    int frameAfter;   // the frame DrawBlind(0) moves to
    int sprites;
    float leftX;      // right edge of the left door
  };
  // The edge is at 240 - 40 * frame while the frame is positive: 7 gives -40, 1 gives 200. From 0
  // down it stays at 240, and at -1 a third sprite joins the doors.
  const Case cases[] = {{7, 2, 240 - 280}, {1, 2, 200}, {0, 2, 240}, {-1, 3, 240}};
  for (const Case& c : cases) {
    // DrawBlind(0) steps down before it draws, so the start is one above the frame wanted.
    g_blindFrame = c.frameAfter + 1;
    Eng_RemoveAllChildren();
    DrawBlind(0);
    const auto sprites = Sprites();
    SCOPED_TRACE(testing::Message() << "frame " << c.frameAfter);
    ASSERT_EQ(sprites.size(), static_cast<size_t>(c.sprites));
    EXPECT_FLOAT_EQ(sprites[0].sprite.x, c.leftX);
    EXPECT_FLOAT_EQ(sprites[1].sprite.x, 480 - c.leftX);
    EXPECT_TRUE(sprites[1].sprite.flipX);
    EXPECT_FLOAT_EQ(sprites[0].sprite.scaleX, 2.0f);   // the halves fill the window
    EXPECT_FLOAT_EQ(sprites[0].sprite.scaleY, 2.0f);
    EXPECT_EQ(sprites[0].z, 2);
  }
  EXPECT_EQ(g_ImageLayer, 0);

  // Open: nothing in the way.
  SetBlind(1);
  Eng_RemoveAllChildren();
  DrawBlind(1);
  EXPECT_EQ(Eng_DisplayCount(), 0);
}

TEST_F(BlindTest, CurtainIgnoresTheBattlefieldZoom) {
  mg.zoom = 0.5f;
  SetBlind(0);
  DrawBlind(0);
  const auto sprites = Sprites();
  ASSERT_FALSE(sprites.empty());
  EXPECT_FLOAT_EQ(sprites[0].sprite.x, 240);
  EXPECT_EQ(mg.lookAt, 0);
}

TEST_F(BlindTest, SlotCoversShowTheShareOfTheSlot) {
  struct Case {
    int value, max;
    bool drawn;
    float scaleY;   // cover height / 100
  };
  // With a slot height of 40, 5 of 10 gives 20 / 100 = 0.2. A value over the maximum is held at
  // the full 40, a positive value with a maximum of 0 also covers the whole slot, and zero or
  // negative values draw nothing.
  const Case cases[] = {{0, 0, false, 0}, {5, 10, true, 0.2f}, {20, 10, true, 0.4f}, {3, 0, true, 0.4f}, {-2, 10, false, 0}};
  for (const Case& c : cases) {
    Eng_RemoveAllChildren();
    DrawSlotBlind(10, 20, 40, 40, c.value, c.max);
    const auto sprites = Sprites();
    SCOPED_TRACE(testing::Message() << c.value << "/" << c.max);
    ASSERT_EQ(sprites.size(), c.drawn ? 1u : 0u);
    if (!c.drawn) continue;
    EXPECT_FLOAT_EQ(sprites[0].sprite.scaleY, c.scaleY);
    EXPECT_EQ(sprites[0].sprite.opacity, 127);
    EXPECT_EQ(sprites[0].sprite.tintR, 1);   // black through the nudged tint
  }

  Eng_RemoveAllChildren();
  DrawSlotBlindAlpha(10, 20, 40, 40, 1, 1, 200);
  ASSERT_EQ(Sprites().size(), 1u);
  // The argument works as transparency: 255 - 200 = 55.
  EXPECT_EQ(Sprites()[0].sprite.opacity, 55);
  EXPECT_EQ(GetAlpha(), 255);                 // the caller's opacity is back
  EXPECT_EQ(GetImageAlpha(), 0);
}

}  // namespace
