// window_seam_test.cpp — pictures drawn edge to edge join without a seam in
// a real window. The title's backdrop is four quarters that meet at the
// centre of the screen; with the window's linear scaling a quarter whose
// atlas neighbours were clear texels faded out along its edges, which showed
// as a dark two-pixel cross there. The program runs under Xvfb at sizes that
// scale the design (by 3 and by a fraction that puts the seam inside a
// pixel), the window's own pixels are read back with zuruza-xgrab, and the
// pixels along both seams must not be darker than their neighbours.
#include <cairo.h>
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/run_command.h"

namespace {

namespace fs = std::filesystem;

// The design the title is laid out in; the window shows it scaled to fit
// and centred.
constexpr int kDesignW = 480;
constexpr int kDesignH = 320;
// Running to frame 360 leaves the title on screen (it shows from about
// frame 100) long after the window first appears.
constexpr int kFrames = 360;
// How much darker than both its neighbours (two pixels off the seam) a
// seam pixel may be, in 0..255 luminance; a bleeding seam is 15 and more.
constexpr int kTolerance = 8;


// A grabbed window picture and its pixels' luminance.
class Grab {
 public:
  explicit Grab(const std::string& path) : surface_(cairo_image_surface_create_from_png(path.c_str())) {}
  ~Grab() { cairo_surface_destroy(surface_); }
  Grab(const Grab&) = delete;
  Grab& operator=(const Grab&) = delete;

  bool Ok() const { return cairo_surface_status(surface_) == CAIRO_STATUS_SUCCESS; }
  int W() const { return cairo_image_surface_get_width(surface_); }
  int H() const { return cairo_image_surface_get_height(surface_); }
  int Luma(int x, int y) const {
    const unsigned char* p =
        cairo_image_surface_get_data(surface_) + y * cairo_image_surface_get_stride(surface_) + x * 4;
    return (p[0] + p[1] + p[2]) / 3;
  }

 private:
  cairo_surface_t* surface_;
};

struct SeamReport {
  int samples = 0;
  int darker = 0;     // samples darker than their neighbours beyond the tolerance
  int worst = 0;      // the largest such darkening
  long sum = 0;       // the picture's luminance summed over the samples, to see it is not blank
};

// Samples every 4th pixel along a seam at `at` (in window pixels, maybe
// fractional) from `from` to `to`; vertical: the seam runs down the window.
SeamReport SampleSeam(const Grab& g, double at, int from, int to, bool vertical) {
  SeamReport r;
  const int s1 = static_cast<int>(std::lround(at)), s0 = s1 - 1;
  auto luma = [&](int across, int along) { return vertical ? g.Luma(across, along) : g.Luma(along, across); };
  for (int along = from; along < to; along += 4) {
    const int seam = std::min(luma(s0, along), luma(s1, along));
    const int beside = std::min(luma(s0 - 2, along), luma(s1 + 2, along));
    const int dip = beside - seam;
    ++r.samples;
    r.sum += beside;
    if (dip > kTolerance) ++r.darker;
    r.worst = std::max(r.worst, dip);
  }
  return r;
}

class WindowSeam : public ::testing::TestWithParam<std::pair<int, int>> {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/zuruza-seam-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir_ = pattern;
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }

  // Runs the program in a window of w x h under Xvfb, grabbing the window
  // every half second while it runs; returns the program's output.
  CommandRun RunInWindow(int w, int h) {
    const std::string bin = ZURUZA_BIN_DIR;
    const fs::path driver = dir_ / "seam.sh";
    // The GL driver and the desktop bus of a real window keep a few blocks
    // past exit, which the leak checker of a sanitised build would report.
    std::ofstream(driver) << "#!/bin/sh\n"
                          << "SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 '" << bin
                          << "/zuruza' --mute --lang en --data '" << ZURUZA_TEST_DATA_DIR << "' --save-dir '"
                          << (dir_ / "save").string() << "' --size " << w << "x" << h << " --frames " << kFrames
                          << " &\n"
                          << "pid=$!\n"
                          << "wid=$(timeout 60 xdotool search --sync --onlyvisible --name Zuruza | head -n 1)\n"
                          << "if [ -z \"$wid\" ]; then echo 'no window appeared'; kill $pid; wait $pid; exit 3; fi\n"
                          << "while kill -0 $pid 2>/dev/null; do\n"
                          << "  '" << bin << "/zuruza-xgrab' \"$wid\" '" << (dir_ / "next.png").string()
                          << "' >/dev/null 2>&1 && mv '" << (dir_ / "next.png").string() << "' '"
                          << (dir_ / "grab.png").string() << "'\n"
                          << "  sleep 0.5\n"
                          << "done\n"
                          << "wait $pid\n";
    fs::permissions(driver, fs::perms::owner_all);
    const int screenW = std::max(w, 1024) + 64, screenH = std::max(h, 768) + 64;
    return RunCommand("env -u WAYLAND_DISPLAY timeout 240 xvfb-run -a -s '-screen 0 " + std::to_string(screenW) + "x" +
                      std::to_string(screenH) + "x24' '" + driver.string() + "'");
  }

  fs::path dir_;
};

TEST_P(WindowSeam, TheTitleQuartersJoinWithoutADarkCross) {
  if (!HaveCommand("xvfb-run") || !HaveCommand("xdotool") || !HaveCommand("xauth")) {
    GTEST_SKIP() << "xvfb-run, xauth and xdotool are needed to look at a real window (deps.sh installs them)";
  }
  const auto [w, h] = GetParam();
  const CommandRun run = RunInWindow(w, h);
  ASSERT_EQ(run.exitCode, 0) << run.output;
  ASSERT_NE(run.output.find("state 2 (title)"), std::string::npos) << "the title was not on screen\n" << run.output;

  const Grab grab((dir_ / "grab.png").string());
  ASSERT_TRUE(grab.Ok()) << "no picture of the window was grabbed\n" << run.output;
  ASSERT_EQ(grab.W(), w);
  ASSERT_EQ(grab.H(), h);

  // Where the design's centre lands in the window, and the design's extent.
  const double scale = std::min(double(w) / kDesignW, double(h) / kDesignH);
  const double left = (w - kDesignW * scale) / 2, top = (h - kDesignH * scale) / 2;
  const double seamX = left + kDesignW / 2 * scale, seamY = top + kDesignH / 2 * scale;
  const int x0 = static_cast<int>(left) + 4, x1 = static_cast<int>(left + kDesignW * scale) - 4;
  const int y0 = static_cast<int>(top) + 4, y1 = static_cast<int>(top + kDesignH * scale) - 4;

  const SeamReport down = SampleSeam(grab, seamX, y0, y1, true);
  const SeamReport across = SampleSeam(grab, seamY, x0, x1, false);
  for (const SeamReport* r : {&down, &across}) {
    const char* which = r == &down ? "the vertical seam" : "the horizontal seam";
    ASSERT_GT(r->samples, 50) << which;
    EXPECT_GT(r->sum / r->samples, 10) << which << ": the window looks blank";
    EXPECT_EQ(r->darker, 0) << which << ": " << r->darker << " of " << r->samples
                            << " samples darker than beside it, by up to " << r->worst;
  }
}

// 1440 x 960 scales the design by 3; 1005 x 670 by 2.09375, which puts the
// seam in the middle of a pixel.
INSTANTIATE_TEST_SUITE_P(Sizes, WindowSeam,
                         ::testing::Values(std::pair{1440, 960}, std::pair{1005, 670}),
                         [](const auto& info) {
                           return std::to_string(info.param.first) + "x" + std::to_string(info.param.second);
                         });

}  // namespace
