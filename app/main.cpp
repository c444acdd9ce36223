// main.cpp — the desktop program: reads the command line, finds the data,
// opens the engine, starts the game on it and runs frames until the game
// quits or the frame limit is reached, then prints one summary line.
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>

#include "app/app.h"
#include "flow/flow.h"
#include "player/champion.h"
#include "shell/engine/engine.h"
#include "shell/host/host.h"
#include "shell/layer.h"
#include "shell/screens.h"
#include "shell/shell.h"

#ifndef ZURUZA_INSTALL_PREFIX
#define ZURUZA_INSTALL_PREFIX "/usr/local"
#endif

namespace fs = std::filesystem;

namespace {
constexpr int kExitUsage = 2;
constexpr int kExitEngine = 1;

enum class Driver { kNone, kScript, kDemo };

struct RunState {
  Driver driver = Driver::kNone;
  long screenshotEvery = 0;
  std::string screenshotDir;
};
RunState g_run;

int Fail(const std::string& message) {
  std::fprintf(stderr, "zuruza: %s\n", message.c_str());
  return kExitUsage;
}

fs::path ExeDir(const char* argv0) {
  char buffer[4096];
  const ssize_t n = readlink("/proc/self/exe", buffer, sizeof(buffer) - 1);
  if (n > 0) {
    buffer[n] = '\0';
    return fs::path(buffer).parent_path();
  }
  std::error_code ec;
  return fs::absolute(fs::path(argv0), ec).parent_path();
}

// The data beside a program run from the build tree, then an installed one.
bool FindDataDir(const char* argv0, std::string* found, std::string* tried) {
  const fs::path exe = ExeDir(argv0);
  const fs::path candidates[] = {exe / ".." / "data", exe / "data",
                                 fs::path(ZURUZA_INSTALL_PREFIX) / "share" / "zuruza"};
  for (const fs::path& c : candidates) {
    std::error_code ec;
    if (fs::is_directory(c, ec)) {
      *found = fs::weakly_canonical(c, ec).string();
      return true;
    }
    *tried += (tried->empty() ? "" : ", ") + c.lexically_normal().string();
  }
  return false;
}

// The saves and the play log go to the save directory: it is made when
// missing and a file is made in it and removed again, so a directory that
// cannot keep the game is found before anyone plays. False with *why set.
bool PrepareSaveDir(const std::string& dir, std::string* why) {
  std::error_code ec;
  fs::create_directories(dir, ec);
  if (!fs::is_directory(dir)) {
    *why = "cannot create the save directory " + dir + (ec ? ": " + ec.message() : std::string(": not a directory"));
    return false;
  }
  std::string probe = (fs::path(dir) / ".zuruza-write-check-XXXXXX").string();
  const int fd = mkstemp(probe.data());
  if (fd < 0) {
    *why = "cannot write in the save directory " + dir + ": " + std::strerror(errno);
    return false;
  }
  close(fd);
  unlink(probe.c_str());
  return true;
}

void SaveScreenshot(long frame) {
  char name[32];
  std::snprintf(name, sizeof(name), "frame_%06ld.png", frame);
  const std::string path = (fs::path(g_run.screenshotDir) / name).string();
  if (Eng_SaveScreenshot(path.c_str()) != 0) std::fprintf(stderr, "zuruza: cannot write %s\n", path.c_str());
}

// At the start of each frame the picture of the frames run so far is still
// on the display list: it is saved before the next frame replaces it.
void FrameHook(long framesRun) {
  if (g_run.screenshotEvery > 0 && framesRun > 0 && framesRun % g_run.screenshotEvery == 0) {
    SaveScreenshot(framesRun);
  }
  if (g_run.driver == Driver::kScript) ScriptPlayer_Frame(framesRun);
  if (g_run.driver == Driver::kDemo) Demo_Frame(framesRun);
  if (Autoplay_Enabled()) Autoplay_Frame(framesRun);
}

// The desktop keys join the handlers the game layer installed.
void InstallDesktopKeys() {
  EngHandlers handlers = Eng_GetHandlers();
  handlers.key = DesktopKey;
  Eng_SetHandlers(handlers);
}
}  // namespace

