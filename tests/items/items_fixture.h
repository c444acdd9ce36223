// items_fixture.h — a headless engine over the built game data, a running
// Defense battle on a 2400-wide field with the battle's hooks registered,
// the champion made as a battle makes it, and helpers that run the drops'
// frames and capture the log.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "support/headless_engine.h"
#include "units/units.h"

class ItemsTest : public ::testing::Test {
 protected:
  static constexpr int kGround = 266;
  static constexpr int kDepth = 240;
  static constexpr int kMapW = 2400;

  void SetUp() override;
  void TearDown() override;

  // The champion standing at (x, depth) with the given health and spirit
  // (a negative value leaves the body's maximum).
  static _UNIT* PlaceChampion(float x, float z, float hp = -1.0f, float mp = -1.0f);
  // A drop that falls straight down at (x, depth): its spread is taken out
  // so a test knows where it lands. The record index, or -1.
  static int PlaceDrop(int kind, int value, int x, int z);
  // Frames of the drops alone, as the play screen moves them.
  static void DropFrames(int n);
  // Frames of the drops until none is left, at most `limit`; the frames run.
  static int FramesUntilNoDrop(int limit);
  static void CaptureLogs(bool on);
  static int LogLinesWith(const std::string& text);

 private:
  TestEngine engine_;
};
