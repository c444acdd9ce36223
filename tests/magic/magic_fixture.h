// magic_fixture.h — a headless engine, a small motion record built in memory
// whose actions the magic tests play, plain bodies placed straight into the
// roster, and a fresh battle for every test.
#pragma once

#include <gtest/gtest.h>

#include "avatar/avatar.h"
#include "magic/magic.h"
#include "units/units.h"

// Actions of the test motion. Sprite 0 has a body and no attack box, sprite
// 1 a wide attack box.
enum TestAction : int {
  kActFlyHit = 1,     // 4 frames that strike, loops
  kActFlyQuiet = 2,   // 4 frames that strike nothing, loops
  kActImpact = 3,     // 3 frames that strike, then no next action
  kActOnce = 4,       // 3 frames that strike, no next action
  kActTrapWait = 5,   // 2 frames that strike, loops
  kActTrapBurst = 6,  // 3 frames that strike, no next action
};
constexpr int kFlyFrames = 4;
constexpr int kImpactFrames = 3;

class MagicTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  static _AVTMOT* Motion();
  // A skill that releases magic of a type playing an action.
  static _SKILL Skill(int magicType, int action, int step = 10, int lifetime = 0);
  // A body of a team standing on the ground in roster slot `index`.
  static _UNIT* Body(int index, int team, float x, float z, float hp = 100.0f);
  // A caster's object facing larger x (flipped) or smaller x.
  static _OBJECT Caster(float x, float z, bool facingRight = true);

  // Launch with the given damage, as a body's release does.
  static _MAGIC* Launch(int team, _OBJECT* caster, const _SKILL& skill, float damage, _OBJECT* target = nullptr);
  static int Index(const _MAGIC* m) { return static_cast<int>(m - Magic); }
  static int LiveMagic();
  static bool IsRegistered(const _OBJECT* obj);

  // Frames of play: the step, then the drawing, as the battle does them.
  static void Frames(int n);
};
