// shell_fixture.h — the game started on a headless engine over an empty data
// directory and a throw-away save directory, with the log collected, for the
// tests of the shell, the screens and the host.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/headless_engine.h"

namespace shelltest {

// Log lines since the fixture started.
const std::vector<std::string>& Log();
bool LogHas(const std::string& needle);
void ClearLog();

class ShellTest : public ::testing::Test {
 protected:
  void SetUp() override { Start(960, 640, 1); }
  void TearDown() override;

  // Opens the engine with a surface of pixelW x pixelH and starts the game
  // in the given language (0 Korean, 1 English, 2 Japanese).
  void Start(int pixelW, int pixelH, int language, int offerPoints = 0);

  // One engine frame: input, timers, the draw hook.
  static void Frame();
  // The draw hook alone: the picture and the buttons of one frame.
  static void Draw();
  // Touch phases through the layer's callbacks, in design units.
  static void Down(float x, float y);
  static void Move(float x, float y);
  static void Up(float x, float y);
  static void Tap(float x, float y);

  // A save file of the game in progress.
  void WriteSaveFile();

  TestEngine engine_;
  std::filesystem::path dir_;
  std::string dataDir_;
  std::string saveDir_;
};

}  // namespace shelltest
