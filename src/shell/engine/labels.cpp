// labels.cpp — text labels: font names resolved to files under the data
// directory, a fallback face for texts the chosen font cannot show, fonts
// opened at the pixel size of the current scale so text stays crisp, and a
// cache of rasterised labels so an unchanged label is not drawn by the font
// engine again every frame.
#include <SDL_ttf.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "shell/engine/engine_internal.h"

namespace eng {
namespace {

constexpr int kMaxAliases = 16;
constexpr int kNameCap = 128;
constexpr int kMaxOpenFonts = 32;
constexpr int kMaxCachedLabels = 256;
// A cached label not drawn for this many render passes is dropped.
constexpr long kLabelIdlePasses = 8;
constexpr int kMaxMissingFonts = 16;

struct FontAlias {
  char name[kNameCap];
  char file[kNameCap];
};

struct OpenFont {
  char file[kNameCap];
  int pixelSize;
  TTF_Font* font;
  long lastUsed;
};

struct CachedLabel {
  bool used;
  uint64_t hash;
  char* text;              // owned copy, compared on a hash match
  char file[kNameCap];
  int pixelSize, wrapPx, hAlign;
  SDL_Surface* surface;    // white text; colour and opacity come at draw time
  SDL_Texture* texture[kSlotCount];
  long lastUsed;
};

FontAlias g_aliases[kMaxAliases];
int g_aliasCount = 0;
char g_fallback[kNameCap] = {};
OpenFont g_fonts[kMaxOpenFonts];
CachedLabel g_labels[kMaxCachedLabels];
char g_missing[kMaxMissingFonts][kNameCap];
int g_missingCount = 0;
long g_pass = 0;
long g_rasterCount = 0;
bool g_cacheEnabled = true;

// Logs a font name that resolves to nothing, once per name.
void NoteMissingFont(const char* name) {
  for (int i = 0; i < g_missingCount; ++i) {
    if (std::strcmp(g_missing[i], name) == 0) return;
  }
  Eng_Log("no font file for \"%s\" under the data directory; its labels are not drawn", name);
  if (g_missingCount < kMaxMissingFonts) {
    std::snprintf(g_missing[g_missingCount++], kNameCap, "%s", name);
  }
}

// A bare face name ("LithosPro-Regular") as a file in the fonts folder.
char g_faceFile[kNameCap];
const char* FaceNameAsFile(const char* name) {
  if (!name[0] || std::strchr(name, '/') || std::strchr(name, '.')) return nullptr;
  const char* kinds[] = {".otf", ".ttf"};
  for (const char* kind : kinds) {
    const int n = std::snprintf(g_faceFile, sizeof(g_faceFile), "fonts/%s%s", name, kind);
    if (n > 0 && n < kNameCap && DataFileExists(g_faceFile)) return g_faceFile;
  }
  return nullptr;
}

// The font file for a name: its alias when that file exists, the name
// itself when it is a file, a face name found in the fonts folder, else the
// first alias or the fallback that exists.
const char* ResolveFontUncached(const char* name) {
  for (int i = 0; i < g_aliasCount; ++i) {
    if (std::strcmp(g_aliases[i].name, name) == 0 && DataFileExists(g_aliases[i].file)) {
      return g_aliases[i].file;
    }
  }
  if (name[0] && DataFileExists(name)) return name;
  if (const char* face = FaceNameAsFile(name)) return face;
  for (int i = 0; i < g_aliasCount; ++i) {
    if (DataFileExists(g_aliases[i].file)) return g_aliases[i].file;
  }
  if (g_fallback[0] && DataFileExists(g_fallback)) return g_fallback;
  NoteMissingFont(name);
  return nullptr;
}

// The game asks for a handful of names every frame; their answers are kept
// until the alias table changes.
struct Resolved {
  char name[kNameCap];
  char file[kNameCap];  // "" = nothing found
};
constexpr int kMaxResolved = 16;
Resolved g_resolved[kMaxResolved];
int g_resolvedCount = 0;

const char* ResolveFont(const char* name) {
  for (int i = 0; i < g_resolvedCount; ++i) {
    if (std::strcmp(g_resolved[i].name, name) == 0) return g_resolved[i].file[0] ? g_resolved[i].file : nullptr;
  }
  const char* file = ResolveFontUncached(name);
  if (g_resolvedCount < kMaxResolved && std::strlen(name) < kNameCap) {
    Resolved& r = g_resolved[g_resolvedCount++];
    std::snprintf(r.name, sizeof(r.name), "%s", name);
    std::snprintf(r.file, sizeof(r.file), "%s", file ? file : "");
    return file ? r.file : nullptr;
  }
  return file;
}

TTF_Font* FontAt(const char* file, int pixelSize) {
  int victim = 0;
  for (int i = 0; i < kMaxOpenFonts; ++i) {
    OpenFont& f = g_fonts[i];
    if (f.font && f.pixelSize == pixelSize && std::strcmp(f.file, file) == 0) {
      f.lastUsed = g_pass;
      return f.font;
    }
    if (!f.font) {
      victim = i;
    } else if (g_fonts[victim].font && f.lastUsed < g_fonts[victim].lastUsed) {
      victim = i;
    }
  }
  char path[kPathCap];
  if (!ResolveDataPath(file, path, sizeof(path))) return nullptr;
  TTF_Font* font = TTF_OpenFont(path, pixelSize);
  if (!font) {
    NoteMissingFont(file);
    return nullptr;
  }
  OpenFont& slot = g_fonts[victim];
  if (slot.font) TTF_CloseFont(slot.font);
  std::snprintf(slot.file, sizeof(slot.file), "%s", file);
  slot.pixelSize = pixelSize;
  slot.font = font;
  slot.lastUsed = g_pass;
  return font;
}

// Next codepoint of a UTF-8 string; malformed bytes read as themselves.
uint32_t NextCodepoint(const unsigned char*& p) {
  const uint32_t c = *p++;
  int extra = 0;
  uint32_t cp = c;
  if ((c & 0xE0) == 0xC0) { extra = 1; cp = c & 0x1F; }
  else if ((c & 0xF0) == 0xE0) { extra = 2; cp = c & 0x0F; }
  else if ((c & 0xF8) == 0xF0) { extra = 3; cp = c & 0x07; }
  for (int i = 0; i < extra; ++i) {
    if ((*p & 0xC0) != 0x80) return c;
    cp = (cp << 6) | (*p++ & 0x3F);
  }
  return cp;
}

bool FontShowsText(TTF_Font* font, const char* text) {
  const unsigned char* p = reinterpret_cast<const unsigned char*>(text);
  while (*p) {
    const uint32_t cp = NextCodepoint(p);
    if (cp <= 0x20) continue;  // line breaks and spaces are laid out, not drawn
    if (!TTF_GlyphIsProvided32(font, cp)) return false;
  }
  return true;
}

uint64_t HashLabel(const char* text, const char* file, int pixelSize, int wrapPx, int hAlign) {
  uint64_t h = 1469598103934665603ull;
  auto mix = [&h](const void* data, size_t n) {
    const unsigned char* b = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < n; ++i) h = (h ^ b[i]) * 1099511628211ull;
  };
  mix(text, std::strlen(text) + 1);
  mix(file, std::strlen(file) + 1);
  mix(&pixelSize, sizeof(pixelSize));
  mix(&wrapPx, sizeof(wrapPx));
  mix(&hAlign, sizeof(hAlign));
  return h;
}

void FreeEntry(CachedLabel& e) {
  for (SDL_Texture*& t : e.texture) {
    if (t) SDL_DestroyTexture(t);
    t = nullptr;
  }
  if (e.surface) SDL_FreeSurface(e.surface);
  std::free(e.text);
  e = CachedLabel{};
}

SDL_Surface* Rasterise(TTF_Font* font, const char* text, int wrapPx, int hAlign) {
  ++g_rasterCount;
  const int align = hAlign == 1 ? TTF_WRAPPED_ALIGN_CENTER
                  : hAlign == 2 ? TTF_WRAPPED_ALIGN_RIGHT
                                : TTF_WRAPPED_ALIGN_LEFT;
  TTF_SetFontWrappedAlign(font, align);
  const SDL_Color white = {255, 255, 255, 255};
  SDL_Surface* s = TTF_RenderUTF8_Blended_Wrapped(font, text, white, static_cast<Uint32>(wrapPx));
  if (!s) Eng_Log("cannot draw the label \"%.40s\": %s", text, TTF_GetError());
  return s;
}

CachedLabel* FindCached(uint64_t hash, const char* text, const char* file, int pixelSize, int wrapPx,
                        int hAlign) {
  for (CachedLabel& e : g_labels) {
    if (e.used && e.hash == hash && e.pixelSize == pixelSize && e.wrapPx == wrapPx &&
        e.hAlign == hAlign && std::strcmp(e.file, file) == 0 && std::strcmp(e.text, text) == 0) {
      return &e;
    }
  }
  return nullptr;
}

CachedLabel& FreeSlot() {
  CachedLabel* oldest = &g_labels[0];
  for (CachedLabel& e : g_labels) {
    if (!e.used) return e;
    if (e.lastUsed < oldest->lastUsed) oldest = &e;
  }
  FreeEntry(*oldest);
  return *oldest;
}

// A single entry outside the cache, for when the cache is switched off.
CachedLabel g_uncached;

// The font face a label is drawn with: the resolved font, or the fallback
// when the text holds a character the resolved font lacks.
TTF_Font* FaceFor(const char* file, int pixelSize, const char* text) {
  TTF_Font* font = FontAt(file, pixelSize);
  if (!font || !g_fallback[0] || std::strcmp(file, g_fallback) == 0 || FontShowsText(font, text)) {
    return font;
  }
  TTF_Font* fallback = DataFileExists(g_fallback) ? FontAt(g_fallback, pixelSize) : nullptr;
  return fallback ? fallback : font;
}

// The rasterised label, from the cache when the same text was drawn with the
// same font, size, wrap and alignment lately.
CachedLabel* LabelRaster(const char* text, const char* file, int pixelSize, int wrapPx, int hAlign) {
  if (!g_cacheEnabled) {
    FreeEntry(g_uncached);
    TTF_Font* font = FaceFor(file, pixelSize, text);
    if (!font) return nullptr;
    g_uncached.surface = Rasterise(font, text, wrapPx, hAlign);
    return g_uncached.surface ? &g_uncached : nullptr;
  }
  const uint64_t hash = HashLabel(text, file, pixelSize, wrapPx, hAlign);
  CachedLabel* hit = FindCached(hash, text, file, pixelSize, wrapPx, hAlign);
  if (hit) {
    hit->lastUsed = g_pass;
    return hit->surface ? hit : nullptr;
  }
  TTF_Font* font = FaceFor(file, pixelSize, text);
  if (!font) return nullptr;
  CachedLabel& e = FreeSlot();
  e.text = strdup(text);
  if (!e.text) return nullptr;
  e.used = true;
  e.hash = hash;
  std::snprintf(e.file, sizeof(e.file), "%s", file);
  e.pixelSize = pixelSize;
  e.wrapPx = wrapPx;
  e.hAlign = hAlign;
  e.lastUsed = g_pass;
  e.surface = Rasterise(font, text, wrapPx, hAlign);  // a failure is cached too
  return e.surface ? &e : nullptr;
}

// Intersects the rectangle r with the box, moving the source rectangle with
// it. Returns false when nothing is left.
bool CutToBox(SDL_FRect& r, SDL_Rect& src, const SDL_FRect& box, float scaleToSrc) {
  float left = r.x, top = r.y, right = r.x + r.w, bottom = r.y + r.h;
  const float cutL = box.x > left ? box.x - left : 0;
  const float cutT = box.y > top ? box.y - top : 0;
  const float cutR = right > box.x + box.w ? right - (box.x + box.w) : 0;
  const float cutB = bottom > box.y + box.h ? bottom - (box.y + box.h) : 0;
  if (cutL + cutR >= r.w || cutT + cutB >= r.h) return false;
  src.x += static_cast<int>(cutL * scaleToSrc);
  src.y += static_cast<int>(cutT * scaleToSrc);
  src.w -= static_cast<int>((cutL + cutR) * scaleToSrc);
  src.h -= static_cast<int>((cutT + cutB) * scaleToSrc);
  r.x += cutL;
  r.y += cutT;
  r.w -= cutL + cutR;
  r.h -= cutT + cutB;
  return src.w > 0 && src.h > 0;
}

// A changed alias or fallback can change the face of any label: every name
// is resolved again and every cached label rasterised again.
void ForgetResolvedFonts() {
  g_resolvedCount = 0;
  for (CachedLabel& e : g_labels) FreeEntry(e);
}

}  // namespace

