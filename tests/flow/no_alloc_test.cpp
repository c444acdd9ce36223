// no_alloc_test.cpp — a running battle, update and drawing, must not touch
// the heap once it is set up.
#include "battle/battle.h"
#include "flow/flow.h"
#include "flow/flow_fixture.h"
#include "shell/engine/engine.h"
#include "shell/shell.h"
#include "shell/touch.h"
#include "support/alloc_counter.h"
#include "units/units.h"

namespace {

class NoAllocTest : public FlowTest {
 protected:
  void Frame(long frame) {
    Eng_RemoveAllChildren();
    InitMBtn();
    PlayGame();
    RenderGame();
    PlayBattle();
    if (frame % 15 == 0) PlayBattleSec();
    if (frame % 3 == 0) PlayBattleSysSec();
  }
};

TEST_F(NoAllocTest, BattleFramesDoNotAllocate) {
  LoadGameData();
  ASSERT_EQ(StartStageBattle(3), 0);
  stBattle.phase = Running;

  // The first waves arrive and every picture in use is loaded before
  // counting starts.
  long frame = 0;
  for (; frame < 300; ++frame) Frame(frame);
  const int enemiesMade = stBattle.enemiesMade;

  StartCountingAllocations();
  for (; frame < 700; ++frame) Frame(frame);
  EXPECT_EQ(StopCountingAllocations(), 0);
  EXPECT_EQ(g.state, GS_PLAY);
  EXPECT_GT(stBattle.wavesSent, 0);
  if (UnitNum > 0) EXPECT_GT(stBattle.enemiesMade, enemiesMade);
}

}  // namespace
