// campaign_chart_test.cpp — the campaign chart tool: a report becomes a
// picture whose bars show cleared and lost battles in their colours, and a
// broken report is refused naming its line.
#include <gtest/gtest.h>

#include <cairo.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/run_command.h"

namespace {

namespace fs = std::filesystem;

const std::string kTool = std::string(ZURUZA_BIN_DIR) + "/zuruza-campaign-chart";

class CampaignChart : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/zuruza-chart-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir_ = pattern;
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  std::string Write(const std::string& text) {
    const std::string path = (dir_ / "report.csv").string();
    std::ofstream(path) << text;
    return path;
  }
  fs::path dir_;
};

// The colour at a point of a PNG as 0xRRGGBB.
unsigned PixelAt(const std::string& png, int x, int y) {
  cairo_surface_t* s = cairo_image_surface_create_from_png(png.c_str());
  const unsigned char* data = cairo_image_surface_get_data(s);
  const int stride = cairo_image_surface_get_stride(s);
  unsigned v = 0;
  std::memcpy(&v, data + y * stride + x * 4, 4);
  cairo_surface_destroy(s);
  return v & 0xffffff;
}

TEST_F(CampaignChart, BarsShowClearedAndLostBattles) {
  const std::string csv = Write("stage,result,seconds,reward,score,gold\n0,cleared,40,100,100,600\n1,lost,40,0,0,600\n");
  const std::string png = (dir_ / "chart.png").string();
  const CommandRun r = RunCommand(ShellQuote(kTool) + " " + ShellQuote(csv) + " " + ShellQuote(png));
  ASSERT_EQ(r.exitCode, 0) << r.output;
  // Two columns over the plot: the first bar green, the second red, both
  // reaching down to the panel's floor.
  const unsigned first = PixelAt(png, 90 + 1080 / 4, 250);
  const unsigned second = PixelAt(png, 90 + 3 * 1080 / 4, 250);
  EXPECT_GT((first >> 8) & 0xff, (first >> 16) & 0xff) << std::hex << first;
  EXPECT_GT((second >> 16) & 0xff, (second >> 8) & 0xff) << std::hex << second;
}

TEST_F(CampaignChart, BrokenReportsAreRefusedNamingTheLine) {
  struct Case {
    const char* text;
    const char* says;
  } cases[] = {
      {"stage,result\n", ":1: the header"},
      {"stage,result,seconds,reward,score,gold\n0,cleared,40,100,100,600\n0,won,1,2,3,4\n", ":3: not a battle row"},
      {"stage,result,seconds,reward,score,gold\n0,cleared,4x,100,100,600\n", ":2: not a battle row"},
      {"", ": empty"},
  };
  for (const Case& c : cases) {
    const std::string csv = Write(c.text);
    const CommandRun r = RunCommand(ShellQuote(kTool) + " " + ShellQuote(csv) + " " + ShellQuote((dir_ / "x.png").string()));
    EXPECT_EQ(r.exitCode, 2) << c.text;
    EXPECT_NE(r.output.find(c.says), std::string::npos) << r.output;
  }
}

}  // namespace
