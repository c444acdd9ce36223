// battle_bench.cpp — whole battle frames on the built data, headless.
//
// BM_BattleFrame: a mid-campaign battle with 300 units on the field (troops
// of every kind on the player's side, every enemy kind on the other, fighting
// in the middle of the field): one frame is the battle update, the drawing
// into the headless display list and the end test, with the one-second and
// 0.2-second beats at their frame rates. Read its median.
//
// BM_BattleHeadless: a full battle of a mid-campaign stage from set-up, on
// the virtual clock, until it ends or ten battle minutes have passed; the
// counter game_s_per_wall_s is the headless speed.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "battle/battle.h"
#include "bench_engine.h"
#include "flow/flow.h"
#include "player_scene.h"
#include "progress/progress.h"
#include "render/render.h"
#include "shell/engine/engine.h"
#include "shell/shell.h"
#include "units/units.h"
#include "world/world.h"

namespace {

constexpr int kStage = 15;
constexpr int kUnits = 300;
constexpr int kFramesPerSecond = 15;
constexpr int kBattleSecondsCap = 600;

bool StartEngine() {
  if (!StartBuiltDataEngine()) return false;
  InitShell();
  return true;
}

int FillField() {
  int made = 0;
  for (int i = 0; made < kUnits && i < kUnits * 4; ++i) {
    const bool enemy = i % 2 == 1;
    const int kind = enemy ? (i / 2) % (UnitNum > 0 ? UnitNum : 1) : (i / 2) % 12;
    const int x = swMapW / 2 + (enemy ? 40 : -40) + (i % 7) * 8;
    const int y = stBattle.fieldTop + (i * 37) % (stBattle.fieldDepth > 0 ? stBattle.fieldDepth : 1);
    if (MakeUnit(enemy ? kTeamEnemy : kTeamPlayer, kind, x, y, 0, 0, 0) >= 0) ++made;
  }
  return made;
}

void SetUpStage() {
  StartStageBattle(kStage);
  stBattle.phase = Running;
  stBattle.objectiveShown = 1;
}

void BM_BattleFrame(benchmark::State& state) {
  if (!StartEngine()) {
    state.SkipWithError("engine did not start");
    return;
  }
  SetUpStage();
  state.counters["units_made"] = FillField();
  long frame = 0;
  for (int i = 0; i < 30; ++i) PlayerSceneFrame(++frame);   // settle into the fight
  for (auto _ : state) {
    PlayerSceneFrame(++frame);
    if (g.state != GS_PLAY) {
      state.PauseTiming();
      SetUpStage();
      FillField();
      state.ResumeTiming();
    }
  }
  int inUse = 0;
  for (const _UNIT& u : stUnit) inUse += u.inUse ? 1 : 0;
  state.counters["units_at_end"] = static_cast<double>(inUse);
  Eng_Shutdown();
}
BENCHMARK(BM_BattleFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_BattleHeadless(benchmark::State& state) {
  if (!StartEngine()) {
    state.SkipWithError("engine did not start");
    return;
  }
  double gameSeconds = 0.0;
  double wallSeconds = 0.0;
  int endState = 0;
  for (auto _ : state) {
    SetUpStage();
    const auto start = std::chrono::steady_clock::now();
    long frame = 0;
    while (g.state == GS_PLAY && stBattle.seconds < kBattleSecondsCap) PlayerSceneFrame(++frame);
    wallSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    gameSeconds += static_cast<double>(frame) / kFramesPerSecond;
    endState = g.state;
  }
  state.counters["battle_s"] = gameSeconds / static_cast<double>(state.iterations());
  state.counters["end_state"] = endState;
  state.counters["game_s_per_wall_s"] = wallSeconds > 0.0 ? gameSeconds / wallSeconds : 0.0;
  Eng_Shutdown();
}
BENCHMARK(BM_BattleHeadless)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
