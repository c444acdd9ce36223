// end_test.cpp — when a battle is won or lost in each mode, the screen that
// follows, and the endless mode's floors.
#include "battle/battle_fixture.h"
#include "player/champion.h"
#include "progress/progress.h"
#include "render/render.h"
#include "shell/shell.h"
#include "units/units.h"
#include "world/world.h"

namespace {

// Each test sets the values that decide a battle by hand, runs single frames of PlayBattle and
// reads the resulting screen, phase or floor state. No unit or tower step runs in between, so
// deaths and fallen gates are written straight into the records.
class EndTest : public BattleTest {
 protected:
  void SetUp() override {
    // The base fixture resets the champion and the battle, so it has to run before the values
    // below are set.
    BattleTest::SetUp();
    champion.hp = 100.0f;
    champion.maxHp = 100.0f;
    SetChampionAvt(&champion);
    stBattle.homeGateHP = 500.0f;
  }

  // Fills only the fields these tests depend on, in the slot the test chooses; no motion is loaded
  // for the body. The pointer leads into stUnit, so the caller may free the unit through it.
  _UNIT* PlaceEnemy(int index, bool boss) {
    _UNIT* u = &stUnit[index];
    u->inUse = 1;
    u->active = 1;
    u->isBoss = boss ? 1 : 0;
    u->avt.team = kTeamEnemy;
    u->avt.hp = 50.0f;
    return u;
  }

