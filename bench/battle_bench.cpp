// battle_bench.cpp — whole battle frames on the built data, headless.
//
// BM_BattleScaling/N: a mid-campaign battle held at N bodies on the field
// (half on each side, every troop kind against every enemy kind, spread
// over the field from the player's half to the enemy's). Before each timed
// frame the field is topped back up to N, untimed, so every timed frame
// really holds N units. A frame is the battle logic (the update, the end
// test and the one-second and 0.2-second beats at their frame rates) and
// the drawing into the headless display list; both are timed apart too.
// Read the counters: median frame_us, logic_us and draw_us, and us_per_unit.
//
// BM_DepthSort/N: the same held field; only the depth sort of each frame's
// registered objects is timed. Read sort_us and ns_per_object (objects is
// how many a frame sorts: bodies, their effects, bullets, flags, drops).
//
// BM_BattleGrowth: the held fields of 100 and 512 bodies played in turn, in
// blocks, for the growth of the per-unit cost from one to the other on a
// machine whose speed changes while it runs. Read growth.
//
// BM_BattleHeadless: a full battle of a mid-campaign stage from set-up, on
// the virtual clock, until it ends or ten battle minutes have passed; the
// counter game_s_per_wall_s is the headless speed.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "battle/battle.h"
#include "bench_engine.h"
#include "flow/flow.h"
#include "player/flags.h"
#include "progress/progress.h"
#include "render/render.h"
#include "render/touch.h"
#include "shell/engine/engine.h"
#include "shell/shell.h"
#include "stress_field.h"
#include "units/units.h"
#include "world/world.h"

