// wave_formation_test.cpp — how the waves of the built enemy kinds enter:
// soldiers in a rank across the lanes, archers in pairs, bombers scattered,
// wolves in a close pack, casters and the giant alone.
#include <algorithm>
#include <set>

#include "avatar/avatar.h"
#include "battle/battle_fixture.h"
#include "shell/shell.h"
#include "units/units.h"
#include "world/world.h"

namespace {

class WaveFormationTest : public BuiltDataBattleTest {
 protected:
  void SetUp() override {
    BuiltDataBattleTest::SetUp();
    InitHeroInfo();
    InitAvtMotDB();
    stMap.mapIndex = 1;
    ASSERT_EQ(LoadField(0, 1920), 1);
  }

  void TearDown() override {
    ResetAvtMotDB();
    BuiltDataBattleTest::TearDown();
  }
};

TEST_F(WaveFormationTest, EachFamilyEntersInItsOwnFormation) {
  struct Case {
    const char* what;
    int kind;
    size_t bodies;
    size_t depths;   // different depths among the bodies
    int spread;      // deepest less shallowest
  };
  const Case cases[] = {
      {"skeleton soldiers: a rank, one per lane", 0, 4, 4, 180},
      {"shield skeletons: a rank", 12, 4, 4, 180},
      {"archers: two pairs", 9, 4, 2, 120},
      {"blast bombers: a loose scatter", 21, 4, 3, 160},
      {"grey wolves: a close pack", 27, 4, 4, 144},
      {"poison shaman: alone", 18, 1, 1, 0},
      {"drummer: alone", 15, 1, 1, 0},
      {"the giant: alone", 39, 1, 1, 0},
  };

  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    InitUnitAll();
    StageFields s;
    s.list0 = {c.kind};
    s.waveTotal = 1;
    StartRunning(s);
    ASSERT_EQ(stBattle.fieldDepth, 240);

    MakeWaveEnemy(kWaveList0, swMapW - 48);
    std::set<int> depths;
    int shallowest = stBattle.fieldDepth, deepest = 0;
    size_t bodies = 0;
    for (const _UNIT& u : stUnit) {
      if (!u.inUse || u.avt.team != kTeamEnemy) continue;
      ++bodies;
      EXPECT_EQ(u.avt.kind, c.kind);
      const int d = static_cast<int>(u.avt.obj.z);
      EXPECT_GE(d, 0);
      EXPECT_LT(d, stBattle.fieldDepth);
      depths.insert(d);
      shallowest = std::min(shallowest, d);
      deepest = std::max(deepest, d);
    }
    EXPECT_EQ(bodies, c.bodies);
    EXPECT_EQ(depths.size(), c.depths);
    EXPECT_EQ(deepest - shallowest, c.spread);
  }
}

}  // namespace
