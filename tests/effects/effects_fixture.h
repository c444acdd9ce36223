// effects_fixture.h — a headless engine over the build's data directory
// with the shipped effect file loaded, the camera at the field's origin, a
// 2400-wide field with its ground line at 200, and every pool cleared.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "shell/engine/engine.h"
#include "support/headless_engine.h"

class EffectsTest : public ::testing::Test {
 public:
  static constexpr int kGround = 200;
  static constexpr int kDepth = 240;
  static constexpr int kMapW = 2400;

  void SetUp() override;
  void TearDown() override;

  // The sprites of the display list, emptied by the next call.
  static std::vector<EngSprite> TakeSprites();
};
