// draw_test.cpp — bodies and motion frames drawn piece by piece: where each
// piece lands for the placement flags and a flip, which parts a body draws,
// blending from the flags, hit feedback, and the buff icons.
#include <gtest/gtest.h>

#include "avatar_fixture.h"
#include "render/render.h"
#include "shell/shell.h"
#include "units/units.h"

namespace {

// Draws small hand-made motions and reads back the sprites left in the engine's display list,
// comparing position, mirroring, opacity and tint. A test takes a record from LoadAvMot or a body
// from MakeBody, draws, then calls Sprites(). Drawn sprites pile up in that list, so a test that
// draws again clears it first unless it wants both results together. Blending, tint, unit rows and
// menu pictures are globals, which is why tests check or restore them afterwards.
constexpr float kScreenH = 320.0f;

class DrawTest : public AvatarTest {
 protected:
  // Sprite 0: a piece of every part 0..3 and one of part 13; pieces carry
  // their part in dy so the tests can tell them apart.
  static MotionDesc PiecesMotion() {
    MotionDesc desc;
    // A piece lists its part, picture, x and y offset, placement and effect flags. Placement keeps
    // quarter turns in the low two bits and mirroring above them, so 1 | 2 << 2 = 9 is one quarter
    // turn with vertical mirroring.
    desc.sprites.push_back(SpriteDesc{{{-10, -50, 20, 50, -4, 8}},
                                      {},
                                      {{0, 0, 1, 0, 0, 0},
                                       {1, 0, 1, -1, 0, 0},
                                       {2, 0, 10, -2, 0, 0},
                                       {3, 1, -5, -3, 1 | 2 << 2, 0},
                                       {13, 0, 0, -13, 0, 0}}});
    // Sprite k has its single piece at x 10 * k, so the drawn position tells which frame was
    // shown.
    for (int k = 1; k <= 5; ++k) desc.sprites.push_back(SpriteDesc{{}, {}, {{2, 0, 10 * k, 0, 0, 0}}});
    desc.actions.push_back(ActionDesc{0, 0, {{0}}});
    // Action 1: five frames of sprites 1..5, format 2 with a step on frame 2.
    desc.actions.push_back(ActionDesc{2, 1, {{1}, {2}, {3, 0, 0, 4, 6}, {4}, {5}}});
    desc.partPictures = {1, 1, 1, 2};
    // Parts 4 to 13 get one picture each, so part 13 does have one in the file and is left out for
    // its number alone.
    desc.partPictures.resize(14, 1);
    return desc;
  }

  void SetUp() override {
    AvatarTest::SetUp();
    WriteMotion(40, PiecesMotion());
  }