void Labels_Reset() {
  for (CachedLabel& e : g_labels) FreeEntry(e);
  FreeEntry(g_uncached);
  for (OpenFont& f : g_fonts) {
    if (f.font) TTF_CloseFont(f.font);
    f = OpenFont{};
  }
  g_aliasCount = 0;
  g_resolvedCount = 0;
  g_fallback[0] = '\0';
  g_missingCount = 0;
  g_pass = 0;
  g_rasterCount = 0;
  g_cacheEnabled = true;
}

void Labels_ForgetRenderer(RenderSlot slot) {
  for (CachedLabel& e : g_labels) {
    if (e.texture[slot]) SDL_DestroyTexture(e.texture[slot]);
    e.texture[slot] = nullptr;
  }
  if (g_uncached.texture[slot]) SDL_DestroyTexture(g_uncached.texture[slot]);
  g_uncached.texture[slot] = nullptr;
}

void Labels_EndPass() {
  for (CachedLabel& e : g_labels) {
    if (e.used && g_pass - e.lastUsed > kLabelIdlePasses) FreeEntry(e);
  }
  ++g_pass;
}

namespace {

// The label's text as a picture at this view's pixel scale, or nullptr when
// it has nothing to show.
CachedLabel* PrepareLabel(const Viewport& view, const EngLabel& label) {
  if (!TTF_WasInit() || !label.text || !label.text[0] || label.opacity == 0) return nullptr;
  const char* file = ResolveFont(label.font ? label.font : "");
  if (!file) return nullptr;
  const int pixelSize = static_cast<int>(std::lround((label.size > 0 ? label.size : 14) * view.scale));
  if (pixelSize <= 0) return nullptr;
  const int wrapPx = label.boxW > 0 ? static_cast<int>(label.boxW * view.scale) : 0;
  return LabelRaster(label.text, file, pixelSize, wrapPx, label.hAlign);
}

}  // namespace

