// fog_test.cpp — the fog of war: the clouds each mode lays out, the first
// screen of a Champion field clearing at once, clouds clearing as the
// champion walks up to them and the cell staying fogged until the cloud has
// faded far enough, the open field hiding nothing, the edge column that
// never clears, and fogged enemies hidden from every strike and search.
#include <cmath>

#include "art/pictures.h"
#include "battle/battle_fixture.h"
#include "battle/fog.h"
#include "flow/flow.h"
#include "shell/shell.h"
#include "support/alloc_counter.h"
#include "support/battle_field.h"
#include "units/units.h"
#include "world/world.h"

namespace {

class FogTest : public BattleTest {
 protected:
  void StartMode(int mode, int mapWidth) {
    swMapW = mapWidth;
    StageFields s;
    s.mode = mode;
    s.mapWidth = mapWidth;
    s.timeLimit = 240;
    StartRunning(s);
  }

  static int CloudsInUse(int kind) {
    int n = 0;
    for (const _FOG& f : stFog) n += (f.inUse && f.kind == kind) ? 1 : 0;
    return n;
  }

  static const _FOG* CloudAt(int col, int row) {
    for (const _FOG& f : stFog) {
      if (f.inUse && f.gridCol == col && f.gridRow == row) return &f;
    }
    return nullptr;
  }

  // A body whose foot is on the middle of cell (col, row).
  static _AVATAR BodyOnCell(int col, int row) {
    _AVATAR a{};
    a.obj.x = static_cast<float>(swMapW + 64 - 64 * col - 24 * (row % 2));
    a.obj.z = static_cast<float>(48 * row - 32);   // row 0 lies above the ground: no body stands there
    return a;
  }

