// full_field_draw_test.cpp — a field holding the whole roster, with flags,
// magic, bullets and particles beside it, has every body drawn.
#include "effects/effects.h"
#include "magic/magic.h"
#include "player/bullets.h"
#include "player/flags.h"
#include "unit_fixture.h"
#include "units/units.h"
#include "world/objects.h"

namespace {

// Everything that can stand or fly on the field at once fits the registry.
static_assert(kMaxUnits + kMaxTowers + kMaxMagic + kMaxBullets + kMaxParticles <= kMaxObjects,
              "the registry of drawn objects holds every object a battle can have");

class FullFieldDrawTest : public UnitTest {};

TEST_F(FullFieldDrawTest, EveryBodyOfAFullRosterIsDrawn) {
  // Other objects registered first take their places as a battle's would.
  static _OBJECT others[kMaxObjects - kMaxUnits];
  for (int i = 0; i < kMaxObjects - kMaxUnits; ++i) SetObj(&others[i], 100 + i, 266, 50, i, nullptr);

  int made = 0;
  for (int i = 0; i < kMaxUnits; ++i) {
    const int team = i % 2 == 0 ? kTeamPlayer : kTeamEnemy;
    if (Make(team, team == kTeamPlayer ? i % 8 : i % 4, 100.0f + static_cast<float>((i * 13) % 400),
             static_cast<float>(20 + (i * 7) % 60)) != nullptr) {
      ++made;
    }
  }
  ASSERT_EQ(made, kMaxUnits);
  DarwObjPtr();
  int drawn = 0;
  for (const _UNIT& u : stUnit) drawn += u.drawn ? 1 : 0;
  EXPECT_EQ(drawn, kMaxUnits) << "no body goes undrawn on a full field";
  EXPECT_EQ(LogLinesWith("registry"), 0);
  for (_OBJECT& o : others) DelObjPtr(&o);
}

}  // namespace
