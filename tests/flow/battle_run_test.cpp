// battle_run_test.cpp — real battles of the first campaign, set up from the
// built data and played frame by frame by a script that strikes down every
// enemy it sees, until the end test sends them on.
#include "battle/battle.h"
#include "flow/flow.h"
#include "flow/flow_fixture.h"
#include "progress/progress.h"
#include "render/render.h"
#include "shell/engine/engine.h"
#include "shell/shell.h"
#include "shell/touch.h"
#include "units/units.h"
#include "support/battle_field.h"

namespace {

constexpr long kFrameLimit = 15 * 600;

class BattleRunTest : public FlowTest {
 protected:
  void Start(int stage) {
    LoadGameData();
    ASSERT_EQ(StartStageBattle(stage), 0);
    stBattle.phase = Running;
  }

  // One play-screen frame with the beats; the alarm is tapped away as a
  // player would.
  void Frame(long frame) { PlayBattleFrame(frame); }

  static void StrikeDownEnemies() {
    for (_UNIT& u : stUnit) {
      if (u.inUse && u.active && u.avt.team == kTeamEnemy) u.avt.hp = 0.0f;
    }
  }

  // Plays until the screen leaves the battle; returns the frames played.
  long PlayOut(bool strike) {
    long frame = 1;
    for (; frame < kFrameLimit && g.state == GS_PLAY; ++frame) {
      if (strike) StrikeDownEnemies();
      Frame(frame);
    }
    return frame;
  }
};

TEST_F(BattleRunTest, TheFirstBattleIsWonWhenEveryWaveIsBeaten) {
  Start(0);
  ASSERT_EQ(stBattle.mode, Defense);
  PlayOut(true);
  EXPECT_EQ(g.state, GS_CLEAR);
  EXPECT_EQ(stBattle.wavesSent, stBattle.stage.waveTotal);
  EXPECT_GT(stBattle.enemiesMade, 0);
  EXPECT_EQ(stBattle.phase, Finishing);
}

TEST_F(BattleRunTest, AChampionHuntIsWonWithTheLeader) {
  Start(4);
  ASSERT_EQ(stBattle.mode, Champion);
  Frame(1);
  ASSERT_EQ(IsEnemyBoss(), 1);   // the leader waits at the far end
  PlayOut(true);
  EXPECT_EQ(g.state, GS_CLEAR);
  EXPECT_GE(stBattle.leadersKilled, 1);
}

TEST_F(BattleRunTest, AChampionHuntIsLostWhenTheChampionFalls) {
  Start(4);
  for (long frame = 1; frame < 30; ++frame) Frame(frame);
  _AVATAR* champion = GetChampionAvt();
  ASSERT_NE(champion, nullptr);
  champion->hp = 0.0f;
  Frame(30);
  EXPECT_EQ(g.state, GS_GAMEOVER);
}

TEST_F(BattleRunTest, AChampionHuntIsLostWhenTheClockRunsOut) {
  Start(4);
  stBattle.timeLeft = 2;
  PlayOut(false);
  EXPECT_EQ(g.state, GS_GAMEOVER);
  EXPECT_EQ(stBattle.timeLeft, 0);
  EXPECT_EQ(IsEnemyBoss(), 1);
}

TEST_F(BattleRunTest, AnEndlessFloorIsClearedWithItsBosses) {
  gm.infinityFloor = 0;
  Start(31);
  ASSERT_EQ(stBattle.mode, Infinity);
  EXPECT_EQ(stBattle.floor, 1);
  ASSERT_GT(stBattle.floorBossCount, 0);
  long frame = 1;
  for (; frame < kFrameLimit && stBattle.floorState < FloorCleared; ++frame) {
    StrikeDownEnemies();
    Frame(frame);
  }
  EXPECT_EQ(stBattle.floorState, FloorCleared);
  EXPECT_EQ(gm.infinityFloor, 2);
  EXPECT_EQ(g.state, GS_PLAY);   // the endless mode is never "cleared"
}

}  // namespace
