// audio_trace.cpp — the trace of every audio request, the same for every
// backend: the last requests in a ring, read oldest first, so the game's
// sound rules can be checked with or without a device.
#include <cstdio>

#include "shell/engine/engine_internal.h"

namespace eng {
namespace {

constexpr int kTraceSize = 256;

EngAudioEvent g_trace[kTraceSize];
long g_traceTotal = 0;

}  // namespace

void AudioTrace_Add(const char* kind, const char* name, float volume) {
  EngAudioEvent& e = g_trace[g_traceTotal % kTraceSize];
  e.kind = kind;
  std::snprintf(e.name, sizeof(e.name), "%s", name ? name : "");
  e.volume = volume;
  e.frame = g_backend.frame;
  ++g_traceTotal;
}

}  // namespace eng

using namespace eng;

int Eng_AudioEventCount() { return static_cast<int>(g_traceTotal < kTraceSize ? g_traceTotal : kTraceSize); }

// Oldest kept event first.
const EngAudioEvent* Eng_AudioEvent(int i) {
  const int count = Eng_AudioEventCount();
  if (i < 0 || i >= count) return nullptr;
  const long first = g_traceTotal - count;
  return &g_trace[(first + i) % kTraceSize];
}

void Eng_ClearAudioEvents() { g_traceTotal = 0; }
