// chart.h — the campaign chart: three panels over the battles fought, in
// order: battle seconds (a bar each, green when cleared, red when lost),
// the score and the gold after each battle (a line each).
#pragma once

#include <string>
#include <vector>

#include "campaign_csv.h"

constexpr int kChartWidth = 1200;
constexpr int kChartHeight = 900;

// Writes the chart as a PNG; false with a message when it cannot.
bool DrawCampaignChart(const std::vector<BattleRow>& rows, const std::string& pngPath, std::string* error);
