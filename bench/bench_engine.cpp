// bench_engine.cpp — see bench_engine.h.
#include "bench_engine.h"

#include <unistd.h>

#include <climits>

#include "battle/battle.h"
#include "shell/engine/engine.h"

// Drops the last two parts of the program's path, so /out/bin/x gives /out/data. If the link
// cannot be read, "./x" leads to ./data. readlink writes no terminator, hence the explicit length.
std::string BuiltDataDir() {
  char path[PATH_MAX] = {};
  const ssize_t n = readlink("/proc/self/exe", path, sizeof(path) - 1);
  std::string exe = n > 0 ? std::string(path, static_cast<size_t>(n)) : std::string("./x");
  const std::string bin = exe.substr(0, exe.rfind('/'));
  return bin.substr(0, bin.rfind('/')) + "/data";
}

bool StartBuiltDataEngine() {
  // Static, so the pointers put in the config outlive this call.
  static const std::string dataDir = BuiltDataDir();
  static const std::string saveDir = "/tmp";
  EngineConfig config;
  config.headless = true;
  config.mute = true;
  config.pixelW = 960;
  config.pixelH = 640;
  config.dataDir = dataDir.c_str();
  config.saveDir = saveDir.c_str();
  if (Eng_Init(config) != 0) return false;
  Eng_SetLogSink([](const char*) {});
  Eng_SetDesignResolution(480, 320);
  RegisterBattleHooks();
  return true;
}
