// fog_bench.cpp — battle frames under a full fog grid, headless, on the
// built data.
//
// BM_FogBattleFrame: the player's-side scene of player_scene.h (the
// champion among 60 troops against 60 enemies, attack flags, bullets and
// magic) played on the widest Champion-mode field of the first campaign,
// with every cell of the field under a cloud. Before each frame the scene
// and the whole cloud layout are brought back, untimed, so every timed
// frame steps, tests and draws a full field of clouds (the first screen
// starts clearing again each frame). Read median_frame_us; the goal is
// below 1000. The clouds and the fogged enemies seen per frame are
// reported beside it.
//
// BM_FogStepAndTest: DrawFogAll over all 512 cloud records and the fog test
// of 512 bodies, the fog's own share of a frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "battle/battle.h"
#include "battle/fog.h"
#include "bench_engine.h"
#include "player_scene.h"
#include "shell/engine/engine.h"
#include "shell/shell.h"
#include "units/units.h"
#include "world/world.h"

namespace {

constexpr int kStage = 30;            // Champion mode, 2880 wide
constexpr int kSettleFrames = 45;
constexpr int kTimedFrames = 900;

double Percentile(std::vector<double> values, double p) {
  if (values.empty()) return 0.0;
  const size_t k = std::min(values.size() - 1, static_cast<size_t>(p * static_cast<double>(values.size())));
  std::nth_element(values.begin(), values.begin() + static_cast<long>(k), values.end());
  return values[k];
}

int CloudsInUse() {
  int n = 0;
  for (const _FOG& f : stFog) n += f.inUse ? 1 : 0;
  return n;
}

int FoggedEnemies() {
  int n = 0;
  for (const _UNIT& u : stUnit) n += (u.inUse && u.avt.team == kTeamEnemy && u.fogged) ? 1 : 0;
  return n;
}

// The first section open and every cloud back in place.
void CoverField() {
  SetBattleChampionMode(0);
  SetFogAll(kFogField);
}

void BM_FogBattleFrame(benchmark::State& state) {
  if (!StartBuiltDataEngine()) {
    state.SkipWithError("engine did not start");
    return;
  }
  InitShell();
  if (!SetUpPlayerScene(kStage) || stBattle.mode != Champion) {
    state.SkipWithError("the Champion stage, the champion or its magic is missing from the data");
    Eng_Shutdown();
    return;
  }
  long frame = 0;
  for (int i = 0; i < kSettleFrames; ++i) {
    TopUpPlayerScene();
    CoverField();
    PlayerSceneFrame(++frame);
  }

  std::vector<double> frameSeconds;
  frameSeconds.reserve(kTimedFrames);
  double clouds = 0, fogged = 0;
  int restarts = 0;
  for (auto _ : state) {
    if (g.state != GS_PLAY) {
      ++restarts;
      SetUpPlayerScene(kStage);
    }
    TopUpPlayerScene();
    CoverField();
    clouds += CloudsInUse();
    const auto start = std::chrono::steady_clock::now();
    PlayerSceneFrame(++frame);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.SetIterationTime(seconds);
    frameSeconds.push_back(seconds);
    fogged += FoggedEnemies();
  }

  const double n = static_cast<double>(state.iterations());
  state.counters["median_frame_us"] = Percentile(frameSeconds, 0.5) * 1e6;
  state.counters["p90_frame_us"] = Percentile(frameSeconds, 0.9) * 1e6;
  state.counters["clouds"] = clouds / n;
  state.counters["fogged_enemies"] = fogged / n;
  state.counters["restarts"] = restarts;
  Eng_Shutdown();
}
BENCHMARK(BM_FogBattleFrame)->Unit(benchmark::kMicrosecond)->UseManualTime()->Iterations(kTimedFrames)->Repetitions(3);

void BM_FogStepAndTest(benchmark::State& state) {
  if (!StartBuiltDataEngine()) {
    state.SkipWithError("engine did not start");
    return;
  }
  InitShell();
  swMapW = 2880;
  swTY = 266;
  stBattle.frontier = 480;
  stBattle.championMode = 1;
  std::vector<_AVATAR> bodies(kMaxUnits);
  for (int i = 0; i < kMaxUnits; ++i) {
    bodies[i].obj.x = static_cast<float>((i * 37) % 2880);
    bodies[i].obj.z = static_cast<float>((i * 13) % 240);
  }
  int hidden = 0;
  for (auto _ : state) {
    state.PauseTiming();
    Eng_RemoveAllChildren();
    InitFogAll();
    for (int i = 0; i < kMaxFog; ++i) SetFog(FOG_FIELD, i / kFogRows, i % kFogRows);
    state.ResumeTiming();
    DrawFogAll();
    for (const _AVATAR& a : bodies) hidden += CheckFog(&a);
  }
  benchmark::DoNotOptimize(hidden);
  Eng_Shutdown();
}
BENCHMARK(BM_FogStepAndTest)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
