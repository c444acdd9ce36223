// engine_log.cpp — the log: one printf-style line to stderr, or to a sink a
// test installed. Lines carry a level; stderr shows those at or below the
// level in force (warnings and errors unless the player asks for more),
// while a sink takes every line so tests can read the debug trace.
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "shell/engine/engine.h"

namespace {
void (*g_logSink)(const char* line) = nullptr;
EngLogLevel g_logLevel = kEngLogWarning;

void WriteLine(EngLogLevel level, const char* fmt, va_list args) {
  if (!g_logSink && level > g_logLevel) return;
  char line[1024];
  std::vsnprintf(line, sizeof(line), fmt, args);
  if (g_logSink) {
    g_logSink(line);
    return;
  }
  std::fprintf(stderr, "zuruza: %s\n", line);
}
}  // namespace

void Eng_SetLogSink(void (*sink)(const char* line)) { g_logSink = sink; }

void Eng_SetLogLevel(EngLogLevel level) {
  g_logLevel = level < kEngLogError ? kEngLogError : level > kEngLogDebug ? kEngLogDebug : level;
}

EngLogLevel Eng_GetLogLevel() { return g_logLevel; }

bool Eng_ParseLogLevel(const char* text, EngLogLevel* level) {
  if (text == nullptr) return false;
  static const struct {
    const char* name;
    EngLogLevel level;
  } kNames[] = {{"error", kEngLogError}, {"warning", kEngLogWarning}, {"warn", kEngLogWarning},
                {"info", kEngLogInfo},   {"debug", kEngLogDebug}};
  for (const auto& n : kNames) {
    if (std::strcmp(text, n.name) == 0) {
      *level = n.level;
      return true;
    }
  }
  return false;
}

void Eng_Log(const char* fmt, ...) {
  va_list args;
  va_start(args, fmt);
  WriteLine(kEngLogWarning, fmt, args);
  va_end(args);
}

void Eng_LogError(const char* fmt, ...) {
  va_list args;
  va_start(args, fmt);
  WriteLine(kEngLogError, fmt, args);
  va_end(args);
}

void Eng_LogInfo(const char* fmt, ...) {
  va_list args;
  va_start(args, fmt);
  WriteLine(kEngLogInfo, fmt, args);
  va_end(args);
}

void Eng_LogDebug(const char* fmt, ...) {
  va_list args;
  va_start(args, fmt);
  WriteLine(kEngLogDebug, fmt, args);
  va_end(args);
}
