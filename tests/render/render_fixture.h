// render_fixture.h — a headless engine and a clean drawing state for the
// drawing-layer tests, plus readers of what a call put on the display list.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "shell/engine/engine.h"

// The headless engine is opened once for the whole program; every test
// starts with an empty display list, default drawing state, a 480 x 320
// window and a fixture texture behind imgRect[0] (the fill square).
class RenderTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Slot + 1 of a texture registered for the fixture.
  static int FixtureTexture();

  // Every sprite / label of the current frame, in insertion order.
  static std::vector<EngDisplayItem> Sprites();
  static std::vector<EngDisplayItem> Labels();
};
