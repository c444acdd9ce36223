// web_textures.cpp — the picture cache by file name for the browser: each
// packaged PNG (a motion file's whole sheet) is decoded by stb_image and kept
// as one GL texture, its atlas, so the sprites of one motion file join one
// batch. A sprite is placed exactly as the SDL backend places it.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STB_IMAGE_STATIC
#include <stb_image.h>

#include "shell/engine/web/web_internal.h"

namespace eng::web {

unsigned char* DecodeImage(const unsigned char* data, int size, int* w, int* h) {
  int channels = 0;
  return stbi_load_from_memory(data, size, w, h, &channels, 4);
}

namespace {

constexpr int kMaxTextures = 1024;
constexpr int kNameCap = 128;
constexpr float kPi = 3.14159265358979323846f;

struct TextureEntry {
  char name[kNameCap] = {};
  GlTexture gl;   // id 0: missing or broken file
};

TextureEntry g_textures[kMaxTextures];
int g_textureCount = 0;

}  // namespace
}  // namespace eng::web

namespace eng {
void Textures_Reset() {
  using namespace web;
  for (int i = 0; i < g_textureCount; ++i) {
    FreeTexture(g_textures[i].gl);
    g_textures[i] = TextureEntry{};
  }
  g_textureCount = 0;
}
}  // namespace eng

namespace eng::web {

// The quad is srcW x srcH design units times the scale, placed so that the
// anchor lands on (x, y) and turned clockwise about the anchor; a negative
// scale mirrors it about the anchor.
void Textures_Draw(const Viewport& view, const EngSprite& s) {
  if (s.srcW <= 0 || s.srcH <= 0 || s.scaleX == 0 || s.scaleY == 0) return;
  if (s.texture <= 0 || s.texture > g_textureCount) return;
  const GlTexture& tex = g_textures[s.texture - 1].gl;
  if (!tex.id) return;

  const SpriteBox box = BoxOfSprite(view, s);
  const float w = box.w, h = box.h;
  const float cx = box.anchorX, cy = box.anchorY;   // the turning point inside the quad
  const float px = ToPixelX(view, s.x), py = ToPixelY(view, s.y);
  const float rad = s.rotation * kPi / 180.0f;
  const float c = std::cos(rad), sn = std::sin(rad);
  const float lx[4] = {-cx, w - cx, w - cx, -cx};
  const float ly[4] = {-cy, -cy, h - cy, h - cy};
  Quad q;
  for (int i = 0; i < 4; ++i) {
    q.x[i] = px + lx[i] * c - ly[i] * sn;
    q.y[i] = py + lx[i] * sn + ly[i] * c;
  }
  float u0 = static_cast<float>(s.srcX) / static_cast<float>(tex.w);
  float u1 = static_cast<float>(s.srcX + s.srcW) / static_cast<float>(tex.w);
  float v0 = static_cast<float>(s.srcY) / static_cast<float>(tex.h);
  float v1 = static_cast<float>(s.srcY + s.srcH) / static_cast<float>(tex.h);
  if (box.flipX) std::swap(u0, u1);
  if (box.flipY) std::swap(v0, v1);
  const float us[4] = {u0, u1, u1, u0}, vs[4] = {v0, v0, v1, v1};
  std::memcpy(q.u, us, sizeof(us));
  std::memcpy(q.v, vs, sizeof(vs));
  const float rgba[4] = {s.tinted ? s.tintR / 255.0f : 1.0f, s.tinted ? s.tintG / 255.0f : 1.0f,
                         s.tinted ? s.tintB / 255.0f : 1.0f, s.opacity / 255.0f};
  Batch_Add(tex, q, rgba, s.additive);
}

}  // namespace eng::web

int Eng_LoadTexture(const char* name) {
  using eng::web::g_textureCount;
  using eng::web::g_textures;
  if (!name || !name[0]) return 0;
  for (int i = 0; i < g_textureCount; ++i) {
    if (std::strcmp(g_textures[i].name, name) == 0) return i + 1;
  }
  if (g_textureCount >= eng::web::kMaxTextures) {
    Eng_Log("texture cache full; \"%s\" not loaded", name);
    return 0;
  }
  eng::web::TextureEntry& e = g_textures[g_textureCount];
  std::snprintf(e.name, sizeof(e.name), "%s", name);
  long size = 0;
  unsigned char* data = Eng_ReadFile(name, &size);
  if (data) {
    int w = 0, h = 0;
    unsigned char* rgba = eng::web::DecodeImage(data, static_cast<int>(size), &w, &h);
    if (!rgba) {
      Eng_Log("missing or broken picture \"%s\": %s", name, stbi_failure_reason());
    } else {
      e.gl = eng::web::UploadTexture(rgba, w, h);
      stbi_image_free(rgba);
    }
    Eng_FreeFile(data);
  }
  return ++g_textureCount;
}

bool Eng_TextureSize(int texture, int* w, int* h) {
  if (texture <= 0 || texture > eng::web::g_textureCount) return false;
  const eng::web::GlTexture& t = eng::web::g_textures[texture - 1].gl;
  if (!t.id) return false;
  if (w) *w = t.w;
  if (h) *h = t.h;
  return true;
}
