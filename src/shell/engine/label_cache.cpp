// label_cache.cpp — text labels as every backend lays them out: font names
// resolved to files under the data directory, a fallback face for texts the
// chosen font cannot show, the pixel size of the current scale so text stays
// crisp, a cache of rasterised labels so an unchanged label is not drawn by
// the font engine again every frame, and the label's box, alignment and clip
// in target pixels. The backend's font engine opens the faces and makes the
// pictures (labels.cpp on SDL_ttf, web/web_labels.cpp on stb_truetype).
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
// A cached label not drawn for this many render passes is dropped.
constexpr long kLabelIdlePasses = 8;
constexpr int kMaxMissingFonts = 16;

struct FontAlias {
  char name[kNameCap];
  char file[kNameCap];
};

struct CachedLabel {
  bool used;
  uint64_t hash;
  char* text;              // owned copy, compared on a hash match
  char file[kNameCap];
  int pixelSize, wrapPx, hAlign;
  bool drawn;              // false: nothing to show (a failure is cached too)
  int w, h;                // the picture's size in pixels
  long lastUsed;
};

FontAlias g_aliases[kMaxAliases];
int g_aliasCount = 0;
char g_fallback[kNameCap] = {};
// [kUncachedLabel] is the single entry used while the cache is switched off.
CachedLabel g_labels[kLabelEntries];
char g_missing[kMaxMissingFonts][kNameCap];
int g_missingCount = 0;
long g_pass = 0;
long g_rasterCount = 0;
bool g_cacheEnabled = true;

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
  Labels_NoteMissingFont(name);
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

bool FontShowsText(LabelFont* font, const char* text) {
  const unsigned char* p = reinterpret_cast<const unsigned char*>(text);
  while (*p) {
    const uint32_t cp = Labels_NextCodepoint(p);
    if (cp <= 0x20) continue;  // line breaks and spaces are laid out, not drawn
    if (!LabelFont_HasGlyph(font, cp)) return false;
  }
  return true;
}

// The font face a label is drawn with: the resolved font, or the fallback
// when the text holds a character the resolved font lacks.
LabelFont* FaceFor(const char* file, int pixelSize, const char* text) {
  LabelFont* font = LabelFont_Open(file, pixelSize);
  if (!font || !g_fallback[0] || std::strcmp(file, g_fallback) == 0 || FontShowsText(font, text)) {
    return font;
  }
  LabelFont* fallback = DataFileExists(g_fallback) ? LabelFont_Open(g_fallback, pixelSize) : nullptr;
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

void FreeEntry(int entry) {
  CachedLabel& e = g_labels[entry];
  LabelPicture_Free(entry);
  std::free(e.text);
  e = CachedLabel{};
}

bool MakePicture(int entry, LabelFont* font, const char* text, int pixelSize, int wrapPx, int hAlign) {
  ++g_rasterCount;
  CachedLabel& e = g_labels[entry];
  e.drawn = LabelPicture_Make(entry, font, text, pixelSize, wrapPx, hAlign, &e.w, &e.h);
  return e.drawn;
}

int FindCached(uint64_t hash, const char* text, const char* file, int pixelSize, int wrapPx, int hAlign) {
  for (int i = 0; i < kMaxCachedLabels; ++i) {
    const CachedLabel& e = g_labels[i];
    if (e.used && e.hash == hash && e.pixelSize == pixelSize && e.wrapPx == wrapPx && e.hAlign == hAlign &&
        std::strcmp(e.file, file) == 0 && std::strcmp(e.text, text) == 0) {
      return i;
    }
  }
  return -1;
}

int FreeSlot() {
  int oldest = 0;
  for (int i = 0; i < kMaxCachedLabels; ++i) {
    if (!g_labels[i].used) return i;
    if (g_labels[i].lastUsed < g_labels[oldest].lastUsed) oldest = i;
  }
  FreeEntry(oldest);
  return oldest;
}

// The rasterised label's entry, from the cache when the same text was drawn
// with the same font, size, wrap and alignment lately; -1 for nothing.
int LabelRaster(const char* text, const char* file, int pixelSize, int wrapPx, int hAlign) {
  if (!g_cacheEnabled) {
    FreeEntry(kUncachedLabel);
    LabelFont* font = FaceFor(file, pixelSize, text);
    if (!font) return -1;
    return MakePicture(kUncachedLabel, font, text, pixelSize, wrapPx, hAlign) ? kUncachedLabel : -1;
  }
  const uint64_t hash = HashLabel(text, file, pixelSize, wrapPx, hAlign);
  const int hit = FindCached(hash, text, file, pixelSize, wrapPx, hAlign);
  if (hit >= 0) {
    g_labels[hit].lastUsed = g_pass;
    return g_labels[hit].drawn ? hit : -1;
  }
  LabelFont* font = FaceFor(file, pixelSize, text);
  if (!font) return -1;
  const int entry = FreeSlot();
  CachedLabel& e = g_labels[entry];
  e.text = strdup(text);
  if (!e.text) return -1;
  e.used = true;
  e.hash = hash;
  std::snprintf(e.file, sizeof(e.file), "%s", file);
  e.pixelSize = pixelSize;
  e.wrapPx = wrapPx;
  e.hAlign = hAlign;
  e.lastUsed = g_pass;
  return MakePicture(entry, font, text, pixelSize, wrapPx, hAlign) ? entry : -1;
}

void FreeCachedEntries() {
  for (int i = 0; i < kMaxCachedLabels; ++i) FreeEntry(i);
}

// A changed alias or fallback can change the face of any label: every name
// is resolved again and every cached label rasterised again.
void ForgetResolvedFonts() {
  g_resolvedCount = 0;
  FreeCachedEntries();
}

}  // namespace

