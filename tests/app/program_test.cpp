// program_test.cpp — the built program: its summary line, its errors and
// exit codes, screenshots, input scripts and the demo.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/run_command.h"

namespace apptest {
namespace {

namespace fs = std::filesystem;

using Result = CommandRun;

// Starts the built program through the shell and judges it from outside, by its exit code, its
// printed text and the files it leaves. RunProgram quotes each word, so values such as " 5" arrive
// with their blank intact. Most tests go through RunHeadless, which puts a data directory, a save
// directory and the language in front of the test's own flags; the others call RunProgram
// directly. The expected summary lines depend on the game running 15 frames a second.
Result RunProgram(const std::vector<std::string>& args) {
  std::string command = ShellQuote(std::string(ZURUZA_BIN_DIR) + "/zuruza");
  for (const std::string& a : args) command += " " + ShellQuote(a);
  return RunCommand(command);
}

// Gives each test its own temporary directory for saves, scripts and screenshots, so no test sees
// files left by another.
class ProgramTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/zuruza-program-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir_ = pattern;
  }
  void TearDown() override {
    // The error code form of remove_all does not throw, so a failed clean-up cannot turn into a
    // test failure.
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }

  // A headless run over the build's data with a throw-away save directory.
  Result RunHeadless(std::vector<std::string> extra) {
    // The save folder is only named here, never created, so a successful run also depends on the
    // program making it.
    std::vector<std::string> args = {"--headless", "--data", ZURUZA_TEST_DATA_DIR, "--save-dir",
                                     (dir_ / "save").string(), "--lang", "en"};
    // The test's flags go last because the last value of a repeated flag counts, which lets a test
    // replace the save or data directory set above.
    args.insert(args.end(), extra.begin(), extra.end());
    return RunProgram(args);
  }

  fs::path dir_;
};

TEST_F(ProgramTest, AnUnknownFlagIsNamedAndExitsWith2) {
  // There is no --headless and no data directory here, so the refusal has to come from reading the
  // command line.
  const Result r = RunProgram({"--bogus"});
  EXPECT_EQ(r.exitCode, 2);
  EXPECT_NE(r.output.find("--bogus"), std::string::npos) << r.output;
}

TEST_F(ProgramTest, ABadValueIsNamedAndExitsWith2) {
  const Result r = RunProgram({"--size", "huge"});
  EXPECT_EQ(r.exitCode, 2);
  EXPECT_NE(r.output.find("--size"), std::string::npos) << r.output;
}

TEST_F(ProgramTest, HelpAndVersion) {
  // Asking for help or the version is a success, so both exit with 0, unlike the refusals above.
  const Result help = RunProgram({"--help"});
  EXPECT_EQ(help.exitCode, 0);
  EXPECT_NE(help.output.find("--screenshot-every"), std::string::npos);
  const Result version = RunProgram({"--version"});
  EXPECT_EQ(version.exitCode, 0);
  EXPECT_NE(version.output.find("V1.0.1"), std::string::npos) << version.output;
}

TEST_F(ProgramTest, FortyFiveHeadlessFramesAreThreeSecondsOfTicks) {
  const Result r = RunHeadless({"--frames", "45"});
  EXPECT_EQ(r.exitCode, 0) << r.output;
  // At 15 frames a second, 45 frames are 3 seconds: three 1s-ticks, and fifteen 0.2s-ticks at one
  // every 3 frames. The title has not opened by then, so the state is still the logo.
  EXPECT_NE(r.output.find("frames 45, 1s-ticks 3, 0.2s-ticks 15, state 0 (logo)"), std::string::npos)
      << r.output;
}

