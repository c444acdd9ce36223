// attack_mode_test.cpp — storming the enemy gate on the built campaigns: the
// gate stands at the far end with the stage's strength, and bringing it down
// wins the battle once the field is clear, even with the leader waiting to
// return and a wave still waiting to appear when it falls.
#include "battle/battle_fixture.h"
#include "flow/flow.h"
#include "player/flags.h"
#include "player/player.h"
#include "progress/progress.h"
#include "render/render.h"
#include "shell/engine/engine.h"
#include "shell/shell.h"
#include "shell/touch.h"
#include "units/units.h"
#include "world/world.h"
#include "support/battle_field.h"

namespace {

constexpr long kFrameLimit = 15 * 600;

class AttackModeTest : public BuiltDataBattleTest {
 protected:
  void SetUp() override {
    BuiltDataBattleTest::SetUp();
    InitHeroInfo();
    InitAvtMotDB();
  }

  void TearDown() override {
    ResetAvtMotDB();   // the battles' motions go with them
    BuiltDataBattleTest::TearDown();
  }

  static void SetUpStage(int campaign, int stage) {
    InitGame();
    gm.campaign = campaign;
    gm.stage = stage;
    SetGame();
  }

  // One play-screen frame with its beats; alarms are tapped away.
  static void Frame(long frame) { PlayBattleFrame(frame); }

  static _TOWER* EnemyGate() {
    for (_TOWER& t : stTower) {
      if (t.inUse && t.isBase && t.side == kSideEnemy) return &t;
    }
    return nullptr;
  }

  static int EnemiesInUse() {
    int n = 0;
    for (const _UNIT& u : stUnit) n += u.inUse && u.avt.team == kTeamEnemy ? 1 : 0;
    return n;
  }

  // A blow whose attack box covers the whole gate.
  static void StrikeGate(_TOWER* gate, int damage) {
    _OBJECT blow{};
    blow.x = gate->object.x;
    blow.y = gate->object.y;
    blow.z = gate->object.z;
    blow.attNum = 1;
    blow.att[0] = _BOX{-200, -400, -400, 200, 400, 400};
    ASSERT_EQ(CheckColTowerCol(kSideEnemy, &blow, damage, nullptr), gate);
  }
};

TEST_F(AttackModeTest, EveryStormedStageSetsUpItsGateAtTheFarEnd) {
  for (int campaign = 1; campaign <= 2; ++campaign) {
    ASSERT_EQ(LoadStageInfo(campaign), 0);
    const int last = stMap.stageCount;
    int attackStages = 0;
    for (int stage = 0; stage <= last; ++stage) {
      if (g_dbStage[stage].battleMode != Attack) continue;
      SCOPED_TRACE(testing::Message() << "campaign " << campaign << " stage " << stage);
      ++attackStages;
      SetUpStage(campaign, stage);
      ASSERT_EQ(stBattle.mode, Attack);
      const int gateHP = stBattle.stage.gateHP;
      EXPECT_GT(gateHP, 0);

      const _TOWER* gate = EnemyGate();
      ASSERT_NE(gate, nullptr);
      EXPECT_EQ(gate->row, kRowEnemyGate);
      EXPECT_EQ(gate->object.x, static_cast<float>(swMapW - 64));
      EXPECT_FLOAT_EQ(gate->hp, static_cast<float>(gateHP));
      EXPECT_FLOAT_EQ(gate->maxHp, static_cast<float>(gateHP));
      // Nothing on the field lies beyond it but the leader.
      for (const _TOWER& t : stTower) {
        if (t.inUse && &t != gate) EXPECT_LT(t.object.x, gate->object.x);
      }

      // The gauge and the end test read the gate's life as summed each frame.
      DoTowerAll();
      EXPECT_FLOAT_EQ(stBattle.enemyGateHP, static_cast<float>(gateHP));
      EXPECT_FLOAT_EQ(stBattle.enemyGateMaxHP, static_cast<float>(gateHP));
      EXPECT_GT(stBattle.homeGateHP, 0.0f);
    }
    EXPECT_GT(attackStages, 0) << "campaign " << campaign << " has stages to storm";
  }
}

TEST_F(AttackModeTest, BringingDownTheGateWinsOnceTheFieldIsClear) {
  ASSERT_EQ(StartStageBattle(6), 0);
  ASSERT_EQ(stBattle.mode, Attack);
  stBattle.phase = Running;
  _TOWER* gate = EnemyGate();
  ASSERT_NE(gate, nullptr);

  long frame = 1;
  for (; frame < 15 * 20; ++frame) Frame(frame);
  ASSERT_EQ(g.state, GS_PLAY);
  ASSERT_EQ(IsEnemyBoss(), 1);   // the leader stands before its gate

  // A blow short of the gate's life leaves the battle undecided.
  StrikeGate(gate, static_cast<int>(gate->hp) - 1);
  for (int i = 0; i < 3; ++i) Frame(frame++);
  EXPECT_EQ(g.state, GS_PLAY);
  EXPECT_NE(stBattle.phase, Finishing);

  // The last blow lands just as a wave is still waiting to show.
  MakeWaveEnemy(kWaveList0, swMapW - 48);
  StrikeGate(gate, 100);
  const int killedBefore = stBattle.leadersKilled;
  for (; frame < kFrameLimit && g.state == GS_PLAY; ++frame) {
    // The player's side finishes off whoever is still on the field.
    for (_UNIT& u : stUnit) {
      if (u.inUse && u.active && u.avt.team == kTeamEnemy) u.avt.hp = 0.0f;
    }
    Frame(frame);
  }

  EXPECT_EQ(g.state, GS_CLEAR);
  EXPECT_EQ(stBattle.phase, Finishing);
  EXPECT_EQ(EnemiesInUse(), 0);
  EXPECT_GT(stBattle.leadersKilled, killedBefore) << "the leader falls with its gate";
}

TEST_F(AttackModeTest, AStandingGateKeepsTheBattleGoingOnAnEmptyField) {
  ASSERT_EQ(StartStageBattle(6), 0);
  stBattle.phase = Running;
  InitUnitAll();   // no leader, no wave
  DoTowerAll();
  EXPECT_FALSE(IsBattleClear());
  EXPECT_EQ(stBattle.phase, Running);
}

}  // namespace
