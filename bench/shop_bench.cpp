// shop_bench.cpp — drawing the open shop against drawing a battle frame, both
// into the headless display list and through the software renderer.
//
// BM_BattleFrameDrawing: the picture of a battle frame (the player's side in
// action, stage 15, drops on the field): the field, the bodies in depth
// order, effects, fog and HUD, then the software render. The battle's logic
// steps between timed frames, outside the timing.
// BM_ShopList64: the shop open over the same battle with a list of 64 rows,
// selected and scrolled at its middle: the dimmed screen, the bars, the cards
// on the screen, the description, the slot bar, the buttons and the tabs,
// then their software render. The goal is at most twice
// BM_BattleFrameDrawing. Read the medians.
#include <benchmark/benchmark.h>

#include "battle/battle.h"
#include "bench_engine.h"
#include "drop_scene.h"
#include "flow/flow.h"
#include "menus/menus.h"
#include "menus/shop_internal.h"
#include "player_scene.h"
#include "progress/progress.h"
#include "render/render.h"
#include "render/screen.h"
#include "render/touch.h"
#include "shell/engine/engine.h"
#include "shell/shell.h"

namespace {

constexpr int kStage = 15;
constexpr int kRows = 64;

bool SetUp() {
  if (!StartBuiltDataEngine()) return false;
  InitShell();
  if (!SetUpPlayerScene(kStage)) return false;
  for (long frame = 0; frame < 60; ++frame) {
    TopUpPlayerScene();
    TopUpDropScene();
    PlayerSceneFrame(frame);
  }
  return true;
}

void StepBattle(long frame) {
  TopUpPlayerScene();
  TopUpDropScene();
  PlayerSceneFrame(frame);
}

void DrawBattlePicture() {
  Eng_RemoveAllChildren();
  InitMBtn();
  RenderGame();
}

void BM_BattleFrameDrawing(benchmark::State& state) {
  if (!SetUp()) {
    state.SkipWithError("the scene could not be set up");
    return;
  }
  long frame = 60;
  for (auto _ : state) {
    state.PauseTiming();
    StepBattle(++frame);
    state.ResumeTiming();
    DrawBattlePicture();
    Eng_RenderOffscreen();
  }
  state.counters["sprites"] = Eng_DisplayCount();
  Eng_Shutdown();
}
BENCHMARK(BM_BattleFrameDrawing)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_ShopList64(benchmark::State& state) {
  if (!SetUp()) {
    state.SkipWithError("the scene could not be set up");
    return;
  }
  ShopList list;
  list.count = kRows;
  for (int i = 0; i < kRows; ++i) list.rows[i] = 1 + i % 18;
  for (int row = 1; row <= 18; ++row) SetItemCount(row, 3 * row);
  OpenShopMenu();
  SetShopCursor(kRows / 2, 0);
  g_isItemListCenter = true;
  long frame = 60;
  for (auto _ : state) {
    state.PauseTiming();
    StepBattle(++frame);
    Eng_RemoveAllChildren();
    state.ResumeTiming();
    DrawShopScreen(list);
    Eng_RenderOffscreen();
  }
  state.counters["sprites"] = Eng_DisplayCount();
  CloseStoreMenu();
  Eng_Shutdown();
}
BENCHMARK(BM_ShopList64)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
