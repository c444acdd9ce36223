// wave_placement_test.cpp — where the enemies of a wave, a section spawn and
// a floor's bosses stand when they are made, on the built data.
#include <cmath>

#include "battle/battle_fixture.h"
#include "progress/progress.h"
#include "shell/shell.h"
#include "units/units.h"
#include "world/world.h"

namespace {

class WavePlacementTest : public BuiltDataBattleTest {
 protected:
  void SetUp() override {
    BuiltDataBattleTest::SetUp();
    InitHeroInfo();
    InitAvtMotDB();
    stMap.mapIndex = 1;
    ASSERT_EQ(LoadField(0, 1920), 1);
    ASSERT_GT(UnitNum, 2);
  }

  std::vector<const _UNIT*> Enemies() const {
    std::vector<const _UNIT*> out;
    for (const _UNIT& u : stUnit) {
      if (u.inUse && u.avt.team == kTeamEnemy) out.push_back(&u);
    }
    return out;
  }
};

TEST_F(WavePlacementTest, AFileOfFourEntersAtTheRightEdge) {
  StageFields s;
  s.list0 = {0};
  s.waveTotal = 3;
  StartRunning(s);
  ASSERT_EQ(GetEnemyRow(0)->extra, 0);   // the soldiers march as a file of four

  MakeWaveEnemy(kWaveList0, swMapW - 48);
  const std::vector<const _UNIT*> made = Enemies();
  ASSERT_EQ(made.size(), 4u);
  for (const _UNIT* u : made) {
    EXPECT_EQ(u->avt.kind, 0);
    EXPECT_GE(u->appearDelay, 1);
    EXPECT_LE(u->appearDelay, 15);
    // Defense waves enter a further 96 pixels out.
    EXPECT_GE(u->avt.obj.x, swMapW - 48 + 96);
    EXPECT_LT(u->avt.obj.x, swMapW - 48 + 96 + 96 + stBattle.colWidth);
    EXPECT_GE(u->avt.obj.z, 0.0f);
    EXPECT_LT(u->avt.obj.z, static_cast<float>(stBattle.fieldDepth));
    EXPECT_EQ(u->avt.homeZ, static_cast<int>(u->avt.obj.z));
  }
  EXPECT_EQ(stBattle.enemiesMade, 4);
}

TEST_F(WavePlacementTest, TheLeaderWaitsAtTheFarEnd) {
  StageFields s;
  s.mode = Attack;
  s.leaderKind = 2;
  s.gateHP = 100;
  StartRunning(s);
  MakeStageLeaders();
  const std::vector<const _UNIT*> made = Enemies();
  ASSERT_EQ(made.size(), 1u);
  EXPECT_EQ(made[0]->isBoss, 1);
  EXPECT_EQ(made[0]->avt.kind, 2);
  EXPECT_NEAR(made[0]->avt.obj.x, swMapW - 112, stBattle.colWidth);

  InitUnitAll();
  stBattle.mode = Defense;
  MakeStageLeaders();
  EXPECT_TRUE(Enemies().empty());
}

TEST_F(WavePlacementTest, SectionSpawnsStayNearTheFrontierAndAwayFromTheChampion) {
  StageFields s;
  s.mode = Champion;
  s.list0 = {0, 1};
  s.sectionBase = 50;
  s.waveTotal = 40;
  StartRunning(s);
  champion.obj.x = 300.0f;
  SetChampionAvt(&champion);

  for (int i = 0; i < 30; ++i) MakeEnemyInRegenSpot();
  const std::vector<const _UNIT*> made = Enemies();
  ASSERT_FALSE(made.empty());
  for (const _UNIT* u : made) {
    // Spots in [frontier - 600, frontier], 120 pixels clear of the champion,
    // and the body within 48 pixels of its spot.
    EXPECT_GE(u->avt.obj.x, 480 - 600 - 48);
    EXPECT_LE(u->avt.obj.x, 480 + 48 + stBattle.colWidth);
    EXPECT_GT(std::fabs(u->avt.obj.x - champion.obj.x), 120.0f - 48.0f);
  }
  // Section 0 of a 1920 map: four sections share the list, so only its head.
  for (const _UNIT* u : made) EXPECT_EQ(u->avt.kind, 0);
}

}  // namespace
