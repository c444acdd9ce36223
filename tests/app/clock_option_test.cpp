// clock_option_test.cpp — the --clock option: the minutes it accepts, the
// values it refuses, and a headless run whose host clock starts there and
// runs with the game's own clock, so the same run gives the same times and
// a run a day later is stamped exactly a day later.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/parse_args.h"
#include "support/run_command.h"

namespace apptest {
namespace {

namespace fs = std::filesystem;

TEST(ClockOption, AMinuteOfUtcBecomesMillisecondsSince1970) {
  struct Case {
    const char* text;
    long long ms;
  } const cases[] = {
      {"1970-01-01T00:00", 0LL},
      {"1970-01-01T00:01", 60000LL},
      {"2000-03-01T00:00", 951868800000LL},       // after a leap day of a century divisible by 400
      {"2024-02-29T23:59", 1709251140000LL},      // a leap day
      {"9999-12-31T23:59", 253402300740000LL},
  };
  for (const Case& c : cases) {
    AppOptions o;
    std::string error;
    ASSERT_TRUE(ParseArgs({"--clock", c.text}, &o, &error)) << c.text << ": " << error;
    EXPECT_EQ(o.clockStart1970, c.ms) << c.text;
  }
  AppOptions inlineValue;
  std::string error;
  ASSERT_TRUE(ParseArgs({"--clock=2024-02-29T23:59"}, &inlineValue, &error)) << error;
  EXPECT_EQ(inlineValue.clockStart1970, 1709251140000LL);
  AppOptions none;
  ASSERT_TRUE(ParseArgs({}, &none, &error));
  EXPECT_EQ(none.clockStart1970, -1) << "without the option the system's clock is used";
}

TEST(ClockOption, AnythingButARealMinuteIsRefusedInOneLine) {
  const char* const bad[] = {
      "2023-02-29T00:00",   // no leap day that year
      "1900-02-29T00:00",   // nor in a century not divisible by 400 (and before 1970)
      "2024-04-31T00:00",   // April has 30 days
      "2024-13-01T00:00", "2024-00-10T00:00", "2024-01-00T00:00",
      "2024-01-01T24:00", "2024-01-01T12:60",
      "1969-12-31T23:59",   // before 1970
      "2024-1-01T00:00", "2024-01-01 00:00", "2024-01-01T00:00Z", "2024-01-01T00:00:00",
      "+024-01-01T00:00", "2024-01-01T-1:00", "", "today",
  };
  for (const char* text : bad) {
    AppOptions o;
    std::string error;
    EXPECT_FALSE(ParseArgs({"--clock", text}, &o, &error)) << text;
    EXPECT_NE(error.find("for option --clock: a minute of UTC as YYYY-MM-DDTHH:MM"), std::string::npos) << error;
    EXPECT_EQ(error.find('\n'), std::string::npos) << error;
  }
}

// The times of the play log a headless battle writes.
class ClockRunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/zuruza-clock-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir_ = pattern;
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }

  std::vector<long long> LoggedTimes(const std::string& clock, const std::string& name) {
    const fs::path save = dir_ / name;
    std::string command = ShellQuote(std::string(ZURUZA_BIN_DIR) + "/zuruza");
    for (const std::string& a : {std::string("--headless"), std::string("--data"), std::string(ZURUZA_TEST_DATA_DIR),
                                 std::string("--save-dir"), save.string(), std::string("--stage"), std::string("0"),
                                 std::string("--frames"), std::string("30"), std::string("--clock"), clock}) {
      command += " " + ShellQuote(a);
    }
    const CommandRun r = RunCommand(command);
    EXPECT_EQ(r.exitCode, 0) << r.output;
    std::vector<long long> times;
    std::ifstream log(save / "playlog.jsonl");
    std::string line;
    const std::string key = "{\"time\":";
    while (std::getline(log, line)) {
      if (line.rfind(key, 0) == 0) times.push_back(std::stoll(line.substr(key.size())));
    }
    return times;
  }

  fs::path dir_;
};

TEST_F(ClockRunTest, TheHostClockStartsThereAndRunsWithTheGame) {
  constexpr long long kStart = 1714552200000LL;   // 2024-05-01T08:30 UTC
  constexpr long long kDay = 86400000LL;
  constexpr long long kThirtyFrames = 30 * 1000 / 15;

  const std::vector<long long> first = LoggedTimes("2024-05-01T08:30", "first");
  ASSERT_FALSE(first.empty()) << "the battle's start is logged";
  for (long long t : first) {
    EXPECT_GE(t, kStart);
    EXPECT_LE(t, kStart + kThirtyFrames) << "no more time passes than the frames played";
  }
  EXPECT_EQ(LoggedTimes("2024-05-01T08:30", "again"), first) << "the same run gives the same times";

  const std::vector<long long> nextDay = LoggedTimes("2024-05-02T08:30", "next-day");
  ASSERT_EQ(nextDay.size(), first.size());
  for (size_t i = 0; i < first.size(); ++i) EXPECT_EQ(nextDay[i] - first[i], kDay);
}

}  // namespace
}  // namespace apptest
