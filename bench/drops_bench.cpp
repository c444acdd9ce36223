// drops_bench.cpp — a battle frame with the drop table full.
//
// BM_BattleFrameFullDrops: the player's side in action (player_scene.h)
// with all 32 drop records on the field at the enemy's end, topped up
// before every frame so the table never empties while timed. One frame is
// the battle update, the drawing into the headless display list and the
// end test. Read its median; the goal is under 1 ms.
#include <benchmark/benchmark.h>

#include "bench_engine.h"
#include "drop_scene.h"
#include "player_scene.h"
#include "render/screen.h"
#include "shell/engine/engine.h"
#include "shell/shell.h"

namespace {

constexpr int kStage = 15;

void BM_BattleFrameFullDrops(benchmark::State& state) {
  if (!StartBuiltDataEngine()) {
    state.SkipWithError("engine did not start");
    return;
  }
  InitShell();
  if (!SetUpPlayerScene(kStage)) {
    state.SkipWithError("the scene could not be set up");
    return;
  }
  long frame = 0;
  for (; frame < 60; ++frame) {
    TopUpPlayerScene();
    TopUpDropScene();
    PlayerSceneFrame(frame);
  }
  int fewestDrops = 1 << 30;
  for (auto _ : state) {
    state.PauseTiming();
    TopUpPlayerScene();
    const int drops = TopUpDropScene();
    if (drops < fewestDrops) fewestDrops = drops;
    state.ResumeTiming();
    PlayerSceneFrame(++frame);
  }
  state.counters["fewest_drops"] = fewestDrops;
  state.counters["in_play"] = g.state == GS_PLAY ? 1 : 0;
  Eng_Shutdown();
}
BENCHMARK(BM_BattleFrameFullDrops)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
