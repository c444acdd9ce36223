// engine_log.cpp — the debug log: one printf-style line to stderr, or to a
// sink a test installed.
#include <cstdarg>
#include <cstdio>

#include "shell/engine/engine.h"

namespace {
void (*g_logSink)(const char* line) = nullptr;
}

void Eng_SetLogSink(void (*sink)(const char* line)) { g_logSink = sink; }

void Eng_Log(const char* fmt, ...) {
  char line[1024];
  va_list args;
  va_start(args, fmt);
  std::vsnprintf(line, sizeof(line), fmt, args);
  va_end(args);
  if (g_logSink) {
    g_logSink(line);
    return;
  }
  std::fprintf(stderr, "zuruza: %s\n", line);
}
