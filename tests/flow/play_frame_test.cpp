// play_frame_test.cpp — what stops a battle frame, and the battle music.
#include "battle/battle.h"
#include "flow/flow.h"
#include "flow/flow_fixture.h"
#include "progress/progress.h"
#include "render/render.h"
#include "shell/shell.h"
#include "units/units.h"

namespace {

// Checks when PlayGame lets the battle move and which music ManagerPlayBGM picks. One waiting
// enemy serves as the clock: its appearDelay shows whether a call updated the battle. The
// objective is marked as shown in SetUp, since its alarm would otherwise open and stop the frames.
class PlayFrameTest : public FlowTest {
 protected:
  bool UseBuiltData() const override { return false; }
  void SetUp() override {
    FlowTest::SetUp();
    stBattle.mode = Defense;
    stBattle.phase = Running;
    stBattle.objectiveShown = 1;
    // A unit still waiting to appear counts its delay down once per
    // updated frame.
    stUnit[3].inUse = 1;
    stUnit[3].appearDelay = 10;
    stUnit[3].avt.team = kTeamEnemy;
  }
};

TEST_F(PlayFrameTest, TheBattleIsUpdatedOnlyWhilePlayRuns) {
  PlayGame();
  EXPECT_EQ(stUnit[3].appearDelay, 9);

  mg.suspended = 1;
  PlayGame();
  EXPECT_EQ(stUnit[3].appearDelay, 9);
  mg.suspended = 0;

  OpenAlarm("Defense Object");
  PlayGame();
  EXPECT_EQ(stUnit[3].appearDelay, 9);
  CloseAlarm();

  stBattle.shopOpen = 1;
  PlayGame();
  EXPECT_EQ(stUnit[3].appearDelay, 9);
  stBattle.shopOpen = 0;

  // With every stop lifted the delay goes on from 9 to 8, so the halted frames were not made up
  // for.
  PlayGame();
  EXPECT_EQ(stUnit[3].appearDelay, 8);
}

TEST_F(PlayFrameTest, BattleMusicFollowsTheBossAndTheChosenTheme) {
  g_MainVolume = 1.0f;
  mg.soundMute = 0;
  struct Case {
    int bossMusic;
    int theme;
    int music;
  };
  // Boss music wins over the theme: track 1 plays with either one. Without it, theme 0 gives track
  // 3 and theme 1 gives track 4.
  const Case cases[] = {{0, 0, 3}, {1, 0, 1}, {0, 1, 4}, {1, 1, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.music);
    // Stops the last case's track so that each choice starts from silence.
    StopBGM();
    stBattle.bossMusic = c.bossMusic;
    gm.reserved0 = c.theme;
    ManagerPlayBGM();
    EXPECT_EQ(g_PlayBGM, c.music);
  }
}

}  // namespace
