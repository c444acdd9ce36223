// fuzz_kit.cpp — see fuzz_kit.h.
#include "fuzz_kit.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "render/render.h"
#include "shell/engine/engine.h"

namespace {

// Gives a fuzzing process its own temporary directory tree and a headless engine reading from it.
// FuzzOpenEngine must run first, since it sets the data path under which FuzzWriteDataFile puts
// its input.
std::string g_dataDir;
std::string g_saveDir;
std::string g_root;

void DropLogLine(const char*) {}

void RemoveScratch() {
  // Taking the error code keeps a failed removal from throwing during exit.
  std::error_code ec;
  if (!g_root.empty()) std::filesystem::remove_all(g_root, ec);
}

}  // namespace

void FuzzOpenEngine() {
  char pattern[] = "/tmp/zuruza-fuzz-XXXXXX";
  const char* root = mkdtemp(pattern);
  if (root == nullptr) std::abort();
  g_root = root;
  g_dataDir = g_root + "/data";
  g_saveDir = g_root + "/save";
  std::filesystem::create_directories(g_dataDir);
  std::filesystem::create_directories(g_saveDir);
  std::atexit(RemoveScratch);

  // Set before Eng_Init so that lines logged while it starts are dropped too.
  Eng_SetLogSink(DropLogLine);
  EngineConfig config;
  config.headless = true;
  config.mute = true;
  config.dataDir = g_dataDir.c_str();
  config.saveDir = g_saveDir.c_str();
  Eng_Init(config);
  InitGraphic();
}

bool FuzzWriteDataFile(const char* name, const uint8_t* data, size_t size) {
  const std::string path = g_dataDir + "/" + name;
  FILE* f = std::fopen(path.c_str(), "wb");
  if (f == nullptr) return false;
  // An empty input counts as success and leaves an empty file.
  const bool ok = size == 0 || std::fwrite(data, 1, size, f) == size;
  std::fclose(f);
  return ok;
}
