// textures.cpp — the texture cache by file name and the drawing of one
// sprite. Pictures are kept as SDL surfaces; each renderer gets its own
// texture the first time it draws one, so the headless runner never makes a
// texture until a snapshot is taken. The headless runner does not even
// decode a PNG until a picture is rendered: loading reads only the file's
// header for its size, and the pixels follow the first time it is drawn.
#include <SDL_image.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "shell/engine/engine_internal.h"

namespace eng {
namespace {

constexpr int kMaxTextures = 1024;
constexpr int kNameCap = 128;

struct TextureEntry {
  char name[kNameCap] = {};
  char path[kPathCap] = {};           // the resolved file, kept until it is decoded
  int w = 0, h = 0;                   // 0 x 0: missing or broken file
  bool pending = false;               // size known, pixels not decoded yet
  SDL_Surface* surface = nullptr;     // nullptr: not decoded yet, or missing or broken
  SDL_Texture* texture[kSlotCount] = {};
};

TextureEntry g_textures[kMaxTextures];
int g_textureCount = 0;

uint32_t BigEndian32(const unsigned char* p) {
  return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | uint32_t{p[3]};
}

// The width and height from a PNG's header chunk, which every PNG has first;
// false for a file that is not a PNG or is cut short before its size.
bool ReadPngSize(const char* path, int* w, int* h) {
  std::FILE* f = std::fopen(path, "rb");
  if (!f) return false;
  unsigned char head[24];
  const size_t got = std::fread(head, 1, sizeof(head), f);
  std::fclose(f);
  static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  if (got != sizeof(head) || std::memcmp(head, kSignature, 8) != 0 || std::memcmp(head + 12, "IHDR", 4) != 0) {
    return false;
  }
  const uint32_t width = BigEndian32(head + 16), height = BigEndian32(head + 20);
  // The format allows up to 2^31 - 1; anything that large is not one of ours.
  if (width == 0 || height == 0 || width > 1u << 16 || height > 1u << 16) return false;
  *w = static_cast<int>(width);
  *h = static_cast<int>(height);
  return true;
}

// Decodes the entry's file into one pixel layout for every picture, which
// keeps blending the same everywhere. A file that fails is named once and
// then stays missing.
void Decode(TextureEntry& e) {
  e.pending = false;
  SDL_Surface* loaded = IMG_Load(e.path);
  if (loaded) {
    e.surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
  }
  if (!e.surface) {
    Eng_Log("missing or broken picture \"%s\": %s", e.path, loaded ? SDL_GetError() : IMG_GetError());
    e.w = e.h = 0;
  } else if (e.w != 0 && (e.surface->w != e.w || e.surface->h != e.h)) {
    Eng_Log("picture \"%s\" decodes to %dx%d, its header says %dx%d", e.path, e.surface->w, e.surface->h, e.w, e.h);
    e.w = e.surface->w;
    e.h = e.surface->h;
  } else {
    e.w = e.surface->w;
    e.h = e.surface->h;
  }
}

SDL_Texture* TextureFor(int id, SDL_Renderer* renderer, RenderSlot slot) {
  if (id <= 0 || id > g_textureCount) return nullptr;
  TextureEntry& e = g_textures[id - 1];
  if (e.pending) Decode(e);
  if (!e.surface) return nullptr;
  if (!e.texture[slot]) {
    e.texture[slot] = SDL_CreateTextureFromSurface(renderer, e.surface);
    if (!e.texture[slot]) {
      Eng_Log("cannot make a texture of \"%s\": %s", e.name, SDL_GetError());
      SDL_FreeSurface(e.surface);  // do not try again every frame
      e.surface = nullptr;
      e.w = e.h = 0;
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

  const SpriteBox box = BoxOfSprite(view, s);
  const SDL_FPoint centre = {box.anchorX, box.anchorY};
  const SDL_FRect dst = {ToPixelX(view, s.x) - centre.x, ToPixelY(view, s.y) - centre.y, box.w, box.h};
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
  const int flip = (box.flipX ? SDL_FLIP_HORIZONTAL : 0) | (box.flipY ? SDL_FLIP_VERTICAL : 0);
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
  if (eng::ResolveDataPath(name, e.path, sizeof(e.path))) {
    // Headless, a PNG's header is enough until the picture is rendered; a
    // window draws every picture soon, so it decodes at once and a battle
    // never waits for a picture's first appearance.
    if (eng::g_backend.headless && eng::ReadPngSize(e.path, &e.w, &e.h)) {
      e.pending = true;
    } else {
      eng::Decode(e);
    }
  }
  return ++g_textureCount;
}

bool Eng_TextureSize(int texture, int* w, int* h) {
  if (texture <= 0 || texture > eng::g_textureCount) return false;
  const eng::TextureEntry& e = eng::g_textures[texture - 1];
  if (e.w <= 0 || e.h <= 0) return false;
  if (w) *w = e.w;
  if (h) *h = e.h;
  return true;
}