  void StandChampionAt(float x, float z) {
    champion.obj.x = x;
    champion.obj.z = z;
    SetChampionAvt(&champion);
  }
};

TEST_F(FogTest, EachModeLaysOutItsClouds) {
  struct Case {
    const char* what;
    int mode;
    int mapWidth;
    int fieldClouds;
    int edgeClouds;
  };
  const Case cases[] = {
      {"Champion, 2400 wide: 36 columns of 6", Champion, 2400, 36 * 6, 0},
      {"Champion, 1920 wide: 29 columns of 6", Champion, 1920, 29 * 6, 0},
      {"Defense: one edge column", Defense, 1920, 0, 6},
      {"Attack: one edge column", Attack, 2400, 0, 6},
      {"Infinity: no fog", Infinity, 1440, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    InitBattle();
    StartMode(c.mode, c.mapWidth);
    EXPECT_EQ(CloudsInUse(FOG_FIELD), c.fieldClouds);
    EXPECT_EQ(CloudsInUse(FOG_EDGE), c.edgeClouds);
    int fogged = 0;
    for (const auto& column : FogMap) {
      for (int row = 0; row < kFogRowBytes; ++row) fogged += column[row];
    }
    EXPECT_EQ(fogged, c.fieldClouds + c.edgeClouds) << "one fogged cell under each cloud";
  }
}

TEST_F(FogTest, CloudsTileFromTheRightEnd) {
  StartMode(Champion, 2400);
  struct Case {
    int col, row;
    float x, y;
  };
  const Case cases[] = {
      {0, 0, 2464.0f, 234.0f},   // beyond the right end, just above the ground line
      {0, 1, 2440.0f, 282.0f},   // odd rows half a column to the left
      {35, 5, 200.0f, 474.0f},   // the last column, the deepest row
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "cell " << c.col << "," << c.row);
    const _FOG* f = CloudAt(c.col, c.row);
    ASSERT_NE(f, nullptr);
    EXPECT_FLOAT_EQ(f->x, c.x);
    EXPECT_FLOAT_EQ(f->y, c.y);
    EXPECT_EQ(f->image, pic::play::kFogCloud);
    EXPECT_EQ(f->fadeState, FOG_SOLID);
    const _AVATAR body = BodyOnCell(c.col, c.row);
    EXPECT_EQ(CheckFog(&body), 1);
  }
}

TEST_F(FogTest, TheFirstScreenClearsAtTheFirstFrame) {
  StartMode(Champion, 2400);
  DrawFogAll();
  int clearing = 0;
  for (const _FOG& f : stFog) {
    if (!f.inUse) continue;
    const bool firstScreen = f.x <= 480.0f;
    EXPECT_EQ(f.fadeState, firstScreen ? FOG_CLEARING : FOG_SOLID) << "cloud at x " << f.x;
    clearing += firstScreen ? 1 : 0;
  }
  // Columns 31 to 35 lie on the first screen (column 31's even rows at x 480 exactly).
  EXPECT_EQ(clearing, 5 * 6);
}

TEST_F(FogTest, ACellStaysFoggedUntilItsCloudHasFadedFar) {
  StartMode(Champion, 2400);
  const _AVATAR body = BodyOnCell(33, 2);
  DrawFogAll();   // the cloud starts clearing
  for (int frame = 1; frame < 24; ++frame) {
    DrawFogAll();
    ASSERT_EQ(CheckFog(&body), 1) << "still fogged " << frame << " frames after the cloud began to clear";
  }
  DrawFogAll();
  EXPECT_EQ(CheckFog(&body), 0) << "uncovered at fade step 24";
  ASSERT_NE(CloudAt(33, 2), nullptr) << "the cloud itself still fades out";
  for (int frame = 25; frame <= 64; ++frame) DrawFogAll();
  EXPECT_EQ(CloudAt(33, 2), nullptr) << "freed once it has faded away";
}

TEST_F(FogTest, CloudsClearWhereTheChampionWalksInsideTheOpenPart) {
  StartMode(Champion, 2400);
  SetBattleChampionMode(1);   // the second section opens: frontier 960
  ASSERT_EQ(stBattle.frontier, 960);
  // Column 24 lies at x 928 (even rows), column 22 at 1056, beyond the frontier.
  StandChampionAt(1000.0f, 60.0f);
  DrawFogAll();
  EXPECT_EQ(CloudAt(24, 2)->fadeState, FOG_CLEARING) << "near the champion and inside the open part";
  EXPECT_EQ(CloudAt(22, 2)->fadeState, FOG_SOLID) << "near, but beyond the frontier";
  EXPECT_EQ(CloudAt(27, 2)->fadeState, FOG_SOLID) << "inside the open part, but too far from the champion (x 736)";
  EXPECT_EQ(CloudAt(24, 5)->fadeState, FOG_SOLID) << "too deep below the champion's foot";
}

TEST_F(FogTest, AnOpenFieldHidesNothing) {
  StartMode(Champion, 2400);
  const _AVATAR body = BodyOnCell(10, 3);
  ASSERT_EQ(CheckFog(&body), 1);
  SetBattleChampionMode(4);   // frontier 2400: the whole field is open
  EXPECT_EQ(CheckFog(&body), 0) << "clouds remain, but nothing is left to hide";
}

TEST_F(FogTest, TheEdgeColumnNeverClears) {
  StartMode(Defense, 1920);
  const _FOG* top = CloudAt(0, 0);
  ASSERT_NE(top, nullptr);
  StandChampionAt(top->x, 0.0f);
  for (int frame = 0; frame < 200; ++frame) DrawFogAll();
  EXPECT_EQ(CloudsInUse(FOG_EDGE), 6);
  for (const _FOG& f : stFog) {
    if (f.inUse) EXPECT_EQ(f.fadeState, FOG_SOLID);
  }
}

TEST_F(FogTest, AReturningCloudGathersAgainWhenTheChampionLeaves) {
  StartMode(Defense, 1920);
  InitFogAll();
  stBattle.championMode = 0;
  _FOG* f = SetFog(FOG_RETURNING, 5, 2);
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->image, pic::play::kFogCloudReturning);
  const _AVATAR body = BodyOnCell(5, 2);
  StandChampionAt(f->x, 60.0f);
  for (int frame = 0; frame < 40; ++frame) DrawFogAll();
  EXPECT_EQ(CheckFog(&body), 0);
  ASSERT_TRUE(f->inUse) << "a returning cloud is never freed";
  StandChampionAt(f->x + 400.0f, 60.0f);
  for (int frame = 0; frame < 64; ++frame) DrawFogAll();
  EXPECT_EQ(f->fadeState, FOG_SOLID);
  EXPECT_EQ(CheckFog(&body), 1);
}