void Labels_NoteMissingFont(const char* name) {
  for (int i = 0; i < g_missingCount; ++i) {
    if (std::strcmp(g_missing[i], name) == 0) return;
  }
  Eng_Log("no font file for \"%s\" under the data directory; its labels are not drawn", name);
  if (g_missingCount < kMaxMissingFonts) {
    std::snprintf(g_missing[g_missingCount++], kNameCap, "%s", name);
  }
}

uint32_t Labels_NextCodepoint(const unsigned char*& p) {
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

long Labels_Pass() { return g_pass; }

void Labels_Reset() {
  for (int i = 0; i < kLabelEntries; ++i) FreeEntry(i);
  LabelFont_CloseAll();
  g_aliasCount = 0;
  g_resolvedCount = 0;
  g_fallback[0] = '\0';
  g_missingCount = 0;
  g_pass = 0;
  g_rasterCount = 0;
  g_cacheEnabled = true;
}

void Labels_EndPass() {
  for (int i = 0; i < kMaxCachedLabels; ++i) {
    if (g_labels[i].used && g_pass - g_labels[i].lastUsed > kLabelIdlePasses) FreeEntry(i);
  }
  ++g_pass;
}

int Labels_Find(const Viewport& view, const EngLabel& label, int* w, int* h) {
  if (!LabelFont_Ready() || !label.text || !label.text[0] || label.opacity == 0) return -1;
  const char* file = ResolveFont(label.font ? label.font : "");
  if (!file) return -1;
  const int pixelSize = static_cast<int>(std::lround((label.size > 0 ? label.size : 14) * view.scale));
  if (pixelSize <= 0) return -1;
  const int wrapPx = label.boxW > 0 ? static_cast<int>(label.boxW * view.scale) : 0;
  const int entry = LabelRaster(label.text, file, pixelSize, wrapPx, label.hAlign);
  if (entry >= 0) {
    *w = g_labels[entry].w;
    *h = g_labels[entry].h;
  }
  return entry;
}

bool Labels_Prepare(const Viewport& view, const EngLabel& label) {
  int w = 0, h = 0;
  return Labels_Find(view, label, &w, &h) >= 0;
}

// The box centred on the label's position (a zero side fits the text), the
// text aligned in it and cut to it, and the label's clip rectangle.
bool Labels_Place(const Viewport& view, const EngLabel& label, int textW, int textH, LabelPlacement* out) {
  LabelPlacement p;
  const float tw = static_cast<float>(textW), th = static_cast<float>(textH);
  const float boxW = label.boxW > 0 ? label.boxW * view.scale : tw;
  const float boxH = label.boxH > 0 ? label.boxH * view.scale : th;
  const float boxX = ToPixelX(view, label.x) - boxW * 0.5f, boxY = ToPixelY(view, label.y) - boxH * 0.5f;
  const float inX = label.hAlign == 1 ? (boxW - tw) * 0.5f : label.hAlign == 2 ? boxW - tw : 0;
  const float inY = label.vAlign == 1 ? (boxH - th) * 0.5f : label.vAlign == 2 ? boxH - th : 0;
  const float left = boxX + inX, top = boxY + inY, right = left + tw, bottom = top + th;
  p.cutL = boxX > left ? boxX - left : 0;
  p.cutT = boxY > top ? boxY - top : 0;
  p.cutR = right > boxX + boxW ? right - (boxX + boxW) : 0;
  p.cutB = bottom > boxY + boxH ? bottom - (boxY + boxH) : 0;
  if (p.cutL + p.cutR >= tw || p.cutT + p.cutB >= th) return false;
  p.x = left + p.cutL;
  p.y = top + p.cutT;
  p.w = tw - (p.cutL + p.cutR);
  p.h = th - (p.cutT + p.cutB);
  p.clip = label.clip;
  if (label.clip) {
    p.clipX = static_cast<int>(std::lround(ToPixelX(view, label.clipX)));
    p.clipY = static_cast<int>(std::lround(ToPixelY(view, label.clipY + label.clipH)));
    p.clipW = static_cast<int>(std::lround(label.clipW * view.scale));
    p.clipH = static_cast<int>(std::lround(label.clipH * view.scale));
    if (p.clipW <= 0 || p.clipH <= 0) return false;
  }
  *out = p;
  return true;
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
  if (!enabled) eng::FreeCachedEntries();
  eng::g_cacheEnabled = enabled;
}
