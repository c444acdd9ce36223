// campaign_test.cpp — the built-in player's campaign: its options, its
// lines, and short campaigns played by the program from the title, whose
// report the chart tool draws and whose save the next run carries on from.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/parse_args.h"
#include "support/run_command.h"
#include "tools/campaign_chart/campaign_csv.h"

namespace apptest {
namespace {

namespace fs = std::filesystem;

// One command line with the options set together must parse, and then a table of bad ones must
// fail with a message that names the option at fault. The limit is checked from both sides: 3
// stages pass, while 0 and 32 are refused.
TEST(CampaignOptions, TheCampaignIsPlayedByTheBuiltInPlayerFromTheTitle) {
  AppOptions o;
  std::string error;
  ASSERT_TRUE(ParseArgs({"--headless", "--autoplay", "--campaign", "--campaign-report", "r.csv", "--campaign-stages",
                         "3"},
                        &o, &error))
      << error;
  EXPECT_TRUE(o.campaign);
  EXPECT_EQ(o.campaignReport, "r.csv");
  EXPECT_EQ(o.campaignStages, 3);

  struct Case {
    std::vector<std::string> args;
    const char* named;   // what the error must name
  };
  // Each row breaks one rule: --campaign needs --autoplay and can't be joined with --stage, the
  // report and the stage count need --campaign, the report's path can't be empty, and --campaign
  // takes no value of its own.
  const Case bad[] = {
      {{"--campaign"}, "--autoplay"},
      {{"--autoplay", "--campaign", "--stage", "2"}, "--stage"},
      {{"--autoplay", "--campaign-report", "r.csv"}, "--campaign"},
      {{"--autoplay", "--campaign-stages", "2"}, "--campaign"},
      {{"--autoplay", "--campaign", "--campaign-stages", "0"}, "--campaign-stages"},
      {{"--autoplay", "--campaign", "--campaign-stages", "32"}, "--campaign-stages"},
      {{"--autoplay", "--campaign", "--campaign-report", ""}, "--campaign-report"},
      {{"--autoplay", "--campaign=yes"}, "--campaign=yes"},
  };
  for (const Case& c : bad) {
    // Options and message are new for each row, so text left by an earlier refusal can't satisfy
    // the search below.
    AppOptions b;
    std::string why;
    EXPECT_FALSE(ParseArgs(c.args, &b, &why)) << c.args.back();
    EXPECT_NE(why.find(c.named), std::string::npos) << why;
  }
}

TEST(CampaignLines, EachBattleIsOneLine) {
  CampaignBattle won;
  won.stage = 3;
  won.cleared = true;
  won.seconds = 97;
  won.reward = 250;
  won.score = 350;
  won.gold = 1450;
  // The lost battle sets neither cleared, reward nor score, so its expected line also pins their
  // defaults: false, 0 and 0.
  CampaignBattle lost;
  lost.stage = 12;
  lost.seconds = 210;
  lost.gold = 40;
  char out[160];
  Campaign_FormatBattle(won, out, sizeof(out));
  EXPECT_STREQ(out, "campaign: stage 3 cleared in 97 battle seconds, reward 250, score 350, gold 1450");
  Campaign_FormatBattle(lost, out, sizeof(out));
  EXPECT_STREQ(out, "campaign: stage 12 lost after 210 battle seconds, reward 0, score 0, gold 40");
  // Nine bytes hold the 8 letters of "campaign" and the closing null. The return value is the
  // length that fitted, 8, not the length of the full line as snprintf would give.
  char tiny[9];
  EXPECT_EQ(Campaign_FormatBattle(won, tiny, sizeof(tiny)), 8);
  EXPECT_STREQ(tiny, "campaign");
}

// ---------------------------------------------------------------------------
// Short campaigns played by the program
// ---------------------------------------------------------------------------

struct Played {
  CommandRun run;
  // Kept in the order printed, so the last one is the line that tells why the campaign stopped.
  std::vector<std::string> lines;   // the lines starting "campaign:"
};

// Gives each test a new directory. The save inside it lives until TearDown, so a second Play in
// the same test continues the first one's game.
class CampaignRunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the chosen name over the X's, so this must be a writable array and not a
    // pointer to a literal.
    char pattern[] = "/tmp/zuruza-campaign-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir_ = pattern;
  }
  void TearDown() override {
    // With an error code remove_all doesn't throw, so a failed cleanup doesn't fail the test.
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }

  // Runs the program for the given number of stages and picks out its campaign lines. The exit
  // code is left to the caller, since one test expects a failure.
  Played Play(int stages, const std::string& report) {
    std::string command = ShellQuote(std::string(ZURUZA_BIN_DIR) + "/zuruza");
    const std::vector<std::string> args = {"--headless", "--data", ZURUZA_TEST_DATA_DIR, "--save-dir",
                                           (dir_ / "save").string(), "--lang", "en", "--autoplay", "--campaign",
                                           "--campaign-stages", std::to_string(stages), "--campaign-report", report};
    for (const std::string& a : args) command += " " + ShellQuote(a);
    Played p;
    p.run = RunCommand(command + " 2>/dev/null");
    std::istringstream in(p.run.output);
    std::string line;
    while (std::getline(in, line)) {
      if (line.rfind("campaign:", 0) == 0) p.lines.push_back(line);
    }
    return p;
  }

  fs::path dir_;
};

