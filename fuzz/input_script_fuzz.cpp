// input_script_fuzz.cpp — feeds arbitrary text to the input-script parser.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "app/app.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::vector<ScriptEvent> events;
  std::string error;
  ParseInputScript(text, "fuzz.txt", &events, &error);
  return 0;
}