TEST_F(FogTest, BadCellsAndAFullTableAreRefused) {
  StartMode(Infinity, 1440);
  EXPECT_EQ(SetFog(FOG_FIELD, -1, 0), nullptr);
  EXPECT_EQ(SetFog(FOG_FIELD, 0, -3), nullptr);
  EXPECT_EQ(LogLinesWith("fog: cloud cell"), 2);
  // Cells outside the grid get a cloud but fog nothing.
  ASSERT_NE(SetFog(FOG_FIELD, 600, 0), nullptr);
  ASSERT_NE(SetFog(FOG_FIELD, 0, 9), nullptr);
  for (int i = 2; i < kMaxFog; ++i) ASSERT_NE(SetFog(FOG_FIELD, i % 400, i % 6), nullptr);
  EXPECT_EQ(SetFog(FOG_FIELD, 1, 1), nullptr) << "every record is in use";
  // A body below the grid's rows or far outside it reads no fog.
  _AVATAR deep{};
  deep.obj.x = 100.0f;
  deep.obj.z = 5000.0f;
  EXPECT_EQ(CheckFog(&deep), 0);
}

TEST_F(FogTest, AFullFieldOfFogAllocatesNothing) {
  StartMode(Champion, 2880);
  StandChampionAt(700.0f, 100.0f);
  const _AVATAR body = BodyOnCell(20, 3);
  StartCountingAllocations();
  SetFogAll(kFogField);
  for (int frame = 0; frame < 80; ++frame) {
    DrawFogAll();
    CheckFog(&body);
  }
  EXPECT_EQ(StopCountingAllocations(), 0);
}

// A real Champion-mode battle of the built data: the leader waits at the far
// end of the field under the clouds.
class FogBattleTest : public BuiltDataBattleTest {
 protected:
  void SetUp() override {
    BuiltDataBattleTest::SetUp();
    InitHeroInfo();
    InitAvtMotDB();
  }
  void TearDown() override {
    ResetAvtMotDB();
    BuiltDataBattleTest::TearDown();
  }

  static _UNIT* FarthestEnemy() {
    _UNIT* far = nullptr;
    for (_UNIT& u : stUnit) {
      if (!u.inUse || !u.active || u.avt.team != kTeamEnemy || u.avt.hp <= 0.0f) continue;
      if (far == nullptr || u.avt.obj.x > far->avt.obj.x) far = &u;
    }
    return far;
  }
};

TEST_F(FogBattleTest, FoggedEnemiesAreHiddenAndNeverStruck) {
  ASSERT_EQ(StartStageBattle(4), 0);
  ASSERT_EQ(stBattle.mode, Champion);
  stBattle.phase = Running;
  for (long frame = 1; frame <= 3; ++frame) PlayBattleFrame(frame);

  _UNIT* leader = FarthestEnemy();
  ASSERT_NE(leader, nullptr);
  ASSERT_GT(leader->avt.obj.x, 960.0f) << "the leader stands far beyond the first screen";
  EXPECT_EQ(leader->fogged, 1);

  // A soldier of the player's side right beside it neither strikes it nor
  // counts it as a target to attack; it may still see it move.
  _OBJECT beside = leader->avt.obj;
  beside.x -= 10.0f;
  EXPECT_EQ(SearchAttackUnitAvt(kTeamEnemy, &beside, 120), nullptr);
  EXPECT_EQ(SearchTargetUnitAvt(kTeamEnemy, &beside, 120), &leader->avt);

  // Once the whole field is open the fog hides nothing.
  SetBattleChampionMode(10);
  PlayBattleFrame(4);
  EXPECT_EQ(leader->fogged, 0);
  beside = leader->avt.obj;
  beside.x -= 10.0f;
  EXPECT_EQ(SearchAttackUnitAvt(kTeamEnemy, &beside, 120), &leader->avt);
}

}  // namespace
