// textures.cpp — the texture cache by file name and the drawing of one
// sprite. Pictures are kept as SDL surfaces; each renderer gets its own
// texture the first time it draws one, so the headless runner never makes a
// texture until a snapshot is taken.
#include <SDL_image.h>

#include <cmath>
#include <cstdio>
#include <cstring>

#include "shell/engine/engine_internal.h"

namespace eng {
namespace {

constexpr int kMaxTextures = 1024;
constexpr int kNameCap = 128;

struct TextureEntry {
  char name[kNameCap] = {};
  SDL_Surface* surface = nullptr;     // nullptr: missing or broken file
  SDL_Texture* texture[kSlotCount] = {};
};

TextureEntry g_textures[kMaxTextures];
int g_textureCount = 0;

SDL_Texture* TextureFor(int id, SDL_Renderer* renderer, RenderSlot slot) {
  if (id <= 0 || id > g_textureCount) return nullptr;
  TextureEntry& e = g_textures[id - 1];
  if (!e.surface) return nullptr;
  if (!e.texture[slot]) {
    e.texture[slot] = SDL_CreateTextureFromSurface(renderer, e.surface);
    if (!e.texture[slot]) {
      Eng_Log("cannot make a texture of \"%s\": %s", e.name, SDL_GetError());
      SDL_FreeSurface(e.surface);  // do not try again every frame
      e.surface = nullptr;
    }
  }
  return e.texture[slot];
}

}  // namespace

void Textures_Reset() {
  for (int i = 0; i < g_textureCount; ++i) {
    TextureEntry& e = g_textures[i];
    for (SDL_Texture*& t : e.texture) {
      if (t) SDL_DestroyTexture(t);
      t = nullptr;
    }
    if (e.surface) SDL_FreeSurface(e.surface);
    e = TextureEntry{};
  }
  g_textureCount = 0;
}

void Textures_ForgetRenderer(RenderSlot slot) {
  for (int i = 0; i < g_textureCount; ++i) {
    SDL_Texture*& t = g_textures[i].texture[slot];
    if (t) SDL_DestroyTexture(t);
    t = nullptr;
  }
}

// The quad is srcW x srcH design units times the scale, placed so that the
// anchor lands on (x, y) and turned clockwise about the anchor. A negative
// scale mirrors the quad about the anchor: the same as a positive scale with
// the anchor reflected and the picture flipped.
void Textures_DrawSprite(SDL_Renderer* renderer, RenderSlot slot, const Viewport& view,
                         const EngSprite& s) {
  if (s.srcW <= 0 || s.srcH <= 0 || s.scaleX == 0 || s.scaleY == 0) return;
  SDL_Texture* tex = TextureFor(s.texture, renderer, slot);
  if (!tex) return;

  float ax = s.anchorX, ay = s.anchorY;
  bool flipX = s.flipX, flipY = s.flipY;
  if (s.scaleX < 0) {
    ax = 1 - ax;
    flipX = !flipX;
  }
  if (s.scaleY < 0) {
    ay = 1 - ay;
    flipY = !flipY;
  }
  const float w = static_cast<float>(s.srcW) * std::fabs(s.scaleX) * view.scale;
  const float h = static_cast<float>(s.srcH) * std::fabs(s.scaleY) * view.scale;
  const SDL_FPoint centre = {ax * w, (1 - ay) * h};
  const SDL_FRect dst = {ToPixelX(view, s.x) - centre.x, ToPixelY(view, s.y) - centre.y, w, h};
  const SDL_Rect src = {s.srcX, s.srcY, s.srcW, s.srcH};

  // Our pictures keep straight alpha, so colour times opacity is already what
  // a premultiplied pipeline shows with opacity-modifies-colour on; the
  // additive mode weights the source by its alpha the same way.
  if (s.tinted) {
    SDL_SetTextureColorMod(tex, s.tintR, s.tintG, s.tintB);
  } else {
    SDL_SetTextureColorMod(tex, 255, 255, 255);
  }
  SDL_SetTextureAlphaMod(tex, s.opacity);
  SDL_SetTextureBlendMode(tex, s.additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
  const int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
  SDL_RenderCopyExF(renderer, tex, &src, &dst, s.rotation, &centre, static_cast<SDL_RendererFlip>(flip));
}

}  // namespace eng

int Eng_LoadTexture(const char* name) {
  using eng::g_textureCount;
  using eng::g_textures;
  if (!name || !name[0]) return 0;
  for (int i = 0; i < g_textureCount; ++i) {
    if (std::strcmp(g_textures[i].name, name) == 0) return i + 1;
  }
  if (g_textureCount >= eng::kMaxTextures) {
    Eng_Log("texture cache full; \"%s\" not loaded", name);
    return 0;
  }
  eng::TextureEntry& e = g_textures[g_textureCount];
  std::snprintf(e.name, sizeof(e.name), "%s", name);
  char path[eng::kPathCap];
  if (eng::ResolveDataPath(name, path, sizeof(path))) {
    SDL_Surface* loaded = IMG_Load(path);
    if (!loaded) {
      Eng_Log("missing or broken picture \"%s\": %s", path, IMG_GetError());
    } else {
      // One pixel layout for every picture keeps blending the same everywhere.
      e.surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
      SDL_FreeSurface(loaded);
    }
  }
  return ++g_textureCount;
}

bool Eng_TextureSize(int texture, int* w, int* h) {
  if (texture <= 0 || texture > eng::g_textureCount) return false;
  const SDL_Surface* s = eng::g_textures[texture - 1].surface;
  if (!s) return false;
  if (w) *w = s->w;
  if (h) *h = s->h;
  return true;
}
