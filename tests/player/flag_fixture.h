// flag_fixture.h — a headless engine, a cleared battle on a 2400-wide field
// with a 240-deep ground band, bodies placed by hand, and an effect motion
// file held in memory whose every action is one frame with an attack box.
#pragma once

#include <gtest/gtest.h>

#include "units/units.h"

class FlagTest : public ::testing::Test {
 public:
  static constexpr int kGround = 200;
  static constexpr int kDepth = 240;
  static constexpr int kMapW = 2400;

  void SetUp() override;
  void TearDown() override;

  // A body of a team standing on the ground at (x, depth), alive and acting.
  static _UNIT* PlaceUnit(int team, float x, float z, float hp = 100.0f);
  // The player's champion, at (x, depth) with the given health and spirit.
  static _UNIT* PlaceChampion(float x, float z, float hp, float maxHp, float mp = 0.0f, float maxMp = 100.0f);
  // One battle frame of the structures, optionally in a new battle second.
  static void Frame(bool newSecond = false);
  // Battle seconds pass, each with one frame of the structures.
  static void Seconds(int n);
  // Loads the in-memory effect motion (every action: one frame whose sprite
  // has an attack box of the given half size).
  static void LoadEffectMotion(int attackHalf = 8);
  static void UnloadEffectMotion();
};
