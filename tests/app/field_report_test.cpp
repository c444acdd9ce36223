// field_report_test.cpp — the test aids for driving a battle from outside:
// the field report counts standing bodies by side, and --spirit and
// --report-units parse. Runs of the program that use them are in
// window_troop_test.cpp.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/parse_args.h"
#include "battle/battle.h"
#include "player/champion.h"
#include "units/units.h"

namespace apptest {
namespace {

TEST(FieldReport, CountsStandingBodiesBySide) {
  RegisterBattleHooks();
  InitUnitAll();
  const PlayerRecord savedPlayer = pm;
  auto place = [](int i, int team, float hp) {
    stUnit[i].inUse = 1;
    stUnit[i].avt.team = team;
    stUnit[i].avt.hp = hp;
  };
  place(0, kTeamPlayer, 50.0f);     // the champion
  place(1, kTeamPlayer, 10.0f);
  place(2, kTeamPlayer, 0.0f);      // fallen, still playing its dying action
  place(7, kTeamPlayer, 3.0f);
  place(9, kTeamEnemy, 80.0f);
  place(10, kTeamEnemy, -5.0f);     // fallen
  pm.champion = &stUnit[0];

  char line[96];
  const int n = FormatFieldReport(line, sizeof(line));
  EXPECT_STREQ(line, "field: champion 1, troops 2, enemies 1");
  EXPECT_EQ(n, static_cast<int>(std::strlen(line)));

  // A fallen champion is not standing; the line is cut to the room given.
  stUnit[0].avt.hp = 0.0f;
  FormatFieldReport(line, sizeof(line));
  EXPECT_STREQ(line, "field: champion 0, troops 2, enemies 1");
  char tiny[6];
  EXPECT_EQ(FormatFieldReport(tiny, sizeof(tiny)), 5);
  EXPECT_STREQ(tiny, "field");

  pm = savedPlayer;
  InitUnitAll();
}

TEST(FieldReport, TheTestAidsParse) {
  AppOptions o;
  std::string error;
  ASSERT_TRUE(ParseArgs({"--stage", "1", "--spirit", "40", "--report-units"}, &o, &error)) << error;
  EXPECT_EQ(o.spirit, 40);
  EXPECT_TRUE(o.reportUnits);

  // Spirit goes to the champion of a --stage battle; the order of the two
  // flags does not matter.
  AppOptions later;
  EXPECT_TRUE(ParseArgs({"--spirit=5", "--stage", "0"}, &later, &error)) << error;
  struct Bad {
    std::vector<std::string> args;
    const char* named;
  };
  const Bad bad[] = {
      {{"--spirit", "20"}, "--stage"},
      {{"--stage", "1", "--spirit", "-1"}, "--spirit"},
      {{"--stage", "1", "--spirit", "lots"}, "--spirit"},
      {{"--report-units=1"}, "--report-units"},
  };
  for (const Bad& b : bad) {
    AppOptions fresh;
    error.clear();
    EXPECT_FALSE(ParseArgs(b.args, &fresh, &error)) << b.args[0];
    EXPECT_NE(error.find(b.named), std::string::npos) << error;
  }
}

}  // namespace
}  // namespace apptest
