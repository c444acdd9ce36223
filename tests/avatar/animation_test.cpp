// animation_test.cpp — action chaining and hold, frame wrap, body-box
// widening, attack boxes and reach, walking displacement, and motion files
// whose numbers point outside their tables.
#include <gtest/gtest.h>

#include "avatar_fixture.h"

namespace {

// Writes small motion files, loads them and checks what the animation code makes of them.
// UpdateAvtCol works out the sprite, boxes and step of the current frame, and UpdateAvtAni then
// moves on to the next one, so the tests read their results between the two calls. Other tests
// call the record lookups directly, or hand them numbers and tables that do not fit, where the
// expected answer is zero or an untouched body.
class AnimationTest : public AvatarTest {};

MotionDesc ChainMotion() {
  // PlainMotion(1) supplies sprite 0 and action 0, so the sprites added here become 1 to 3 and the
  // actions 1 and 2. The order of the pushes is what numbers them.
  MotionDesc desc = PlainMotion(1);
  desc.sprites.push_back(SpriteDesc{{{-5, -40, 10, 40, -2, 4}}, {}, {}});
  desc.sprites.push_back(SpriteDesc{{{-5, -40, 10, 40, -2, 4}}, {}, {}});
  desc.sprites.push_back(SpriteDesc{{{-5, -40, 10, 40, -2, 4}}, {}, {}});
  // Action 1: four frames of sprites 0..3, then action 0.
  desc.actions.push_back(ActionDesc{0, 0, {{0}, {1}, {2}, {3}}});
  // Action 2: three frames, sprites 1, 2, 3.
  desc.actions.push_back(ActionDesc{1, 2, {{1, 0, 0x1b}, {2}, {3}}});
  return desc;
}

TEST_F(AnimationTest, ActionPlaysItsFramesThenHandsOverToItsNextAction) {
  WriteMotion(1, ChainMotion());
  _AVATAR a = MakeBody(1);
  SetAction(&a, 1);

  std::vector<int> shown;
  for (int i = 0; i < 5; ++i) {
    UpdateAvtCol(&a);
    // Action and sprite are packed into one number: 13 is action 1 showing sprite 3, and the
    // closing 0 is action 0 showing sprite 0.
    shown.push_back(a.action * 10 + a.sprite);
    UpdateAvtAni(&a);
  }
  EXPECT_EQ(shown, (std::vector<int>{10, 11, 12, 13, 0}));
  EXPECT_EQ(a.action, 0);
  EXPECT_EQ(a.state, 1) << "the state follows only through SetAction";
}

TEST_F(AnimationTest, HoldKeepsTheFrameForTwoMoreFramesAndFreezesItsBoxes) {
  WriteMotion(1, ChainMotion());
  _AVATAR a = MakeBody(1);
  SetAction(&a, 1);
  // A hold of 3 leaves the frame at 0 for two updates, and the third moves it to 1.
  a.hold = 3;

  std::vector<int> frames;
  for (int i = 0; i < 4; ++i) {
    UpdateAvtAni(&a);
    frames.push_back(a.frame);
  }
  EXPECT_EQ(frames, (std::vector<int>{0, 0, 1, 2}));

  // A held frame strikes nothing and moves nothing, once.
  a.hold = 2;
  // Leftover values are planted so that clearing them can be seen. UpdateAvtAni sets frozen on a
  // held frame and the next UpdateAvtCol uses it up, which is why the calls come in this order.
  a.obj.attNum = 1;
  a.obj.mx = 5;
  UpdateAvtAni(&a);
  ASSERT_TRUE(a.frozen);
  UpdateAvtCol(&a);
  EXPECT_EQ(a.obj.attNum, 0);
  EXPECT_EQ(a.obj.mx, 0);
  EXPECT_FALSE(a.frozen);
}

TEST_F(AnimationTest, SetActionCapsTheStateAndStartsAJump) {
  _AVATAR a{};
  a.stateCount = 9;
  // The state is capped at 27 while the action keeps its full number, so 31 still plays its own
  // animation. Action 7 is below the cap: it restarts the counter and sets the upward speed of a
  // jump.
  SetAction(&a, 31);
  EXPECT_EQ(a.state, 27);
  EXPECT_EQ(a.action, 31);
  EXPECT_EQ(a.stateCount, 9) << "skill animations keep the counter";
  SetAction(&a, 7);
  EXPECT_EQ(a.state, 7);
  EXPECT_EQ(a.stateCount, 0);
  EXPECT_FLOAT_EQ(a.obj.vy, -24.0f);
}

TEST_F(AnimationTest, SpriteLookupWrapsTheFrameAndCopiesFrameFlags) {
  WriteMotion(1, ChainMotion());
  _AVTMOT* rec = LoadAvMot(1);
  EXPECT_EQ(GetAvtMotSprite(rec, 2, 7), 2) << "frame 7 of 3 is frame 1";
  EXPECT_EQ(GetAvtMotMaxAniFrame(rec, 1), 4);
  EXPECT_EQ(GetAvtMotNextAni(rec, 2), 2);

  _AVATAR a = MakeBody(1);
  SetAction(&a, 2);
  UpdateAvtAni(&a);
  // The flags come from the third number of the action's first frame in ChainMotion.
  EXPECT_EQ(a.frameFx, 0x1b);
  EXPECT_EQ(a.frameCount, 3);
}

struct WidenCase {
  BoxDesc box;
  _BOX expected;
};

TEST_F(AnimationTest, BodyBoxesAreWidenedToAtLeast56By16) {
  // A box is given as x, y, width, height, z and depth, but expected as two corners. A width of 10
  // or 54 becomes -28 to 28, exactly 56 stays as it is, and 80 is kept at -40 to 40. Depth follows
  // the same rule with 16, and height is not widened.
  const WidenCase cases[] = {
      {{-5, -40, 10, 40, -2, 4}, {-28, -40, -8, 28, 0, 8}},
      {{-40, -60, 80, 60, -12, 24}, {-40, -60, -12, 40, 0, 12}},
      {{-27, -10, 54, 10, -7, 14}, {-28, -10, -8, 28, 0, 8}},
      {{-28, -10, 56, 10, -8, 16}, {-28, -10, -8, 28, 0, 8}},
  };
  for (const WidenCase& c : cases) {
    MotionDesc desc = PlainMotion(1);
    desc.sprites[0].body = {c.box};
    WriteMotion(2, desc);
    // Each case writes the same file number again, so the loaded records are dropped first to make
    // LoadAvMot read the new file.
    ResetAvtMotDB();
    _OBJECT obj{};
    GetAvtMotCol(LoadAvMot(2), 0, &obj);
    EXPECT_EQ(obj.body.x0, c.expected.x0) << c.box.x;
    EXPECT_EQ(obj.body.x1, c.expected.x1) << c.box.x;
    EXPECT_EQ(obj.body.y0, c.expected.y0);
    EXPECT_EQ(obj.body.y1, c.expected.y1);
    EXPECT_EQ(obj.body.z0, c.expected.z0) << c.box.z;
    EXPECT_EQ(obj.body.z1, c.expected.z1) << c.box.z;
  }
}

TEST_F(AnimationTest, LastBodyBoxWinsAndTwoAttackBoxesMeanNoAttack) {
  MotionDesc desc = PlainMotion(1);
  // The boxes are not merged: a union would start at x -50, but the result is the second box,
  // widened from -5 to -28.
  desc.sprites[0].body = {{-50, -10, 100, 10, 0, 1}, {-5, -70, 10, 70, 0, 1}};
  desc.sprites.push_back(SpriteDesc{{}, {{0, -30, 20, 10, -2, 4}}, {}});
  desc.sprites.push_back(SpriteDesc{{}, {{0, -30, 20, 10, -2, 4}, {0, -30, 20, 10, -2, 4}}, {}});
  WriteMotion(3, desc);
  _AVTMOT* rec = LoadAvMot(3);

  _OBJECT obj{};
  GetAvtMotCol(rec, 0, &obj);
  EXPECT_EQ(obj.body.y0, -70);
  EXPECT_EQ(obj.body.x0, -28);

  GetAvtMotCol(rec, 1, &obj);
  EXPECT_EQ(obj.attNum, 1);
  EXPECT_EQ(obj.att[0].x1, 20);
  EXPECT_EQ(obj.body.y0, -70) << "a sprite without body boxes keeps the body";

  // The same object is used throughout, so this also shows the single attack of sprite 1 being
  // taken away.
  GetAvtMotCol(rec, 2, &obj);
  EXPECT_EQ(obj.attNum, 0);
}

TEST_F(AnimationTest, AttackBoxReachesTheRangeInFrontAndHalfOfItInDepth) {
  MotionDesc desc = PlainMotion(1);
  desc.sprites.push_back(SpriteDesc{{}, {{-10, -30, 30, 10, -2, 4}}, {}});
  desc.actions.push_back(ActionDesc{0, 0, {{1}, {1, 1}}});
  WriteMotion(4, desc);
  _AVATAR a = MakeBody(4);
  // The range is cut to 60, and half of it, 30, becomes the depth on either side. The box runs
  // from -10 to 20 before that: only its front edge, on the negative side, is pushed out to -60.
  a.range = 60.9f;
  SetAction(&a, 1);

  UpdateAvtCol(&a);
  ASSERT_EQ(a.obj.attNum, 1);
  EXPECT_EQ(a.obj.att[0].x0, -60);
  EXPECT_EQ(a.obj.att[0].x1, 20);
  EXPECT_EQ(a.obj.att[0].z0, -30);
  EXPECT_EQ(a.obj.att[0].z1, 30);

  // Moves on to the second frame, which has the mirror flag set: -60 to 20 turns into -20 to 60.
  UpdateAvtAni(&a);
  UpdateAvtCol(&a);
  EXPECT_EQ(a.obj.att[0].x0, -20) << "the frame's mirror flag mirrors the box";
  EXPECT_EQ(a.obj.att[0].x1, 60);
}

TEST_F(AnimationTest, WalkingFramesMoveTheBodyByTheirStepsMirroredWhenFlipped) {
  MotionDesc desc = PlainMotion(1);
  desc.actions.push_back(ActionDesc{2, 1, {{0, 0, 0, 0}, {0, 0, 0, 6}, {0, 0, 0, 12}}});
  desc.actions[1].frames[1].x = 6;
  desc.actions[1].frames[2].x = 12;
  desc.actions[1].frames[1].y = 0;
  desc.actions[1].frames[2].y = 0;
  WriteMotion(5, desc);

  for (int flip : {0, 1}) {
    _AVATAR a = MakeBody(5);
    a.obj.flip = flip;
    a.obj.vx = 3.0f;
    SetAction(&a, 1);
    // The frames hold positions 0, 6 and 12, and a step is the difference from the frame before,
    // giving 0, 6 and 6. A flipped body takes the same steps with the sign turned.
    std::vector<int> steps;
    for (int i = 0; i < 3; ++i) {
      UpdateAvtCol(&a);
      steps.push_back(a.obj.mx);
      UpdateAvtAni(&a);
    }
    const int s = flip ? -6 : 6;
    EXPECT_EQ(steps, (std::vector<int>{0, s, s})) << "flip " << flip;
    EXPECT_EQ(a.obj.isMotMove, 1);
    EXPECT_FLOAT_EQ(a.obj.vx, 0.0f) << "a frame step replaces the walking speed";
  }
}

// Numbers that point outside a table are asset errors: nothing is read past
// the table, nothing plays, and the error is logged once. An action whose
// frames or follower name records the file lacks is refused when the file
// loads, and plays as an action the file does not have.
TEST_F(AnimationTest, NumbersOutsideTheirTablesPlayNothingAndLogOnce) {
  MotionDesc desc = PlainMotion(1);
  desc.actions.push_back(ActionDesc{0, 9, {{5}}});   // sprite 5 and action 9 do not exist
  WriteMotion(6, desc);
  _AVATAR a = MakeBody(6);
  EXPECT_EQ(LogLinesWith("action 1 refused: next action 9"), 1) << "told when the file loads";
  // Recognisable numbers, so that any write to the boxes would show in the checks below.
  a.obj.body = _BOX{-1, -2, -3, 4, 5, 6};
  SetAction(&a, 1);

  for (int i = 0; i < 3; ++i) UpdateAvtCol(&a);
  EXPECT_EQ(a.obj.body.y0, -2) << "a refused action leaves the boxes alone";
  EXPECT_EQ(a.obj.attNum, 0);
  for (int i = 0; i < 3; ++i) UpdateAvtAni(&a);
  EXPECT_EQ(a.action, 1) << "a refused action does not play";
  EXPECT_EQ(LogLinesWith("action 1"), 1);

  for (int i = 0; i < 3; ++i) GetAvtMotCol(a.avtMot, 5, &a.obj);
  EXPECT_EQ(a.obj.body.y0, -2) << "an unknown sprite leaves the boxes alone";
  EXPECT_EQ(LogLinesWith("sprite 5"), 1);
  SetAction(&a, 9);
  for (int i = 0; i < 3; ++i) UpdateAvtAni(&a);
  EXPECT_EQ(a.action, 9) << "an action that is not there does not play";
  EXPECT_EQ(LogLinesWith("action 9 is not in its table"), 1);
  // Action numbers past the end or below zero answer 0 from the lookups.
  EXPECT_EQ(GetAvtMotSprite(a.avtMot, 200, 0), 0);
  EXPECT_EQ(GetAvtMotMaxAniFrame(a.avtMot, -1), 0);
}

TEST_F(AnimationTest, TruncatedRecordsAreRefused) {
  MotionDesc desc = PlainMotion(1);
  WriteMotion(7, desc);
  _AVTMOT* rec = LoadAvMot(7);
  // The tables are edited in memory below, which is only possible on a record that did load.
  // Editing after loading gets past the checks made on the file, so the lookups themselves must
  // notice the damage.
  ASSERT_TRUE(rec->inUse);

  // Cut the action table inside its only frame entry, and claim more pieces
  // than the sprite record holds.
  rec->mot.resLen[kMotActionTable] -= 1;
  rec->mot.res[kMotSpriteTable][rec->mot.resLen[kMotSpriteTable] - 7] = 100;
  EXPECT_EQ(GetAvtMotMaxAniFrame(rec, 0), 0);
  _OBJECT obj{};
  // An attack is planted to show that a broken sprite record clears it, while the body box stays
  // at zero.
  obj.attNum = 1;
  GetAvtMotCol(rec, 0, &obj);
  EXPECT_EQ(obj.attNum, 0);
  EXPECT_EQ(obj.body.x0, 0);
}

TEST_F(AnimationTest, BodyWithoutALoadedMotionDoesNotAnimate) {
  _AVATAR a = MakeBody(9404);   // no such file
  // A missing file still yields a record, so code must test inUse and not just the pointer.
  ASSERT_NE(a.avtMot, nullptr);
  EXPECT_FALSE(a.avtMot->inUse);
  a.frame = 2;
  a.obj.body.x0 = -3;
  UpdateAvtAni(&a);
  UpdateAvtCol(&a);
  EXPECT_EQ(a.frame, 2);
  EXPECT_EQ(a.obj.body.x0, -3);
}

}  // namespace
