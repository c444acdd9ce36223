// movement_test.cpp — the per-frame physical step: second and tick flags,
// action and state coming together, hit reactions, falling and landing,
// the weak stand, the jump and the depth limits.
#include <gtest/gtest.h>

#include "avatar_fixture.h"
#include "battle/battle.h"

namespace {

// Steps bodies through MoveAvt and checks action, state, position and speed after a call. The
// battle clock in stBattle drives the once-a-second work, while the body's action sets its state,
// and that state decides how it slides, falls, lands or jumps. Heights grow downward and the
// ground is at 266, so a smaller y is higher up. The motion file is written in SetUp because the
// bodies from MakeBody play it.
class MovementTest : public AvatarTest {
 protected:
  void SetUp() override {
    AvatarTest::SetUp();
    WriteMotion(20, PlainMotion(28));
  }
};

TEST_F(MovementTest, SecondAndTickFlagsAreSetForOneFrameAndRunTheBuffStep) {
  _AVATAR a = MakeBody(20);
  SetAvtBuff(&a, BUFF_HASTE, 3, 5);
  stBattle.seconds = 1;
  stBattle.ticks = 5;
  MoveAvt(&a);
  EXPECT_EQ(a.newSecond, 1);
  EXPECT_EQ(a.newTick, 1);
  EXPECT_FLOAT_EQ(a.speedBonus, 3.0f);
  EXPECT_EQ(a.buff[0].seconds, 4);
  // The clock has not moved since, so both flags drop and the buff keeps its 4 seconds.
  MoveAvt(&a);
  EXPECT_EQ(a.newSecond, 0);
  EXPECT_EQ(a.newTick, 0);
  EXPECT_EQ(a.buff[0].seconds, 4);
}

TEST_F(MovementTest, StandingBodiesStopAndEngagedOnesStandReady) {
  _AVATAR a = MakeBody(20);
  a.action = 2;
  a.state = 5;
  a.obj.vx = 4.0f;
  MoveAvt(&a);
  EXPECT_EQ(a.action, AVT_STAND);
  EXPECT_EQ(a.state, AVT_STAND);
  EXPECT_FLOAT_EQ(a.obj.vx, 0.0f);

  a.aiMode = 1;
  MoveAvt(&a);
  EXPECT_EQ(a.action, AVT_READY);

  // Set directly and not through SetAction, so MoveAvt has to bring the state into line.
  a.action = AVT_WALK;   // an action that followed by itself
  MoveAvt(&a);
  EXPECT_EQ(a.state, AVT_WALK);
}

TEST_F(MovementTest, AHitReactionSlidesOneFrameOnTheGroundAndFallsInTheAir) {
  _AVATAR a = MakeBody(20);
  SetAction(&a, AVT_HIT);
  a.obj.vx = 6.0f;
  a.obj.vz = 2.0f;
  MoveAvt(&a);
  EXPECT_FLOAT_EQ(a.obj.x, 306.0f);
  EXPECT_FLOAT_EQ(a.obj.vz, 0.0f);
  // The speed outlives the first step, which is what carries x from 300 to 306; the second clears
  // it.
  MoveAvt(&a);
  EXPECT_FLOAT_EQ(a.obj.vx, 0.0f);

  _AVATAR b = MakeBody(20);
  b.obj.y = 200.0f;
  SetAction(&b, AVT_HIT);
  MoveAvt(&b);
  EXPECT_EQ(b.state, AVT_FALL);
}

TEST_F(MovementTest, AFallingBodyLandsPlaysItsLandingFor16FramesAndStands) {
  _AVATAR a = MakeBody(20);
  a.obj.y = 230.0f;
  SetAction(&a, AVT_FALL);
  int frames = 0;
  // The cap of 50 keeps a body that never lands from hanging the test.
  while (a.action != AVT_LANDING && frames < 50) {
    MoveAvt(&a);
    ++frames;
  }
  ASSERT_EQ(a.action, AVT_LANDING);
  EXPECT_FLOAT_EQ(a.obj.y, 266.0f);
  // Starts at 1 for the step that touched down, so 16 means the fifteenth step after it returns
  // the body to standing.
  int landing = 1;
  while (a.action == AVT_LANDING && landing < 50) {
    MoveAvt(&a);
    ++landing;
  }
  EXPECT_EQ(landing, 16);
  EXPECT_EQ(a.action, AVT_STAND);
}

TEST_F(MovementTest, AWeakBodyStandsInTheWeakStance) {
  _AVATAR a = MakeBody(20);
  a.hp = 33.0f;
  MoveAvt(&a);
  EXPECT_EQ(a.action, AVT_WEAK);
  _AVATAR b = MakeBody(20);
  b.hp = 34.0f;
  MoveAvt(&b);
  EXPECT_EQ(b.action, AVT_STAND);

  // The float nearest 100 / 3 lies a little below a true third of 100, and
  // an exactly kept share sees it so; 30 of 90 is a third, not below it.
  struct Case {
    float maxHp, hp;
    int action;
  } const cases[] = {{100, 100.0f / 3.0f, AVT_WEAK}, {90, 30, AVT_STAND}, {90, 29.99f, AVT_WEAK}};
  for (const Case& c : cases) {
    _AVATAR body = MakeBody(20);
    body.maxHp = c.maxHp;
    body.hp = c.hp;
    MoveAvt(&body);
    EXPECT_EQ(body.action, c.action) << c.hp << " of " << c.maxHp;
  }
}

TEST_F(MovementTest, AJumpCarriesTheBodyBackward) {
  _AVATAR a = MakeBody(20);
  SetAction(&a, AVT_JUMP);
  MoveAvt(&a);   // the jump state starts its count
  MoveAvt(&a);
  EXPECT_FLOAT_EQ(a.obj.vx, -4.0f) << "facing +2, the jump goes toward smaller x";
  EXPECT_LT(a.obj.y, 266.0f);
}

TEST_F(MovementTest, DepthStaysInsideTheField) {
  // Pairs of starting and expected depth: the field runs from 8 to 232, and 120 passes unchanged.
  const float cases[][2] = {{-30.0f, 8.0f}, {3.0f, 8.0f}, {120.0f, 120.0f}, {236.0f, 232.0f}, {400.0f, 232.0f}};
  for (const auto& c : cases) {
    _AVATAR a = MakeBody(20);
    a.obj.z = c[0];
    MoveAvt(&a);
    EXPECT_FLOAT_EQ(a.obj.z, c[1]) << c[0];
  }
}

TEST_F(MovementTest, ADyingBodyStopsMoving) {
  _AVATAR a = MakeBody(20);
  SetAction(&a, AVT_DYING);
  a.obj.vx = 5.0f;
  // A negative vy is upward speed, so a body dying in mid-throw must not keep rising.
  a.obj.vy = -3.0f;
  MoveAvt(&a);
  EXPECT_FLOAT_EQ(a.obj.vx, 0.0f);
  EXPECT_FLOAT_EQ(a.obj.vy, 0.0f);
}

}  // namespace
