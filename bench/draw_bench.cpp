// draw_bench.cpp — 2,000 images a frame through the game's M_CopyImageEx and
// the engine's display list into the SDL software renderer, against the same
// 2,000 sprites issued straight to SDL on an identical software renderer.
// Compare the medians of BM_GameDrawLayer and BM_DirectSDL.
#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "render/render.h"
#include "shell/engine/engine.h"
#include "shell/shell.h"

namespace {

constexpr int kSprites = 2000;
constexpr int kPixelW = 960, kPixelH = 640;
constexpr int kDesignW = 480, kDesignH = 320;
constexpr int kPicture = 64;

std::string g_dataDir;
int g_slot = 0;

// One image call of the scene: a spread of positions, a few turned, some
// mirrored, some tinted or faded, as a busy battle draws them.
struct ImageCall {
  float x, y, angle, scaleX, scaleY;
  // Zero opacity or tint means IssueGameFrame makes no state call for that image.
  int flags, opacity, tint;
};
std::vector<ImageCall> g_calls;

// Both benchmarks call this, and only the first call does the work; filling g_calls a second time
// would double the scene.
void StartOnce() {
  if (!g_dataDir.empty()) return;
  char pattern[] = "/tmp/zuruza-draw-bench-XXXXXX";
  g_dataDir = mkdtemp(pattern);
  std::vector<uint32_t> pixels(kPicture * kPicture);
  for (int y = 0; y < kPicture; ++y) {
    for (int x = 0; x < kPicture; ++x) {
      // A disc of radius 30 about (32, 32) on a fully zero ground. As x stays below 64, the
      // shifted value changes only bits 16 to 21 and the low byte stays 0xFF: x = 10 gives
      // 0xC08A40FF.
      const bool inside = (x - 32) * (x - 32) + (y - 32) * (y - 32) < 30 * 30;
      pixels[static_cast<size_t>(y * kPicture + x)] = inside ? 0xC08040FFu ^ static_cast<uint32_t>(x << 16) : 0;
    }
  }
  Eng_WriteTestPNG((g_dataDir + "/unit.png").c_str(), kPicture, kPicture, pixels.data());

  EngineConfig config;
  config.headless = true;
  config.pixelW = kPixelW;
  config.pixelH = kPixelH;
  config.dataDir = g_dataDir.c_str();
  config.saveDir = g_dataDir.c_str();
  Eng_Init(config);
  Eng_SetLogSink([](const char*) {});
  Eng_SetDesignResolution(kDesignW, kDesignH);
  mg.screenW = kDesignW;
  mg.screenH = kDesignH;
  mg.zoom = 1;
  mg.opacity = 255;
  InitGraphic();
  g_slot = InsertMTexture("unit.png");

  srand48(7);
  for (int i = 0; i < kSprites; ++i) {
    ImageCall c;
    c.x = static_cast<float>(drand48() * kDesignW);
    c.y = static_cast<float>(drand48() * kDesignH);
    // The different divisors make the features overlap in many mixes. Of the 2,000 calls 200 are
    // turned, 286 scaled, 667 flagged, 400 faded and 182 tinted.
    c.angle = i % 10 == 0 ? static_cast<float>(drand48() * 360) : 0;
    c.scaleX = i % 7 == 0 ? 1.5f : 0;
    c.scaleY = i % 7 == 0 ? 0.75f : 0;
    c.flags = i % 3 == 0 ? 1 : 0;
    c.opacity = i % 5 == 0 ? 128 : 0;
    c.tint = i % 11 == 0 ? 1 : 0;
    g_calls.push_back(c);
  }
}

// Alpha and colour are set apart from the image call, so each is put back to 0 after it; otherwise
// the next image could inherit them.
void IssueGameFrame() {
  Eng_RemoveAllChildren();
  for (const ImageCall& c : g_calls) {
    if (c.opacity) SetAlpha(c.opacity);
    if (c.tint) SetImageColorRGB(255, 96, 96);
    M_CopyImageEx(c.x, c.y, 0, 0, kPicture, kPicture, 0.5f, 0.5f, g_slot, c.flags, c.angle, c.scaleX, c.scaleY);
    if (c.tint) SetImageColor(0);
    if (c.opacity) SetAlpha(0);
  }
}

void BM_GameDrawLayer(benchmark::State& state) {
  StartOnce();
  for (auto _ : state) {
    IssueGameFrame();
    Eng_RenderOffscreen();
  }
  state.counters["sprites"] = Eng_DisplayCount();
}
BENCHMARK(BM_GameDrawLayer)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

// The same sprites, as SDL calls computed once beforehand.
struct DirectCall {
  SDL_Rect src;
  SDL_FRect dst;
  SDL_FPoint centre;
  double angle;
  SDL_RendererFlip flip;
  Uint8 r, g, b, a;
  SDL_BlendMode blend;
};

// Issues one game frame untimed and turns its display list into SDL arguments, so both benchmarks
// draw the same sprites. Only the clear and the SDL calls are inside the timed loop.
void BM_DirectSDL(benchmark::State& state) {
  StartOnce();
  IssueGameFrame();
  const float scale = static_cast<float>(kPixelW) / kDesignW;
  std::vector<DirectCall> calls;
  for (int i = 0; i < Eng_DisplayCount(); ++i) {
    const EngSprite& s = Eng_DisplayItem(i)->sprite;
    float ax = s.anchorX, ay = s.anchorY;
    bool fx = s.flipX, fy = s.flipY;
    // The size below uses the absolute scale, so a negative one is expressed as a toggled flip
    // with the anchor moved to the other side: 0.25 becomes 0.75. A sprite that was already
    // flipped ends up unflipped.
    if (s.scaleX < 0) { ax = 1 - ax; fx = !fx; }
    if (s.scaleY < 0) { ay = 1 - ay; fy = !fy; }
    const float w = static_cast<float>(s.srcW) * std::fabs(s.scaleX) * scale;
    const float h = static_cast<float>(s.srcH) * std::fabs(s.scaleY) * scale;
    DirectCall d;
    d.src = {s.srcX, s.srcY, s.srcW, s.srcH};
    // SDL measures the turning centre from the top left of the target rectangle, while the anchor
    // counts upwards, hence 1 - ay.
    d.centre = {ax * w, (1 - ay) * h};
    // Design y grows upwards and SDL's downwards. At scale 2, a 64-pixel sprite at y = 300 with a
    // middle anchor has its centre at (320 - 300) * 2 = 40 and, being 128 high, its top at -24.
    d.dst = {s.x * scale - d.centre.x, (kDesignH - s.y) * scale - d.centre.y, w, h};
    d.angle = s.rotation;
    d.flip = static_cast<SDL_RendererFlip>((fx ? SDL_FLIP_HORIZONTAL : 0) | (fy ? SDL_FLIP_VERTICAL : 0));
    d.r = s.tinted ? s.tintR : 255;
    d.g = s.tinted ? s.tintG : 255;
    d.b = s.tinted ? s.tintB : 255;
    d.a = s.opacity;
    d.blend = s.additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
    calls.push_back(d);
  }

  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, kPixelW, kPixelH, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
  SDL_Surface* loaded = IMG_Load((g_dataDir + "/unit.png").c_str());
  SDL_Surface* picture = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, picture);
  for (auto _ : state) {
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    for (const DirectCall& d : calls) {
      // Colour, alpha and blend mode stay on the texture between copies, so all three are set for
      // each sprite, even a plain one.
      SDL_SetTextureColorMod(texture, d.r, d.g, d.b);
      SDL_SetTextureAlphaMod(texture, d.a);
      SDL_SetTextureBlendMode(texture, d.blend);
      SDL_RenderCopyExF(renderer, texture, &d.src, &d.dst, d.angle, &d.centre, d.flip);
    }
  }
  state.counters["sprites"] = static_cast<double>(calls.size());
  // The texture goes before the renderer that owns it, and the target surface last, because the
  // renderer draws into it.
  SDL_DestroyTexture(texture);
  SDL_FreeSurface(picture);
  SDL_FreeSurface(loaded);
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(target);
}
BENCHMARK(BM_DirectSDL)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
