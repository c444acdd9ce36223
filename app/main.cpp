// main.cpp — the desktop program: reads the command line, finds the data,
// opens the engine, starts the game on it and runs frames until the game
// quits or the frame limit is reached, then prints one summary line.
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>

#include "app/app.h"
#include "flow/flow.h"
#include "player/champion.h"
#include "shell/engine/engine.h"
#include "render/render.h"
#include "shell/bridge.h"
#include "shell/host/host.h"
#include "shell/host/settings.h"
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
  // A window run keeps its placement and sound in the settings file.
  bool keepSettings = false;
  std::string settingsPath;
  DesktopSettings settings;
  bool soundOn = true;
  bool recording = false;   // F9 has started a saved recording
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
  // Without /proc: a bare name was found on the PATH.
  std::error_code ec;
  const std::string name = argv0 != nullptr ? argv0 : "";
  if (name.find('/') == std::string::npos) {
    const char* path = std::getenv("PATH");
    std::string dirs = path != nullptr ? path : "";
    size_t start = 0;
    while (start <= dirs.size()) {
      const size_t end = std::min(dirs.find(':', start), dirs.size());
      const fs::path candidate = fs::path(dirs.substr(start, end - start)) / name;
      if (end > start && access(candidate.c_str(), X_OK) == 0) return fs::absolute(candidate, ec).parent_path();
      start = end + 1;
    }
  }
  return fs::absolute(fs::path(name), ec).parent_path();
}

// The data beside a program run from the build tree, then an installed one.
bool FindDataDir(const char* argv0, std::string* found, std::string* tried) {
  const fs::path exe = ExeDir(argv0);
  // An installed program finds its data relative to itself, whatever prefix
  // it was installed into; the configured prefix comes last.
  const fs::path candidates[] = {exe / ".." / "data", exe / "data", exe / ".." / "share" / "zuruza",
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
  if (Eng_QueueScreenshot(path.c_str()) != 0) std::fprintf(stderr, "zuruza: cannot write %s\n", path.c_str());
}

void WriteSettings() {
  if (Settings_Save(g_run.settingsPath, g_run.settings) != 0) g_run.keepSettings = false;   // said once
}

// The window's placement and the sound setting as the player left them:
// written when they change. A full-screen window keeps the size and place
// it had before.
void KeepSettings() {
  if (!g_run.keepSettings) return;
  bool changed = false;
  if (Eng_TakeWindowChanged()) {
    EngWindowPlacement p;
    if (Eng_GetWindowPlacement(&p)) {
      DesktopSettings& s = g_run.settings;
      const DesktopSettings before = s;
      s.fullscreen = p.fullscreen;
      if (!p.fullscreen) {
        s.windowW = p.w;
        s.windowH = p.h;
        s.havePosition = true;
        s.windowX = p.x;
        s.windowY = p.y;
      }
      changed = Settings_Format(before) != Settings_Format(s);
    }
  }
  const bool soundOn = g_MainVolume != 0.0f;
  if (soundOn != g_run.settings.soundOn) {
    g_run.settings.soundOn = soundOn;
    changed = true;
  }
  if (changed) WriteSettings();
}

// At the start of each frame the picture of the frames run so far is still
// on the display list: it is saved before the next frame replaces it.
void FrameHook(long framesRun) {
  KeepSettings();
  Pad_Frame(framesRun);
  if (g_run.screenshotEvery > 0 && framesRun > 0 && framesRun % g_run.screenshotEvery == 0) {
    SaveScreenshot(framesRun);
  }
  if (g_run.driver == Driver::kScript) ScriptPlayer_Frame(framesRun);
  if (g_run.driver == Driver::kDemo) Demo_Frame(framesRun);
  if (Autoplay_Enabled()) Autoplay_Frame(framesRun);
}

// F9 saves the run so far as a replay in the save directory.
void SaveReplay() {
  char name[48];
  std::snprintf(name, sizeof(name), "replay_%06ld.txt", Eng_FrameCount());
  const std::string path = std::string(Eng_WritablePath()) + name;
  if (Recorder_SaveTo(path)) {
    Eng_LogInfo("replay saved to %s", path.c_str());
  } else {
    Eng_Log("cannot save the replay %s", path.c_str());
  }
}

void OnKey(EngKey key, char ch) {
  if (key == kEngKeyRecord) {
    SaveReplay();
    return;
  }
  DesktopKey(key, ch);
}

// The desktop keys join the handlers the game layer installed; minimising
// the window silences the game as the phone's host does when it goes to
// the background.
void InstallDesktopKeys() {
  EngHandlers handlers = Eng_GetHandlers();
  handlers.key = OnKey;
  handlers.minimised = PauseMusic;
  handlers.restored = ResumeMusic;
  Eng_SetHandlers(handlers);
}

// The log level: ZURUZA_LOG, then --verbose.
void SetLogLevel(bool verbose) {
  EngLogLevel level = kEngLogWarning;
  const char* env = std::getenv("ZURUZA_LOG");
  if (env != nullptr && env[0] != '\0' && !Eng_ParseLogLevel(env, &level)) {
    std::fprintf(stderr, "zuruza: ZURUZA_LOG=%s is not a log level (error, warning, info, debug); warnings are shown\n", env);
  }
  if (verbose) level = kEngLogDebug;
  Eng_SetLogLevel(level);
}
}  // namespace

