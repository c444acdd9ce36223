// main.cpp — the game in a web page: opens the engine on the page's canvas
// with the packaged data under /data and the save directory the page
// mounted on the browser's storage, starts the game and hands the frames to
// the browser. The page passes its address's options as arguments:
//   --lang ko|en|ja   the language (else the browser's)
//   --frames N        stop after N frames (the browser test's still picture)
//   --stage N         open battle N of the first campaign at once
//   --loadout         ... with the champion of a finished campaign
//   --mute            no sound
//   --autoplay        the desktop's autoplayer plays the battles
//   --stress N        hold the battle at N bodies on the field (the benchmark)
//   --fps N           run the game at N frames a second instead of its own
#include <emscripten.h>
#include <emscripten/html5.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "app/app.h"
#include "bench/stress_field.h"
#include "flow/flow.h"
#include "render/screen.h"
#include "render/touch.h"
#include "shell/engine/engine.h"
#include "shell/host/host.h"
#include "shell/layer.h"

namespace {

struct WebOptions {
  int languageCode = -1;
  long frames = 0;
  int stage = -1;
  bool loadout = false;
  bool mute = false;
  bool autoplay = false;
  int stress = 0;
  int fps = 0;
};

// The browser's language when the address names none.
int BrowserLanguage() {
  return EM_ASM_INT({
    var l = (navigator.language || "en").toLowerCase();
    if (l.indexOf("ko") === 0) return 0;
    if (l.indexOf("ja") === 0) return 2;
    return 1;
  });
}

bool ParseOptions(int argc, char** argv, WebOptions* o) {
  for (int i = 1; i < argc; ++i) {
    const char* a = argv[i];
    const char* next = i + 1 < argc ? argv[i + 1] : nullptr;
    if (!std::strcmp(a, "--lang") && next) {
      o->languageCode = !std::strcmp(next, "ko") ? 0 : !std::strcmp(next, "ja") ? 2 : !std::strcmp(next, "en") ? 1 : -2;
      if (o->languageCode == -2) return false;
      ++i;
    } else if (!std::strcmp(a, "--frames") && next) {
      o->frames = std::strtol(next, nullptr, 10);
      if (o->frames < 0) return false;
      ++i;
    } else if (!std::strcmp(a, "--stage") && next) {
      o->stage = static_cast<int>(std::strtol(next, nullptr, 10));
      ++i;
    } else if (!std::strcmp(a, "--stress") && next) {
      o->stress = static_cast<int>(std::strtol(next, nullptr, 10));
      if (o->stress < 0) return false;
      ++i;
    } else if (!std::strcmp(a, "--fps") && next) {
      o->fps = static_cast<int>(std::strtol(next, nullptr, 10));
      if (o->fps < 0 || o->fps > 240) return false;
      ++i;
    } else if (!std::strcmp(a, "--loadout")) {
      o->loadout = true;
    } else if (!std::strcmp(a, "--autoplay")) {
      o->autoplay = true;
    } else if (!std::strcmp(a, "--mute")) {
      o->mute = true;
    } else {
      std::fprintf(stderr, "zuruza: unknown page option %s\n", a);
      return false;
    }
  }
  return true;
}

void FrameHook(long framesRun) {
  StressField_TopUp();
  if (Autoplay_Enabled()) Autoplay_Frame(framesRun);
}

}  // namespace

extern "C" {
// For the browser test and the benchmark page: the screen state, and the
// desktop's autoplayer taking over the battle (as --autoplay does).
EMSCRIPTEN_KEEPALIVE int Web_GameState() { return g.state; }
EMSCRIPTEN_KEEPALIVE void Web_StartAutoplay() { Autoplay_Start(); }
EMSCRIPTEN_KEEPALIVE int Web_BodiesOnField() { return StressField_Count(); }
// The game's design area the taps of the browser test are given in.
EMSCRIPTEN_KEEPALIVE int Web_DesignWidth() { return scrWidth; }
EMSCRIPTEN_KEEPALIVE int Web_DesignHeight() { return scrHeight; }
// The popups over the screen: 1 the daily gift's dialog, 2 the reward popup.
EMSCRIPTEN_KEEPALIVE int Web_PopupsOpen() { return (g.dailyBonusDue ? 1 : 0) | (g.rewardOpen ? 2 : 0); }
// The centre of the last drawn frame's topmost button with this key, in
// design units (x * 65536 + y), or -1 when no such button shows: the
// browser test taps a dialog's button where the player sees it.
EMSCRIPTEN_KEEPALIVE int Web_ButtonCentre(int key) {
  for (int i = kMaxMBtn - 1; i >= 0; --i) {
    const MBtnEntry& b = MBtn[i];
    if (b.used && b.key == key && b.image != nullptr) return (b.x + b.w / 2) * 65536 + (b.y + b.h / 2);
  }
  return -1;
}
}

int main(int argc, char** argv) {
  WebOptions options;
  if (!ParseOptions(argc, argv, &options)) return 2;
  int w = 960, h = 640;
  emscripten_get_canvas_element_size("#canvas", &w, &h);

  EngineConfig config;
  config.pixelW = w;
  config.pixelH = h;
  config.mute = options.mute;
  config.dataDir = "/data";
  config.saveDir = "/save";
  if (Eng_Init(config) != 0) return 1;

  HostConfig host;
  host.languageCode = options.languageCode >= 0 ? options.languageCode : BrowserLanguage();
  Host_Configure(host);
  StartAppShell(FrameHook);
  if (options.autoplay) Autoplay_Start();
  if (options.stage >= 0 && StartStageBattle(options.stage, options.loadout) != 0) {
    std::fprintf(stderr, "zuruza: no stage %d in the first campaign\n", options.stage);
  } else if (options.stage >= 0 && options.stress > 0) {
    StressField_Start(options.stress);
  }
  if (options.fps > 0) Eng_SetAnimationInterval(1.0 / options.fps);
  EM_ASM({ if (Module["gameStarted"]) Module["gameStarted"](); });
  Eng_Run(options.frames);
  return 0;
}
