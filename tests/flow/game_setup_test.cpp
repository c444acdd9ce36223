// game_setup_test.cpp — a new game, a loaded game and the set-up of a
// battle from the built campaign data.
#include "battle/battle.h"
#include "flow/flow.h"
#include "flow/flow_fixture.h"
#include "player/player.h"
#include "progress/progress.h"
#include "shell/shell.h"
#include "units/units.h"
#include "world/world.h"

namespace {

// Checks how the records are filled before a battle starts. InitGame writes a new game into gm,
// SetGame builds stBattle and the map from the stage gm points at, and StartStageBattle goes
// straight to a given stage. The order matters: LoadGameData comes before a battle is set up, and
// gm.stage is written after InitGame, which sets it to 0.
class GameSetupTest : public FlowTest {};

TEST_F(GameSetupTest, ANewGameStartsOnTheFirstStage) {
  // Leftover values make the reset visible; gm is already zero after SetUp.
  gm.stage = 9;
  gm.gold = 500;
  InitGame();
  EXPECT_EQ(gm.campaign, 1);
  EXPECT_EQ(gm.stage, 0);
  EXPECT_EQ(gm.gold, 0);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(gm.skillLevel[i], 1);
  EXPECT_EQ(gm.skillLevel[4], 0);
  EXPECT_EQ(stMap.mapIndex, 1);
  EXPECT_EQ(stMap.loadedMap, 1);
  EXPECT_EQ(g.state, GS_PLAY);   // the screen that called decides where to go
}

TEST_F(GameSetupTest, EveryStageOfTheFirstCampaignSetsUp) {
  LoadGameData();
  InitGame();
  ASSERT_EQ(LoadStageInfo(1), 0);
  ASSERT_EQ(stMap.stageCount, 31);
  // The range takes in 31, one past the last ordinary stage, 30: that is the endless tower's
  // entry.
  for (int stage = 0; stage <= 31; ++stage) {
    SCOPED_TRACE(stage);
    InitGame();
    gm.stage = stage;
    SetGame();
    EXPECT_EQ(g.state, GS_PLAY);
    EXPECT_EQ(stBattle.mode, g_dbStage[stage].battleMode);
    EXPECT_EQ(stBattle.phase, Ready);
    // The map is never narrower than the 480 of the screen, even when the stage asks for less.
    EXPECT_GE(swMapW, g_dbStage[stage].mapWidth < 480 ? 480 : g_dbStage[stage].mapWidth);
    EXPECT_EQ(stBattle.fieldTop, swTY);
    EXPECT_GT(stBattle.fieldDepth, 0);
    if (stBattle.mode == Champion || stBattle.mode == Attack) {
      EXPECT_EQ(IsEnemyBoss() || GetTotalLiveEnemy() == 0, true);
    }
  }
}

TEST_F(GameSetupTest, TheFirstBattlesGiveASkillAndATroop) {
  LoadGameData();
  InitGame();
  SetGame();
  EXPECT_EQ(gm.skillLevel[4], 1);
  EXPECT_EQ(gm.troopLevel[0], 0);

  gm.stage = 1;
  SetGame();
  EXPECT_EQ(gm.troopLevel[0], 1);
  bool slotted = false;
  // The troop may land in any slot, so all 16 are searched. A value of 0 is troop 0, not an empty
  // slot.
  for (int i = 0; i < 16; ++i) slotted = slotted || gm.troopSlot[i] == 0;
  EXPECT_TRUE(slotted);

  // Given once only.
  gm.skillLevel[4] = 5;
  gm.stage = 0;
  // Setting up stage 0 again must not put the raised level 5 back to 1.
  SetGame();
  EXPECT_EQ(gm.skillLevel[4], 5);
}

TEST_F(GameSetupTest, MoveNextMapRequestsTheMapAndSetsUpNext) {
  InitGame();
  MoveNextMap(2, 0, 0, 0);
  EXPECT_EQ(stMap.mapIndex, 2);
  EXPECT_EQ(g.state, GS_LOAD);
}

TEST_F(GameSetupTest, TheStageShortcutStartsThatBattle) {
  LoadGameData();
  EXPECT_EQ(StartStageBattle(3), 0);
  EXPECT_EQ(gm.stage, 3);
  EXPECT_EQ(g.state, GS_PLAY);
  EXPECT_EQ(stBattle.stage.waveTotal, g_dbStage[3].waveTotal);
  // A stage outside the table is refused with -1.
  EXPECT_EQ(StartStageBattle(40), -1);
}

TEST_F(GameSetupTest, TheTestersLoadoutFillsTheSlotsAndTheFreshGameDoesNot) {
  LoadGameData();
  ASSERT_EQ(StartStageBattle(3), 0);
  EXPECT_EQ(gm.skillSlot[0], -1);
  EXPECT_EQ(gm.troopSlot[0], -1);

  ASSERT_EQ(StartStageBattle(3, true), 0);
  for (int slot = 0; slot < 5; ++slot) {
    // Skills 4 to 8 go into slots 0 to 4, after the four a new game already knows, while troops 0
    // to 4 match their slot numbers.
    EXPECT_EQ(gm.skillSlot[slot], 4 + slot) << slot;
    EXPECT_EQ(gm.troopSlot[slot], slot) << slot;
    EXPECT_EQ(gm.troopLevel[slot], 1) << slot;
  }
  EXPECT_EQ(GetGold(), 3000);
}

}  // namespace