int main(int argc, char** argv) {
  AppOptions options;
  std::string error;
  if (!ParseAppOptions(argc, argv, &options, &error)) return Fail(error + " (see --help)");
  SetLogLevel(options.verbose);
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
  long seed = kDefaultRandomSeed;
  if (!options.inputFile.empty() && !LoadInputScript(options.inputFile, &script, &error, &seed)) return Fail(error);

  // A window run starts as the player left the last one; headless runs
  // neither read nor write the settings, so they repeat exactly.
  if (!options.headless) {
    g_run.settingsPath = Settings_Path();
    g_run.keepSettings = !g_run.settingsPath.empty();
    Settings_Load(g_run.settingsPath, &g_run.settings);
    const DesktopSettings& kept = g_run.settings;
    if (!options.sizeGiven && kept.windowW > 0 && kept.windowH > 0) {
      options.width = kept.windowW;
      options.height = kept.windowH;
    }
    if (kept.fullscreen) options.fullscreen = true;
    if (options.languageCode < 0) options.languageCode = kept.languageCode;
  }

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
  if (!options.headless && g_run.settings.havePosition) {
    config.hasPosition = true;
    config.windowX = g_run.settings.windowX;
    config.windowY = g_run.settings.windowY;
  }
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

  if (!options.recordFile.empty()) {
    if (!Recorder_Start(options.recordFile, seed, &error)) {
      Eng_Shutdown();
      return Fail(error);
    }
  } else if (!options.headless) {
    Recorder_StartBuffer(seed);
  }
  // The run's random numbers start from the seed a replay names.
  SeedRandom(seed);

  StartAppShell(FrameHook);
  InstallDesktopKeys();
  Pad_Install();
  if (!options.headless && !g_run.settings.soundOn) {
    SetBGMVolume(0.0f);
    SetFXVolume(0.0f);
  }
  if (options.autoplay) Autoplay_Start();
  if (options.campaign && !Campaign_Start(options.campaignReport, options.campaignStages, &error)) {
    Eng_Shutdown();
    return Fail(error);
  }
  if (options.stage >= 0 && StartStageBattle(options.stage, options.loadout) != 0) {
    Eng_Shutdown();
    return Fail("no stage " + std::to_string(options.stage) + " in the first campaign");
  }
  if (options.spirit > 0) AddPlayerMP(static_cast<float>(options.spirit));
  if (g_run.driver == Driver::kScript) ScriptPlayer_Start(std::move(script));

  const long frames = Eng_Run(options.frames);
  Recorder_Finish(frames);
  if (g_run.screenshotEvery > 0 && frames > 0 && frames % g_run.screenshotEvery == 0) SaveScreenshot(frames);

  // The field is counted as the last frame left it, before leaving.
  char fieldLine[96] = {};
  if (options.reportUnits) FormatFieldReport(fieldLine, sizeof(fieldLine));

  // Leaving writes the research file. When the game quit itself it has
  // already done so; writing it again is harmless.
  ExitShell();
  if (options.campaign) {
    char lessons[128];
    Campaign_FormatLessons(lessons, sizeof(lessons));
    std::printf("%s\n", lessons);
  }
  std::printf("frames %ld, 1s-ticks %ld, 0.2s-ticks %ld, state %d (%s)\n", frames, GetSecTickCount(),
              GetSysSecTickCount(), GetGameState(), GameStateName(GetGameState()));
  if (options.campaign) {
    char line[192];
    Campaign_FormatLastLine(line, sizeof(line));
    Campaign_Finish();
    std::printf("%s\n", line);
  } else if (options.autoplay) {
    char line[160];
    Autoplay_FormatResult(Autoplay_Result(), line, sizeof(line));
    std::printf("%s\n", line);
  }
  if (options.reportUnits) std::printf("%s\n", fieldLine);
  Eng_Shutdown();
  return 0;
}
