// main.cpp — zuruza-campaign-chart REPORT.csv CHART.png
//
// Draws the campaign report of the built-in player as a PNG, so a balance
// change shows at a glance: battle seconds, score and gold per battle.
#include <cstdio>
#include <string>
#include <vector>

#include "campaign_csv.h"
#include "chart.h"
#include "font_cache_leaks.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: zuruza-campaign-chart REPORT.csv CHART.png\n");
    return 2;
  }
  std::vector<BattleRow> rows;
  std::string error;
  if (!ReadCampaignCsv(argv[1], &rows, &error) || !DrawCampaignChart(rows, argv[2], &error)) {
    std::fprintf(stderr, "zuruza-campaign-chart: %s\n", error.c_str());
    return 2;
  }
  std::printf("%zu battles drawn to %s\n", rows.size(), argv[2]);
  return 0;
}
