// window_draw_bench.cpp — the SDL backend drawing a battle into a real
// window, the figure the web page's benchmark mode is held against. It needs
// a display: run it under Xvfb (xvfb-run -a -s "-screen 0 1024x768x24"),
// where SDL draws through Mesa's OpenGL; without one it is skipped.
//
// BM_WindowDraw/0: the battle of stage 6 with a finished campaign's
// champion, at the game's own frame rate, as the page's ?stage=6&loadout.
// BM_WindowDraw/300: the same battle held at 300 bodies (stress_field.h),
// the game run at 30 frames a second, as the page's ?stress=300&fps=30.
// Counters: draw_mean_ms and draw_p95_ms, the time of a picture from the
// display list to the GL driver (Eng_LastDrawSeconds), fps the frames run a
// wall-clock second, units the bodies on the field.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "bench_engine.h"
#include "flow/flow.h"
#include "shell/engine/engine.h"
#include "shell/host/host.h"
#include "shell/layer.h"
#include "stress_field.h"

namespace {

constexpr int kStage = 6;
constexpr long kWarmFrames = 30;
constexpr long kTimedFrames = 300;

std::vector<double> g_draws;
double g_units = 0;
long g_hookFrames = 0;

void FrameHook(long frame) {
  StressField_TopUp();
  // The picture of the frame before this one.
  if (frame > kWarmFrames && static_cast<long>(g_draws.size()) < kTimedFrames) {
    g_draws.push_back(Eng_LastDrawSeconds());
    g_units += StressField_Count();
    ++g_hookFrames;
  }
}

void BM_WindowDraw(benchmark::State& state) {
  const int bodies = static_cast<int>(state.range(0));
  EngineConfig config;
  config.mute = true;
  config.pixelW = 960;
  config.pixelH = 640;
  config.title = "zuruza window draw";
  static const std::string dataDir = BuiltDataDir();
  config.dataDir = dataDir.c_str();
  config.saveDir = "/tmp";
  if (Eng_Init(config) != 0) {
    state.SkipWithError("no window (run under xvfb-run)");
    return;
  }
  Eng_SetLogSink([](const char*) {});
  HostConfig host;
  host.languageCode = 1;  // English, as the page's benchmark address asks
  Host_Configure(host);
  StartAppShell(FrameHook);
  if (StartStageBattle(kStage, true) != 0) {
    Eng_Shutdown();
    state.SkipWithError("no stage 6");
    return;
  }
  if (bodies > 0) {
    StressField_Start(bodies);
    Eng_SetAnimationInterval(1.0 / 30.0);
  }
  g_draws.clear();
  g_draws.reserve(kTimedFrames);
  g_units = 0;
  g_hookFrames = 0;
  double wall = 0;
  for (auto _ : state) {
    Eng_Run(kWarmFrames + 1);
    const auto t0 = std::chrono::steady_clock::now();
    const long ran = Eng_Run(kTimedFrames);
    wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    state.SetIterationTime(wall);
    state.counters["fps"] = wall > 0 ? static_cast<double>(ran) / wall : 0;
  }
  std::vector<double> sorted = g_draws;
  std::sort(sorted.begin(), sorted.end());
  double sum = 0;
  for (double d : sorted) sum += d;
  const double n = sorted.empty() ? 1.0 : static_cast<double>(sorted.size());
  state.counters["draw_mean_ms"] = sum / n * 1e3;
  state.counters["draw_p95_ms"] = sorted.empty() ? 0 : sorted[static_cast<size_t>(n * 0.95)] * 1e3;
  state.counters["units"] = g_hookFrames > 0 ? g_units / static_cast<double>(g_hookFrames) : 0;
  Eng_Shutdown();
}
BENCHMARK(BM_WindowDraw)->Arg(0)->Arg(300)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

}  // namespace
BENCHMARK_MAIN();
