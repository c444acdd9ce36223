// settings_test.cpp — the desktop settings file: what it keeps comes back,
// damage is skipped line by line, and a broken file is refused whole
// without harm.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "shell/host/settings.h"

namespace {

namespace fs = std::filesystem;

// Every field is given a value unlike its default where the default is known, such as sound off
// and language 2, so a field lost on the way would differ in the second text.
TEST(Settings, WhatIsKeptComesBack) {
  DesktopSettings s;
  s.windowW = 1200;
  s.windowH = 600;
  s.havePosition = true;
  s.windowX = -40;
  s.windowY = 25;
  s.fullscreen = true;
  s.soundOn = false;
  s.languageCode = 2;
  DesktopSettings back;
  // Settings_Parse returns the number of lines it refused, here none.
  EXPECT_EQ(Settings_Parse(Settings_Format(s), &back), 0) << Settings_Format(s);
  EXPECT_EQ(Settings_Format(back), Settings_Format(s));
}

// Each text ends in a good "sound = off" line. Sound being off proves that parsing went on past
// the damage, and the other fields still at their defaults prove that the damaged line changed
// nothing. Unknown keys, sections and notes are passed over without being counted as refused.
TEST(Settings, DamagedLinesAreSkippedAndTheRestIsKept) {
  struct Case {
    const char* text;
    int refused;
  } const cases[] = {
      {"window-size = 0x600\nsound = off\n", 1},
      {"window-size = 1200x\nsound = off\n", 1},
      {"window-size = 99999x600\nsound = off\n", 1},
      {"window-position = 10\nsound = off\n", 1},
      {"fullscreen = perhaps\nsound = off\n", 1},
      {"language = fr\nsound = off\n", 1},
      {"no equals sign\nsound = off\n", 1},
      {"future-key = 7\n[section]\n# note\nsound = off\n", 0},
  };
  for (const Case& c : cases) {
    DesktopSettings s;
    EXPECT_EQ(Settings_Parse(c.text, &s), c.refused) << c.text;
    EXPECT_FALSE(s.soundOn) << c.text;
    EXPECT_EQ(s.windowW, 0) << c.text;
    EXPECT_FALSE(s.fullscreen) << c.text;
    EXPECT_EQ(s.languageCode, -1) << c.text;
  }
}

class SettingsFile : public ::testing::Test {
 protected:
  void SetUp() override {
    // A writable array, because mkdtemp replaces the X characters in place with the name it made.
    char pattern[] = "/tmp/zuruza-settings-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir_ = pattern;
  }
  void TearDown() override {
    // With an error code remove_all reports failure without throwing, so a failed clean-up does
    // not fail the test.
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  fs::path dir_;
};

TEST_F(SettingsFile, SavedIntoMissingDirectoriesAndLoadedBack) {
  // Neither a nor b exists yet; Settings_Save has to create both.
  const std::string path = (dir_ / "a" / "b" / "settings.ini").string();
  DesktopSettings s;
  s.windowW = 800;
  s.windowH = 500;
  ASSERT_EQ(Settings_Save(path, s), 0);
  // No file with the .new suffix may stay beside the saved one.
  EXPECT_FALSE(fs::exists(path + ".new"));
  DesktopSettings back;
  EXPECT_TRUE(Settings_Load(path, &back));
  EXPECT_EQ(back.windowW, 800);
  EXPECT_EQ(back.windowH, 500);
}

TEST_F(SettingsFile, AMissingFileGivesTheDefaultsAndABrokenOneIsRefused) {
  DesktopSettings s;
  // A missing file counts as success, unlike the unreadable ones below.
  EXPECT_TRUE(Settings_Load((dir_ / "none.ini").string(), &s));
  EXPECT_EQ(Settings_Format(s), Settings_Format(DesktopSettings{}));

  const fs::path binary = dir_ / "binary.ini";
  // The length is given because the text holds a zero byte, where a plain C string would end: 12
  // bytes for the first line and 5 after it. The temporary stream closes the file at the end of
  // the statement, before it is loaded.
  std::ofstream(binary, std::ios::binary) << std::string("sound = off\n\0\x7f\x45LF", 17);
  EXPECT_FALSE(Settings_Load(binary.string(), &s));
  // The good first line was not applied either: the file is refused as a whole.
  EXPECT_TRUE(s.soundOn);

  const fs::path huge = dir_ / "huge.ini";
  // A single long note would be harmless as content, so it is the length that gets it refused.
  std::ofstream(huge) << std::string(200000, '#');
  EXPECT_FALSE(Settings_Load(huge.string(), &s));

  EXPECT_FALSE(Settings_Load(dir_.string(), &s));   // a directory is no settings file
}

TEST(SettingsPath, FollowsTheConfigDirectoryRules) {
  const char* oldXdg = std::getenv("XDG_CONFIG_HOME");
  const char* oldHome = std::getenv("HOME");
  // Copies, since the setenv calls below may invalidate both pointers.
  const std::string keepXdg = oldXdg ? oldXdg : "", keepHome = oldHome ? oldHome : "";
  setenv("HOME", "/home/player", 1);
  setenv("XDG_CONFIG_HOME", "/cfg", 1);
  EXPECT_EQ(Settings_Path(), "/cfg/zuruza/settings.ini");
  setenv("XDG_CONFIG_HOME", "relative/cfg", 1);   // a relative one is ignored
  EXPECT_EQ(Settings_Path(), "/home/player/.config/zuruza/settings.ini");
  unsetenv("XDG_CONFIG_HOME");
  EXPECT_EQ(Settings_Path(), "/home/player/.config/zuruza/settings.ini");
  // Needs no else: the variable is already unset at this point.
  if (oldXdg) setenv("XDG_CONFIG_HOME", keepXdg.c_str(), 1);
  if (oldHome) setenv("HOME", keepHome.c_str(), 1);
  else unsetenv("HOME");
}

}  // namespace
