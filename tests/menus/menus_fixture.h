// menus_fixture.h — a headless engine over the build's data directory with
// the menu and guide pictures loaded, and readers of the frame's display list.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/engine/engine.h"

class MenusTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  static std::vector<EngDisplayItem> Sprites();
  static std::vector<EngDisplayItem> Labels();
  // Every effect played since the test began, by file name.
  static std::vector<std::string> Effects();
};
