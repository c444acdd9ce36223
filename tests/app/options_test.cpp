// options_test.cpp — the program's command line: values, overrides, errors.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/app.h"

namespace apptest {
namespace {

bool Parse(std::vector<std::string> args, AppOptions* o, std::string* error) {
  std::vector<char*> argv;
  static char program[] = "zuruza";
  argv.push_back(program);
  for (std::string& a : args) argv.push_back(a.data());
  return ParseAppOptions(static_cast<int>(argv.size()), argv.data(), o, error);
}

TEST(AppOptions, EveryFlagTakesItsValue) {
  AppOptions o;
  std::string error;
  ASSERT_TRUE(Parse({"--data", "/d", "--save-dir=/s", "--lang", "ko", "--size", "800x480", "--fullscreen",
                     "--mute", "--headless", "--frames", "45", "--screenshot-every", "15",
                     "--screenshot-dir", "shots", "--input", "in.txt", "--offer-points", "70"},
                    &o, &error))
      << error;
  EXPECT_EQ(o.dataDir, "/d");
  EXPECT_EQ(o.saveDir, "/s");
  EXPECT_EQ(o.languageCode, 0);
  EXPECT_EQ(o.width, 800);
  EXPECT_EQ(o.height, 480);
  EXPECT_TRUE(o.fullscreen && o.mute && o.headless);
  EXPECT_EQ(o.frames, 45);
  EXPECT_EQ(o.screenshotEvery, 15);
  EXPECT_EQ(o.screenshotDir, "shots");
  EXPECT_EQ(o.inputFile, "in.txt");
  EXPECT_EQ(o.offerPoints, 70);
  EXPECT_FALSE(o.demo);
}

TEST(AppOptions, DefaultsAndLaterFlagsOverrideEarlierOnes) {
  AppOptions o;
  std::string error;
  ASSERT_TRUE(Parse({}, &o, &error));
  EXPECT_EQ(o.width, 960);
  EXPECT_EQ(o.height, 640);
  EXPECT_EQ(o.languageCode, -1);
  EXPECT_EQ(o.frames, 0);

  ASSERT_TRUE(Parse({"--lang", "ja", "--frames", "10", "--lang=en", "--frames", "20", "--input", "a",
                     "--demo"},
                    &o, &error));
  EXPECT_EQ(o.languageCode, 1);
  EXPECT_EQ(o.frames, 20);
  EXPECT_TRUE(o.demo);
  EXPECT_TRUE(o.inputFile.empty());

  ASSERT_TRUE(Parse({"--demo", "--input", "b"}, &o, &error));
  EXPECT_FALSE(o.demo);
  EXPECT_EQ(o.inputFile, "b");
}

TEST(AppOptions, BadFlagsAndValuesAreNamed) {
  struct Case {
    std::vector<std::string> args;
    std::string mentions;
  } const cases[] = {
      {{"--bogus"}, "--bogus"},
      {{"--headless=yes"}, "--headless=yes"},
      {{"--lang", "fr"}, "--lang"},
      {{"--size", "800"}, "'800'"},
      {{"--size", "0x480"}, "--size"},
      {{"--size", "800x480x2"}, "--size"},
      {{"--frames", "-1"}, "--frames"},
      {{"--frames", "12abc"}, "--frames"},
      {{"--screenshot-every", "0"}, "--screenshot-every"},
      {{"--offer-points", "lots"}, "--offer-points"},
      {{"--stage", "120"}, "--stage"},
      {{"--stage", "-1"}, "--stage"},
      {{"--data", ""}, "--data"},
      {{"--frames"}, "needs a value"},
  };
  for (const Case& c : cases) {
    AppOptions o;
    std::string error;
    EXPECT_FALSE(Parse(c.args, &o, &error)) << c.args[0];
    EXPECT_NE(error.find(c.mentions), std::string::npos) << error;
  }
}

}  // namespace
}  // namespace apptest