TEST_F(ProgramTest, TheStageOptionStartsThatBattle) {
  const std::string shots = (dir_ / "shots").string();
  const Result r = RunHeadless({"--stage", "3", "--frames", "150", "--screenshot-every", "150", "--screenshot-dir", shots});
  EXPECT_EQ(r.exitCode, 0) << r.output;
  // 150 frames make 10 seconds, so 10 and 50 ticks, and the run must end in the battle instead of
  // the logo or title.
  EXPECT_NE(r.output.find("frames 150, 1s-ticks 10, 0.2s-ticks 50, state 8 (battle)"), std::string::npos)
      << r.output;
  // The picture is due on the very last frame, so it must be written before the program exits.
  EXPECT_TRUE(fs::exists(dir_ / "shots" / "frame_000150.png"));

  // The first campaign has stages 0 to 31.
  const Result missing = RunHeadless({"--stage", "40", "--frames", "1"});
  EXPECT_EQ(missing.exitCode, 2);
  EXPECT_NE(missing.output.find("'40' for option --stage: a whole number from 0 to 31"), std::string::npos)
      << missing.output;
}

// Input the program refuses before it starts: each says what is wrong in
// one line, names the option or the file, and exits with 2.
TEST_F(ProgramTest, RefusedInputIsOneLineAndExits2) {
  // A plain file stands where a directory is needed, so neither the path itself nor a folder below
  // it can be created.
  const fs::path file = dir_ / "a-file";
  std::ofstream(file) << "not a directory";
  // This has to stay longer than kEngMaxDirLength. With a shorter name the two cases that use it
  // would no longer be refused for their length, and their expected text would not match.
  const std::string tooLong = (dir_ / std::string(1200, 'x')).string();
  mkfifo((dir_ / "pipe").c_str(), 0600);
  struct Case {
    std::vector<std::string> args;
    std::string says;
  } const cases[] = {
      {{"--stage", "32"}, "--stage"},
      {{"--frames", " 5"}, "--frames"},
      {{"--frames", "+5"}, "--frames"},
      {{"--screenshot-every", "+60"}, "--screenshot-every"},
      {{"--size", " 800x480"}, "--size"},
      {{"--input", dir_.string()}, dir_.string() + ": the input script is not a regular file"},
      {{"--input", "/dev/zero"}, "/dev/zero: the input script is not a regular file"},
      {{"--input", (dir_ / "pipe").string()}, "pipe: the input script is not a regular file"},
      {{"--save-dir", file.string()}, "cannot create the save directory " + file.string()},
      {{"--save-dir", (file / "saves").string()}, "cannot create the save directory " + (file / "saves").string()},
      {{"--save-dir", tooLong}, "option --save-dir: the path is"},
      {{"--data", tooLong}, "option --data: the path is"},
  };
  for (const Case& c : cases) {
    // The case's own flag comes last so it overrides the defaults.
    std::vector<std::string> run = {"--frames", "1"};
    run.insert(run.end(), c.args.begin(), c.args.end());
    const Result r = RunHeadless(run);
    EXPECT_EQ(r.exitCode, 2) << c.args[0] << "\n" << r.output;
    // Exactly one newline in the whole output means no usage text, second error or summary line
    // came with the refusal.
    EXPECT_EQ(std::count(r.output.begin(), r.output.end(), '\n'), 1) << r.output;
    // The line must begin with the program's name, which tells a reader of mixed output where it
    // came from.
    EXPECT_EQ(r.output.rfind("zuruza: ", 0), 0u) << r.output;
    EXPECT_NE(r.output.find(c.says), std::string::npos) << r.output;
  }
}

