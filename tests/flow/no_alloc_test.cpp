// no_alloc_test.cpp — a running battle, update and drawing, must not touch
// the heap once it is set up.
#include <cstdlib>
#include <new>

#include "battle/battle.h"
#include "flow/flow.h"
#include "flow/flow_fixture.h"
#include "shell/engine/engine.h"
#include "shell/shell.h"
#include "shell/touch.h"
#include "units/units.h"

namespace {
bool g_counting = false;
int g_allocations = 0;
}  // namespace

void* operator new(std::size_t size) {
  if (g_counting) g_allocations++;
  void* p = std::malloc(size == 0 ? 1 : size);
  if (p == nullptr) throw std::bad_alloc();
  return p;
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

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

  g_counting = true;
  for (; frame < 700; ++frame) Frame(frame);
  g_counting = false;

  EXPECT_EQ(g_allocations, 0);
  EXPECT_EQ(g.state, GS_PLAY);
  EXPECT_GT(stBattle.wavesSent, 0);
  if (UnitNum > 0) EXPECT_GT(stBattle.enemiesMade, enemiesMade);
}

}  // namespace
