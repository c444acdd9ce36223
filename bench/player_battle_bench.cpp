// player_battle_bench.cpp — battle frames with the player's side in action,
// headless, on the built data.
//
// BM_PlayerBattleFrame: the champion fighting among 60 troops against 60
// enemies, eight attack flags keeping at least 24 bullets in the air and 40
// magic objects of the champion's skills (player_scene.h). Before each
// frame the field is brought back to those numbers, untimed; the frame
// itself (the battle update, the drawing into the headless display list,
// the end test and the beats at their frame rates) is timed alone. Read the
// counter median_frame_us: the median frame of the run. The averages of
// what stood and flew during the timed frames are reported beside it.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "bench_engine.h"
#include "player_scene.h"
#include "shell/engine/engine.h"
#include "shell/shell.h"

namespace {

constexpr int kStage = 15;
constexpr int kSettleFrames = 45;     // three battle seconds: flags have fired, magic flies
constexpr int kTimedFrames = 900;     // a minute of battle at 15 frames a second

struct Totals {
  double troops = 0, enemies = 0, flags = 0, magic = 0, bullets = 0, champion = 0;
  void Add(const PlayerSceneCounts& c) {
    troops += c.troops;
    enemies += c.enemies;
    flags += c.flags;
    magic += c.magic;
    bullets += c.bullets;
    champion += c.champion;
  }
};

double Percentile(std::vector<double> values, double p) {
  if (values.empty()) return 0.0;
  const size_t k = std::min(values.size() - 1, static_cast<size_t>(p * static_cast<double>(values.size())));
  std::nth_element(values.begin(), values.begin() + static_cast<long>(k), values.end());
  return values[k];
}

void BM_PlayerBattleFrame(benchmark::State& state) {
  if (!StartBuiltDataEngine()) {
    state.SkipWithError("engine did not start");
    return;
  }
  InitShell();
  if (!SetUpPlayerScene(kStage)) {
    state.SkipWithError("the stage, the champion or its magic is missing from the data");
    Eng_Shutdown();
    return;
  }
  long frame = 0;
  for (int i = 0; i < kSettleFrames; ++i) {
    TopUpPlayerScene();
    PlayerSceneFrame(++frame);
  }

  std::vector<double> frameSeconds;
  frameSeconds.reserve(kTimedFrames);
  Totals totals;
  int restarts = 0;
  for (auto _ : state) {
    if (g.state != GS_PLAY) {
      ++restarts;
      SetUpPlayerScene(kStage);
    }
    TopUpPlayerScene();
    totals.Add(CountPlayerScene());
    const auto start = std::chrono::steady_clock::now();
    PlayerSceneFrame(++frame);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.SetIterationTime(seconds);
    frameSeconds.push_back(seconds);
  }

  const double n = static_cast<double>(state.iterations());
  state.counters["median_frame_us"] = Percentile(frameSeconds, 0.5) * 1e6;
  state.counters["p90_frame_us"] = Percentile(frameSeconds, 0.9) * 1e6;
  state.counters["troops"] = totals.troops / n;
  state.counters["enemies"] = totals.enemies / n;
  state.counters["flags"] = totals.flags / n;
  state.counters["magic"] = totals.magic / n;
  state.counters["bullets"] = totals.bullets / n;
  state.counters["champion"] = totals.champion / n;
  state.counters["restarts"] = restarts;
  Eng_Shutdown();
}
BENCHMARK(BM_PlayerBattleFrame)->Unit(benchmark::kMicrosecond)->UseManualTime()->Iterations(kTimedFrames)->Repetitions(3);

}  // namespace

BENCHMARK_MAIN();