// A save directory the game cannot write in is refused at start-up. Root
// may write in a read-only folder, so there the folder is writable and the
// game starts.
TEST_F(ProgramTest, AReadOnlySaveDirectoryIsRefusedAtStartUp) {
  const fs::path readOnly = dir_ / "read-only";
  fs::create_directories(readOnly);
  // Read and execute stay on so the folder can still be entered and listed, which the is_empty
  // check below needs; only writing is taken away.
  fs::permissions(readOnly, fs::perms::owner_read | fs::perms::owner_exec);
  const Result r = RunProgram({"--headless", "--data", ZURUZA_TEST_DATA_DIR, "--save-dir", readOnly.string(),
                               "--lang", "en", "--frames", "1"});
  // Write permission comes back before any check, so TearDown can clear the folder whatever the
  // run left in it.
  fs::permissions(readOnly, fs::perms::owner_all);
  if (geteuid() == 0) {
    EXPECT_EQ(r.exitCode, 0) << r.output;
  } else {
    EXPECT_EQ(r.exitCode, 2) << r.output;
    EXPECT_NE(r.output.find("zuruza: cannot write in the save directory " + readOnly.string()), std::string::npos)
        << r.output;
    EXPECT_TRUE(fs::is_empty(readOnly)) << "nothing was written";
  }
}

TEST_F(ProgramTest, AMissingDataDirectoryIsNamed) {
  // The parent was created for this test alone, so the name below it cannot exist already.
  const std::string missing = (dir_ / "no-such-data").string();
  const Result r = RunProgram({"--headless", "--frames", "1", "--data", missing});
  EXPECT_EQ(r.exitCode, 2);
  EXPECT_NE(r.output.find(missing), std::string::npos) << r.output;
}

TEST_F(ProgramTest, AnInputScriptWithABadLineIsRejectedWithItsLineNumber) {
  const fs::path script = dir_ / "bad.txt";
  std::ofstream(script) << "# taps\n10 tap 100 100\n20 swipe 1 2\n";
  const Result r = RunHeadless({"--frames", "30", "--input", script.string()});
  EXPECT_EQ(r.exitCode, 2);
  EXPECT_NE(r.output.find(script.string() + ":3:"), std::string::npos) << r.output;
  EXPECT_NE(r.output.find("swipe"), std::string::npos) << r.output;
}

TEST_F(ProgramTest, AScriptedTapStartsTheGameFromTheTitle) {
  // The title opens after the logos and the curtain (frame 58 at 15 frames
  // a second); its start label is at (348, 235) on a 480 x 320 window.
  const fs::path script = dir_ / "start.txt";
  // Frame 100 is well after the title opens at 58. The tap lifts on frame 101, which leaves the
  // rest of the 140 frames for the change to the intro.
  std::ofstream(script) << "100 tap 348 235\n";
  const Result r = RunHeadless({"--frames", "140", "--input", script.string()});
  EXPECT_EQ(r.exitCode, 0) << r.output;
  EXPECT_NE(r.output.find("state 3 (intro)"), std::string::npos) << r.output;
}

TEST_F(ProgramTest, ScreenshotsAreNamedByFrame) {
  const fs::path shots = dir_ / "shots";
  const Result r = RunHeadless({"--frames", "6", "--screenshot-every", "3", "--screenshot-dir", shots.string()});
  EXPECT_EQ(r.exitCode, 0) << r.output;
  EXPECT_TRUE(fs::exists(shots / "frame_000003.png"));
  EXPECT_TRUE(fs::exists(shots / "frame_000006.png"));
  // Numbering starts at the first finished frame: a picture every 3 frames over 6 frames gives 3
  // and 6, and none for frame 0.
  EXPECT_FALSE(fs::exists(shots / "frame_000000.png"));
}

TEST_F(ProgramTest, TheDemoWalksIntoTheFirstBattle) {
  // No input script is given, so the demo alone has to get through the title and the story. 600
  // frames give it 40 seconds of game time.
  const Result r = RunHeadless({"--frames", "600", "--demo"});
  EXPECT_EQ(r.exitCode, 0) << r.output;
  EXPECT_NE(r.output.find("frames 600,"), std::string::npos) << r.output;
  // Only the final state is checked, so the demo may take its steps at other moments as long as it
  // is in a battle on frame 600.
  EXPECT_NE(r.output.find("state 8 (battle)"), std::string::npos) << r.output;
}

}  // namespace
}  // namespace apptest