  // The engine counts y upward from the bottom edge, the game downward from the top: a sprite at y
  // 36 is at 284 on screen.
  static float ScreenY(const EngDisplayItem& item) { return kScreenH - item.sprite.y; }
};

TEST_F(DrawTest, ABodyDrawsOnlyItsPartsAtTheirOffsets) {
  _AVATAR a = MakeBody(40);
  a.obj.x = 200.0f;
  a.obj.z = 20.0f;
  DrawAvt(&a, 0, 0, 0.0f, 0.0f);

  const auto s = Sprites();
  ASSERT_EQ(s.size(), 2u) << "parts 0, 1 and 13 are not drawn on a body";
  EXPECT_FLOAT_EQ(s[0].sprite.x, 210.0f);
  EXPECT_FLOAT_EQ(ScreenY(s[0]), 266.0f + 20.0f - 2.0f);
  EXPECT_FALSE(s[0].sprite.flipX);
  EXPECT_FLOAT_EQ(s[1].sprite.x, 195.0f);
  EXPECT_TRUE(s[1].sprite.flipY) << "placement mirroring 2 is vertical";
  EXPECT_FALSE(s[1].sprite.flipX);
  EXPECT_NE(s[1].sprite.rotation, 0.0f) << "one quarter turn";
}

TEST_F(DrawTest, AFlipMirrorsOffsetsAndPiecesAndTheFramesMirrorFlagUndoesIt) {
  _AVATAR a = MakeBody(40);
  a.obj.x = 200.0f;
  DrawAvt(&a, 0, 1, 0.0f, 0.0f);
  auto s = Sprites();
  ASSERT_EQ(s.size(), 2u);
  EXPECT_FLOAT_EQ(s[0].sprite.x, 190.0f);
  EXPECT_TRUE(s[0].sprite.flipX);
  EXPECT_FLOAT_EQ(s[1].sprite.x, 205.0f);
  EXPECT_TRUE(s[1].sprite.flipX && s[1].sprite.flipY) << "mirroring 2 becomes 3";

  Eng_RemoveAllChildren();
  a.frameMirror = 1;
  DrawAvt(&a, 0, 1, 0.0f, 0.0f);
  s = Sprites();
  ASSERT_EQ(s.size(), 2u);
  EXPECT_FLOAT_EQ(s[0].sprite.x, 210.0f) << "a body facing right with a mirrored frame draws as facing left";
  EXPECT_FALSE(s[0].sprite.flipX);
}

TEST_F(DrawTest, ScaleStretchesTheOffsets) {
  _AVATAR a = MakeBody(40);
  a.obj.x = 200.0f;
  // The point comes from the arguments, so obj.x has no part in it: x is 100 + 10 * 2 = 120 and y
  // is 100 - 2 * 0.5 = 99.
  DrawAvtFrame(&a, 100.0f, 100.0f, 0, 0, 0, 2.0f, 0.5f);
  const auto s = Sprites();
  ASSERT_EQ(s.size(), 2u);
  EXPECT_FLOAT_EQ(s[0].sprite.x, 120.0f);
  EXPECT_FLOAT_EQ(ScreenY(s[0]), 99.0f);
  EXPECT_FLOAT_EQ(s[0].sprite.scaleX, 2.0f);
}

TEST_F(DrawTest, MotionFramesDrawEveryPartWrapTheFrameAndApplyTheStep) {
  _AVTMOT* rec = LoadAvMot(40);
  // The return value is the action's frame count, 0 for a missing action or record; scales of 0
  // count as 1.
  EXPECT_EQ(DrawAvtMotion(rec, 100.0f, 100.0f, 0, 0, 0, 0.0f, 0.0f, 0.0f), 1);
  auto parts = Sprites();
  ASSERT_EQ(parts.size(), 3u) << "a body's motion holds parts 1 to 11 only";
  EXPECT_FLOAT_EQ(ScreenY(parts[0]), 99.0f) << "part 1 is drawn for magic and effects";

  Eng_RemoveAllChildren();
  EXPECT_EQ(DrawAvtMotion(rec, 100.0f, 100.0f, 1, 7, 0, 0.0f, 0.0f, 0.0f), 5);
  auto s = Sprites();
  ASSERT_EQ(s.size(), 1u);
  EXPECT_FLOAT_EQ(s[0].sprite.x, 100.0f + 4.0f + 30.0f) << "frame 7 of 5 is frame 2, moved by its step";
  EXPECT_FLOAT_EQ(ScreenY(s[0]), 106.0f);

  Eng_RemoveAllChildren();
  // The flip mirrors the frame's step along with the piece offset, giving x 66.
  DrawAvtMotion(rec, 100.0f, 100.0f, 1, 2, 1, 0.0f, 0.0f, 0.0f);
  s = Sprites();
  ASSERT_EQ(s.size(), 1u);
  EXPECT_FLOAT_EQ(s[0].sprite.x, 100.0f - 4.0f - 30.0f);

  Eng_RemoveAllChildren();
  EXPECT_EQ(DrawAvtMotion(rec, 0.0f, 0.0f, 9, 0, 0, 0.0f, 0.0f, 0.0f), 0);
  EXPECT_EQ(DrawAvtMotion(nullptr, 0.0f, 0.0f, 0, 0, 0, 0.0f, 0.0f, 0.0f), 0);
  EXPECT_TRUE(Sprites().empty());
}

TEST_F(DrawTest, EffectFlagsBlendThePieceAndTheStateIsPutBack) {
  MotionDesc desc = PiecesMotion();
  desc.sprites[0].pieces = {{2, 0, 0, 0, 0, 0x21}, {2, 0, 0, 0, 0, 0}};
  WriteMotion(41, desc);
  _AVATAR a = MakeBody(41);
  DrawAvtFrame(&a, 50.0f, 50.0f, 0, 0, 0, 0.0f, 0.0f);
  auto s = Sprites();
  ASSERT_EQ(s.size(), 2u);
  EXPECT_TRUE(s[0].sprite.additive);
  EXPECT_EQ(s[0].sprite.opacity, 255 - 64);
  EXPECT_FALSE(s[1].sprite.additive);
  EXPECT_EQ(s[1].sprite.opacity, 255);

  // Frame flags: alpha level 2 and a darker step tint every piece.
  Eng_RemoveAllChildren();
  DrawAvtFrame(&a, 50.0f, 50.0f, 0, (2 << 3) | 1, 0, 0.0f, 0.0f);
  s = Sprites();
  ASSERT_GE(s.size(), 2u);
  EXPECT_EQ(s[1].sprite.opacity, 255 - 128);
  EXPECT_TRUE(s[1].sprite.tinted);
  // Alpha and tint are globals; left set, they would colour whatever is drawn next.
  EXPECT_EQ(GetImageAlpha(), 0);
  EXPECT_EQ(mg.tintR, 0);
}

TEST_F(DrawTest, HitFeedbackFlashesAndCountsDownPerDrawnFrame) {
  _AVATAR a = MakeBody(40);
  a.flashFrames = 2;
  a.blinkFrames = 3;
  a.castFrames = 4;
  DrawAvt(&a, 0, 0, 0.0f, 0.0f);
  auto s = Sprites();
  ASSERT_EQ(s.size(), 4u) << "each piece gets a bright additive copy";
  EXPECT_FALSE(s[0].sprite.additive);
  EXPECT_TRUE(s[1].sprite.additive);
  EXPECT_EQ(a.flashFrames, 1);
  EXPECT_EQ(a.blinkFrames, 2);
  EXPECT_EQ(a.castFrames, 3);

  // Ten draws outlast the longest count of 4, so a counter that ran on below 0 would show.
  for (int i = 0; i < 10; ++i) DrawAvt(&a, 0, 0, 0.0f, 0.0f);
  EXPECT_EQ(a.flashFrames, 0);
  EXPECT_EQ(a.blinkFrames, 0);
  EXPECT_EQ(a.castFrames, 0);
  Eng_RemoveAllChildren();
  DrawAvt(&a, 0, 0, 0.0f, 0.0f);
  EXPECT_EQ(Sprites().size(), 2u);
}

TEST_F(DrawTest, AShockedBodyGetsATintedAdditiveOverlay) {
  _AVATAR a = MakeBody(40);
  a.abnKind = ABN_SHOCK;
  swFrame = 4;
  DrawAvt(&a, 0, 0, 0.0f, 0.0f);
  const auto s = Sprites();
  ASSERT_EQ(s.size(), 4u);
  // The overlay is a second pass over the whole body, at indexes 2 and 3, unlike the flash, whose
  // copy follows its own piece.
  EXPECT_TRUE(s[2].sprite.additive);
  EXPECT_TRUE(s[2].sprite.tinted);
  EXPECT_EQ(s[2].sprite.tintR, 180);
  EXPECT_EQ(mg.tintR, 0);
  EXPECT_EQ(mg.imageFx, 0.0f);
}

// A sprite with a piece outside the picture table is refused when its file
// loads, with one line, and draws nothing.
TEST_F(DrawTest, PicturesOutsideThePictureTableDrawNothingAndLogOnce) {
  struct Case {
    PieceDesc bad;
    const char* line;
  };
  // A part owns 16 slots from part * 16, and the table ends at slot 319: part 20 picture 0 and
  // part 19 picture 16 both come to 320, one too far.
  const Case cases[] = {
      {{20, 0, 0, 0, 0, 0}, "sprite 0 refused: piece part 20"},
      {{2, -1, 0, 0, 0, 0}, "sprite 0 refused: piece picture -1"},
      {{19, 16, 0, 0, 0, 0}, "sprite 0 refused: piece picture 16"},
  };
  int id = 42;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    MotionDesc desc = PiecesMotion();
    desc.sprites[0].pieces = {c.bad, {2, 0, 0, 0, 0, 0}};
    // A new number per case keeps the cache from handing back the previous case's record.
    WriteMotion(++id, desc);
    Eng_RemoveAllChildren();
    _AVTMOT* rec = LoadAvMot(id);
    for (int i = 0; i < 3; ++i) DrawAvtMotion(rec, 0.0f, 0.0f, 0, 0, 0, 0.0f, 0.0f, 0.0f);
    EXPECT_EQ(Sprites().size(), 0u);
    EXPECT_EQ(LogLinesWith(c.line), 1);
  }
}

