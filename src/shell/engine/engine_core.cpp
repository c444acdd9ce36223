// engine_core.cpp — start-up, the frame loop and the director: the order of
// one frame, the virtual clock of the headless runner and the paced wall
// clock of the window, design resolution and the pause and stop switches.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cmath>
#include <cstdio>
#include <cstring>

#include "shell/engine/engine_internal.h"

namespace eng {

Backend g_backend;

namespace {

void CopyText(char* dst, size_t cap, const char* src) {
  std::snprintf(dst, cap, "%s", src ? src : "");
}

bool OpenWindow() {
  Backend& b = g_backend;
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_SHOWN;
  if (b.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  const int x = b.hasPosition ? b.windowX : static_cast<int>(SDL_WINDOWPOS_CENTERED);
  const int y = b.hasPosition ? b.windowY : static_cast<int>(SDL_WINDOWPOS_CENTERED);
  b.window = SDL_CreateWindow(b.title, x, y, b.pixelW, b.pixelH, flags);
  if (!b.window) {
    Eng_LogError("cannot open a window: %s", SDL_GetError());
    return false;
  }
  b.windowRenderer = SDL_CreateRenderer(b.window, -1, SDL_RENDERER_ACCELERATED);
  if (!b.windowRenderer) b.windowRenderer = SDL_CreateRenderer(b.window, -1, 0);
  if (!b.windowRenderer) {
    Eng_LogError("cannot create a renderer: %s", SDL_GetError());
    return false;
  }
  return true;
}

void PresentWindow() {
  Backend& b = g_backend;
  if (!b.windowRenderer) return;
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(b.windowRenderer, &w, &h);
  DisplayList_Render(b.windowRenderer, kSlotWindow, MakeViewport(w, h));
  SDL_RenderPresent(b.windowRenderer);
  Labels_EndPass();
}

// One frame in the order the game relies on: input, the frame hook, the
// timers, the draw hook, then the picture.
void RunOneFrame(double dt) {
  Backend& b = g_backend;
  if (!b.headless) Input_PollWindow();
  if (b.headless) Eng_PollPads();
  Input_Deliver();
  if (b.quit) return;
  if (!b.animationStopped) {
    if (b.handlers.frame) b.handlers.frame(b.frame);
    if (!b.paused) Scheduler_Advance(dt);
    if (b.handlers.draw) b.handlers.draw();
  }
  if (!b.headless) PresentWindow();
}

}  // namespace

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

}  // namespace eng

using eng::g_backend;

int Eng_Init(const EngineConfig& config) {
  if (g_backend.initialised) Eng_Shutdown();
  // A directory cut to fit its buffer would be another directory.
  const char* const dirs[] = {config.dataDir, config.saveDir};
  for (const char* dir : dirs) {
    if (dir && std::strlen(dir) > static_cast<size_t>(kEngMaxDirLength)) {
      Eng_LogError("directory path of %zu bytes refused; at most %d fit", std::strlen(dir), kEngMaxDirLength);
      return -1;
    }
  }
  eng::Backend& b = g_backend;
  b = eng::Backend{};
  b.headless = config.headless;
  b.mute = config.mute || config.headless;
  b.fullscreen = config.fullscreen && !config.headless;
  b.pixelW = config.pixelW > 0 ? config.pixelW : 960;
  b.pixelH = config.pixelH > 0 ? config.pixelH : 640;
  eng::CopyText(b.dataDir, sizeof(b.dataDir), config.dataDir);
  eng::CopyText(b.saveDir, sizeof(b.saveDir), config.saveDir);
  eng::CopyText(b.title, sizeof(b.title), config.title);

  // Smooth scaling of sprites and labels; SDL's edges already clamp.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  b.hasPosition = config.hasPosition;
  b.windowX = config.windowX;
  b.windowY = config.windowY;
  const Uint32 systems = b.headless ? 0u : (SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  if (SDL_Init(systems) != 0) {
    Eng_LogError("cannot start SDL: %s", SDL_GetError());
    return -1;
  }
  if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) Eng_Log("PNG loading unavailable: %s", IMG_GetError());
  if (TTF_Init() != 0) Eng_Log("text rendering unavailable: %s", TTF_GetError());
  b.initialised = true;
  if (!b.headless && !eng::OpenWindow()) {
    Eng_Shutdown();
    return -1;
  }
  // A window takes game controllers from the start, and those plugged in
  // later; a headless run opens them only when asked (Eng_OpenPads).
  if (!b.headless) eng::Pads_Open();
  eng::Audio_Open();
  return 0;
}

void Eng_Shutdown() {
  eng::Backend& b = g_backend;
  if (!b.initialised) return;
  Eng_FinishScreenshots();
  eng::Audio_Close();
  eng::Labels_Reset();
  eng::Textures_Reset();
  eng::Offscreen_Release();
  eng::DisplayList_Reset();
  eng::Scheduler_Reset();
  eng::Input_Reset();
  if (b.windowRenderer) SDL_DestroyRenderer(b.windowRenderer);
  if (b.window) SDL_DestroyWindow(b.window);
  if (TTF_WasInit()) TTF_Quit();
  IMG_Quit();
  SDL_Quit();
  b = eng::Backend{};
}

bool Eng_IsHeadless() { return g_backend.headless; }

long Eng_Run(long maxFrames) {
  eng::Backend& b = g_backend;
  if (!b.initialised) return 0;
  b.quit = false;
  long ran = 0;
  Uint64 last = SDL_GetPerformanceCounter();
  const double ticksPerSecond = static_cast<double>(SDL_GetPerformanceFrequency());
  while (!b.quit && (maxFrames <= 0 || ran < maxFrames)) {
    // Both backends advance the timers by one frame interval a frame, so a
    // run counts its frames and ticks the same way in a window as headless
    // and a recorded replay lands on the same frames; the window paces the
    // frames to the wall clock below.
    const double dt = b.interval;
    last = SDL_GetPerformanceCounter();
    eng::RunOneFrame(dt);
    b.clockSeconds += dt;
    ++b.frame;
    ++ran;
    if (!b.headless) {
      // Sleep away what is left of this frame's interval.
      const double spent = static_cast<double>(SDL_GetPerformanceCounter() - last) / ticksPerSecond;
      const double left = b.interval - spent;
      if (left > 0.001) SDL_Delay(static_cast<Uint32>(left * 1000.0));
    }
  }
  return ran;
}

void Eng_Quit() { g_backend.quit = true; }
long Eng_FrameCount() { return g_backend.frame; }
double Eng_ClockSeconds() { return g_backend.clockSeconds; }

void Eng_SetDesignResolution(int w, int h) {
  if (w <= 0 || h <= 0) return;
  g_backend.designW = w;
  g_backend.designH = h;
}

float Eng_WinWidth() {
  return static_cast<float>(g_backend.designW > 0 ? g_backend.designW : Eng_PixelWidth());
}
float Eng_WinHeight() {
  return static_cast<float>(g_backend.designH > 0 ? g_backend.designH : Eng_PixelHeight());
}

int Eng_PixelWidth() {
  const eng::Backend& b = g_backend;
  if (b.windowRenderer) {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(b.windowRenderer, &w, &h);
    return w;
  }
  return b.pixelW;
}

int Eng_PixelHeight() {
  const eng::Backend& b = g_backend;
  if (b.windowRenderer) {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(b.windowRenderer, &w, &h);
    return h;
  }
  return b.pixelH;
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
