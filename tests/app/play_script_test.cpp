// play_script_test.cpp — play.sh without a display: it runs the headless
// demo and, once the demo is over, says again where the screenshots went
// and how many this run saved, and ends with the game's exit code. The
// script runs as it is, beside a stand-in game and build tools, so the test
// needs no release build.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace apptest {
namespace {

namespace fs = std::filesystem;

void WriteExecutable(const fs::path& path, const std::string& text) {
  fs::create_directories(path.parent_path());
  std::ofstream(path) << text;
  fs::permissions(path, fs::perms::owner_all);
}

class PlayScript : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/zuruza-play-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir_ = pattern;
    fs::copy_file(fs::path(ZURUZA_SOURCE_DIR) / "play.sh", dir_ / "play.sh");
    // No packages to install and nothing to build.
    WriteExecutable(dir_ / "deps.sh", "zuruza_install_deps() { :; }\n");
    WriteExecutable(dir_ / "tools" / "cmake", "#!/bin/sh\nexit 0\n");
    // The stand-in game saves three pictures where it is told, talks as the
    // demo does, and fails with 3 so the script's exit code shows.
    WriteExecutable(dir_ / "build" / "release" / "bin" / "zuruza",
                    "#!/bin/sh\n"
                    "dir=.\n"
                    "while [ $# -gt 0 ]; do\n"
                    "  if [ \"$1\" = --screenshot-dir ]; then dir=$2; shift; fi\n"
                    "  shift\n"
                    "done\n"
                    "for f in 60 120 180; do : > \"$dir/frame_000$f.png\"; echo \"zuruza: frame $f\" >&2; done\n"
                    "echo 'frames 180, 1s-ticks 12, 0.2s-ticks 60, state 8 (battle)'\n"
                    "exit 3\n");
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  fs::path dir_;
};

TEST_F(PlayScript, WithoutADisplayTheDemoEndsBySayingWhereItsScreenshotsWent) {
  // A picture of an earlier run is left alone and not counted.
  fs::create_directories(dir_ / "screenshots");
  std::ofstream(dir_ / "screenshots" / "frame_000001.png") << "old";
  fs::last_write_time(dir_ / "screenshots" / "frame_000001.png",
                      fs::file_time_type::clock::now() - std::chrono::hours(24));

  const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY PATH='" + (dir_ / "tools").string() +
                              ":/usr/bin:/bin' bash '" + (dir_ / "play.sh").string() + "' 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::string output;
  char buffer[4096];
  size_t n = 0;
  while ((n = std::fread(buffer, 1, sizeof(buffer), pipe)) > 0) output.append(buffer, n);
  const int status = pclose(pipe);

  ASSERT_TRUE(WIFEXITED(status)) << output;
  EXPECT_EQ(WEXITSTATUS(status), 3) << "the game's exit code\n" << output;
  const std::string shots = (dir_ / "screenshots").string();
  EXPECT_EQ(output.rfind("No display: running the headless demo; screenshots go to " + shots, 0), 0u) << output;
  const std::string last = "The demo saved 3 screenshots in " + shots + "\n";
  ASSERT_GE(output.size(), last.size()) << output;
  EXPECT_EQ(output.substr(output.size() - last.size()), last) << output;
  EXPECT_TRUE(fs::exists(dir_ / "screenshots" / "frame_000001.png"));
}

}  // namespace
}  // namespace apptest