namespace {

constexpr int kStage = 15;
constexpr int kFramesPerSecond = 15;
constexpr int kFramesPerTick = 3;
constexpr int kBattleSecondsCap = 600;
constexpr int kSettleFrames = 30;
constexpr int kTimedFrames = 600;

bool StartEngine() {
  if (!StartBuiltDataEngine()) return false;
  InitShell();
  return true;
}

using Clock = std::chrono::steady_clock;
double Since(Clock::time_point t) { return std::chrono::duration<double>(Clock::now() - t).count(); }

double Median(std::vector<double> v) {
  if (v.empty()) return 0.0;
  std::nth_element(v.begin(), v.begin() + static_cast<long>(v.size() / 2), v.end());
  return v[v.size() / 2];
}

// The stage's battle held at n bodies: the champion and the gates made too
// strong to fall, so the battle goes on as long as it is played, and both
// sides topped up (see stress_field.h).
void SetUpStage(int n) {
  StartStageBattle(kStage);
  stBattle.phase = Running;
  stBattle.objectiveShown = 1;
  StressField_Start(n);
}

// One frame in the play screen's order: the display list cleared, the
// update, the drawing, the end test and the beats at their frame rates.
// The time the clearing and the drawing took goes to drawS when given.
void PlayFrame(long frame, double* drawS) {
  const auto t0 = Clock::now();
  Eng_RemoveAllChildren();
  InitMBtn();
  const double clear = Since(t0);
  PlayGame();
  const auto t1 = Clock::now();
  RenderGame();
  if (drawS != nullptr) *drawS = clear + Since(t1);
  PlayBattle();
  if (frame % kFramesPerSecond == 0) PlayBattleSec();
  if (frame % kFramesPerTick == 0) PlayBattleSysSec();
}

// False, with the benchmark skipped, when the engine does not start.
bool StartEngineOrSkip(benchmark::State& state) {
  if (StartEngine()) return true;
  state.SkipWithError("engine did not start");
  return false;
}

// The held field of n bodies set up and played past its first frames.
void SetUpHeldField(int n, int settleFrames, long* frame) {
  SetUpStage(n);
  for (int i = 0; i < settleFrames; ++i) {
    StressField_TopUp();
    PlayFrame(++*frame, nullptr);
  }
}

bool StartHeldField(benchmark::State& state, int n, long* frame) {
  if (!StartEngineOrSkip(state)) return false;
  SetUpHeldField(n, kSettleFrames, frame);
  return true;
}

// Before a timed frame: the battle set up again should it have ended, and
// the field topped back up to n.
void KeepFieldHeld(int n, int* restarts) {
  if (g.state != GS_PLAY) {
    ++*restarts;
    SetUpStage(n);
  }
  StressField_TopUp();
}

void BM_BattleScaling(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  long frame = 0;
  if (!StartHeldField(state, n, &frame)) return;
  double drawS = 0.0;

  std::vector<double> frames, logics, draws;
  frames.reserve(kTimedFrames);
  logics.reserve(kTimedFrames);
  draws.reserve(kTimedFrames);
  double onField = 0.0;
  int restarts = 0;
  for (auto _ : state) {
    KeepFieldHeld(n, &restarts);
    onField += StressField_Count();
    const auto t0 = Clock::now();
    PlayFrame(++frame, &drawS);
    const double frameS = Since(t0);
    state.SetIterationTime(frameS);
    frames.push_back(frameS);
    draws.push_back(drawS);
    logics.push_back(frameS - drawS);
  }
  const double units = onField / static_cast<double>(state.iterations());
  state.counters["units"] = units;
  state.counters["frame_us"] = Median(frames) * 1e6;
  state.counters["logic_us"] = Median(logics) * 1e6;
  state.counters["draw_us"] = Median(draws) * 1e6;
  state.counters["us_per_unit"] = units > 0.0 ? Median(frames) * 1e6 / units : 0.0;
  state.counters["restarts"] = restarts;
  Eng_Shutdown();
}
BENCHMARK(BM_BattleScaling)
    ->Arg(50)->Arg(100)->Arg(200)->Arg(300)->Arg(400)->Arg(512)
    ->Unit(benchmark::kMicrosecond)->UseManualTime()->Iterations(kTimedFrames);

// The depth sort alone, on the objects a real frame of the held field
// registers: each timed sort follows a whole frame, untimed, and is drawn
// after it, untimed, so the next frame starts from the order it made.
void BM_DepthSort(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  long frame = 0;
  if (!StartHeldField(state, n, &frame)) return;
  std::vector<double> sorts;
  sorts.reserve(kTimedFrames);
  double objects = 0.0;
  int restarts = 0;
  for (auto _ : state) {
    KeepFieldHeld(n, &restarts);
    PlayFrame(++frame, nullptr);
    int registered = 0;
    for (const _OBJECT* o : pObject) registered += o != nullptr ? 1 : 0;
    objects += registered;
    const auto t0 = Clock::now();
    SortObjPtr();
    const double sortS = Since(t0);
    state.SetIterationTime(sortS);
    sorts.push_back(sortS);
    Eng_RemoveAllChildren();
    DrawSortedObjPtr();
  }
  const double perFrame = objects / static_cast<double>(state.iterations());
  state.counters["objects"] = perFrame;
  state.counters["sort_us"] = Median(sorts) * 1e6;
  state.counters["ns_per_object"] = perFrame > 0.0 ? Median(sorts) * 1e9 / perFrame : 0.0;
  state.counters["restarts"] = restarts;
  Eng_Shutdown();
}
BENCHMARK(BM_DepthSort)
    ->Arg(50)->Arg(100)->Arg(200)->Arg(300)->Arg(400)->Arg(512)
    ->Unit(benchmark::kMicrosecond)->UseManualTime()->Iterations(kTimedFrames);

// BM_BattleGrowth: the per-unit frame cost of the held field at 512 bodies
// over that at 100, the two fields played in turn in blocks of frames, so
// that a change in the machine's speed during the run weighs on both alike.
// Each block sets its field up afresh and plays it past its first clash
// before the timed frames. Read growth (the median over the rounds of each
// round's ratio) beside us_per_unit_100 and us_per_unit_512 (medians).
void BM_BattleGrowth(benchmark::State& state) {
  constexpr int kRounds = 12;
  constexpr int kBlockSettle = 150;
  constexpr int kBlockFrames = 150;
  constexpr int kSizes[2] = {100, 512};
  if (!StartEngineOrSkip(state)) return;
  std::vector<double> frames;
  frames.reserve(kBlockFrames);
  std::vector<double> ratios, perUnit[2];
  int restarts = 0;
  for (auto _ : state) {
    for (int round = 0; round < kRounds; ++round) {
      double cost[2] = {0.0, 0.0};
      for (int side = 0; side < 2; ++side) {
        const int n = kSizes[side];
        long frame = 0;
        SetUpHeldField(n, kBlockSettle, &frame);
        frames.clear();
        double onField = 0.0;
        for (int i = 0; i < kBlockFrames; ++i) {
          KeepFieldHeld(n, &restarts);
          onField += StressField_Count();
          const auto t0 = Clock::now();
          PlayFrame(++frame, nullptr);
          frames.push_back(Since(t0));
        }
        cost[side] = Median(frames) * 1e6 / (onField / kBlockFrames);
        perUnit[side].push_back(cost[side]);
      }
      ratios.push_back(cost[1] / cost[0]);
    }
  }
  state.counters["growth"] = Median(ratios);
  state.counters["us_per_unit_100"] = Median(perUnit[0]);
  state.counters["us_per_unit_512"] = Median(perUnit[1]);
  state.counters["restarts"] = restarts;
  Eng_Shutdown();
}
BENCHMARK(BM_BattleGrowth)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_BattleHeadless(benchmark::State& state) {
  if (!StartEngineOrSkip(state)) return;
  double gameSeconds = 0.0;
  double wallSeconds = 0.0;
  int endState = 0;
  for (auto _ : state) {
    StartStageBattle(kStage);
    stBattle.phase = Running;
    stBattle.objectiveShown = 1;
    const auto start = Clock::now();
    long frame = 0;
    while (g.state == GS_PLAY && stBattle.seconds < kBattleSecondsCap) PlayFrame(++frame, nullptr);
    wallSeconds += Since(start);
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
