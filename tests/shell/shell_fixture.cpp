// shell_fixture.cpp — starting and stopping the game for one test.
#include "shell_fixture.h"
#include "support/game_reset.h"

#include <cstring>
#include <fstream>

#include "battle/battle.h"
#include "progress/progress.h"
#include "render/render.h"
#include "shell/engine/engine.h"
#include "shell/host/host.h"
#include "shell/layer.h"
#include "shell/shell.h"
#include "shell/touch.h"
#include "support/test_log.h"

namespace shelltest {
const std::vector<std::string>& Log() { return CapturedLog(); }

bool LogHas(const std::string& needle) { return CapturedLogHas(needle); }

void ClearLog() { ClearCapturedLog(); }

// SetUp calls this once with the defaults; a test may call it again for another surface, language
// or point balance. The engine is opened first, then the host configured and the globals reset,
// and only then does the game start.
void ShellTest::Start(int pixelW, int pixelH, int language, int offerPoints) {
  // A non-empty dir_ means an engine is still open from an earlier Start.
  if (!dir_.empty()) TearDown();
  // The save directory is left for the game to make, as on a first run.
  ASSERT_TRUE(engine_.Open({.tag = "shell",
                            .makeSaveDir = false,
                            .pixelW = pixelW,
                            .pixelH = pixelH,
                            .designW = 0,
                            .designH = 0,
                            .initGraphic = false,
                            .log = TestLogSink::Capture,
                            .keepOpeningLog = true}));
  // Reached only when Open succeeded, so after a failure dir_ stays empty.
  dir_ = engine_.Root();
  dataDir_ = engine_.DataDir();
  saveDir_ = engine_.SaveDir();

  HostConfig host;
  host.languageCode = language;
  host.offerPoints = offerPoints;
  // Comes before StartAppShell so that the game starts up in the requested language.
  Host_Configure(host);

  // Globals that outlive a run of the game on a real device.
  isGameStart = false;
  isNoticeShown = false;
  // -1 stands for no button, so a press left by an earlier test cannot carry over.
  PressMBtn = ClickMBtn = -1;
  PressMBtnKey = ClickMBtnKey = 0;
  ResetGameTo(RecordScope::Startup);
  SetZoomLock(false);
  StartAppShell(nullptr);
}

void ShellTest::TearDown() {
  engine_.Close();
  Host_Configure(HostConfig{});
  // Marks the fixture as closed, so the next Start does not tear it down twice.
  dir_.clear();
}

void ShellTest::Frame() { Eng_Run(1); }

void ShellTest::Draw() {
  // Clears the previous picture first, so that what is counted afterwards comes from this draw
  // alone.
  Eng_RemoveAllChildren();
  DrawShell();
}

void ShellTest::Down(float x, float y) {
  // The callbacks take parallel arrays of coordinates and a finger count, here one finger.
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
  // With no move in between, no gesture arises and the release counts as a tap. No frame runs
  // here; a test that needs one calls Frame itself.
  Down(x, y);
  Up(x, y);
}

void ShellTest::WriteSaveFile() {
  Save(0);
}

}  // namespace shelltest
