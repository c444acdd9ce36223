// alloc_test.cpp — the unit step and the unit drawing take nothing from the
// heap. Every allocation is counted while a few hundred frames of a crowded
// fight run.
#include <gtest/gtest.h>

#include "battle/battle.h"
#include "player/champion.h"
#include "shell/engine/engine.h"
#include "support/alloc_counter.h"
#include "unit_fixture.h"
#include "world/world.h"

namespace {

class UnitAllocTest : public UnitTest {};

TEST_F(UnitAllocTest, ACrowdedFightAllocatesNothing) {
  for (int i = 0; i < 60; ++i) {
    Make(kTeamPlayer, i % 12, 300.0f + 4.0f * i, 20.0f + 3.0f * i);
    Make(kTeamEnemy, i % 40, 520.0f + 4.0f * i, 20.0f + 3.0f * i);
  }
  _UNIT* c = Make(kTeamPlayer, kChampionKind, 400, 120);
  pm.champion = c;
  Frames(5);
  CaptureLogs(false);
  StartCountingAllocations();
  for (int f = 0; f < 300; ++f) {
    Eng_RemoveAllChildren();
    Frame();
    for (int i = 0; i < kMaxUnits; ++i) DrawUnit(i);
  }
  const long allocations = StopCountingAllocations();
  CaptureLogs(true);
  EXPECT_EQ(allocations, 0);
  EXPECT_LT(stBattle.liveEnemies + stBattle.liveAllies, 121) << "the fight did take lives";
}

}  // namespace