  // One frame's end test, from the play screen.
  int StateAfterFrame() {
    // The screen goes back to play each time, so the result belongs to this frame alone. An alarm
    // left by an earlier frame is closed because it would pause the end test.
    g.state = GS_PLAY;
    CloseAlarm();
    PlayBattle();
    return g.state;
  }
};

TEST_F(EndTest, DefenseIsWonWhenEveryWaveIsSentAndTheFieldIsEmpty) {
  StageFields s;
  s.waveTotal = 3;
  StartRunning(s);
  stBattle.homeGateHP = 500.0f;
  stBattle.wavesSent = 2;
  EXPECT_EQ(StateAfterFrame(), GS_PLAY);

  // All three waves are out now, so the enemy placed next is the only thing holding back the
  // clear.
  stBattle.wavesSent = 3;
  PlaceEnemy(3, false);
  EXPECT_EQ(StateAfterFrame(), GS_PLAY);
  EXPECT_EQ(stBattle.phase, Running);

  // An enemy still waiting to appear does not hold the clear.
  stUnit[3].active = 0;
  EXPECT_EQ(StateAfterFrame(), GS_CLEAR);
  EXPECT_EQ(stBattle.phase, Finishing);
}

TEST_F(EndTest, DefenseIsLostOnlyWithTheHomeGate) {
  StageFields s;
  s.waveTotal = 3;
  StartRunning(s);
  stBattle.homeGateHP = 500.0f;
  // A fallen champion does not lose a Defense battle; the gate is brought to 0 only afterwards, to
  // show that it does.
  champion.hp = 0.0f;
  EXPECT_EQ(StateAfterFrame(), GS_PLAY);
  stBattle.homeGateHP = 0.0f;
  EXPECT_EQ(StateAfterFrame(), GS_GAMEOVER);
}

TEST_F(EndTest, ChampionNeedsTheLeaderDeadThenAnEmptyField) {
  StageFields s;
  s.mode = Champion;
  s.timeLimit = 3;
  StartRunning(s);
  stBattle.homeGateHP = 500.0f;
  _UNIT* leader = PlaceEnemy(1, true);
  PlaceEnemy(2, false);
  EXPECT_EQ(StateAfterFrame(), GS_PLAY);

  // The leader falls with time left: the alarm, then Finishing; the clock
  // running out afterwards loses nothing.
  FreeUnit(leader);
  // The leader's life is kept in the battle record as well as in its unit, so both are cleared to
  // make it dead.
  stBattle.leaderHP = 0;
  g.state = GS_PLAY;
  PlayBattle();
  EXPECT_EQ(stBattle.phase, Finishing);
  EXPECT_TRUE(IsAlarm());
  // With the leader alive a clock at 0 loses the battle, but in Finishing it no longer counts. The
  // second enemy is still on the field, so the battle is not won yet either.
  stBattle.timeLeft = 0;
  EXPECT_EQ(StateAfterFrame(), GS_PLAY);

  stUnit[2].inUse = 0;
  EXPECT_EQ(StateAfterFrame(), GS_CLEAR);
}

// One row of the Champion loss table. The first row is a battle still undecided, and each later
// row changes just one of its values, so the loss can be put down to that value.
struct LossCase {
  const char* what;
  float championHP;
  int leaderHP;
  int timeLeft;
  float homeGateHP;
  int state;
};

TEST_F(EndTest, ChampionLosses) {
  const LossCase cases[] = {
      {"fighting", 100.0f, 80, 10, 500.0f, GS_PLAY},
      {"champion fell", 0.0f, 80, 10, 500.0f, GS_GAMEOVER},
      {"clock out with the leader alive", 100.0f, 80, 0, 500.0f, GS_GAMEOVER},
      {"home gate fell", 100.0f, 80, 10, 0.0f, GS_GAMEOVER},
  };
  for (const LossCase& c : cases) {
    SCOPED_TRACE(c.what);
    // The phase and the enemies of the previous row must not carry over, so both records are reset
    // before each case.
    InitBattle();
    InitUnitAll();
    StageFields s;
    s.mode = Champion;
    StartRunning(s);
    PlaceEnemy(1, true);
    champion.hp = c.championHP;
    stBattle.leaderHP = c.leaderHP;
    stBattle.timeLeft = c.timeLeft;
    stBattle.homeGateHP = c.homeGateHP;
    EXPECT_EQ(StateAfterFrame(), c.state);
  }
}

TEST_F(EndTest, AttackIsWonWhenTheEnemyGateFallsAndTheLastEnemyDies) {
  StageFields s;
  s.mode = Attack;
  s.gateHP = 800;
  s.waveTotal = 5;
  StartRunning(s);
  stBattle.homeGateHP = 500.0f;
  PlaceEnemy(4, false);
  EXPECT_EQ(StateAfterFrame(), GS_PLAY);

  // The gate's fall only moves the phase to Finishing; the screen changes once the last enemy's
  // slot is released below.
  stBattle.enemyGateHP = 0.0f;
  EXPECT_EQ(StateAfterFrame(), GS_PLAY);
  EXPECT_EQ(stBattle.phase, Finishing);

  // No more waves once Finishing.
  stBattle.liveEnemies = 50;
  const int sent = stBattle.wavesSent;
  // The wave beat is called directly, twenty times over, and the count of waves sent must not
  // move.
  for (int i = 0; i < 20; ++i) RunWaveSec();
  EXPECT_EQ(stBattle.wavesSent, sent);

  stUnit[4].inUse = 0;
  EXPECT_EQ(StateAfterFrame(), GS_CLEAR);

  // A second battle from a reset record checks the loss: here the home gate is the one that has
  // fallen.
  InitBattle();
  StartRunning(s);
  stBattle.homeGateHP = 0.0f;
  EXPECT_EQ(StateAfterFrame(), GS_GAMEOVER);
}

TEST_F(EndTest, ALostAndWonFrameIsLost) {
  StageFields s;
  s.waveTotal = 1;
  StartRunning(s);
  stBattle.wavesSent = 1;
  // The only wave is sent and the field is empty, which alone would win, but the fallen gate is
  // decided first.
  stBattle.homeGateHP = 0.0f;
  EXPECT_EQ(StateAfterFrame(), GS_GAMEOVER);
}

TEST_F(EndTest, NothingEndsWhilePlayIsPausedOrWithoutAMap) {
  StageFields s;
  s.waveTotal = 1;
  StartRunning(s);
  // The battle is already won by its numbers, so only the alarm, and after it the missing map, can
  // be what keeps the screen on play.
  stBattle.wavesSent = 1;
  OpenAlarm("Defense Object");
  g.state = GS_PLAY;
  PlayBattle();
  EXPECT_EQ(g.state, GS_PLAY);
  CloseAlarm();
  swMapType = 0;
  PlayBattle();
  EXPECT_EQ(g.state, GS_PLAY);
}

TEST_F(EndTest, AnInfinityFloorIsClearedThenLeftByTheExit) {
  StageFields s;
  s.mode = Infinity;
  // The floor number lives in gm, outside the battle record. It should rise once, from 3 to 4,
  // when the floor is cleared.
  gm.infinityFloor = 3;
  StartRunning(s);
  stBattle.floorBossCount = 1;
  _UNIT* boss = PlaceEnemy(1, true);
  PlaceEnemy(2, false);
  EXPECT_EQ(StateAfterFrame(), GS_PLAY);
  EXPECT_EQ(stBattle.floorState, FloorFighting);

  // The boss is gone: the rest of the floor's enemies are struck down and
  // the exit locks until the chest is struck.
  FreeUnit(boss);
  // This frame only takes the second enemy's life to 0. Its slot is still in use, so the floor
  // does not count as cleared until the slot is released below.
  EXPECT_EQ(StateAfterFrame(), GS_PLAY);
  EXPECT_EQ(stBattle.phase, Finishing);
  EXPECT_EQ(pm.exitLocked, 1);
  EXPECT_FLOAT_EQ(stUnit[2].avt.hp, 0.0f);

  stUnit[2].inUse = 0;
  EXPECT_EQ(StateAfterFrame(), GS_PLAY);
  EXPECT_EQ(stBattle.floorState, FloorCleared);
  EXPECT_EQ(gm.infinityFloor, 4);

  // Walking to the end before the chest is struck does not leave the floor.
  champion.obj.x = static_cast<float>(swMapW - 72);
  EXPECT_EQ(StateAfterFrame(), GS_PLAY);
  EXPECT_EQ(stBattle.floorState, FloorCleared);
  pm.exitLocked = 0;
  StateAfterFrame();
  EXPECT_EQ(stBattle.floorState, FloorExit);
  // Leaving does not raise the number again, since the clear already did.
  EXPECT_EQ(gm.infinityFloor, 4);
}

TEST_F(EndTest, InfinityIsLostWhenTheChampionFalls) {
  StageFields s;
  s.mode = Infinity;
  StartRunning(s);
  stBattle.floorBossCount = 1;
  PlaceEnemy(1, true);
  EXPECT_EQ(StateAfterFrame(), GS_PLAY);
  stBattle.floorState = FloorLost;
  EXPECT_EQ(StateAfterFrame(), GS_GAMEOVER);
  // The floor state is put back to fighting, so the second loss can come only from the champion's
  // life.
  stBattle.floorState = FloorFighting;
  champion.hp = 0.0f;
  EXPECT_EQ(StateAfterFrame(), GS_GAMEOVER);
}

TEST_F(EndTest, AFloorWithoutBossesIsFoughtUntilItsEnemiesAreUsed) {
  StageFields s;
  s.mode = Infinity;
  gm.infinityFloor = 2;
  StartRunning(s);
  ASSERT_EQ(stBattle.floorBossCount, 0);
  // With no bosses to begin with, their absence must not be taken for a victory on the first
  // frame. The floor is cleared only when the count of its remaining enemies reaches 0.
  EXPECT_EQ(StateAfterFrame(), GS_PLAY);
  EXPECT_EQ(stBattle.floorState, FloorFighting);
  stBattle.floorEnemiesLeft = 0;
  StateAfterFrame();
  EXPECT_EQ(stBattle.floorState, FloorCleared);
}

}  // namespace
