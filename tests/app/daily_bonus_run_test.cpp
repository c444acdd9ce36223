// daily_bonus_run_test.cpp — the daily bonus over real days: the program is
// run headless with --clock on consecutive days against one save directory,
// continuing the saved game each time with an input script that taps start
// on the title and then that claims the gift, opens a chest gift and takes the
// prize, or dismisses the dialog. The save is read back after each run.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "progress/progress.h"
#include "support/headless_engine.h"
#include "support/run_command.h"

namespace apptest {
namespace {

constexpr int kFrames = 900;

// The title's start button, tapped until the saved game is continued.
std::string StartTaps() {
  std::string s;
  for (int f = 150; f <= 300; f += 15) s += std::to_string(f) + " tap 348 235\n";
  return s;
}

// Then, from frame 400 on, every 10 frames, the receive button (also the
// reward popup's OK) and, 5 frames later, the chest's open button; or only
// the dialog's close button.
std::string ClaimScript() {
  std::string s = StartTaps();
  for (int f = 400; f < 820; f += 10) {
    s += std::to_string(f) + " tap 415 280\n";
    s += std::to_string(f + 5) + " tap 240 287\n";
  }
  return s;
}
std::string SkipScript() { return StartTaps() + "400 tap 454 24\n"; }

class DailyBonusRun : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(engine_.Open({.tag = "dailyrun", .builtData = true, .initGraphic = false, .log = TestLogSink::Quiet}));
    save_ = engine_.SaveDir();
  }
  void TearDown() override { engine_.Close(); }

  std::string Zuruza(const std::vector<std::string>& args) {
    std::string command = ShellQuote(std::string(ZURUZA_BIN_DIR) + "/zuruza");
    for (const std::string& a : {std::string("--headless"), std::string("--data"), std::string(ZURUZA_TEST_DATA_DIR),
                                 std::string("--save-dir"), save_, std::string("--mute")}) {
      command += " " + ShellQuote(a);
    }
    for (const std::string& a : args) command += " " + ShellQuote(a);
    const CommandRun r = RunCommand(command);
    EXPECT_EQ(r.exitCode, 0) << r.output;
    return r.output;
  }

  // A saved game past the first stage, so that continuing it opens the map.
  void ClearFirstStage() {
    const std::string out = Zuruza({"--stage", "0", "--loadout", "--autoplay"});
    ASSERT_NE(out.find("stage 0 cleared"), std::string::npos) << out;
  }

  // One day's visit: continue the game at the clock's minute with a script.
  void Visit(const std::string& clock, const std::string& script) {
    const std::string path = engine_.Root() + "/script.txt";
    std::ofstream(path) << script;
    Zuruza({"--clock", clock, "--frames", std::to_string(kFrames), "--input", path});
  }

  // The progress record of the save file.
  ProgressRecord Saved() {
    ResetProgress();
    EXPECT_GT(Load(), 0);
    return gm;
  }

  TestEngine engine_;
  std::string save_;
};

TEST_F(DailyBonusRun, ThreeDaysInARowEachGiftIsClaimedAndSaved) {
  ClearFirstStage();
  const int goldBefore = Saved().gold;

  Visit("2024-05-01T08:30", ClaimScript());
  ProgressRecord day1 = Saved();
  EXPECT_EQ(day1.bonusDay, 1);
  EXPECT_EQ(day1.bonusClaimedDay, 1);
  EXPECT_EQ(day1.gold, goldBefore + 30) << "day 1: 30 gold";

  Visit("2024-05-02T08:30", ClaimScript());
  ProgressRecord day2 = Saved();
  EXPECT_EQ(day2.bonusDay, 2);
  EXPECT_EQ(day2.bonusClaimedDay, 2);
  int itemsGot = 0;
  for (int i = 0; i < 40; ++i) itemsGot += day2.itemCount[i] - day1.itemCount[i];
  EXPECT_GT(itemsGot + (day2.gold - day1.gold), 0) << "day 2: the small chest's prize";

  Visit("2024-05-03T08:30", ClaimScript());
  ProgressRecord day3 = Saved();
  EXPECT_EQ(day3.bonusDay, 3);
  EXPECT_EQ(day3.bonusClaimedDay, 3);
  EXPECT_EQ(day3.gold, day2.gold + 50) << "day 3: 50 gold";
  EXPECT_GT(day3.bonusClaimTime, day2.bonusClaimTime + 86000);
}

TEST_F(DailyBonusRun, ADaySkippedStillOffersItsGiftTheNextDay) {
  ClearFirstStage();
  Visit("2024-05-01T08:30", ClaimScript());
  ASSERT_EQ(Saved().bonusClaimedDay, 1);

  Visit("2024-05-02T08:30", SkipScript());
  ProgressRecord skipped = Saved();
  EXPECT_EQ(skipped.bonusDay, 2) << "day 2 was offered";
  EXPECT_EQ(skipped.bonusClaimedDay, 1) << "and not taken";

  Visit("2024-05-03T08:30", ClaimScript());
  ProgressRecord day3 = Saved();
  EXPECT_EQ(day3.bonusDay, 2) << "the third day offers day 2's gift";
  EXPECT_EQ(day3.bonusClaimedDay, 2);
}

}  // namespace
}  // namespace apptest
