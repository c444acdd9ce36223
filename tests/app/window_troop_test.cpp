// window_troop_test.cpp — calling a troop with the mouse. The troop slot's
// button is found where the battle HUD registers it; a headless run taps it
// through an input script, and the real program in an X window (under
// Xvfb) is clicked there with xdotool. Either way a troop must be standing
// on the field when the program ends.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "battle/battle.h"
#include "flow/flow.h"
#include "shell/engine/engine.h"
#include "shell/layer.h"
#include "shell/shell.h"
#include "shell/touch.h"
#include "support/headless_engine.h"
#include "support/run_command.h"

namespace apptest {
namespace {

namespace fs = std::filesystem;

// Stage 1 gives the first troop kind to troop slot 0.
constexpr int kStage = 1;
constexpr int kWindowW = 960;
constexpr int kWindowH = 640;
// Past the start overlay, with the HUD slid into place.
constexpr long kHudSettledFrames = 90;

struct SlotButton {
  bool found = false;
  float centreX = 0, centreY = 0;   // design units
  float designW = 0, designH = 0;
};

// Runs the stage's opening headless on a window-sized surface, exactly as
// the program starts it, and reads troop slot 0's button from the buttons
// the last frame registered.
SlotButton FindTroopSlotButton() {
  SlotButton b;
  TestEngine engine;
  if (!engine.Open({.tag = "troopslot", .builtData = true, .pixelW = kWindowW, .pixelH = kWindowH, .designW = 0,
                    .designH = 0, .mute = true, .initGraphic = false, .log = TestLogSink::Quiet})) {
    return b;
  }
  StartAppShell(nullptr);
  if (StartStageBattle(kStage) == 0) {
    Eng_Run(kHudSettledFrames);
    b.designW = Eng_WinWidth();
    b.designH = Eng_WinHeight();
    for (const MBtnEntry& m : MBtn) {
      if (!m.used || m.key != KEY_TROOP_SLOT || stBattle.phase != Running) continue;
      b.found = true;
      b.centreX = static_cast<float>(m.x) + static_cast<float>(m.w) / 2.0f;
      b.centreY = static_cast<float>(m.y) + static_cast<float>(m.h) / 2.0f;
    }
  }
  // Leaving frees the field and the pictures, as the program does on exit.
  ExitShell();
  engine.Close();
  return b;
}

// Design units to window pixels: the design is scaled to fit the window
// and centred in it, as the engine shows it.
void DesignToWindow(const SlotButton& b, int* px, int* py) {
  const float scale = std::min(static_cast<float>(kWindowW) / b.designW, static_cast<float>(kWindowH) / b.designH);
  const float offsetX = (static_cast<float>(kWindowW) - b.designW * scale) / 2.0f;
  const float offsetY = (static_cast<float>(kWindowH) - b.designH * scale) / 2.0f;
  *px = static_cast<int>(offsetX + b.centreX * scale);
  *py = static_cast<int>(offsetY + b.centreY * scale);
}


// The troops of the program's "field: ..." line, or -1 when the line is
// missing or shows no champion.
int TroopsReported(const std::string& output) {
  const size_t at = output.find("field: champion ");
  int champions = -1, troops = -1, enemies = -1;
  if (at == std::string::npos ||
      std::sscanf(output.c_str() + at, "field: champion %d, troops %d, enemies %d", &champions, &troops, &enemies) != 3) {
    return -1;
  }
  return champions == 1 ? troops : -1;
}

class TroopSlotClick : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/zuruza-troopclick-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir_ = pattern;
    slot_ = FindTroopSlotButton();
    ASSERT_TRUE(slot_.found) << "no troop slot button once the battle of stage " << kStage << " runs";
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }

  std::string ProgramArgs(const std::string& saveName) const {
    return "'" + std::string(ZURUZA_BIN_DIR) + "/zuruza' --mute --lang en --data '" + ZURUZA_TEST_DATA_DIR +
           "' --save-dir '" + (dir_ / saveName).string() + "' --stage " + std::to_string(kStage) +
           " --report-units";
  }

  fs::path dir_;
  SlotButton slot_;
};

