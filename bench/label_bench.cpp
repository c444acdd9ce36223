// label_bench.cpp — 100 unchanged labels a frame, with the label cache on
// against every label rasterised again each frame. Two pairs: the whole frame
// composited by the offscreen software renderer (where blending the text
// costs the same either way), and the text work of the frame alone.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "shell/engine/engine.h"

namespace {

// Lays out the same labels frame after frame and times them with the engine's label cache on or
// off. Each benchmark goes through RunLabels, which starts the engine once for the process, sets
// the cache switch, plays one untimed frame and then times the frame function it was given. Both
// frame functions rebuild the label list through BuildFrame and differ only in what follows: the
// offscreen render or label preparation alone.
constexpr int kLabels = 100;
constexpr const char* kFont = "/usr/share/fonts/opentype/linux-libertine/LinBiolinum_R.otf";

std::string g_dataDir;
char g_texts[kLabels][48];

void StartOnce() {
  // The benchmarks share one engine, and a non-empty g_dataDir marks it as started.
  if (!g_dataDir.empty()) return;
  char pattern[] = "/tmp/zuruza-label-bench-XXXXXX";
  g_dataDir = mkdtemp(pattern);
  std::filesystem::create_directories(g_dataDir + "/fonts");
  std::filesystem::copy_file(kFont, g_dataDir + "/fonts/Latin.otf");
  EngineConfig config;
  config.headless = true;
  // The config holds bare pointers into g_dataDir, so the string must not change from here on.
  config.dataDir = g_dataDir.c_str();
  config.saveDir = g_dataDir.c_str();
  Eng_Init(config);
  Eng_SetDesignResolution(480, 320);
  Eng_SetFontAlias("LithosPro-Regular", "fonts/Latin.otf");
  for (int i = 0; i < kLabels; ++i) std::snprintf(g_texts[i], sizeof(g_texts[i]), "Gold %d  Wave %d", i * 37, i);
}

void BuildFrame() {
  Eng_RemoveAllChildren();
  for (int i = 0; i < kLabels; ++i) {
    EngLabel l;
    l.text = g_texts[i];
    l.font = "LithosPro-Regular";
    l.size = 14;
    l.r = l.g = l.b = 255;
    // Four columns 120 apart and 25 rows 12 apart keep every position inside 480 by 320: label 99
    // lands at x 420, y 298.
    l.x = static_cast<float>(60 + (i % 4) * 120);
    l.y = static_cast<float>(10 + (i / 4) * 12);
    Eng_AddLabel(l, 1);
  }
}

void DrawFrame() {
  BuildFrame();
  Eng_RenderOffscreen();
}

void TextWorkOfFrame() {
  BuildFrame();
  Eng_PrepareLabels();
}

void RunLabels(benchmark::State& state, bool cached, void (*frame)()) {
  StartOnce();
  Eng_SetLabelCacheEnabled(cached);
  frame();  // warm: fonts opened, cache filled
  // Read after the warm frame, so the counter covers the timed frames alone.
  const long before = Eng_LabelRasterCount();
  for (auto _ : state) frame();
  state.counters["rasterised/frame"] =
      static_cast<double>(Eng_LabelRasterCount() - before) / static_cast<double>(state.iterations());
}

void BM_FrameLabelsCached(benchmark::State& state) { RunLabels(state, true, DrawFrame); }
void BM_FrameLabelsRasterisedEveryFrame(benchmark::State& state) { RunLabels(state, false, DrawFrame); }
void BM_TextWorkCached(benchmark::State& state) { RunLabels(state, true, TextWorkOfFrame); }
void BM_TextWorkRasterisedEveryFrame(benchmark::State& state) { RunLabels(state, false, TextWorkOfFrame); }
BENCHMARK(BM_FrameLabelsCached)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_FrameLabelsRasterisedEveryFrame)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_TextWorkCached)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_TextWorkRasterisedEveryFrame)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
