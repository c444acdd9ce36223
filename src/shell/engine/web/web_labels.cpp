// web_labels.cpp — text labels in the browser: the same font names, aliases
// and fallback as the desktop, laid out and rasterised by stb_truetype at the
// pixel size of the current scale, and the same cache of rasterised labels
// so an unchanged label is not drawn by the font engine again every frame.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#define STB_TRUETYPE_IMPLEMENTATION
#define STBTT_STATIC
#include <stb_truetype.h>

#include "shell/engine/web/web_internal.h"

namespace eng::web {
namespace {

constexpr int kMaxAliases = 16;
constexpr int kNameCap = 128;
constexpr int kMaxFonts = 16;
constexpr int kMaxCachedLabels = 256;
constexpr long kLabelIdlePasses = 8;
constexpr int kMaxMissingFonts = 16;
constexpr int kMaxLines = 64;

struct FontAlias {
  char name[kNameCap];
  char file[kNameCap];
};

struct FontFile {
  char file[kNameCap];
  unsigned char* data;   // the whole file; stb_truetype reads it in place
  stbtt_fontinfo info;
  bool ok;
};

struct CachedLabel {
  bool used;
  uint64_t hash;
  char* text;
  char file[kNameCap];
  int pixelSize, wrapPx, hAlign;
  GlTexture tex;          // white text; colour and opacity come at draw time
  bool drawn;             // false: nothing to show (a failure is cached too)
  long lastUsed;
};

FontAlias g_aliases[kMaxAliases];
int g_aliasCount = 0;
char g_fallback[kNameCap] = {};
FontFile g_fonts[kMaxFonts];
int g_fontCount = 0;
CachedLabel g_labels[kMaxCachedLabels];
CachedLabel g_uncached;
char g_missing[kMaxMissingFonts][kNameCap];
int g_missingCount = 0;
long g_pass = 0;
long g_rasterCount = 0;
bool g_cacheEnabled = true;

void NoteMissingFont(const char* name) {
  for (int i = 0; i < g_missingCount; ++i) {
    if (std::strcmp(g_missing[i], name) == 0) return;
  }
  Eng_Log("no font file for \"%s\" under the data directory; its labels are not drawn", name);
  if (g_missingCount < kMaxMissingFonts) std::snprintf(g_missing[g_missingCount++], kNameCap, "%s", name);
}

const char* FaceNameAsFile(const char* name) {
  static char face[kNameCap];
  if (!name[0] || std::strchr(name, '/') || std::strchr(name, '.')) return nullptr;
  const char* kinds[] = {".otf", ".ttf"};
  for (const char* kind : kinds) {
    const int n = std::snprintf(face, sizeof(face), "fonts/%s%s", name, kind);
    if (n > 0 && n < kNameCap && DataFileExists(face)) return face;
  }
  return nullptr;
}

// Same order as the desktop: the alias, the name as a file, a face name in
// the fonts folder, then any alias or the fallback that exists.
const char* ResolveFont(const char* name) {
  for (int i = 0; i < g_aliasCount; ++i) {
    if (std::strcmp(g_aliases[i].name, name) == 0 && DataFileExists(g_aliases[i].file)) return g_aliases[i].file;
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

FontFile* FontFor(const char* file) {
  for (int i = 0; i < g_fontCount; ++i) {
    if (std::strcmp(g_fonts[i].file, file) == 0) return g_fonts[i].ok ? &g_fonts[i] : nullptr;
  }
  if (g_fontCount >= kMaxFonts) return nullptr;
  FontFile& f = g_fonts[g_fontCount++];
  std::snprintf(f.file, sizeof(f.file), "%s", file);
  long size = 0;
  f.data = Eng_ReadFile(file, &size);
  f.ok = f.data && stbtt_InitFont(&f.info, f.data, stbtt_GetFontOffsetForIndex(f.data, 0)) != 0;
  if (!f.ok) NoteMissingFont(file);
  return f.ok ? &f : nullptr;
}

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

bool FontShowsText(const FontFile& font, const char* text) {
  const unsigned char* p = reinterpret_cast<const unsigned char*>(text);
  while (*p) {
    const uint32_t cp = NextCodepoint(p);
    if (cp <= 0x20) continue;
    if (stbtt_FindGlyphIndex(&font.info, static_cast<int>(cp)) == 0) return false;
  }
  return true;
}

FontFile* FaceFor(const char* file, const char* text) {
  FontFile* font = FontFor(file);
  if (!font || !g_fallback[0] || std::strcmp(file, g_fallback) == 0 || FontShowsText(*font, text)) return font;
  FontFile* fallback = DataFileExists(g_fallback) ? FontFor(g_fallback) : nullptr;
  return fallback ? fallback : font;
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

// One laid-out line: a byte range of the text and its width in pixels.
struct Line {
  int begin, end;
  float width;
};

float Advance(const stbtt_fontinfo& info, float scale, uint32_t cp, uint32_t next) {
  int adv = 0, lsb = 0;
  stbtt_GetCodepointHMetrics(&info, static_cast<int>(cp), &adv, &lsb);
  float a = static_cast<float>(adv) * scale;
  if (next) a += static_cast<float>(stbtt_GetCodepointKernAdvance(&info, static_cast<int>(cp), static_cast<int>(next))) * scale;
  return a;
}

float RangeWidth(const stbtt_fontinfo& info, float scale, const char* text, int begin, int end) {
  const unsigned char* p = reinterpret_cast<const unsigned char*>(text) + begin;
  const unsigned char* stop = reinterpret_cast<const unsigned char*>(text) + end;
  float w = 0;
  while (p < stop) {
    const uint32_t cp = NextCodepoint(p);
    const unsigned char* q = p;
    const uint32_t next = q < stop ? NextCodepoint(q) : 0;
    w += Advance(info, scale, cp, next);
  }
  return w;
}

// Lines broken at line breaks and, with a wrap width, at the last space that
// fits (or inside a word longer than the width), as the desktop's text
// engine wraps them.
int LayOut(const stbtt_fontinfo& info, float scale, const char* text, int wrapPx, Line* lines) {
  int count = 0;
  const int len = static_cast<int>(std::strlen(text));
  int start = 0;
  while (start <= len && count < kMaxLines) {
    int end = start;
    while (end < len && text[end] != '\n') ++end;
    // [start, end) is one paragraph; wrap it.
    int lineStart = start;
    while (count < kMaxLines) {
      if (wrapPx <= 0 || RangeWidth(info, scale, text, lineStart, end) <= static_cast<float>(wrapPx)) {
        lines[count++] = {lineStart, end, RangeWidth(info, scale, text, lineStart, end)};
        break;
      }
      int cut = -1;
      for (int i = lineStart + 1; i < end; ++i) {
        if (text[i] == ' ' && RangeWidth(info, scale, text, lineStart, i) <= static_cast<float>(wrapPx)) cut = i;
      }
      int resume;
      if (cut > lineStart) {
        resume = cut + 1;
      } else {
        // No space fits: cut at the last character that fits (one at least).
        const unsigned char* p = reinterpret_cast<const unsigned char*>(text) + lineStart;
        NextCodepoint(p);
        cut = static_cast<int>(p - reinterpret_cast<const unsigned char*>(text));
        while (cut < end) {
          const unsigned char* q = reinterpret_cast<const unsigned char*>(text) + cut;
          NextCodepoint(q);
          const int after = static_cast<int>(q - reinterpret_cast<const unsigned char*>(text));
          if (RangeWidth(info, scale, text, lineStart, after) > static_cast<float>(wrapPx)) break;
          cut = after;
        }
        resume = cut;
      }
      lines[count++] = {lineStart, cut, RangeWidth(info, scale, text, lineStart, cut)};
      lineStart = resume;
      while (lineStart < end && text[lineStart] == ' ') ++lineStart;
      if (lineStart >= end) break;
    }
    start = end + 1;
  }
  return count;
}

// White text on clear pixels, lines aligned inside the widest line.
bool Rasterise(const FontFile& font, const char* text, int pixelSize, int wrapPx, int hAlign, GlTexture* out) {
  ++g_rasterCount;
  const stbtt_fontinfo& info = font.info;
  const float scale = stbtt_ScaleForMappingEmToPixels(&info, static_cast<float>(pixelSize));
  int ascent = 0, descent = 0, gap = 0;
  stbtt_GetFontVMetrics(&info, &ascent, &descent, &gap);
  const int asc = static_cast<int>(std::ceil(static_cast<float>(ascent) * scale));
  const int height = asc - static_cast<int>(std::floor(static_cast<float>(descent) * scale));
  const int skip = static_cast<int>(std::lround(static_cast<float>(ascent - descent + gap) * scale));
  Line lines[kMaxLines];
  const int n = LayOut(info, scale, text, wrapPx, lines);
  float widest = 0;
  for (int i = 0; i < n; ++i) widest = lines[i].width > widest ? lines[i].width : widest;
  const int w = static_cast<int>(std::ceil(widest)) + 1;
  const int h = (n - 1) * skip + height;
  if (n <= 0 || w <= 1 || h <= 0) return false;
  auto* alpha = static_cast<unsigned char*>(std::calloc(static_cast<size_t>(w) * h, 1));
  auto* glyph = static_cast<unsigned char*>(std::malloc(static_cast<size_t>(pixelSize) * 4 * pixelSize * 4 + 16));
  if (!alpha || !glyph) {
    std::free(alpha);
    std::free(glyph);
    return false;
  }
  const int glyphCap = pixelSize * 4;
  for (int li = 0; li < n; ++li) {
    float x = hAlign == 1 ? (widest - lines[li].width) * 0.5f : hAlign == 2 ? widest - lines[li].width : 0;
    const int baseline = li * skip + asc;
    const unsigned char* p = reinterpret_cast<const unsigned char*>(text) + lines[li].begin;
    const unsigned char* stop = reinterpret_cast<const unsigned char*>(text) + lines[li].end;
    while (p < stop) {
      const uint32_t cp = NextCodepoint(p);
      const unsigned char* q = p;
      const uint32_t next = q < stop ? NextCodepoint(q) : 0;
      int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
      const float shift = x - std::floor(x);
      stbtt_GetCodepointBitmapBoxSubpixel(&info, static_cast<int>(cp), scale, scale, shift, 0, &x0, &y0, &x1, &y1);
      const int gw = x1 - x0, gh = y1 - y0;
      if (cp > 0x20 && gw > 0 && gh > 0 && gw <= glyphCap && gh <= glyphCap) {
        stbtt_MakeCodepointBitmapSubpixel(&info, glyph, gw, gh, gw, scale, scale, shift, 0, static_cast<int>(cp));
        const int ox = static_cast<int>(std::floor(x)) + x0, oy = baseline + y0;
        for (int gy = 0; gy < gh; ++gy) {
          const int ty = oy + gy;
          if (ty < 0 || ty >= h) continue;
          for (int gx = 0; gx < gw; ++gx) {
            const int tx = ox + gx;
            if (tx < 0 || tx >= w) continue;
            unsigned char& d = alpha[ty * w + tx];
            const unsigned char s = glyph[gy * gw + gx];
            d = s > d ? s : d;
          }
        }
      }
      x += Advance(info, scale, cp, next);
    }
  }
  std::free(glyph);
  auto* rgba = static_cast<unsigned char*>(std::malloc(static_cast<size_t>(w) * h * 4));
  if (rgba) {
    for (int i = 0; i < w * h; ++i) {
      rgba[i * 4 + 0] = rgba[i * 4 + 1] = rgba[i * 4 + 2] = 255;
      rgba[i * 4 + 3] = alpha[i];
    }
    *out = UploadTexture(rgba, w, h);
  }
  std::free(rgba);
  std::free(alpha);
  return out->id != 0;
}

void FreeEntry(CachedLabel& e) {
  FreeTexture(e.tex);
  std::free(e.text);
  e = CachedLabel{};
}

CachedLabel* LabelRaster(const char* text, const char* file, int pixelSize, int wrapPx, int hAlign) {
  if (!g_cacheEnabled) {
    FreeEntry(g_uncached);
    FontFile* font = FaceFor(file, text);
    if (!font) return nullptr;
    g_uncached.drawn = Rasterise(*font, text, pixelSize, wrapPx, hAlign, &g_uncached.tex);
    return g_uncached.drawn ? &g_uncached : nullptr;
  }
  const uint64_t hash = HashLabel(text, file, pixelSize, wrapPx, hAlign);
  for (CachedLabel& e : g_labels) {
    if (e.used && e.hash == hash && e.pixelSize == pixelSize && e.wrapPx == wrapPx && e.hAlign == hAlign &&
        std::strcmp(e.file, file) == 0 && std::strcmp(e.text, text) == 0) {
      e.lastUsed = g_pass;
      return e.drawn ? &e : nullptr;
    }
  }
  FontFile* font = FaceFor(file, text);
  if (!font) return nullptr;
  CachedLabel* slot = &g_labels[0];
  for (CachedLabel& e : g_labels) {
    if (!e.used) {
      slot = &e;
      break;
    }
    if (e.lastUsed < slot->lastUsed) slot = &e;
  }
  FreeEntry(*slot);
  CachedLabel& e = *slot;
  e.text = strdup(text);
  if (!e.text) return nullptr;
  e.used = true;
  e.hash = hash;
  std::snprintf(e.file, sizeof(e.file), "%s", file);
  e.pixelSize = pixelSize;
  e.wrapPx = wrapPx;
  e.hAlign = hAlign;
  e.lastUsed = g_pass;
  e.drawn = Rasterise(*font, text, pixelSize, wrapPx, hAlign, &e.tex);
  return e.drawn ? &e : nullptr;
}

CachedLabel* PrepareLabel(const Viewport& view, const EngLabel& label) {
  if (!label.text || !label.text[0] || label.opacity == 0) return nullptr;
  const char* file = ResolveFont(label.font ? label.font : "");
  if (!file) return nullptr;
  const int pixelSize = static_cast<int>(std::lround((label.size > 0 ? label.size : 14) * view.scale));
  if (pixelSize <= 0) return nullptr;
  const int wrapPx = label.boxW > 0 ? static_cast<int>(label.boxW * view.scale) : 0;
  return LabelRaster(label.text, file, pixelSize, wrapPx, label.hAlign);
}

void ForgetResolvedFonts() {
  for (CachedLabel& e : g_labels) FreeEntry(e);
}

}  // namespace

void Labels_ResetAll() {
  for (CachedLabel& e : g_labels) FreeEntry(e);
  FreeEntry(g_uncached);
  for (int i = 0; i < g_fontCount; ++i) {
    std::free(g_fonts[i].data);
    g_fonts[i] = FontFile{};
  }
  g_fontCount = 0;
  g_aliasCount = 0;
  g_fallback[0] = '\0';
  g_missingCount = 0;
  g_pass = 0;
  g_rasterCount = 0;
  g_cacheEnabled = true;
}

void Labels_EndPass() {
  for (CachedLabel& e : g_labels) {
    if (e.used && g_pass - e.lastUsed > kLabelIdlePasses) FreeEntry(e);
  }
  ++g_pass;
}

int Labels_PrepareAll(const Viewport& view) {
  int ready = 0;
  const int count = Eng_DisplayCount();
  for (int i = 0; i < count; ++i) {
    const EngDisplayItem* item = Eng_DisplayItem(i);
    if (item->isLabel && PrepareLabel(view, item->label)) ++ready;
  }
  return ready;
}

// The box centred on the label's position, the text aligned in it and cut
// to it, and the label's clip rectangle, as on the desktop.
void Labels_Draw(const Viewport& view, const EngLabel& label) {
  CachedLabel* raster = PrepareLabel(view, label);
  if (!raster) return;
  const float textW = static_cast<float>(raster->tex.w), textH = static_cast<float>(raster->tex.h);
  const float boxW = label.boxW > 0 ? label.boxW * view.scale : textW;
  const float boxH = label.boxH > 0 ? label.boxH * view.scale : textH;
  const float boxX = ToPixelX(view, label.x) - boxW * 0.5f, boxY = ToPixelY(view, label.y) - boxH * 0.5f;
  const float inX = label.hAlign == 1 ? (boxW - textW) * 0.5f : label.hAlign == 2 ? boxW - textW : 0;
  const float inY = label.vAlign == 1 ? (boxH - textH) * 0.5f : label.vAlign == 2 ? boxH - textH : 0;
  float x0 = boxX + inX, y0 = boxY + inY, x1 = x0 + textW, y1 = y0 + textH;
  float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
  // Cut to the box, moving the texture coordinates with it.
  if (x0 < boxX) { u0 = (boxX - x0) / textW; x0 = boxX; }
  if (y0 < boxY) { v0 = (boxY - y0) / textH; y0 = boxY; }
  if (x1 > boxX + boxW) { u1 = 1 - (x1 - (boxX + boxW)) / textW; x1 = boxX + boxW; }
  if (y1 > boxY + boxH) { v1 = 1 - (y1 - (boxY + boxH)) / textH; y1 = boxY + boxH; }
  if (x1 <= x0 || y1 <= y0) return;
  if (label.clip) {
    const int cw = static_cast<int>(std::lround(label.clipW * view.scale));
    const int ch = static_cast<int>(std::lround(label.clipH * view.scale));
    if (cw <= 0 || ch <= 0) return;
    Batch_SetClip(static_cast<int>(std::lround(ToPixelX(view, label.clipX))),
                  static_cast<int>(std::lround(ToPixelY(view, label.clipY + label.clipH))), cw, ch);
  }
  const Quad q = {{x0, x1, x1, x0}, {y0, y0, y1, y1}, {u0, u1, u1, u0}, {v0, v0, v1, v1}};
  const float rgba[4] = {label.r / 255.0f, label.g / 255.0f, label.b / 255.0f, label.opacity / 255.0f};
  Batch_Add(raster->tex, q, rgba, false);
  if (label.clip) Batch_SetClip(0, 0, 0, 0);
}

}  // namespace eng::web

void Eng_SetFontAlias(const char* name, const char* file) {
  using namespace eng::web;
  if (!name || !file) return;
  ForgetResolvedFonts();
  for (int i = 0; i < g_aliasCount; ++i) {
    if (std::strcmp(g_aliases[i].name, name) == 0) {
      std::snprintf(g_aliases[i].file, kNameCap, "%s", file);
      return;
    }
  }
  if (g_aliasCount >= kMaxAliases) {
    Eng_Log("font alias table full; \"%s\" not added", name);
    return;
  }
  std::snprintf(g_aliases[g_aliasCount].name, kNameCap, "%s", name);
  std::snprintf(g_aliases[g_aliasCount].file, kNameCap, "%s", file);
  ++g_aliasCount;
}

void Eng_SetFallbackFont(const char* file) {
  using namespace eng::web;
  ForgetResolvedFonts();
  std::snprintf(g_fallback, sizeof(g_fallback), "%s", file ? file : "");
}

long Eng_LabelRasterCount() { return eng::web::g_rasterCount; }

void Eng_SetLabelCacheEnabled(bool enabled) {
  if (!enabled) {
    for (eng::web::CachedLabel& e : eng::web::g_labels) eng::web::FreeEntry(e);
  }
  eng::web::g_cacheEnabled = enabled;
}
