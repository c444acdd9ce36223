// web_labels.cpp — the browser's label pictures: the same font files as
// the desktop read whole and laid out and rasterised by stb_truetype at the
// pixel size of the current scale (lines broken as the desktop's text engine
// breaks them), each cached label's picture as a GL texture, and the drawing
// of a placed label into the sprite batch. Names, the cache and the
// placement are label_cache.cpp's.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#define STB_TRUETYPE_IMPLEMENTATION
#define STBTT_STATIC
#include <stb_truetype.h>

#include "shell/engine/web/web_internal.h"

namespace eng {

struct LabelFont {
  char file[128];
  unsigned char* data;   // the whole file; stb_truetype reads it in place
  stbtt_fontinfo info;
  bool ok;
};

namespace web {
namespace {

constexpr int kMaxFonts = 16;
constexpr int kMaxLines = 64;

LabelFont g_fonts[kMaxFonts];
int g_fontCount = 0;
GlTexture g_pictures[kLabelEntries];   // white text; colour and opacity come at draw time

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
    const uint32_t cp = Labels_NextCodepoint(p);
    const unsigned char* q = p;
    const uint32_t next = q < stop ? Labels_NextCodepoint(q) : 0;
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
        Labels_NextCodepoint(p);
        cut = static_cast<int>(p - reinterpret_cast<const unsigned char*>(text));
        while (cut < end) {
          const unsigned char* q = reinterpret_cast<const unsigned char*>(text) + cut;
          Labels_NextCodepoint(q);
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
bool Rasterise(const LabelFont& font, const char* text, int pixelSize, int wrapPx, int hAlign, GlTexture* out) {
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
      const uint32_t cp = Labels_NextCodepoint(p);
      const unsigned char* q = p;
      const uint32_t next = q < stop ? Labels_NextCodepoint(q) : 0;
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

}  // namespace
}  // namespace web

using namespace web;

bool LabelFont_Ready() { return true; }

// One face a file, whatever the pixel size: stb_truetype scales at drawing.
LabelFont* LabelFont_Open(const char* file, int /*pixelSize*/) {
  for (int i = 0; i < g_fontCount; ++i) {
    if (std::strcmp(g_fonts[i].file, file) == 0) return g_fonts[i].ok ? &g_fonts[i] : nullptr;
  }
  if (g_fontCount >= kMaxFonts) return nullptr;
  LabelFont& f = g_fonts[g_fontCount++];
  std::snprintf(f.file, sizeof(f.file), "%s", file);
  long size = 0;
  f.data = Eng_ReadFile(file, &size);
  f.ok = f.data && stbtt_InitFont(&f.info, f.data, stbtt_GetFontOffsetForIndex(f.data, 0)) != 0;
  if (!f.ok) Labels_NoteMissingFont(file);
  return f.ok ? &f : nullptr;
}

bool LabelFont_HasGlyph(LabelFont* font, uint32_t codepoint) {
  return stbtt_FindGlyphIndex(&font->info, static_cast<int>(codepoint)) != 0;
}

void LabelFont_CloseAll() {
  for (int i = 0; i < g_fontCount; ++i) {
    std::free(g_fonts[i].data);
    g_fonts[i] = LabelFont{};
  }
  g_fontCount = 0;
}

bool LabelPicture_Make(int entry, LabelFont* font, const char* text, int pixelSize, int wrapPx, int hAlign,
                       int* w, int* h) {
  GlTexture& tex = g_pictures[entry];
  if (!Rasterise(*font, text, pixelSize, wrapPx, hAlign, &tex)) return false;
  *w = tex.w;
  *h = tex.h;
  return true;
}

void LabelPicture_Free(int entry) { FreeTexture(g_pictures[entry]); }

namespace web {

// The placed picture as one quad of the batch, its texture coordinates cut
// with it, inside the label's clip rectangle.
void Labels_Draw(const Viewport& view, const EngLabel& label) {
  int w = 0, h = 0;
  const int entry = Labels_Find(view, label, &w, &h);
  if (entry < 0) return;
  LabelPlacement at;
  if (!Labels_Place(view, label, w, h, &at)) return;
  const float tw = static_cast<float>(w), th = static_cast<float>(h);
  const float x0 = at.x, y0 = at.y, x1 = at.x + at.w, y1 = at.y + at.h;
  const float u0 = at.cutL / tw, v0 = at.cutT / th, u1 = 1 - at.cutR / tw, v1 = 1 - at.cutB / th;
  if (at.clip) Batch_SetClip(at.clipX, at.clipY, at.clipW, at.clipH);
  const Quad q = {{x0, x1, x1, x0}, {y0, y0, y1, y1}, {u0, u1, u1, u0}, {v0, v0, v1, v1}};
  const float rgba[4] = {label.r / 255.0f, label.g / 255.0f, label.b / 255.0f, label.opacity / 255.0f};
  Batch_Add(g_pictures[entry], q, rgba, false);
  if (at.clip) Batch_SetClip(0, 0, 0, 0);
}

}  // namespace web
}  // namespace eng