bool Labels_Prepare(const Viewport& view, const EngLabel& label) { return PrepareLabel(view, label) != nullptr; }

void Labels_Draw(SDL_Renderer* renderer, RenderSlot slot, const Viewport& view, const EngLabel& label) {
  CachedLabel* raster = PrepareLabel(view, label);
  if (!raster) return;
  if (!raster->texture[slot]) {
    raster->texture[slot] = SDL_CreateTextureFromSurface(renderer, raster->surface);
    if (!raster->texture[slot]) return;
  }
  SDL_Texture* tex = raster->texture[slot];

  // The box, centred on the label's position; a zero side fits the text.
  const float textW = static_cast<float>(raster->surface->w);
  const float textH = static_cast<float>(raster->surface->h);
  const float boxW = label.boxW > 0 ? label.boxW * view.scale : textW;
  const float boxH = label.boxH > 0 ? label.boxH * view.scale : textH;
  const SDL_FRect box = {ToPixelX(view, label.x) - boxW * 0.5f, ToPixelY(view, label.y) - boxH * 0.5f,
                         boxW, boxH};
  const float inX = label.hAlign == 1 ? (boxW - textW) * 0.5f : label.hAlign == 2 ? boxW - textW : 0;
  const float inY = label.vAlign == 1 ? (boxH - textH) * 0.5f : label.vAlign == 2 ? boxH - textH : 0;
  SDL_FRect dst = {box.x + inX, box.y + inY, textW, textH};
  SDL_Rect src = {0, 0, raster->surface->w, raster->surface->h};
  if (!CutToBox(dst, src, box, 1.0f)) return;

  if (label.clip) {
    const float cx = ToPixelX(view, label.clipX);
    const float cy = ToPixelY(view, label.clipY + label.clipH);
    const SDL_Rect clip = {static_cast<int>(std::lround(cx)), static_cast<int>(std::lround(cy)),
                           static_cast<int>(std::lround(label.clipW * view.scale)),
                           static_cast<int>(std::lround(label.clipH * view.scale))};
    if (clip.w <= 0 || clip.h <= 0) return;
    SDL_RenderSetClipRect(renderer, &clip);
  }
  SDL_SetTextureColorMod(tex, label.r, label.g, label.b);
  SDL_SetTextureAlphaMod(tex, label.opacity);
  SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
  SDL_RenderCopyF(renderer, tex, &src, &dst);
  if (label.clip) SDL_RenderSetClipRect(renderer, nullptr);
  if (raster == &g_uncached) {
    SDL_DestroyTexture(g_uncached.texture[slot]);
    g_uncached.texture[slot] = nullptr;
  }
}

}  // namespace eng

