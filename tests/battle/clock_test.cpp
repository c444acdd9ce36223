// clock_test.cpp — the one-second and 0.2-second beats of a battle and
// what pauses them.
#include "battle/battle_fixture.h"
#include "progress/progress.h"
#include "render/render.h"
#include "shell/shell.h"
#include "units/units.h"

namespace {

// The tests call the beats directly, so one PlayBattleSec call stands for one second and no real
// time passes.
class ClockTest : public BattleTest {};

TEST_F(ClockTest, DropAllowanceRenewsAtTheFirstSecondAndEveryMinute) {
  StartRunning(StageFields{});
  std::vector<int> renewed;
  for (int i = 0; i < 130; ++i) {
    // Emptying the allowance before each beat means that a 20 found afterwards was set by that
    // very beat. The seconds are counted from 1, so 130 beats meet the renewal at 1, 61 and 121,
    // and the next would be 181.
    stBattle.dropAllowance = 0;
    PlayBattleSec();
    if (stBattle.dropAllowance == 20) renewed.push_back(stBattle.seconds);
  }
  EXPECT_EQ(renewed, (std::vector<int>{1, 61, 121}));
}

TEST_F(ClockTest, CooldownsCountDownToZero) {
  StartRunning(StageFields{});
  stBattle.skillCooldown[0] = 2;
  stBattle.skillCooldown[15] = 1;
  stBattle.troopCooldown[3] = 2;
  PlayBattleSec();
  PlayBattleSec();
  // The third beat finds every cooldown already at 0 and must not take it below.
  PlayBattleSec();
  EXPECT_EQ(stBattle.skillCooldown[0], 0);
  EXPECT_EQ(stBattle.skillCooldown[15], 0);
  EXPECT_EQ(stBattle.troopCooldown[3], 0);
  EXPECT_EQ(stBattle.seconds, 3);
}

TEST_F(ClockTest, AHeroOnTheFieldHoldsItsSlotsCooldown) {
  StartRunning(StageFields{});
  gm.troopSlot[1] = 7;
  gm.troopSlot[2] = 8;
  stBattle.troopCooldown[1] = 5;
  stBattle.troopCooldown[2] = 5;
  // This array is indexed by the hero held in the slot, not by the slot: hero 7 sits in slot 1, so
  // slot 1 stays at 5 while slot 2 drops to 4.
  stBattle.heroOnField[7] = 1;
  PlayBattleSec();
  EXPECT_EQ(stBattle.troopCooldown[1], 5);
  EXPECT_EQ(stBattle.troopCooldown[2], 4);
}

TEST_F(ClockTest, TheCastLockEndsWithTheSkillAction) {
  StartRunning(StageFields{});
  SetChampionAvt(&champion);
  champion.action = 30;
  stBattle.castLock = 5;
  PlayBattleSec();
  EXPECT_EQ(stBattle.castLock, 4);
  // Once the champion has left the skill action, a single beat drops the lock from 4 straight to 0
  // instead of counting on to 3.
  champion.action = 3;
  PlayBattleSec();
  EXPECT_EQ(stBattle.castLock, 0);
}

TEST_F(ClockTest, AnAlarmPausesTheWholeClock) {
  StartRunning(StageFields{});
  stBattle.skillCooldown[0] = 3;
  OpenAlarm("Defense Object");
  ASSERT_FALSE(IsPlayGame());
  PlayBattleSec();
  EXPECT_EQ(stBattle.seconds, 0);
  EXPECT_EQ(stBattle.skillCooldown[0], 3);
  CloseAlarm();
  PlayBattleSec();
  EXPECT_EQ(stBattle.seconds, 1);

  stBattle.shopOpen = 1;
  EXPECT_FALSE(IsPlayGame());
  // The shop is closed again first, so that the open reward alone accounts for the second pause.
  stBattle.shopOpen = 0;
  g.rewardOpen = 1;
  EXPECT_FALSE(IsPlayGame());
}

TEST_F(ClockTest, TheShortBeatCountsTicks) {
  StartRunning(StageFields{});
  for (int i = 0; i < 5; ++i) PlayBattleSysSec();
  EXPECT_EQ(stBattle.ticks, 5);
}

}  // namespace
