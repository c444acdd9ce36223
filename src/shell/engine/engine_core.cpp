// engine_core.cpp — the SDL backend's start-up and frame loop: SDL and its
// window, the virtual clock of the headless runner and the paced wall clock
// of the window. The frame's order and the switches are director.cpp's.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cmath>
#include <cstdio>
#include <cstring>

#include "shell/engine/engine_internal.h"

namespace eng {
namespace {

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
  // The draw time is the display list handed to the renderer and the
  // renderer's queue handed to the driver, as the page measures its own.
  const Uint64 start = SDL_GetPerformanceCounter();
  DisplayList_Render(b.windowRenderer, kSlotWindow, MakeViewport(w, h));
  SDL_RenderFlush(b.windowRenderer);
  Core_NoteDrawSeconds(static_cast<double>(SDL_GetPerformanceCounter() - start) /
                       static_cast<double>(SDL_GetPerformanceFrequency()));
  SDL_RenderPresent(b.windowRenderer);
  Labels_EndPass();
}

void RunOneFrame(double dt) {
  Backend& b = g_backend;
  if (!b.headless) Input_PollWindow();
  if (b.headless) Eng_PollPads();
  if (Core_RunGameFrame(dt) && !b.headless) PresentWindow();
}

}  // namespace
}  // namespace eng

using eng::g_backend;

int Eng_Init(const EngineConfig& config) {
  if (g_backend.initialised) Eng_Shutdown();
  if (!eng::Core_Configure(config)) return -1;
  eng::Backend& b = g_backend;

  // Smooth scaling of sprites and labels; SDL's edges already clamp.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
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
  eng::Core_ReleaseAll();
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
    eng::Core_EndFrame(dt);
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
