// shell_fixture.cpp — starting and stopping the game for one test.
#include "shell_fixture.h"

#include <cstdlib>
#include <cstring>
#include <fstream>

#include "battle/battle.h"
#include "render/render.h"
#include "shell/engine/engine.h"
#include "shell/host/host.h"
#include "shell/layer.h"
#include "shell/shell.h"
#include "shell/touch.h"

namespace shelltest {
namespace {
std::vector<std::string>& Lines() {
  static std::vector<std::string> lines;
  return lines;
}
void Collect(const char* line) { Lines().emplace_back(line); }
}  // namespace

const std::vector<std::string>& Log() { return Lines(); }

bool LogHas(const std::string& needle) {
  for (const std::string& line : Lines()) {
    if (line.find(needle) != std::string::npos) return true;
  }
  return false;
}

void ClearLog() { Lines().clear(); }

void ShellTest::Start(int pixelW, int pixelH, int language, int offerPoints) {
  if (!dir_.empty()) TearDown();
  char pattern[] = "/tmp/zuruza-shell-XXXXXX";
  ASSERT_NE(mkdtemp(pattern), nullptr);
  dir_ = pattern;
  std::filesystem::create_directories(dir_ / "data");
  dataDir_ = (dir_ / "data").string();
  saveDir_ = (dir_ / "save").string();

  ClearLog();
  Eng_SetLogSink(Collect);
  EngineConfig config;
  config.headless = true;
  config.pixelW = pixelW;
  config.pixelH = pixelH;
  config.dataDir = dataDir_.c_str();
  config.saveDir = saveDir_.c_str();
  ASSERT_EQ(Eng_Init(config), 0);

  HostConfig host;
  host.languageCode = language;
  host.offerPoints = offerPoints;
  Host_Configure(host);

  // Globals that outlive a run of the game on a real device.
  isGameStart = false;
  isNoticeShown = false;
  PressMBtn = ClickMBtn = -1;
  PressMBtnKey = ClickMBtnKey = 0;
  std::memset(&mTouch, 0, sizeof(mTouch));
  std::memset(&stBattle, 0, sizeof(stBattle));
  SetZoomLock(false);
  StartAppShell(nullptr);
}

void ShellTest::TearDown() {
  Eng_Shutdown();
  Eng_SetLogSink(nullptr);
  Host_Configure(HostConfig{});
  std::error_code ec;
  std::filesystem::remove_all(dir_, ec);
  dir_.clear();
}

void ShellTest::Frame() { Eng_Run(1); }

void ShellTest::Draw() {
  Eng_RemoveAllChildren();
  DrawShell();
}

void ShellTest::Down(float x, float y) {
  const float xs[1] = {x}, ys[1] = {y};
  OnTouchesBegan(xs, ys, 1);
}
void ShellTest::Move(float x, float y) {
  const float xs[1] = {x}, ys[1] = {y};
  OnTouchesMoved(xs, ys, 1);
}
void ShellTest::Up(float x, float y) {
  const float xs[1] = {x}, ys[1] = {y};
  OnTouchesEnded(xs, ys, 1);
}
void ShellTest::Tap(float x, float y) {
  Down(x, y);
  Up(x, y);
}

void ShellTest::WriteSaveFile() {
  std::filesystem::create_directories(saveDir_);
  std::ofstream(std::filesystem::path(saveDir_) / "V300.svd") << "save";
}

}  // namespace shelltest
