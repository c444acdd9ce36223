// host_test.cpp — the desktop host: the language code, the clock, the offer
// wall, the exit question and the play log.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "shell/engine/engine.h"
#include "shell/host/host.h"
#include "shell/shell_fixture.h"

namespace shelltest {
namespace {

// Sets the three locale variables for one test and puts them back after.
class LocaleGuard {
 public:
  // A null argument unsets its variable, while "" sets it to an empty string. The language cases
  // need both, because an empty LC_ALL has to be passed over just like an absent one.
  LocaleGuard(const char* all, const char* messages, const char* lang) {
    for (int i = 0; i < 3; ++i) {
      const char* old = std::getenv(kNames[i]);
      // Copied into a string at once, since a later setenv or unsetenv may invalidate the pointer
      // getenv returned.
      saved_[i] = old ? old : "";
      // Tells a variable that was unset from one that was set but empty; saved_ holds "" for both.
      had_[i] = old != nullptr;
    }
    Set("LC_ALL", all);
    Set("LC_MESSAGES", messages);
    Set("LANG", lang);
  }
  ~LocaleGuard() {
    for (int i = 0; i < 3; ++i) Set(kNames[i], had_[i] ? saved_[i].c_str() : nullptr);
  }

 private:
  static void Set(const char* name, const char* value) {
    if (value) {
      setenv(name, value, 1);
    } else {
      unsetenv(name);
    }
  }
  // The position here is also the index into saved_ and had_.
  static constexpr const char* kNames[3] = {"LC_ALL", "LC_MESSAGES", "LANG"};
  std::string saved_[3];
  bool had_[3] = {};
};

TEST(HostLanguage, FromTheCommandLineElseTheLocale) {
  struct Case {
    // -1 leaves the choice to the locale; 0, 1 and 2 are taken as they are. A locale that is
    // neither Korean nor Japanese, or none at all, gives 1.
    int configured;
    const char *all, *messages, *lang;
    int code;
  } const cases[] = {
      {-1, nullptr, nullptr, "ko_KR.UTF-8", 0},
      {-1, nullptr, nullptr, "ja_JP.UTF-8", 2},
      {-1, nullptr, nullptr, "de_DE.UTF-8", 1},
      {-1, nullptr, nullptr, nullptr, 1},
      {-1, "ja_JP.UTF-8", nullptr, "ko_KR.UTF-8", 2},   // LC_ALL first
      {-1, "", "ko_KR", "en_US", 0},                   // an empty one does not count
      {-1, nullptr, nullptr, "C", 1},
      {0, nullptr, nullptr, "ja_JP", 0},                // --lang wins over the locale
      {1, nullptr, nullptr, "ko_KR", 1},
      {2, nullptr, nullptr, "en_US", 2},
  };
  for (const Case& c : cases) {
    // Lives for one pass of the loop, so GetLanguageCode has to be asked inside it, and the next
    // case starts from the original environment.
    LocaleGuard locale(c.all, c.messages, c.lang);
    HostConfig config;
    config.languageCode = c.configured;
    Host_Configure(config);
    EXPECT_EQ(GetLanguageCode(), c.code) << (c.lang ? c.lang : "(none)") << " configured " << c.configured;
  }
  // The configuration is shared by the whole process, so the defaults go back for the tests that
  // follow.
  Host_Configure(HostConfig{});
}

// Without a start the host reads the system's clock; with one it starts
// there and runs exactly with the frames the engine has played, paused
// frames included, whatever the frame interval.
TEST_F(ShellTest, TheClockStartsWhereToldAndRunsWithTheEngine) {
  const int64_t before = std::chrono::duration_cast<std::chrono::milliseconds>(
                             std::chrono::system_clock::now().time_since_epoch())
                             .count();
  // The fixture configured the host without a clock start, so this is the system's time. The upper
  // bound below leaves a minute of slack for a slow machine.
  const int64_t system = GetCurrentTime1970();
  EXPECT_GE(system, before);
  EXPECT_LT(system, before + 60000);

  constexpr int64_t kStart = 1714552200000LL;   // 2024-05-01T08:30 UTC
  HostConfig config;
  config.clockStart1970 = kStart;
  Host_Configure(config);
  // The start time belongs to second zero of the engine's clock, not to the call of
  // Host_Configure, so whatever the engine has already run is added.
  const double ranBefore = Eng_ClockSeconds();
  EXPECT_EQ(GetCurrentTime1970(), kStart + std::llround(ranBefore * 1000.0));

  const int64_t t0 = GetCurrentTime1970();
  // 15 frames of 4/60 s make exactly 1000 ms.
  Eng_SetAnimationInterval(4.0 / 60.0);
  EXPECT_EQ(Eng_Run(15), 15);
  EXPECT_EQ(GetCurrentTime1970() - t0, 1000) << "15 frames of a fifteenth of a second";
  // 30 frames of 2/60 s make another 1000 ms, 2000 since t0, although the engine is paused.
  Eng_SetAnimationInterval(2.0 / 60.0);
  Eng_Pause();
  EXPECT_EQ(Eng_Run(30), 30);
  Eng_Resume();
  EXPECT_EQ(GetCurrentTime1970() - t0, 2000) << "30 paused frames of a thirtieth more";
  Host_Configure(HostConfig{});
}

TEST(HostOfferWall, ReportsItsPointsUntilTheGameSendsThemBack) {
  HostConfig config;
  Host_Configure(config);
  EXPECT_EQ(OfferWall_GetPoint(0), 0);

  config.offerPoints = 300;
  Host_Configure(config);
  EXPECT_EQ(OfferWall_GetPoint(0), 300);
  OfferWall_SendPoint(100);
  EXPECT_EQ(OfferWall_GetPoint(0), 200);
  // 200 points are left and 500 are sent back: the balance stops at 0 and does not turn negative.
  OfferWall_SendPoint(500);
  EXPECT_EQ(OfferWall_GetPoint(0), 0);
  Host_Configure(HostConfig{});
}

TEST(HostConstants, BuildConstantsAndNothingShowing) {
  EXPECT_STREQ(GetVersion(), "V1.0.1");
  EXPECT_EQ(std::strlen(GetUDID()), 8u);
  EXPECT_EQ(GetFlatform(), 0);
  EXPECT_EQ(GetMarket(), 0);
  EXPECT_EQ(IsConnectToNetwork(), 0);
  EXPECT_EQ(Interstitial_GetState(0), 0);
  EXPECT_EQ(HUB_IsShowMain(0), 0);
  EXPECT_EQ(Banner_GetState(0), kBannerStateOk);
  // Milliseconds since 1970: well after 2020.
  EXPECT_GT(GetCurrentTime1970(), 1577836800000LL);
}

TEST_F(ShellTest, ExitWindowAnsweredNoKeepsTheGameRunning) {
  ShowExitWindow(0);
  EXPECT_TRUE(LogHas("answered no"));
  // Eng_Run returns the number of frames it played, so a quit request would show as fewer than 3.
  EXPECT_EQ(Eng_Run(3), 3);   // not quit
}

// A line that is not valid JSON fails the test but is left out, so parse cannot throw and the
// remaining lines are still read. A file that cannot be opened gives an empty list.
std::vector<nlohmann::json> ReadPlayLog(const std::string& path) {
  std::vector<nlohmann::json> entries;
  std::ifstream file(path);
  std::string line;
  while (std::getline(file, line)) {
    EXPECT_TRUE(nlohmann::json::accept(line)) << line;
    if (nlohmann::json::accept(line)) entries.push_back(nlohmann::json::parse(line));
  }
  return entries;
}

TEST_F(ShellTest, PlayLogAppendsOneJsonObjectALine) {
  // The number after the label is put in brackets before the text, and a null text adds nothing:
  // "[3]". The first value is logged as 0 although 9 is passed.
  UploadGS(9, 3, 120, 4500, 9, 9, 9, 9, "StartStage", 3, nullptr);
  // The quote, line break, backslash and tab must be escaped for the entry to stay on one line.
  // The three-byte character is valid UTF-8 and survives; the lone \xff is not and comes back as
  // U+FFFD, the bytes EF BF BD.
  UploadGS(0, 1, 2, 3, 0, 0, 0, 0, "Buy\"Item\".", 250, "line\nbreak \\ tab\t \xea\xb8\x88 bad\xff");
  // A null label is logged as an empty string, not as a JSON null.
  UploadGS(0, 0, 0, 0, 0, 0, 0, 0, nullptr, -1, "");

  const std::vector<nlohmann::json> log = ReadPlayLog(std::string(Eng_WritablePath()) + "playlog.jsonl");
  // Stops the test here on a wrong count, since the lines below index three entries.
  ASSERT_EQ(log.size(), 3u);
  EXPECT_EQ(log[0]["label"], "StartStage");
  EXPECT_EQ(log[0]["text"], "[3]");
  EXPECT_EQ(log[0]["values"], nlohmann::json::array({0, 3, 120, 4500}));
  EXPECT_TRUE(log[0]["time"].is_number_integer());

  EXPECT_EQ(log[1]["label"], "Buy\"Item\".");
  EXPECT_EQ(log[1]["text"], "[250]line\nbreak \\ tab\t \xea\xb8\x88 bad\xef\xbf\xbd");

  EXPECT_EQ(log[2]["label"], "");
  EXPECT_EQ(log[2]["text"], "[-1]");
}

}  // namespace
}  // namespace shelltest
