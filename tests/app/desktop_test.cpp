// desktop_test.cpp — the game as a desktop program: quiet logs unless asked,
// replays recorded in a window or headless that play back the same, the
// window kept between runs and letterboxed, and an install that runs from
// any prefix with valid desktop files.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/app.h"
#include "shell/engine/engine.h"
#include "support/run_command.h"

namespace apptest {
namespace {

namespace fs = std::filesystem;

// A later match replaces an earlier one, so the result is the final such line of the output, or an
// empty string if there is none.
std::string LastLineStarting(const std::string& text, const std::string& prefix) {
  std::istringstream lines(text);
  std::string line, found;
  while (std::getline(lines, line)) {
    if (line.rfind(prefix, 0) == 0) found = line;
  }
  return found;
}

// Binary mode keeps the bytes as they are, for comparing pictures. A file that can't be opened
// reads as empty, which is why callers check a picture for being empty before they compare it.
std::string ReadFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Each test works in its own temporary directory, where saves, settings, recordings, pictures and
// driver scripts are kept until TearDown removes them all.
class Desktop : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/zuruza-desktop-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir_ = pattern;
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  // The program over the build's data, with its own save and config
  // directories so nothing of the user's is read or written.
  std::string Program(const std::string& save = "save") const {
    // The text starts with shell assignments, so a test can put more of them in front and append
    // options behind. Runs given different save names start from separate saves, but all runs of
    // one test share the config directory, which is how a kept window size reaches the next start.
    return "XDG_CONFIG_HOME='" + (dir_ / "config").string() + "' SDL_AUDIODRIVER=dummy '" + ZURUZA_BIN_DIR +
           "/zuruza' --lang en --data '" + ZURUZA_TEST_DATA_DIR + "' --save-dir '" + (dir_ / save).string() + "'";
  }
  fs::path dir_;
};

// ---------------------------------------------------------------------------
// The log
// ---------------------------------------------------------------------------

TEST_F(Desktop, AHeadlessBattlePrintsNoDebugLineUnlessAskedTo) {
  const std::string battle = " --headless --stage 0 --loadout --autoplay --frames 200";
  const CommandRun quiet = RunCommand(Program() + battle);
  ASSERT_EQ(quiet.exitCode, 0) << quiet.output;
  // Debug lines carry the program's name in front, so each word is looked for after "zuruza: ".
  for (const char* debug : {"sound ", "GESTURE_", "host: ", "play log: "}) {
    EXPECT_EQ(quiet.output.find(std::string("zuruza: ") + debug), std::string::npos) << debug << "\n" << quiet.output;
  }
  // The summary and the result stay on stdout as they were.
  EXPECT_NE(quiet.output.find("frames 200, "), std::string::npos) << quiet.output;
  EXPECT_NE(quiet.output.find("autoplay: stage 0 "), std::string::npos) << quiet.output;

  // The option and the environment variable are two ways to ask for the same lines, and either
  // must be enough by itself.
  for (const std::string& ask : {Program() + " --verbose" + battle, "ZURUZA_LOG=debug " + Program() + battle}) {
    const CommandRun loud = RunCommand(ask);
    ASSERT_EQ(loud.exitCode, 0) << loud.output;
    EXPECT_NE(loud.output.find("zuruza: sound "), std::string::npos) << ask;
    EXPECT_NE(loud.output.find("zuruza: GESTURE_TAB"), std::string::npos) << ask;
    // Logging more must not change the play: the battle's result line is the same as in the quiet
    // run.
    EXPECT_EQ(LastLineStarting(loud.output, "autoplay:"), LastLineStarting(quiet.output, "autoplay:"));
  }
  // An unknown level is reported but doesn't stop the program, which still exits with 0.
  const CommandRun bad = RunCommand("ZURUZA_LOG=chatty " + Program() + " --headless --frames 5");
  EXPECT_EQ(bad.exitCode, 0) << bad.output;
  EXPECT_NE(bad.output.find("ZURUZA_LOG=chatty is not a log level"), std::string::npos) << bad.output;
}

// ---------------------------------------------------------------------------
// Replays
// ---------------------------------------------------------------------------

TEST(Recorder, EveryEventKindBecomesALineTheScriptReadsBack) {
  // 123.456 has no exact binary form, so it comes back equal only if enough digits are written;
  // 10.5 and 300.125 are exact.
  const EngTouch one[1] = {{123.456f, 7.25f}};
  const EngTouch two[2] = {{10.5f, 20.0f}, {300.125f, 40.0f}};
  const EngInputEvent events[] = {
      {kEngTouchBegan, 1, one, kEngKeyNone, 0, false}, {kEngTouchMoved, 2, two, kEngKeyNone, 0, false},
      {kEngTouchEnded, 1, one, kEngKeyNone, 0, false}, {kEngInputKey, 0, nullptr, kEngKeySpace, ' ', false},
      {kEngInputKey, 0, nullptr, kEngKeyChar, 'q', false}, {kEngInputBack, 0, nullptr, kEngKeyNone, 0, false},
      {kEngInputFocusLost, 0, nullptr, kEngKeyNone, 0, false}, {kEngInputRestored, 0, nullptr, kEngKeyNone, 0, false},
  };
  std::string script = "seed 77\n";
  long frame = 5;
  // Each event gets a frame of its own, from 5 to 12, on a line after the seed.
  for (const EngInputEvent& e : events) script += Recorder_FormatEvent(frame++, e) + "\n";
  // A key F9 stands for is not an input a script replays.
  EXPECT_EQ(Recorder_FormatEvent(1, {kEngInputKey, 0, nullptr, kEngKeyRecord, 0, false}), "");

  std::vector<ScriptEvent> parsed;
  std::string error;
  long seed = 0;
  ASSERT_TRUE(ParseInputScript(script, "rec", &parsed, &error, &seed)) << error << "\n" << script;
  EXPECT_EQ(seed, 77);
  // The seed line yields no event, so parsed[i] is the event events[i] was written from.
  ASSERT_EQ(parsed.size(), 8u) << script;
  EXPECT_EQ(parsed[0].frame, 5);
  EXPECT_EQ(parsed[0].touches[0].x, one[0].x);   // floats come back exactly
  EXPECT_EQ(parsed[0].touches[0].y, one[0].y);
  EXPECT_EQ(parsed[1].count, 2);
  EXPECT_EQ(parsed[1].touches[1].x, two[1].x);
  EXPECT_EQ(parsed[3].key, kEngKeySpace);
  EXPECT_EQ(parsed[4].ch, 'q');
  EXPECT_EQ(parsed[5].kind, ScriptEvent::kBack);
  EXPECT_EQ(parsed[6].window, kEngInputFocusLost);
  EXPECT_EQ(parsed[7].window, kEngInputRestored);

  // Refused are a negative seed, one of 2 to the 48th, a seed with no number, unknown words for
  // focus and window, and a touch at frame 3 whose three coordinates leave an x without its y.
  for (const char* bad : {"seed -1\n", "seed 281474976710656\n", "seed\n", "3 focus away\n", "3 window closed\n",
                          "3 touch-down 1 2 3\n"}) {
    EXPECT_FALSE(ParseInputScript(bad, "bad", &parsed, &error, &seed)) << bad;
  }
}

// The built-in player's battle, recorded; the recording replayed without
// the player gives the same summary, the same field and the same picture.
TEST_F(Desktop, AHeadlessRecordingReplaysToTheSameEnd) {
  const fs::path rec = dir_ / "battle.txt";
  // Both runs share these options and differ in where the input comes from: the built-in player or
  // the recording. A picture every 600 frames in a run of 600 gives one, at the last frame.
  const std::string common = " --headless --stage 2 --loadout --frames 600 --report-units --screenshot-every 600";
  // Each run has its own save name, so the replay doesn't start from progress the first run may
  // have saved.
  const CommandRun first = RunCommand(Program("save1") + common + " --autoplay --screenshot-dir '" + (dir_ / "a").string() +
                          "' --record '" + rec.string() + "'");
  ASSERT_EQ(first.exitCode, 0) << first.output;
  const std::string script = ReadFile(rec);
  EXPECT_NE(script.find("seed "), std::string::npos);
  // The built-in player's moves must be in the recording as touches, because the replay runs
  // without --autoplay and has no other input.
  EXPECT_NE(script.find(" touch-down "), std::string::npos) << script.substr(0, 400);

  const CommandRun replay = RunCommand(Program("save2") + common + " --screenshot-dir '" + (dir_ / "b").string() + "' --input '" +
                           rec.string() + "'");
  ASSERT_EQ(replay.exitCode, 0) << replay.output;
  EXPECT_EQ(LastLineStarting(replay.output, "frames "), LastLineStarting(first.output, "frames "));
  EXPECT_EQ(LastLineStarting(replay.output, "field: "), LastLineStarting(first.output, "field: "));
  const std::string a = ReadFile(dir_ / "a" / "frame_000600.png");
  // Without this check two missing pictures would both read as empty and compare equal.
  ASSERT_FALSE(a.empty());
  // Compared inside EXPECT_TRUE so that a failure prints the short message and not the bytes of
  // two PNG files.
  EXPECT_TRUE(a == ReadFile(dir_ / "b" / "frame_000600.png")) << "the last frames differ";
}

// ---------------------------------------------------------------------------
// The window, under Xvfb
// ---------------------------------------------------------------------------

bool CanOpenWindows() { return HaveCommand("xvfb-run") && HaveCommand("xdotool") && HaveCommand("xauth"); }

// Builds the assignments that go before the program in a window script. Each ends in a space so
// that the command can follow directly. The suppression file is for LeakSanitizer, and
// print_suppressions=0 keeps its list of matches out of the output the tests read.
std::string LeakCheck() {
  std::string s = "LSAN_OPTIONS=suppressions='" + std::string(ZURUZA_LSAN_WINDOW_SUPPRESSIONS) + "':print_suppressions=0 ";
  // The library is preloaded only when the build names one.
  if (std::string(ZURUZA_GL_SOFTWARE_DRIVER) != "") s += "LD_PRELOAD='" + std::string(ZURUZA_GL_SOFTWARE_DRIVER) + "' ";
  return s;
}

// Runs a driver script on a virtual X display and returns the script's exit code, so a script must
// end with the program itself or with a wait for it. Dropping WAYLAND_DISPLAY keeps the window off
// a running Wayland session, -a picks a free display number, and timeout ends a hung run after 180
// seconds.
CommandRun InXvfb(const fs::path& script) {
  // xvfb-run executes the script as a command, so the file needs the execute permission.
  fs::permissions(script, fs::perms::owner_all);
  return RunCommand("env -u WAYLAND_DISPLAY timeout 180 xvfb-run -a -s '-screen 0 1600x1000x24' '" + script.string() + "'");
}

// The title's start button is at (348, 235) of the 480 x 320 design; in a
// 1200 x 600 window the design is scaled by 600/320 and centred, with bars
// at the sides.
constexpr int kWideW = 1200, kWideH = 600;
// Turns the button's design position into window pixels. The scale is 1.875, so the design is 900
// wide and each side bar 150; x is 150 + 652.5, cut to 802, and y is 440.625, cut to 440.
void LetterboxedStart(int* px, int* py) {
  const double scale = static_cast<double>(kWideH) / 320.0;
  // Only x needs an offset: the height sets the scale, so the design fills the window from top to
  // bottom.
  const double offsetX = (kWideW - 480.0 * scale) / 2.0;
  *px = static_cast<int>(offsetX + 348.0 * scale);
  *py = static_cast<int>(235.0 * scale);
}

// The window opens at 960x640, which has the design's 3:2 shape, and is then resized to 1200x600,
// which hasn't. A click must still find the start button, and the new size must be the one written
// to the settings.
TEST_F(Desktop, AResizedWindowIsLetterboxedAndKeptForTheNextStart) {
  if (!CanOpenWindows()) GTEST_SKIP() << "xvfb-run, xauth and xdotool are needed (deps.sh installs them)";
  int px = 0, py = 0;
  LetterboxedStart(&px, &py);
  const fs::path driver = dir_ / "resize.sh";
  // The program runs in the background while xdotool waits for its window, resizes it and clicks
  // until the process is gone; kill -0 sends no signal and just tests that it exists. The click is
  // repeated because one made before the title is up would be lost. The temporary stream closes at
  // the end of this statement, so the script is complete before it is run.
  std::ofstream(driver) << "#!/bin/sh\n"
                        << "SDL_VIDEODRIVER=x11 " << LeakCheck() << Program() << " --verbose --size 960x640 --frames 190 &\n"
                        << "pid=$!\n"
                        << "wid=$(timeout 60 xdotool search --sync --onlyvisible --name Zuruza | head -n 1)\n"
                        << "if [ -z \"$wid\" ]; then echo 'no window appeared'; kill $pid; wait $pid; exit 3; fi\n"
                        << "xdotool windowsize \"$wid\" " << kWideW << " " << kWideH << "\n"
                        << "sleep 5\n"
                        << "while kill -0 $pid 2>/dev/null; do\n"
                        << "  xdotool mousemove --window \"$wid\" " << px << " " << py << " click 1 2>/dev/null\n"
                        << "  sleep 0.7\n"
                        << "done\n"
                        << "wait $pid\n";
  const CommandRun r = InXvfb(driver);
  ASSERT_EQ(r.exitCode, 0) << r.output;
  EXPECT_NE(r.output.find("GESTURE_TAB"), std::string::npos) << "no click reached the game\n" << r.output;
  // A run whose summary still names the title means that clicks arrived but none hit the button,
  // as would happen if the bars were left out of the mapping.
  EXPECT_EQ(r.output.find("state 2 (title)"), std::string::npos) << "the start button was not pressed\n" << r.output;
  const std::string settings = ReadFile(dir_ / "config" / "zuruza" / "settings.ini");
  EXPECT_NE(settings.find("window-size = 1200x600"), std::string::npos) << settings;

  // The second start, with no --size, opens the window at the kept size.
  const fs::path again = dir_ / "again.sh";
  // The same config directory is used again, so the size can come from the settings file. The
  // geometry is read while the program runs, and the final wait passes on its exit code.
  std::ofstream(again) << "#!/bin/sh\n"
                       << "SDL_VIDEODRIVER=x11 " << LeakCheck() << Program() << " --frames 60 &\n"
                       << "pid=$!\n"
                       << "wid=$(timeout 60 xdotool search --sync --onlyvisible --name Zuruza | head -n 1)\n"
                       << "xdotool getwindowgeometry \"$wid\"\n"
                       << "wait $pid\n";
  const CommandRun second = InXvfb(again);
  ASSERT_EQ(second.exitCode, 0) << second.output;
  EXPECT_NE(second.output.find("Geometry: 1200x600"), std::string::npos) << second.output;
}

TEST_F(Desktop, ADamagedSettingsFileNeverStopsTheStart) {
  if (!CanOpenWindows()) GTEST_SKIP() << "xvfb-run, xauth and xdotool are needed (deps.sh installs them)";
  fs::create_directories(dir_ / "config" / "zuruza");
  // A size with a huge width and a negative height, a word that is not a yes or no, and a line
  // that starts with control bytes and has no key.
  std::ofstream(dir_ / "config" / "zuruza" / "settings.ini") << "window-size = 99999x-3\nfullscreen = perhaps\n\x01\x02garbage\n";
  const fs::path driver = dir_ / "damaged.sh";
  std::ofstream(driver) << "#!/bin/sh\nSDL_VIDEODRIVER=x11 " << LeakCheck() << Program() << " --frames 20\n";
  const CommandRun r = InXvfb(driver);
  ASSERT_EQ(r.exitCode, 0) << r.output;
  // The damage must be reported, and the run must still play its full 20 frames.
  EXPECT_NE(r.output.find("damaged line"), std::string::npos) << r.output;
  EXPECT_NE(r.output.find("frames 20, "), std::string::npos) << r.output;
}

// A battle played by clicks in the window, recorded, replays headless to
// the same summary and the same last picture.
TEST_F(Desktop, AWindowRecordingReplaysHeadlessToTheSameEnd) {
  if (!CanOpenWindows()) GTEST_SKIP() << "xvfb-run, xauth and xdotool are needed (deps.sh installs them)";
  const fs::path rec = dir_ / "window.txt";
  // The window size is given to both runs, so that their pictures can be compared byte for byte.
  const std::string common = " --stage 1 --loadout --frames 150 --size 960x640 --report-units --screenshot-every 150";
  const fs::path driver = dir_ / "record.sh";
  // The clicks walk along one row in steps of 37 pixels: 500, 537 and on to 870, then 907 is past
  // 900 and x goes back to 420. At 960x640 the scale is 2 with no bars, so the first click is at
  // (250, 210) in the design.
  std::ofstream(driver) << "#!/bin/sh\n"
                        << "SDL_VIDEODRIVER=x11 " << LeakCheck() << Program("s1") << common << " --screenshot-dir '"
                        << (dir_ / "a").string() << "' --record '" << rec.string() << "' &\n"
                        << "pid=$!\n"
                        << "wid=$(timeout 60 xdotool search --sync --onlyvisible --name Zuruza | head -n 1)\n"
                        << "if [ -z \"$wid\" ]; then echo 'no window appeared'; kill $pid; wait $pid; exit 3; fi\n"
                        << "x=500\n"
                        << "while kill -0 $pid 2>/dev/null; do\n"
                        << "  xdotool mousemove --window \"$wid\" $x 420 click 1 2>/dev/null\n"
                        << "  x=$((x + 37)); [ $x -gt 900 ] && x=420\n"
                        << "  sleep 0.4\n"
                        << "done\n"
                        << "wait $pid\n";
  const CommandRun window = InXvfb(driver);
  ASSERT_EQ(window.exitCode, 0) << window.output;
  const std::string script = ReadFile(rec);
  // With no click in the recording the two runs could agree without any input having been
  // replayed.
  ASSERT_NE(script.find(" touch-down "), std::string::npos) << "no click was recorded\n" << script << window.output;

  // The recording takes the place of the mouse, and --headless the place of the window; stage,
  // frame count and size stay the same.
  const CommandRun replay = RunCommand(Program("s2") + " --headless" + common + " --screenshot-dir '" + (dir_ / "b").string() +
                           "' --input '" + rec.string() + "'");
  ASSERT_EQ(replay.exitCode, 0) << replay.output;
  EXPECT_EQ(LastLineStarting(replay.output, "frames "), LastLineStarting(window.output, "frames "));
  EXPECT_EQ(LastLineStarting(replay.output, "field: "), LastLineStarting(window.output, "field: "));
  const std::string a = ReadFile(dir_ / "a" / "frame_000150.png");
  ASSERT_FALSE(a.empty()) << window.output;
  EXPECT_TRUE(a == ReadFile(dir_ / "b" / "frame_000150.png")) << "the last frames differ";
}

// ---------------------------------------------------------------------------
// Installing
// ---------------------------------------------------------------------------

TEST_F(Desktop, AnInstallIntoAnyPrefixRunsAndItsDesktopFilesAreValid) {
  // The space in the path shows that the installed program finds its data under a prefix whose
  // name needs quoting.
  const fs::path prefix = dir_ / "some where" / "prefix";
  // The prefix given here overrides the one the build was configured with, so nothing is installed
  // outside the temporary directory.
  const CommandRun install = RunCommand("'" + std::string(ZURUZA_CMAKE_COMMAND) + "' --install '" + ZURUZA_BUILD_DIR +
                            "' --prefix '" + prefix.string() + "'");
  ASSERT_EQ(install.exitCode, 0) << install.output;
  // Run from elsewhere, with no --data: the program finds its share/zuruza.
  const CommandRun run = RunCommand("cd / && SDL_AUDIODRIVER=dummy '" + (prefix / "bin" / "zuruza").string() +
                        "' --headless --frames 45 --save-dir '" + (dir_ / "save").string() + "'");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  // At 15 frames a second 45 frames are 3 seconds: 3 ticks of one second and 15 of 0.2 seconds.
  EXPECT_NE(run.output.find("frames 45, 1s-ticks 3, 0.2s-ticks 15, state 0 (logo)"), std::string::npos) << run.output;

  const fs::path share = prefix / "share";
  // The size is part of the path, as in 48x48/apps/zuruza.png, and the picture inside must really
  // have it.
  for (int size : {16, 32, 48, 64, 128, 256}) {
    const fs::path icon = share / "icons" / "hicolor" / (std::to_string(size) + "x" + std::to_string(size)) / "apps" / "zuruza.png";
    int w = 0, h = 0;
    uint32_t* pixels = Eng_ReadPNG(icon.c_str(), &w, &h);
    // Must stop the test here, since without pixels the width and height below mean nothing.
    ASSERT_NE(pixels, nullptr) << icon;
    EXPECT_EQ(w, size);
    EXPECT_EQ(h, size);
    Eng_FreePNG(pixels);
  }
  const std::string man = ReadFile(share / "man" / "man6" / "zuruza.6");
  // The manual's source writes a hyphen as a backslash and a hyphen, so the options are looked for
  // in that form.
  for (const char* flag : {"\\-\\-record", "\\-\\-verbose", "\\-\\-headless", "\\-\\-stage"}) {
    EXPECT_NE(man.find(flag), std::string::npos) << flag;
  }

  // Placed after the checks that need no extra tools, so those have run even where the test is
  // then reported as skipped.
  if (!HaveCommand("desktop-file-validate") || !HaveCommand("appstreamcli")) {
    GTEST_SKIP() << "desktop-file-validate and appstreamcli are needed (deps.sh installs them)";
  }
  const fs::path desktop = share / "applications" / "org.zuruza.Zuruza.desktop";
  const CommandRun entry = RunCommand("desktop-file-validate '" + desktop.string() + "'");
  EXPECT_EQ(entry.exitCode, 0) << entry.output;
  // The output must be empty too, so a warning printed with an exit code of 0 also fails.
  EXPECT_EQ(entry.output, "") << entry.output;
  // With --no-net the validator doesn't try the addresses in the file, so the result doesn't
  // depend on a connection.
  const CommandRun meta = RunCommand("appstreamcli validate --no-net '" + (share / "metainfo" / "org.zuruza.Zuruza.metainfo.xml").string() + "'");
  EXPECT_EQ(meta.exitCode, 0) << meta.output;
}

// The Debian package in a fresh Debian root: slow and needs the Debian
// mirror, so it runs only when ZURUZA_DEB_TEST=1 (see README).
TEST_F(Desktop, TheDebianPackageInstallsOnACleanDebianAndRuns) {
  // getenv gives null for an unset variable, so that is tested before a string is made from it.
  const char* wanted = std::getenv("ZURUZA_DEB_TEST");
  if (wanted == nullptr || std::string(wanted) != "1") GTEST_SKIP() << "set ZURUZA_DEB_TEST=1 to build and try the .deb";
  if (getuid() != 0 || !HaveCommand("debootstrap")) GTEST_SKIP() << "needs root and debootstrap";
  const std::string script = std::string(ZURUZA_SOURCE_DIR) + "/tests/app/deb_check.sh";
  // The script gets the source tree and a work directory inside the temporary one, which TearDown
  // removes with the rest.
  const CommandRun r = RunCommand("bash '" + script + "' '" + ZURUZA_SOURCE_DIR + "' '" + (dir_ / "deb").string() + "'");
  EXPECT_EQ(r.exitCode, 0) << r.output;
  // The same summary as for the installed copy above, so the packaged program must run its 45
  // frames in the same way.
  EXPECT_NE(r.output.find("frames 45, 1s-ticks 3, 0.2s-ticks 15, state 0 (logo)"), std::string::npos) << r.output;
}

}  // namespace
}  // namespace apptest
