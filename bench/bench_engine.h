// bench_engine.h — the headless engine over the build's own data for the
// benchmarks that play real battles: a 960 x 640 surface showing the
// 480 x 320 design, muted, with the log dropped so it does not disturb the
// timings.
#pragma once

#include <string>

// The data directory beside the benchmark's bin directory.
std::string BuiltDataDir();
// Opens (or reopens) the engine; false when it did not open.
bool StartBuiltDataEngine();