// Spirit is empty when a battle starts, so the tap calls a troop only with
// --spirit: the run without it shows the tap alone puts nothing there.
TEST_F(TroopSlotClick, AHeadlessTapCallsATroopWhenThereIsSpiritForIt) {
  const fs::path script = dir_ / "tap.txt";
  std::ofstream(script) << kHudSettledFrames << " tap " << slot_.centreX << " " << slot_.centreY << "\n";
  const std::string run = "SDL_AUDIODRIVER=dummy " + ProgramArgs("headless") + " --headless --frames " +
                          std::to_string(kHudSettledFrames + 30) + " --input '" + script.string() + "'";

  const CommandRun broke = RunCommand(run);
  ASSERT_EQ(broke.exitCode, 0) << broke.output;
  EXPECT_EQ(TroopsReported(broke.output), 0) << broke.output;

  const CommandRun paid = RunCommand(run + " --spirit 100");
  ASSERT_EQ(paid.exitCode, 0) << paid.output;
  EXPECT_GT(TroopsReported(paid.output), 0) << paid.output;
  EXPECT_NE(paid.output.find("state 8 (battle)"), std::string::npos) << paid.output;
}

// The real window: SDL's X11 video driver, the mouse events of the X
// server, the window pixels turned back into design units by the engine.
// The click is repeated every half second while the program runs, as a
// player presses again when the first press came while the battle was
// still getting ready; a call made uses up the slot's troop place, so later
// presses change nothing.
TEST_F(TroopSlotClick, AMouseClickInTheWindowCallsATroop) {
  if (!HaveCommand("xvfb-run") || !HaveCommand("xdotool") || !HaveCommand("xauth")) {
    GTEST_SKIP() << "xvfb-run, xauth and xdotool are needed to click in a real window (deps.sh installs them)";
  }
  int px = 0, py = 0;
  DesignToWindow(slot_, &px, &py);

  // The desktop bus, the X libraries and the GL driver of a real window
  // keep a few blocks past exit: the leak checker of a sanitised build is
  // told to pass over those libraries, and only those, and Mesa's software
  // driver stays loaded so that what it keeps is still reachable at the
  // check. A leak of the game's own is still reported and fails the run.
  std::string leakCheck = "LSAN_OPTIONS=suppressions='" + std::string(ZURUZA_LSAN_WINDOW_SUPPRESSIONS) +
                          "':print_suppressions=0 ";
  if (std::string(ZURUZA_GL_SOFTWARE_DRIVER) != "") {
    leakCheck += "LD_PRELOAD='" + std::string(ZURUZA_GL_SOFTWARE_DRIVER) + "' ";
  }
  const fs::path driver = dir_ / "click.sh";
  std::ofstream(driver) << "#!/bin/sh\n"
                        << "SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy " << leakCheck
                        << ProgramArgs("window") << " --verbose --size " << kWindowW << "x" << kWindowH
                        << " --frames 150 --spirit 100 &\n"
                        << "pid=$!\n"
                        << "wid=$(timeout 60 xdotool search --sync --onlyvisible --name Zuruza | head -n 1)\n"
                        << "if [ -z \"$wid\" ]; then echo 'no window appeared'; kill $pid; wait $pid; exit 3; fi\n"
                        << "while kill -0 $pid 2>/dev/null; do\n"
                        << "  xdotool mousemove --window \"$wid\" " << px << " " << py << " click 1 2>/dev/null\n"
                        << "  sleep 0.5\n"
                        << "done\n"
                        << "wait $pid\n";
  fs::permissions(driver, fs::perms::owner_all);

  const CommandRun r = RunCommand("env -u WAYLAND_DISPLAY timeout 180 xvfb-run -a -s '-screen 0 1024x768x24' '" +
                           driver.string() + "'");
  ASSERT_EQ(r.exitCode, 0) << r.output;
  EXPECT_NE(r.output.find("GESTURE_TAB"), std::string::npos) << "the click never reached the game\n" << r.output;
  EXPECT_NE(r.output.find("state 8 (battle)"), std::string::npos) << r.output;
  EXPECT_GT(TroopsReported(r.output), 0) << r.output;
}

}  // namespace
}  // namespace apptest
