// champion_fixture.h — a headless engine over the built game data (the
// champion/troop and enemy tables and the avatar motion files), a cleared
// running Defense battle on a 2400-wide field with four lanes, and helpers
// that place the champion and enemies as real units of the roster.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "support/headless_engine.h"
#include "units/units.h"

class ChampionTest : public ::testing::Test {
 protected:
  static constexpr int kGround = 266;
  static constexpr int kDepth = 240;
  static constexpr int kMapW = 2400;
  static constexpr int kMapH = 720;

  void SetUp() override;
  void TearDown() override;

  // The champion made as a battle makes it, standing at home after its
  // entrance, with the given spirit.
  static _UNIT* PlaceChampion(float mp = 0.0f);
  // An enemy of a kind at (x, depth), acting, that stands still (stunned
  // for a long while) unless asked to move.
  static _UNIT* PlaceEnemy(float x, float z, int kind = 0, bool still = true);
  // A battle frame of the player and the units, as the play screen runs it.
  static void Frame();
  static void Frames(int n);
  // A skill of the champion's motion file in skill slot `slot`, with a
  // record changed by the test (its spirit cost, cooldown and kind).
  static void SlotSkill(int slot, int skill, int mpCost, int cooldown, int kind = 0);
  // Screen y of a ground point at depth z with the camera at the top.
  static float GroundY(float z) { return static_cast<float>(kGround) + z; }

 private:
  static bool g_slotsFresh;   // the slot changes of this test only
  TestEngine engine_;
};
