// tools_fixture.h — a headless engine over a data directory, so the game's
// loaders and texture registry can run in the tool tests.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "render/render.h"
#include "shell/engine/engine.h"
#include "shell/shell.h"

class HeadlessEngineTest : public ::testing::Test {
 protected:
  // The data directory the engine reads; the built data by default.
  virtual std::string DataDir() const { return ZURUZA_TEST_DATA_DIR; }

  void SetUp() override {
    dataDir_ = DataDir();
    EngineConfig config;
    config.headless = true;
    config.mute = true;
    config.dataDir = dataDir_.c_str();
    config.pixelW = 480;
    config.pixelH = 320;
    ASSERT_EQ(Eng_Init(config), 0);
    mg.zoom = 1.0f;
    mg.opacity = 255;
    mg.screenW = 480;
    mg.screenH = 320;
    InitGraphic();
  }
  void TearDown() override { Eng_Shutdown(); }

 private:
  std::string dataDir_;
};
