// strings_fuzz.cpp — feeds arbitrary bytes to the translation-file parser
// and looks a few texts up in what it kept.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "resources/resources.h"
#include "shell/engine/engine.h"

namespace {
void DropLogLine(const char*) {}
// Keeps the lengths read from being optimised away.
volatile size_t g_sink;
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Eng_SetLogSink(DropLogLine);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  M_ParseLocalString(data, static_cast<long>(size));

  const char* keys[] = {"Yes", "No", "", "Gold", "Start"};
  size_t total = 0;
  for (const char* key : keys) total += std::strlen(GetLocalString(key));
  // Every kept entry is a terminated string, and each key looks itself up.
  for (int i = 0; i < g_localTextNum; ++i) {
    const char* entry = GetLocalStringEntry(i);
    total += std::strlen(entry);
    if (i % 2 == 0) total += std::strlen(GetLocalString(entry));
  }
  g_sink = total;
  return 0;
}
