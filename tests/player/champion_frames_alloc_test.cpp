// champion_frames_alloc_test.cpp — the player's per-frame work (orders,
// the champion's decisions, the combo, casting, calling troops, the gold
// guard and the order markers) takes nothing from the heap.
#include <gtest/gtest.h>

#include "avatar/avatar.h"
#include "battle/battle.h"
#include "player/champion_fixture.h"
#include "player/player.h"
#include "progress/progress.h"
#include "support/alloc_counter.h"
#include "units/units.h"

namespace {

using ChampionFrames = ChampionTest;

TEST_F(ChampionFrames, PlayerFramesAllocateNothing) {
  gm.skillLevel[3] = 20;
  SetTroops();
  _UNIT* c = PlaceChampion(1000.0f);
  ASSERT_NE(c, nullptr);
  c->avt.maxMp = 100000.0f;
  c->avt.mp = 100000.0f;
  SlotSkill(0, 4, 5, 0);
  gm.troopSlot[0] = 0;
  for (int i = 0; i < 6; ++i) PlaceEnemy(500.0f + 60.0f * static_cast<float>(i), 40.0f + 30.0f * static_cast<float>(i));
  // Motions load on first use, as the battle's set-up preloads them.
  ASSERT_EQ(CallTroopSlot(0), 1);
  UsePlayerSlotSkill(0);
  Frames(30);
  AddGold(100);

  StartCountingAllocations();
  for (int frame = 0; frame < 300; ++frame) {
    if (frame % 40 == 0) SetPlayerTar(300.0f + static_cast<float>(frame), GroundY(60.0f));
    if (frame % 40 == 20) SetPlayerMovTar(200.0f, GroundY(150.0f));
    if (frame % 40 == 30) DelPlayerMovTar();
    if (frame % 25 == 0) {
      stBattle.castLock = 0;
      UsePlayerSlotSkill(0);
    }
    if (frame % 50 == 0) {
      stBattle.troopCooldown[0] = 0;
      CallTroopSlot(0);
    }
    if (frame % 3 == 0) ++stBattle.ticks;   // the 0.2-second beat times the troops' blows
    if (frame % 15 == 0) RunArmySec();
    Frame();
    DrawPlayerUI();
    CheckGold();
  }
  EXPECT_EQ(StopCountingAllocations(), 0);

  // The frames did the work being measured: troops were called in, and
  // the champion's blows and skills landed.
  int soldiers = 0, enemies = 0;
  float enemyHpLost = 0.0f;
  for (const _UNIT& u : stUnit) {
    if (!u.inUse) continue;
    if (u.avt.team == kTeamPlayer && &u != pm.champion) ++soldiers;
    if (u.avt.team != kTeamEnemy) continue;
    ++enemies;
    enemyHpLost += u.avt.maxHp - u.avt.hp;
  }
  EXPECT_GT(soldiers, 4);
  EXPECT_TRUE(enemies < 6 || enemyHpLost > 0.0f) << enemies << " enemies left, " << enemyHpLost << " health lost";
}

}  // namespace
