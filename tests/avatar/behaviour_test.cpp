// behaviour_test.cpp — the shared decision step: holding the formation line,
// walking to a goal, engaging a target and attacking on the attack timer.
#include <gtest/gtest.h>

#include "avatar_fixture.h"
#include "battle/battle.h"

namespace {

// Drives bodies frame by frame through AI_Avt, MoveAvt and UpdateAvtAni, and checks where they end
// up and when they attack. The decision comes first because it sets the speed that the movement
// then applies. The attack timer reads stBattle.ticks, which Frame does not advance, so a test
// about timing must set it itself. The base SetUp has to run before the motion file is written,
// since it resets the game and the motion records.
class BehaviourTest : public AvatarTest {
 protected:
  void SetUp() override {
    AvatarTest::SetUp();
    WriteMotion(30, PlainMotion(28));
  }

  // One frame of a unit: decision, movement, animation.
  static void Frame(_AVATAR* a, _AVATAR* goal = nullptr, int mode = 0) {
    AI_Avt(a, goal, mode);
    MoveAvt(a);
    UpdateAvtAni(a);
  }
};

TEST_F(BehaviourTest, ATroopWalksUpToItsLineAndStopsOnIt) {
  _AVATAR a = MakeBody(30);
  a.obj.x = 200.0f;
  a.range = 60.0f;
  a.speed = 7.0f;
  for (int i = 0; i < 200; ++i) Frame(&a);
  // The line is at 900 - 60 = 840. The 640 units to it are not a multiple of the speed 7, so
  // landing exactly on it means the last step is shortened.
  EXPECT_FLOAT_EQ(a.obj.x, 840.0f);
  EXPECT_LE(a.state, 2);
}

TEST_F(BehaviourTest, ATroopPushedPastItsLineBacksUpFacingTheEnemy) {
  _AVATAR a = MakeBody(30);
  a.obj.x = 860.0f;
  a.range = 60.0f;
  a.speed = 4.0f;
  for (int i = 0; i < 5; ++i) Frame(&a);
  EXPECT_EQ(a.state, AVT_WALK);
  // Backing up runs at half the speed of 4, and flip stays 1, so the troop does not turn its back.
  EXPECT_FLOAT_EQ(a.obj.vx, -2.0f);
  EXPECT_EQ(a.obj.flip, 1);
  for (int i = 0; i < 50; ++i) Frame(&a);
  EXPECT_FLOAT_EQ(a.obj.x, 840.0f);
}

TEST_F(BehaviourTest, ABodyDriftsBackToItsOwnDepth) {
  _AVATAR a = MakeBody(30);
  a.obj.x = 840.0f;
  a.range = 60.0f;
  a.speed = 4.0f;
  a.obj.z = 150.0f;
  a.homeZ = 100;
  for (int i = 0; i < 80; ++i) Frame(&a);
  EXPECT_FLOAT_EQ(a.obj.z, 100.0f);
}

TEST_F(BehaviourTest, EnemiesInADefenceBattleMarchLeft) {
  stBattle.mode = Defense;
  _AVATAR a = MakeBody(30, 1);
  a.obj.x = 1500.0f;
  a.speed = 3.0f;
  for (int i = 0; i < 10; ++i) Frame(&a);
  EXPECT_EQ(a.state, AVT_WALK);
  EXPECT_LT(a.obj.x, 1500.0f);
  EXPECT_EQ(a.obj.flip, 0);
}

TEST_F(BehaviourTest, AnEngagedBodyAttacksEveryAttSpdTicksAndAHitPausesTheCount) {
  stBattle.mode = Defense;
  _AVATAR a = MakeBody(30);
  a.range = 60.0f;
  a.attSpd = 12.0f;
  _AVATAR foe = MakeBody(30, 1);
  foe.obj.x = a.obj.x + 40.0f;
  // Frame does not call UpdateAvtCol, so the foe would otherwise keep an empty body box.
  foe.obj.body = _BOX{-28, -50, -8, 28, 0, 8};

  std::vector<int> attackTicks;
  for (int tick = 1; tick <= 40; ++tick) {
    stBattle.ticks = tick;
    for (int f = 0; f < 3; ++f) {
      // Only the change into AVT_SKILL is recorded, as an attack lasts over several frames and
      // would be counted again.
      const bool wasAttacking = a.state == AVT_SKILL;
      Frame(&a, &foe);
      if (!wasAttacking && a.state == AVT_SKILL) attackTicks.push_back(tick);
      EXPECT_EQ(a.attTarget, &foe.obj);
    }
  }
  ASSERT_GE(attackTicks.size(), 2u);
  EXPECT_EQ(a.aiMode, 1);
  EXPECT_EQ(a.obj.flip, 1) << "faces the target";
  for (size_t i = 1; i < attackTicks.size(); ++i) EXPECT_EQ(attackTicks[i] - attackTicks[i - 1], 12);

  // A hit reaction stops the decision step, so the count waits.
  const int count = a.attCount;
  // The decision step drops the target during the reaction and leaves attCount alone, although a
  // tick has passed.
  SetAction(&a, AVT_HIT);
  stBattle.ticks += 1;
  AI_Avt(&a, &foe, 0);
  EXPECT_EQ(a.attCount, count);
  EXPECT_EQ(a.attTarget, nullptr);
}

TEST_F(BehaviourTest, ALostTargetEndsTheEngagementAndReturnsToTheSavedPlace) {
  _AVATAR a = MakeBody(30);
  a.range = 60.0f;
  a.aiMode = 1;
  // The saved place differs from the starting x of 300, so the return is visible, and it is
  // cleared once used.
  a.savedX = 250;
  AI_Avt(&a, nullptr, 0);
  EXPECT_EQ(a.aiMode, 0);
  EXPECT_FLOAT_EQ(a.obj.x, 250.0f);
  EXPECT_EQ(a.savedX, 0);
}

TEST_F(BehaviourTest, ABodyWalksToAGoalOutOfReachWithoutOvershooting) {
  _AVATAR a = MakeBody(30);
  a.range = 10.0f;
  a.speed = 5.0f;
  _AVATAR goal = MakeBody(30);
  goal.obj.x = 330.0f;
  goal.obj.z = 120.0f;
  goal.obj.y = 100.0f;   // out of reach in height, so it is walked to, not fought
  // Twenty frames at speed 5 could cover 100 units, but the goal is only 30 away.
  for (int i = 0; i < 20; ++i) Frame(&a, &goal, 3);
  EXPECT_LE(a.obj.x, 330.0f);
  EXPECT_GE(a.obj.x, 325.0f);
  EXPECT_EQ(a.aiMode, 0);
}

TEST_F(BehaviourTest, DeadOrReelingBodiesDecideNothing) {
  _AVATAR a = MakeBody(30);
  a.hp = 0.0f;
  // Any non-null pointer will do here: it only has to be seen cleared.
  a.attTarget = &a.obj;
  AI_Avt(&a, nullptr, 0);
  EXPECT_EQ(a.attTarget, nullptr);
  EXPECT_EQ(a.aiCount, 0);
}

}  // namespace