TEST_F(DrawTest, SharedMotionsShiftTheLowPicturesByTheKindsRow) {
  MotionDesc desc = PiecesMotion();
  // Part 2's 20 pictures fill slots 32 to 51, running into part 3's row, whose two pictures then
  // take 48 and 49.
  desc.partPictures[2] = 20;
  desc.sprites[0].pieces = {{2, 0, 0, 0, 0, 0}, {2, 18, 0, 0, 0, 0}};   // slot 50 stays part 2's
  WriteMotion(11000, desc);
  const int savedCount = UnitNum;
  const EnemyRow savedRow = dbEnemy[3];
  UnitNum = 4;
  dbEnemy[3].pictureShift = 2;

  _AVATAR a = MakeBody(11000, 1);
  a.kind = 3;
  DrawAvtFrame(&a, 0.0f, 0.0f, 0, 0, 0, 0.0f, 0.0f);
  // The record stays the same, so the motion number alone decides whether the shift applies.
  a.motId = 10999;   // an own motion: no shift
  DrawAvtFrame(&a, 0.0f, 0.0f, 0, 0, 0, 0.0f, 0.0f);

  // Put back before the assertions, since a failed ASSERT leaves the test at once.
  dbEnemy[3] = savedRow;
  UnitNum = savedCount;
  const auto s = Sprites();
  ASSERT_EQ(s.size(), 4u);
  EXPECT_EQ(s[0].sprite.srcX, 16) << "picture 0 shows picture 2";
  EXPECT_EQ(s[1].sprite.srcX, 8 * 18) << "pictures above 15 are not shifted";
  EXPECT_EQ(s[2].sprite.srcX, 0);
}

