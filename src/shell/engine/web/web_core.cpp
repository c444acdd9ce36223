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

Backend g_backend;

Viewport MakeViewport(int pixelW, int pixelH) {
  const Backend& b = g_backend;
  Viewport v;
  v.pixelW = pixelW;
  v.pixelH = pixelH;
  v.designW = static_cast<float>(b.designW > 0 ? b.designW : pixelW);
  v.designH = static_cast<float>(b.designH > 0 ? b.designH : pixelH);
  if (v.designW <= 0 || v.designH <= 0 || pixelW <= 0 || pixelH <= 0) return v;
  const float sx = static_cast<float>(pixelW) / v.designW;
  const float sy = static_cast<float>(pixelH) / v.designH;
  v.scale = sx < sy ? sx : sy;
  v.offsetX = (static_cast<float>(pixelW) - v.designW * v.scale) * 0.5f;
  v.offsetY = (static_cast<float>(pixelH) - v.designH * v.scale) * 0.5f;
  return v;
}

namespace {

// A tab in the background gets no animation frames; when it comes back the
// game goes on from where it was rather than racing through the gap.
constexpr int kMaxFramesPerTick = 4;

long g_maxFrames = 0;
long g_ran = 0;
double g_lastMs = 0;
double g_owedSeconds = 0;
double g_drawMs = 0;      // time of the last picture: display list to WebGL

void CopyText(char* dst, size_t cap, const char* src) { std::snprintf(dst, cap, "%s", src ? src : ""); }

void RunOneFrame(double dt) {
  Backend& b = g_backend;
  web::Input_Deliver();
  if (b.quit) return;
  if (!b.animationStopped) {
    if (b.handlers.frame) b.handlers.frame(b.frame);
    if (!b.paused) Scheduler_Advance(dt);
    if (b.handlers.draw) b.handlers.draw();
  }
  int w = 0, h = 0;
  web::Gl_CanvasSize(&w, &h);
  const double start = emscripten_get_now();
  web::RenderDisplayList(w, h);
  g_drawMs = emscripten_get_now() - start;
  web::Labels_EndPass();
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
    RunOneFrame(b.interval);
    b.clockSeconds += b.interval;
    ++b.frame;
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
EMSCRIPTEN_KEEPALIVE double Web_DrawMilliseconds() { return eng::g_drawMs; }
EMSCRIPTEN_KEEPALIVE long Web_FrameCount() { return g_backend.frame; }
}

int Eng_Init(const EngineConfig& config) {
  if (g_backend.initialised) Eng_Shutdown();
  const char* const dirs[] = {config.dataDir, config.saveDir};
  for (const char* dir : dirs) {
    if (dir && std::strlen(dir) > static_cast<size_t>(kEngMaxDirLength)) {
      Eng_LogError("directory path of %zu bytes refused; at most %d fit", std::strlen(dir), kEngMaxDirLength);
      return -1;
    }
  }
  eng::Backend& b = g_backend;
  b = eng::Backend{};
  b.headless = false;
  b.mute = config.mute;
  b.pixelW = config.pixelW > 0 ? config.pixelW : 960;
  b.pixelH = config.pixelH > 0 ? config.pixelH : 640;
  eng::CopyText(b.dataDir, sizeof(b.dataDir), config.dataDir);
  eng::CopyText(b.saveDir, sizeof(b.saveDir), config.saveDir);
  eng::CopyText(b.title, sizeof(b.title), config.title);
  if (!eng::web::Gl_Open()) return -1;
  b.initialised = true;
  eng::web::Input_Install();
  eng::web::Audio_Open();
  return 0;
}

void Eng_Shutdown() {
  eng::Backend& b = g_backend;
  if (!b.initialised) return;
  eng::web::Audio_Close();
  eng::web::Labels_ResetAll();
  eng::web::Textures_ResetAll();
  eng::web::Offscreen_Release();
  eng::DisplayList_Reset();
  eng::Scheduler_Reset();
  eng::web::Input_Reset();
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

void Eng_Quit() { g_backend.quit = true; }
long Eng_FrameCount() { return g_backend.frame; }
double Eng_ClockSeconds() { return g_backend.clockSeconds; }

void Eng_SetDesignResolution(int w, int h) {
  if (w <= 0 || h <= 0) return;
  g_backend.designW = w;
  g_backend.designH = h;
}
float Eng_WinWidth() { return static_cast<float>(g_backend.designW > 0 ? g_backend.designW : Eng_PixelWidth()); }
float Eng_WinHeight() { return static_cast<float>(g_backend.designH > 0 ? g_backend.designH : Eng_PixelHeight()); }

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

void Eng_SetAnimationInterval(double seconds) {
  if (seconds > 0) g_backend.interval = seconds;
}
double Eng_AnimationInterval() { return g_backend.interval; }
void Eng_Pause() { g_backend.paused = true; }
void Eng_Resume() { g_backend.paused = false; }
bool Eng_IsPaused() { return g_backend.paused; }
void Eng_StopAnimation() { g_backend.animationStopped = true; }
void Eng_StartAnimation() { g_backend.animationStopped = false; }

void Eng_SetClearColor(float r, float g, float b, float a) {
  g_backend.clearR = r;
  g_backend.clearG = g;
  g_backend.clearB = b;
  g_backend.clearA = a;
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
bool Eng_TakeWindowChanged() {
  const bool changed = g_backend.windowChanged;
  g_backend.windowChanged = false;
  return changed;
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
