// enemy_families_data_test.cpp — the built enemy table carries each kind's
// family and rank as the table source names them, so the battle's special
// rules reach the kinds they are meant for.
#include "battle/battle_fixture.h"
#include "support/enemy_kinds.h"
#include "units/units.h"

namespace {

class EnemyFamiliesData : public BuiltDataBattleTest {
 protected:
  void SetUp() override {
    BuiltDataBattleTest::SetUp();
    InitHeroInfo();
  }
};

TEST_F(EnemyFamiliesData, EveryKindOfTheBuiltTableHasItsFamilyAndRank) {
  ASSERT_EQ(UnitNum, kEnemyKinds);
  for (int kind = 0; kind < kEnemyKinds; ++kind) {
    const FixtureFamily want = StandardEnemyFamily(kind);
    EXPECT_EQ(GetEnemyFamily(kind), want.family) << "kind " << kind;
    EXPECT_EQ(GetEnemyRank(kind), want.rank) << "kind " << kind;
  }
  EXPECT_EQ(FindEnemyKind(EnemyFamily::Soldier, 2), 2) << "the egg thrower's hatchling";
  EXPECT_EQ(FindEnemyKind(EnemyFamily::Bomber, 1), 22) << "the bomb thrower's hatchling";
}

}  // namespace
