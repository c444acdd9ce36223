// options_test.cpp — the program's command line: values, overrides, errors.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/app.h"

namespace apptest {
namespace {

// Runs lists of words through ParseAppOptions and checks the fields they set or the error they
// give. Parse puts a program name in front and passes pointers into its own copies of the words,
// so the argv it builds is valid only during the call. It adds no null pointer at the end, so the
// parser has to go by the count. The tests go from accepted values and overrides to refused ones,
// and then to the exact limits of numbers and paths.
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
  // Both spellings are used: the value as the next word, and joined with an equals sign as in
  // --save-dir=/s.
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
  // Giving --input without --demo leaves the demo off.
  EXPECT_FALSE(o.demo);
}

TEST(AppOptions, DefaultsAndLaterFlagsOverrideEarlierOnes) {
  AppOptions o;
  std::string error;
  ASSERT_TRUE(Parse({}, &o, &error));
  EXPECT_EQ(o.width, 960);
  EXPECT_EQ(o.height, 640);
  // -1 means no language was asked for; 0 and 1 are real choices, ko and en.
  EXPECT_EQ(o.languageCode, -1);
  EXPECT_EQ(o.frames, 0);

  // Repeated flags keep the last value, whichever way each is spelled. --demo and --input exclude
  // each other by the same rule, so the later --demo also clears the file name "a".
  ASSERT_TRUE(Parse({"--lang", "ja", "--frames", "10", "--lang=en", "--frames", "20", "--input", "a",
                     "--demo"},
                    &o, &error));
  EXPECT_EQ(o.languageCode, 1);
  EXPECT_EQ(o.frames, 20);
  EXPECT_TRUE(o.demo);
  EXPECT_TRUE(o.inputFile.empty());

  // The same options object is used again, with demo still true from the parse above, so this
  // checks that it ends up false as well as that "b" is kept.
  ASSERT_TRUE(Parse({"--demo", "--input", "b"}, &o, &error));
  EXPECT_FALSE(o.demo);
  EXPECT_EQ(o.inputFile, "b");
}

TEST(AppOptions, BadFlagsAndValuesAreNamed) {
  struct Case {
    std::vector<std::string> args;
    // Part of the expected message: the flag, the refused value or the allowed range.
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
      {{"--stage", "32"}, "from 0 to 31"},
      {{"--size", " 800x480"}, "--size"},
      {{"--size", "800x+480"}, "--size"},
  };
  for (const Case& c : cases) {
    AppOptions o;
    std::string error;
    EXPECT_FALSE(Parse(c.args, &o, &error)) << c.args[0];
    EXPECT_NE(error.find(c.mentions), std::string::npos) << error;
    // The message must hold no newline, since the program prints a refusal as one line.
    EXPECT_EQ(error.find('\n'), std::string::npos) << error;
  }
}

// A number is plain decimal digits: what strtol would also take (blanks,
// a plus sign, a base prefix) is refused by every numeric option, and the
// limits themselves are accepted.
TEST(AppOptions, EveryNumericOptionTakesPlainDecimalDigitsOnly) {
  // The values are kept as text because the exact spelling is what is tested. Both limits must be
  // accepted, and pastHighest is the first number above the range.
  struct Numeric {
    const char* flag;
    const char* lowest;
    const char* highest;
    const char* pastHighest;
  } const numerics[] = {
      {"--frames", "0", "1000000000", "1000000001"},
      {"--screenshot-every", "1", "1000000000", "1000000001"},
      {"--stage", "0", "31", "32"},
      {"--spirit", "0", "100000", "100001"},
      {"--offer-points", "0", "199999999", "200000000"},
  };
  // "1e3" and "5.0" begin with digits but do not end with them, "-" has no digit at all, and the
  // twenty nines do not fit in 64 bits, so overflow must be refused too.
  const char* const notPlain[] = {" 5", "+5", "5 ", "\t5", "0x10", "1e3", "5.0", "", "-", "99999999999999999999"};
  for (const Numeric& n : numerics) {
    // --stage is needed by --spirit; it is given first so a later one overrides it.
    for (const char* good : {n.lowest, n.highest}) {
      AppOptions o;
      std::string error;
      EXPECT_TRUE(Parse({"--stage", "0", n.flag, good}, &o, &error)) << n.flag << " " << good << ": " << error;
    }
    for (const char* bad : notPlain) {
      AppOptions o;
      std::string error;
      // When the flag is --stage itself, a good 0 comes before the bad value, so an earlier valid
      // value must not hide a later bad one.
      EXPECT_FALSE(Parse({"--stage", "0", n.flag, bad}, &o, &error)) << n.flag << " '" << bad << "'";
      EXPECT_NE(error.find(n.flag), std::string::npos) << error;
    }
    AppOptions o;
    std::string error;
    EXPECT_FALSE(Parse({"--stage", "0", n.flag, n.pastHighest}, &o, &error)) << n.flag;
    // The message states the upper limit, as in "from 0 to 31" for --stage, so changing a limit
    // means changing this table too.
    EXPECT_NE(error.find(std::string("to ") + n.highest), std::string::npos) << error;
  }
}

// The engine keeps the data and save directories in fixed buffers: a path
// that would not fit is refused here rather than cut to another directory.
TEST(AppOptions, DirectoriesLongerThanTheEngineKeepsAreRefused) {
  for (const char* flag : {"--data", "--save-dir"}) {
    // A path of exactly kEngMaxDirLength characters is accepted and one more is refused. The
    // directory does not exist, so parsing has to judge the length alone.
    const std::string fits(static_cast<size_t>(kEngMaxDirLength), 'd');
    AppOptions o;
    std::string error;
    EXPECT_TRUE(Parse({flag, fits}, &o, &error)) << flag << ": " << error;
    EXPECT_FALSE(Parse({flag, fits + "d"}, &o, &error)) << flag;
    EXPECT_NE(error.find(flag), std::string::npos) << error;
    // The message gives the limit in figures as well as the flag.
    EXPECT_NE(error.find(std::to_string(kEngMaxDirLength)), std::string::npos) << error;
  }
}

}  // namespace
}  // namespace apptest
