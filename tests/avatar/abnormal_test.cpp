// abnormal_test.cpp — poison and burn spread over their seconds, the two
// pushes, stun and freeze holding the body, shock slowing it, immunity, and
// how states end.
#include <gtest/gtest.h>

#include "avatar_fixture.h"
#include "battle/battle.h"

namespace {

// Applies states to zeroed bodies with SetAdnormal, steps them with DoAdnormal and checks the hp,
// action, speed and stored state that result. Time comes from the shared stBattle.seconds and the
// body's newSecond flag, which the tests set by hand, so a state ends only when a test moves the
// clock, kills the body or resets it. No motion file is loaded here.
class AbnormalTest : public AvatarTest {};

// Runs the body's frames for one battle second each.
void RunSeconds(_AVATAR* a, int seconds) {
  // The clock moves before the 15 frames, and newSecond is true on the first of them only, so an
  // effect paid once a second is paid once per pass. Starting at 100, five seconds run as 101 to
  // 105.
  for (int s = 0; s < seconds; ++s) {
    ++stBattle.seconds;
    for (int f = 0; f < 15; ++f) {
      a->newSecond = f == 0;
      DoAdnormal(a);
    }
  }
}

struct PoisonCase {
  float total;
  int seconds;
  float perSecond;
};

// The share is whole and at least 1: 52 over 5 seconds gives 10, and 3 over 5 gives 1, which takes
// 5 hp in all. The two extra seconds show that nothing bites after the end.
TEST_F(AbnormalTest, PoisonSpreadsItsTotalOverItsSecondsAtLeastOneEach) {
  const PoisonCase cases[] = {{50.0f, 5, 10.0f}, {3.0f, 5, 1.0f}, {52.0f, 5, 10.0f}};
  for (const PoisonCase& c : cases) {
    _AVATAR a{};
    a.hp = a.maxHp = 500.0f;
    stBattle.seconds = 100;
    SetAdnormal(&a, ABN_POISON, c.seconds, c.total, 0);
    ASSERT_EQ(a.abnKind, ABN_POISON);
    EXPECT_FLOAT_EQ(a.abnValue, c.perSecond);
    RunSeconds(&a, c.seconds);
    EXPECT_FLOAT_EQ(a.hp, 500.0f - c.perSecond * static_cast<float>(c.seconds)) << c.total;
    EXPECT_EQ(a.abnKind, 0) << "the state ends on its last second";
    RunSeconds(&a, 2);
    EXPECT_FLOAT_EQ(a.hp, 500.0f - c.perSecond * static_cast<float>(c.seconds));
  }
}

TEST_F(AbnormalTest, BurnBitesEveryFourthFrame) {
  _AVATAR a{};
  a.hp = a.maxHp = 100.0f;
  SetAdnormal(&a, ABN_BURN, 2, 8.0f, 0);
  // Eight frames hold two bites of 4, so 100 falls to 92.
  for (int f = 0; f < 8; ++f) DoAdnormal(&a);
  EXPECT_FLOAT_EQ(a.hp, 92.0f);
}

struct PushCase {
  int code, duration, push;
  float dir;
  float vx, vy;
};

TEST_F(AbnormalTest, PushesKnockTheBodyAndAreNeverStored) {
  // For a push the duration sets the strength. With push 0, a knockback of 4 gives 8 across and 2
  // up, while 40 is capped at 16 both ways. The body flies against the sign of dir, and negative
  // vy is upward.
  const PushCase cases[] = {
      {ABN_KNOCKBACK, 10, 0, 2.0f, -16.0f, -5.0f},
      {ABN_KNOCKBACK, 4, 3, 2.0f, -12.0f, -2.0f},
      {ABN_KNOCKBACK, 4, 0, -2.0f, 8.0f, -2.0f},
      {ABN_KNOCKBACK, 40, 0, -2.0f, 16.0f, -16.0f},
      {ABN_KNOCKUP, 12, 0, 2.0f, -10.0f, -12.0f},
  };
  for (const PushCase& c : cases) {
    _AVATAR a{};
    a.obj.dir = c.dir;
    SetAdnormal(&a, c.code, c.duration, 0.0f, c.push);
    EXPECT_FLOAT_EQ(a.obj.vx, c.vx) << c.code << " " << c.duration;
    EXPECT_FLOAT_EQ(a.obj.vy, c.vy) << c.code << " " << c.duration;
    EXPECT_EQ(a.action, AVT_KNOCKED);
    EXPECT_EQ(a.abnKind, 0);
  }
}

TEST_F(AbnormalTest, ImmunityAndEmptyDurationsRefuseTheState) {
  _AVATAR a{};
  a.immuneSec = 3;
  SetAdnormal(&a, ABN_STUN, 4, 0.0f, 0);
  EXPECT_EQ(a.abnKind, 0);
  a.immuneSec = 0;
  SetAdnormal(&a, ABN_STUN, 0, 0.0f, 0);
  EXPECT_EQ(a.abnKind, 0);
  SetAdnormal(&a, ABN_STUN, 4, 0.0f, 0);
  EXPECT_EQ(a.abnKind, ABN_STUN);
  SetAdnormal(&a, ABN_MARK, 4, 0.0f, 0);
  EXPECT_EQ(a.abnKind, ABN_MARK) << "a new state replaces the running one";
}

TEST_F(AbnormalTest, StunAndFreezeHoldTheBodyAndEndStanding) {
  for (int code : {ABN_STUN, ABN_FREEZE}) {
    _AVATAR a{};
    // A body with no hp loses its state at the next step, so hp must be set first.
    a.hp = 10.0f;
    stBattle.seconds = 0;
    SetAction(&a, AVT_WALK);
    a.obj.vx = 3.0f;
    a.frame = 2;
    SetAdnormal(&a, code, 2, 5.0f, 0);
    DoAdnormal(&a);
    EXPECT_EQ(a.action, AVT_STUNNED);
    EXPECT_FLOAT_EQ(a.obj.vx, 0.0f);
    if (code == ABN_FREEZE) EXPECT_FLOAT_EQ(a.abnValue, 0.0f);
    // The frame is moved by hand: freeze puts it back to 0, stun leaves it at 3.
    a.frame = 3;
    DoAdnormal(&a);
    EXPECT_EQ(a.frame, code == ABN_FREEZE ? 0 : 3);

    stBattle.seconds = 2;
    DoAdnormal(&a);
    EXPECT_EQ(a.action, AVT_STAND);
    EXPECT_EQ(a.abnKind, 0);
  }
}

TEST_F(AbnormalTest, ShockSlowsTheAnimationAndHalvesTheSpeed) {
  _AVATAR a{};
  a.hp = 10.0f;
  SetAdnormal(&a, ABN_SHOCK, 3, 0.0f, 0);
  a.obj.vx = 8.0f;
  a.obj.vz = -4.0f;
  DoAdnormal(&a);
  EXPECT_EQ(a.hold, 4);
  EXPECT_FLOAT_EQ(a.obj.vx, 4.0f);
  EXPECT_FLOAT_EQ(a.obj.vz, -2.0f);
}

TEST_F(AbnormalTest, ADeadBodyEndsItsStateAndResetClearsIt) {
  _AVATAR a{};
  SetAdnormal(&a, ABN_CHARM, 30, 0.0f, 0);
  a.hp = 0.0f;
  DoAdnormal(&a);
  EXPECT_EQ(a.abnKind, 0);

  SetAdnormal(&a, ABN_POISON, 5, 20.0f, 0);
  ResetAdnormal(&a);
  EXPECT_EQ(a.abnKind, 0);
  EXPECT_EQ(a.abnEnd, 0);
  EXPECT_FLOAT_EQ(a.abnValue, 0.0f);
}

}  // namespace
