// text.cpp — the three text calls. Each makes one engine label for this
// frame on the game layer, in the current font colour and text layer.
//
// Text ignores the zoom and the look-at flag. DrawText and DrawTextView
// always translate; DrawStr translates except in its left-aligned mode.
#include <cstdio>

#include "render/render.h"
#include "resources/resources.h"
#include "shell/engine/engine.h"
#include "shell/host/host.h"
#include "render/screen.h"
#include "render/touch.h"

float g_fontR = 0.0f, g_fontG = 0.0f, g_fontB = 0.0f;
int32_t g_TextLayer = 1;

namespace {
constexpr float kDefaultFontSize = 14.0f;
constexpr float kStrBoxWidth = 200.0f;
constexpr const char* kStrFont = "LithosPro-Regular";
constexpr const char* kTextFont = "fonts/LithosPro-Regular.otf";
constexpr const char* kJapaneseFont = "fonts/DroidSansJapanese.ttf";
constexpr int kLanguageJapanese = 2;

// Engine alignment codes.
constexpr int kAlignLeft = 0, kAlignCentre = 1, kAlignRight = 2;
constexpr int kAlignTop = 0, kAlignMiddle = 1, kAlignBottom = 2;

// Colours are kept as floats and truncated, not rounded, when used.
uint8_t FontByte(float v) {
  if (!(v > 0.0f)) return 0;
  if (v >= 255.0f) return 255;
  return static_cast<uint8_t>(v);
}

EngLabel BaseLabel(const char* text, const char* font, float size) {
  EngLabel label;
  label.text = text != nullptr ? text : "";
  label.font = font;
  label.size = size;
  label.r = FontByte(g_fontR);
  label.g = FontByte(g_fontG);
  label.b = FontByte(g_fontB);
  return label;
}

int HorizontalAlign(int alignment) {
  switch (alignment % 10) {
    case 1: return kAlignCentre;
    case 2: return kAlignRight;
    default: return kAlignLeft;
  }
}

int VerticalAlign(int alignment) {
  switch (alignment / 10) {
    case 1: return kAlignTop;
    case 2: return kAlignBottom;
    default: return kAlignMiddle;
  }
}

const char* Translated(const char* text) {
  if (text == nullptr) return "";
  const char* local = GetLocalString(text);
  return local != nullptr ? local : text;
}
}  // namespace

void SetFontColorRGB(float red, float green, float blue) {
  g_fontR = red;
  g_fontG = green;
  g_fontB = blue;
}

// Labels take their size from each call.
void SetTextLayer(int z) { g_TextLayer = z; }

/*
==============
DrawStr

One label at a point. Mode 0 (low four bits) is plain left-aligned text that
starts at x; modes 1 and 2 centre or right-align translated text on x.
==============
*/
void DrawStr(float x, float y, const char* text, int mode) {
  const int m = mode & 15;
  const float screenH = mg.screenH;

  EngLabel label;
  if (m == 0) {
    label = BaseLabel(text, kStrFont, kDefaultFontSize);
    label.boxW = kStrBoxWidth;   // the height fits the text
    label.hAlign = kAlignLeft;
    label.x = x + kStrBoxWidth / 2;
  } else {
    label = BaseLabel(Translated(text), kStrFont, kDefaultFontSize);
    label.hAlign = m == 1 ? kAlignCentre : (m == 2 ? kAlignRight : kAlignLeft);
    label.x = x;
  }
  label.vAlign = kAlignMiddle;
  label.y = screenH - y;
  Eng_AddLabel(label, g_TextLayer);
}

/*
==============
DrawText

Translated text fitted into the box whose top-left corner is (x, y).
Alignment: units digit 1 centre, 2 right, else left; tens digit 1 top,
2 bottom, else middle.
==============
*/
void DrawText(float x, float y, float w, float h, const char* text, float size, int alignment) {
  const float fontSize = size == 0.0f ? kDefaultFontSize : size;
  const char* font = GetLanguageCode() == kLanguageJapanese ? kJapaneseFont : kTextFont;

  EngLabel label = BaseLabel(Translated(text), font, fontSize);
  label.boxW = w;
  label.boxH = h;
  label.hAlign = HorizontalAlign(alignment);
  label.vAlign = VerticalAlign(alignment);
  label.x = x + w / 2;
  label.y = mg.screenH - y - h / 2;
  Eng_AddLabel(label, g_TextLayer);
}

/*
==============
DrawTextView

A longer description in a box twice the height of the clip rectangle
(x, y, w, h); while a finger drags, the text follows its vertical distance
and springs back when it is lifted.
==============
*/
void DrawTextView(float x, float y, float w, float h, const char* text, float size, int alignment) {
  const float fontSize = size == 0.0f ? kDefaultFontSize : size;
  const float screenH = mg.screenH;

  EngLabel label = BaseLabel(Translated(text), kStrFont, fontSize);
  label.boxW = w;
  label.boxH = 2 * h;
  label.hAlign = HorizontalAlign(alignment);
  label.vAlign = kAlignTop;
  label.x = x + w / 2;
  label.y = screenH - y - h - mTouch.liveDragY;

  // The scissor counts from the bottom of the window in whole units.
  label.clip = true;
  label.clipX = x;
  label.clipY = static_cast<float>(static_cast<int>(screenH)) - y - h;
  label.clipW = w;
  label.clipH = h;
  Eng_AddLabel(label, g_TextLayer);
}

/*
==============
FormatLocalNumber

Translates text and puts value where its "%d" stands. The translation is
never used as a format string: only "%d" and "%%" are understood, anything
else is copied as it stands.
==============
*/
int FormatLocalNumber(char* out, int cap, const char* text, int value) {
  if (out == nullptr || cap <= 0) return 0;
  const char* local = text != nullptr ? GetLocalString(text) : "";
  if (local == nullptr) local = text;

  int n = 0;
  bool placed = false;
  for (const char* c = local; *c && n < cap - 1; ++c) {
    if (c[0] == '%' && c[1] == '%') {
      out[n++] = '%';
      ++c;
    } else if (c[0] == '%' && c[1] == 'd' && !placed) {
      char digits[16];
      const int len = std::snprintf(digits, sizeof(digits), "%d", value);
      for (int i = 0; i < len && n < cap - 1; ++i) out[n++] = digits[i];
      placed = true;
      ++c;
    } else {
      out[n++] = *c;
    }
  }
  out[n] = '\0';
  return n;
}
