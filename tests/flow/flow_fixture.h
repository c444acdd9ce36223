// flow_fixture.h — a headless engine over the built data (or an empty data
// directory) with the game's records cleared, for driving the play screen
// and the pause menu.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "avatar/avatar.h"
#include "support/headless_engine.h"

class FlowTest : public ::testing::Test {
 protected:
  virtual bool UseBuiltData() const { return true; }
  void SetUp() override;
  void TearDown() override;

  // Presses a button of the current screen.
  void Press(int key);
  // Loads the shared pictures and tables the front screens would have.
  void LoadGameData();

  _AVATAR champion{};
  std::string tempDir;
  TestEngine engine;
};