TEST_F(DrawTest, BuffIconsStack14PixelsApart) {
  const int tex = InsertMTexture("fixture.png");
  for (int i : {12, 37, 69, 70, 96}) imgMenu[i] = _IMAGE{0, 0, 8, 8, 0.5f, 0.5f, tex};
  _AVATAR a{};
  a.obj.x = 100.0f;
  a.obj.y = 266.0f;
  a.obj.z = 10.0f;
  SetAvtBuff(&a, BUFF_DEFENCE, 120, 5);
  SetAvtBuff(&a, BUFF_HASTE, 3, 5);
  swFrame = 2;
  DrawAvtBuff(&a);

  const auto s = Sprites();
  ASSERT_GE(s.size(), 2u);
  EXPECT_FLOAT_EQ(s[0].sprite.x, 100.0f);
  // Depth is added to the body's height: 266 + 10 - 64 - 2 = 210, and the next icon sits above it
  // at 196.
  EXPECT_FLOAT_EQ(ScreenY(s[0]), 266.0f + 10.0f - 64.0f - 2.0f);
  EXPECT_FLOAT_EQ(s[0].sprite.scaleX, 0.8f);
  EXPECT_FLOAT_EQ(s[1].sprite.x, 94.0f);
  EXPECT_FLOAT_EQ(ScreenY(s[0]) - ScreenY(s[1]), 14.0f);
  for (int i : {12, 37, 69, 70, 96}) imgMenu[i] = _IMAGE{};
}

}  // namespace