void Eng_SetFontAlias(const char* name, const char* file) {
  using eng::g_aliasCount;
  using eng::g_aliases;
  if (!name || !file) return;
  eng::ForgetResolvedFonts();
  for (int i = 0; i < g_aliasCount; ++i) {
    if (std::strcmp(g_aliases[i].name, name) == 0) {
      std::snprintf(g_aliases[i].file, eng::kNameCap, "%s", file);
      return;
    }
  }
  if (g_aliasCount >= eng::kMaxAliases) {
    Eng_Log("font alias table full; \"%s\" not added", name);
    return;
  }
  std::snprintf(g_aliases[g_aliasCount].name, eng::kNameCap, "%s", name);
  std::snprintf(g_aliases[g_aliasCount].file, eng::kNameCap, "%s", file);
  ++g_aliasCount;
}

void Eng_SetFallbackFont(const char* file) {
  eng::ForgetResolvedFonts();
  std::snprintf(eng::g_fallback, sizeof(eng::g_fallback), "%s", file ? file : "");
}

long Eng_LabelRasterCount() { return eng::g_rasterCount; }

void Eng_SetLabelCacheEnabled(bool enabled) {
  if (!enabled) {
    for (eng::CachedLabel& e : eng::g_labels) eng::FreeEntry(e);
  }
  eng::g_cacheEnabled = enabled;
}