int main(int argc, char** argv) {
  AppOptions options;
  std::string error;
  if (!ParseAppOptions(argc, argv, &options, &error)) return Fail(error + " (see --help)");
  if (options.help) {
    PrintUsage();
    return 0;
  }
  if (options.version) {
    std::printf("zuruza %s (game %s)\n", ZURUZA_VERSION, GetVersion());
    return 0;
  }

  std::string dataDir = options.dataDir;
  std::error_code ec;
  if (!dataDir.empty()) {
    if (!fs::is_directory(dataDir, ec)) return Fail("data directory not found: " + dataDir);
  } else {
    std::string tried;
    if (!FindDataDir(argv[0], &dataDir, &tried)) return Fail("no data directory found (looked in " + tried + "); use --data DIR");
  }

  std::vector<ScriptEvent> script;
  if (!options.inputFile.empty() && !LoadInputScript(options.inputFile, &script, &error)) return Fail(error);

  const std::string saveDir = options.saveDir.empty() ? std::string(Eng_DefaultUserDir()) : options.saveDir;
  if (!PrepareSaveDir(saveDir, &error)) return Fail(error);

  if (options.screenshotEvery > 0) {
    fs::create_directories(options.screenshotDir, ec);
    if (!fs::is_directory(options.screenshotDir, ec)) {
      return Fail("cannot create screenshot directory: " + options.screenshotDir);
    }
  }

  EngineConfig config;
  config.pixelW = options.width;
  config.pixelH = options.height;
  config.headless = options.headless;
  config.fullscreen = options.fullscreen;
  config.mute = options.mute;
  config.dataDir = dataDir.c_str();
  config.saveDir = options.saveDir.c_str();
  if (Eng_Init(config) != 0) {
    std::fprintf(stderr, "zuruza: cannot start the engine\n");
    return kExitEngine;
  }

  HostConfig host;
  host.languageCode = options.languageCode;
  host.offerPoints = options.offerPoints;
  host.clockStart1970 = options.clockStart1970;
  Host_Configure(host);

  g_run.screenshotEvery = options.screenshotEvery;
  g_run.screenshotDir = options.screenshotDir;
  if (!options.inputFile.empty()) g_run.driver = Driver::kScript;
  if (options.demo) g_run.driver = Driver::kDemo;

  StartAppShell(FrameHook);
  InstallDesktopKeys();
  if (options.autoplay) Autoplay_Start();
  if (options.stage >= 0 && StartStageBattle(options.stage, options.loadout) != 0) {
    Eng_Shutdown();
    return Fail("no stage " + std::to_string(options.stage) + " in the first campaign");
  }
  if (options.spirit > 0) AddPlayerMP(static_cast<float>(options.spirit));
  if (g_run.driver == Driver::kScript) ScriptPlayer_Start(std::move(script));

  const long frames = Eng_Run(options.frames);
  if (g_run.screenshotEvery > 0 && frames > 0 && frames % g_run.screenshotEvery == 0) SaveScreenshot(frames);

  // The field is counted as the last frame left it, before leaving.
  char fieldLine[96] = {};
  if (options.reportUnits) FormatFieldReport(fieldLine, sizeof(fieldLine));

  // Leaving writes the research file. When the game quit itself it has
  // already done so; writing it again is harmless.
  ExitShell();
  std::printf("frames %ld, 1s-ticks %ld, 0.2s-ticks %ld, state %d (%s)\n", frames, GetSecTickCount(),
              GetSysSecTickCount(), GetGameState(), GameStateName(GetGameState()));
  if (options.autoplay) {
    char line[160];
    Autoplay_FormatResult(Autoplay_Result(), line, sizeof(line));
    std::printf("%s\n", line);
  }
  if (options.reportUnits) std::printf("%s\n", fieldLine);
  Eng_Shutdown();
  return 0;
}
