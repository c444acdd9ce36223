// snapshot.cpp — the offscreen software renderer: the current display list
// drawn into a surface for screenshots, the headless runner's PNGs and the
// benchmarks, plus small PNG helpers for tools and tests.
#include <SDL_image.h>

#include <cstdlib>
#include <cstring>

#include "shell/engine/engine_internal.h"

namespace eng {
namespace {

// The offscreen target matches the surface size: the window's when there is
// one, the configured size when headless. A new size makes a new target.
bool EnsureOffscreen(int w, int h) {
  Backend& b = g_backend;
  if (b.offscreen && b.offscreen->w == w && b.offscreen->h == h) return true;
  Offscreen_Release();
  b.offscreen = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!b.offscreen) {
    Eng_Log("cannot make an offscreen surface of %dx%d: %s", w, h, SDL_GetError());
    return false;
  }
  b.offscreenRenderer = SDL_CreateSoftwareRenderer(b.offscreen);
  if (!b.offscreenRenderer) {
    Eng_Log("cannot make a software renderer: %s", SDL_GetError());
    SDL_FreeSurface(b.offscreen);
    b.offscreen = nullptr;
    return false;
  }
  return true;
}

}  // namespace

void Offscreen_Release() {
  Backend& b = g_backend;
  Textures_ForgetRenderer(kSlotOffscreen);
  Labels_ForgetRenderer(kSlotOffscreen);
  if (b.offscreenRenderer) SDL_DestroyRenderer(b.offscreenRenderer);
  if (b.offscreen) SDL_FreeSurface(b.offscreen);
  b.offscreenRenderer = nullptr;
  b.offscreen = nullptr;
}

}  // namespace eng

int Eng_RenderOffscreen() {
  eng::Backend& b = eng::g_backend;
  if (!b.initialised) return -1;
  const int w = Eng_PixelWidth(), h = Eng_PixelHeight();
  if (!eng::EnsureOffscreen(w, h)) return -1;
  eng::DisplayList_Render(b.offscreenRenderer, eng::kSlotOffscreen, eng::MakeViewport(w, h));
  // The window counts its own passes; a headless run counts these.
  if (b.headless) eng::Labels_EndPass();
  return 0;
}

int Eng_PrepareLabels() {
  const eng::Backend& b = eng::g_backend;
  if (!b.initialised) return 0;
  const int ready = eng::DisplayList_PrepareLabels(eng::MakeViewport(Eng_PixelWidth(), Eng_PixelHeight()));
  if (b.headless) eng::Labels_EndPass();
  return ready;
}

bool Eng_OffscreenPixel(int x, int y, uint8_t rgba[4]) {
  const SDL_Surface* s = eng::g_backend.offscreen;
  if (!s || x < 0 || y < 0 || x >= s->w || y >= s->h) return false;
  const Uint8* row = static_cast<const Uint8*>(s->pixels) + static_cast<size_t>(y) * static_cast<size_t>(s->pitch);
  Uint32 pixel = 0;
  std::memcpy(&pixel, row + static_cast<size_t>(x) * 4, 4);
  SDL_GetRGBA(pixel, s->format, &rgba[0], &rgba[1], &rgba[2], &rgba[3]);
  return true;
}

int Eng_SaveScreenshot(const char* path) {
  if (!path || Eng_RenderOffscreen() != 0) return -1;
  if (IMG_SavePNG(eng::g_backend.offscreen, path) != 0) {
    Eng_Log("cannot write the screenshot \"%s\": %s", path, IMG_GetError());
    return -1;
  }
  return 0;
}

int Eng_WriteTestPNG(const char* path, int w, int h, const uint32_t* rgba) {
  if (!path || !rgba || w <= 0 || h <= 0) return -1;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  if (!s) return -1;
  for (int y = 0; y < h; ++y) {
    Uint8* row = static_cast<Uint8*>(s->pixels) + static_cast<size_t>(y) * static_cast<size_t>(s->pitch);
    for (int x = 0; x < w; ++x) {
      const uint32_t c = rgba[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)];
      const Uint8 bytes[4] = {static_cast<Uint8>(c >> 24), static_cast<Uint8>(c >> 16),
                              static_cast<Uint8>(c >> 8), static_cast<Uint8>(c)};
      std::memcpy(row + static_cast<size_t>(x) * 4, bytes, 4);
    }
  }
  const int rc = IMG_SavePNG(s, path) == 0 ? 0 : -1;
  if (rc != 0) Eng_Log("cannot write \"%s\": %s", path, IMG_GetError());
  SDL_FreeSurface(s);
  return rc;
}

uint32_t* Eng_ReadPNG(const char* path, int* w, int* h) {
  if (w) *w = 0;
  if (h) *h = 0;
  if (!path) return nullptr;
  SDL_Surface* loaded = IMG_Load(path);
  if (!loaded) return nullptr;
  SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (!s) return nullptr;
  const size_t count = static_cast<size_t>(s->w) * static_cast<size_t>(s->h);
  uint32_t* out = static_cast<uint32_t*>(std::malloc(count * 4 + 4));
  if (out) {
    for (int y = 0; y < s->h; ++y) {
      const Uint8* row = static_cast<const Uint8*>(s->pixels) + static_cast<size_t>(y) * static_cast<size_t>(s->pitch);
      for (int x = 0; x < s->w; ++x) {
        const Uint8* p = row + static_cast<size_t>(x) * 4;
        out[static_cast<size_t>(y) * static_cast<size_t>(s->w) + static_cast<size_t>(x)] =
            (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | uint32_t{p[3]};
      }
    }
    if (w) *w = s->w;
    if (h) *h = s->h;
  }
  SDL_FreeSurface(s);
  return out;
}

void Eng_FreePNG(uint32_t* pixels) { std::free(pixels); }
