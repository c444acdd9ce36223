// web_core.cpp — the browser backend's start-up and frame loop: the
// requestAnimationFrame callback runs the game's frames at its own frame
// interval whatever the display's refresh rate, in the same order as the
// desktop loop (input, frame hook, timers, draw hook, picture).
#include <emscripten.h>
#include <emscripten/html5.h>

#include <cmath>
#include <cstdio>
#include <cstring>

#include "shell/engine/web/web_internal.h"

namespace eng {
namespace {

// A tab in the background gets no animation frames; when it comes back the
// game goes on from where it was rather than racing through the gap.
constexpr int kMaxFramesPerTick = 4;

long g_maxFrames = 0;
long g_ran = 0;
double g_lastMs = 0;
double g_owedSeconds = 0;

// Only the last picture of an animation callback reaches the screen: when
// the page is behind and runs several frames in one callback, the earlier
// ones are not drawn.
void RunOneFrame(double dt, bool shown) {
  if (!Core_RunGameFrame(dt) || !shown) return;
  int w = 0, h = 0;
  web::Gl_CanvasSize(&w, &h);
  const double start = emscripten_get_now();
  web::RenderDisplayList(w, h);
  Core_NoteDrawSeconds((emscripten_get_now() - start) / 1000.0);
  Labels_EndPass();
}

void Tick() {
  Backend& b = g_backend;
  const double now = emscripten_get_now();
  g_owedSeconds += (now - g_lastMs) / 1000.0;
  g_lastMs = now;
  if (g_owedSeconds > b.interval * kMaxFramesPerTick) g_owedSeconds = b.interval * kMaxFramesPerTick;
  // A hair of slack keeps a 60 Hz display from skipping a frame of a
  // 60 frames-a-second game on timer jitter.
  const double slack = b.interval * 0.1;
  while (g_owedSeconds + slack >= b.interval && !b.quit) {
    g_owedSeconds -= b.interval;
    const bool last = g_owedSeconds + slack < b.interval || (g_maxFrames > 0 && g_ran + 1 >= g_maxFrames);
    RunOneFrame(b.interval, last);
    Core_EndFrame(b.interval);
    ++g_ran;
    if (g_maxFrames > 0 && g_ran >= g_maxFrames) b.quit = true;
  }
  if (b.quit) emscripten_cancel_main_loop();
}

}  // namespace

// The save directory lives in IndexedDB: a replaced file is pushed there at
// once, so a reload finds the last save.
void Files_Replaced() {
  EM_ASM({
    if (typeof FS === "undefined" || !FS.syncfs) return;
    FS.syncfs(false, function(err) {
      if (err) console.warn("zuruza: saving to the browser storage failed: " + err);
      Module["savesSynced"] = (Module["savesSynced"] || 0) + (err ? 0 : 1);
    });
  });
}

}  // namespace eng

using eng::g_backend;

extern "C" {
// Milliseconds the last picture took to draw, for the benchmark page.
EMSCRIPTEN_KEEPALIVE double Web_DrawMilliseconds() { return Eng_LastDrawSeconds() * 1000.0; }
EMSCRIPTEN_KEEPALIVE long Web_FrameCount() { return g_backend.frame; }
// Draw calls of the last picture: how well the sprite batch joined its quads.
EMSCRIPTEN_KEEPALIVE long Web_DrawCalls() { return eng::web::Batch_DrawCalls(); }
}

int Eng_Init(const EngineConfig& config) {
  if (g_backend.initialised) Eng_Shutdown();
  EngineConfig page = config;
  page.headless = false;      // the page always draws into its canvas
  page.fullscreen = false;    // full screen only on the player's request
  if (!eng::Core_Configure(page)) return -1;
  eng::Backend& b = g_backend;
  if (!eng::web::Gl_Open()) return -1;
  b.initialised = true;
  eng::web::Input_Install();
  eng::Audio_Open();
  return 0;
}

void Eng_Shutdown() {
  eng::Backend& b = g_backend;
  if (!b.initialised) return;
  eng::Core_ReleaseAll();
  eng::web::Gl_Close();
  b = eng::Backend{};
}

bool Eng_IsHeadless() { return false; }

// The browser owns the loop: this hands it the frames and does not return
// (the page keeps running after main).
long Eng_Run(long maxFrames) {
  eng::Backend& b = g_backend;
  if (!b.initialised) return 0;
  b.quit = false;
  eng::g_maxFrames = maxFrames;
  eng::g_ran = 0;
  eng::g_lastMs = emscripten_get_now();
  eng::g_owedSeconds = b.interval;  // the first picture comes at once
  emscripten_set_main_loop(eng::Tick, 0, 1);
  return eng::g_ran;
}


int Eng_PixelWidth() {
  int w = 0, h = 0;
  eng::web::Gl_CanvasSize(&w, &h);
  return w > 0 ? w : g_backend.pixelW;
}
int Eng_PixelHeight() {
  int w = 0, h = 0;
  eng::web::Gl_CanvasSize(&w, &h);
  return h > 0 ? h : g_backend.pixelH;
}

// The page's canvas is the window: its size, and whether it fills the screen.
bool Eng_GetWindowPlacement(EngWindowPlacement* out) {
  if (!out || !g_backend.initialised) return false;
  *out = EngWindowPlacement{};
  eng::web::Gl_CanvasSize(&out->w, &out->h);
  EmscriptenFullscreenChangeEvent fs{};
  if (emscripten_get_fullscreen_status(&fs) == EMSCRIPTEN_RESULT_SUCCESS) out->fullscreen = fs.isFullscreen != 0;
  return true;
}
void Eng_SetWindowSize(int w, int h) {
  if (w > 0 && h > 0) emscripten_set_canvas_element_size("#canvas", w, h);
}

int Eng_AskYesNo(const char* title, const char* message) {
  return EM_ASM_INT({ return window.confirm(UTF8ToString($0) + "\n\n" + UTF8ToString($1)) ? 1 : 0; },
                    title ? title : "", message ? message : "");
}

// The browser's save directory, mounted on IndexedDB by the page.
const char* Eng_DefaultUserDir() { return "/save/"; }