// Each battle line, and its CSV row, for the stages in the order played.
void ExpectLinesMatchRows(const Played& p, const std::vector<BattleRow>& rows) {
  // One line more than the rows, for the closing "stopped" line: 4 battles give 5 lines. It must
  // be an ASSERT because the loop indexes the lines by row.
  ASSERT_EQ(p.lines.size(), rows.size() + 1) << p.run.output;
  for (size_t i = 0; i < rows.size(); ++i) {
    CampaignBattle b;
    b.stage = rows[i].stage;
    b.cleared = rows[i].cleared;
    b.seconds = rows[i].seconds;
    b.reward = rows[i].reward;
    b.score = rows[i].score;
    b.gold = rows[i].gold;
    char line[160];
    // The expected text comes from the program's own formatter, so this checks that the report and
    // the printed lines hold the same numbers; the wording is pinned by CampaignLines.
    Campaign_FormatBattle(b, line, sizeof(line));
    EXPECT_EQ(p.lines[i], line);
  }
}

// A report that can't be opened leaves the line empty, which fails the header check and returns no
// rows.
std::vector<BattleRow> ReadRows(const std::string& path) {
  std::vector<BattleRow> rows;
  std::ifstream in(path);
  std::string line;
  std::getline(in, line);
  EXPECT_EQ(line, kCampaignCsvHeader);
  while (std::getline(in, line)) {
    BattleRow r;
    char result[16] = {};
    // A row such as "3,cleared,97,250,350,1450" converts all 6 fields. The width of 15 leaves room
    // for the null in result.
    EXPECT_EQ(std::sscanf(line.c_str(), "%d,%15[a-z],%d,%d,%d,%d", &r.stage, result, &r.seconds, &r.reward, &r.score,
                          &r.gold),
              6)
        << line;
    EXPECT_TRUE(std::strcmp(result, "cleared") == 0 || std::strcmp(result, "lost") == 0) << line;
    r.cleared = std::strcmp(result, "cleared") == 0;
    rows.push_back(r);
  }
  return rows;
}

// Counts battles won, so a stage lost once and then cleared has two rows but adds 1.
int ClearedCount(const std::vector<BattleRow>& rows) {
  int n = 0;
  for (const BattleRow& r : rows) n += r.cleared ? 1 : 0;
  return n;
}

TEST_F(CampaignRunTest, AShortCampaignIsPlayedReportedChartedAndCarriedOn) {
  const std::string report = (dir_ / "first.csv").string();
  const Played first = Play(3, report);
  ASSERT_EQ(first.run.exitCode, 0) << first.run.output;
  const std::vector<BattleRow> rows = ReadRows(report);
  ExpectLinesMatchRows(first, rows);

  // From a new game: the first battle, then stages on from the map in
  // order, each one cleared before the next is fought; a first clear pays
  // its reward and the gold after it is never below it.
  ASSERT_FALSE(rows.empty());
  EXPECT_EQ(rows.front().stage, 0);
  EXPECT_EQ(ClearedCount(rows), 3);
  // The stage due next. It moves on only after a clear, so a lost stage must come again: stages 0,
  // 1 (lost), 1, 2 are 4 battles and end with 3 here.
  int expected = 0;
  for (const BattleRow& r : rows) {
    EXPECT_EQ(r.stage, expected);
    EXPECT_GT(r.seconds, 0);
    if (r.cleared) {
      EXPECT_GT(r.reward, 0) << "stage " << r.stage;
      EXPECT_GE(r.score, r.reward) << "stage " << r.stage;
      EXPECT_GE(r.gold, r.reward) << "stage " << r.stage;
      ++expected;
    }
  }
  char last[96];
  std::snprintf(last, sizeof(last), "campaign: stopped after 3 stages, %d battles (the stage limit)",
                static_cast<int>(rows.size()));
  EXPECT_EQ(first.lines.back(), last);

  // The chart tool reads the report and draws it.
  const std::string png = (dir_ / "chart.png").string();
  const CommandRun chart = RunCommand(ShellQuote(std::string(ZURUZA_BIN_DIR) + "/zuruza-campaign-chart") + " " +
                                      ShellQuote(report) + " " + ShellQuote(png));
  ASSERT_EQ(chart.exitCode, 0) << chart.output;
  std::ifstream image(png, std::ios::binary);
  char magic[8] = {};
  image.read(magic, sizeof(magic));
  // A PNG file starts with one non-text byte followed by these three letters.
  EXPECT_EQ(std::string(magic + 1, 3), "PNG");
  EXPECT_GT(fs::file_size(png), 1000u);

  // Started again on the same save, it goes on with the next stage, by way
  // of the world map.
  const std::string again = (dir_ / "again.csv").string();
  // The same save directory as the first run, so the game goes on at stage 3 instead of 0.
  const Played second = Play(1, again);
  ASSERT_EQ(second.run.exitCode, 0) << second.run.output;
  const std::vector<BattleRow> more = ReadRows(again);
  ExpectLinesMatchRows(second, more);
  ASSERT_FALSE(more.empty());
  EXPECT_EQ(more.front().stage, expected);
  EXPECT_EQ(ClearedCount(more), 1);
}

TEST_F(CampaignRunTest, AReportThatCannotBeWrittenStopsTheRunBeforeItStarts) {
  // The directory "missing" is never made, so the report can't be created there.
  const Played p = Play(1, (dir_ / "missing" / "r.csv").string());
  EXPECT_EQ(p.run.exitCode, 2);
  EXPECT_TRUE(p.lines.empty()) << p.run.output;
}

}  // namespace
}  // namespace apptest
