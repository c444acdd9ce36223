// digits.cpp — numbers drawn from digit pictures: plain, scaled, two-digit,
// minutes:seconds and "a/b" slots.
//
// Font f's glyph for digit d is imgNum[10 f + d]; imgNumIcon holds the signs
// (0 plus, 1 minus, 2 slash, 3 colon). Digits overlap their neighbour by one
// texel; the minus sign advances by its full width and sits 2 units lower.
#include <cstdio>

#include "art/pictures.h"
#include "render/render.h"
#include "resources/image.h"

float NumCol = 0.0f;
const int numFont[11] = {0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100};

namespace {
constexpr int kFontCount = 11;
constexpr int kMinusDrop = 2;
constexpr int kNumTextCap = 16;
constexpr int kAlignCentre = 1, kAlignRight = 2;

bool IsFont(int font) { return font >= 0 && font < kFontCount; }

const _IMAGE& Glyph(int font, char c) { return imgNum[numFont[font] + (c - '0')]; }

// The decimal text of n, as "%d" writes it. Written out by hand: a number
// is drawn for every blow that lands, many times a frame on a full field.
void FormatNumber(int n, char* out) {
  char reversed[kNumTextCap];
  int len = 0;
  long long v = n;   // the lowest int has no positive int
  const bool negative = v < 0;
  if (negative) v = -v;
  do {
    reversed[len++] = static_cast<char>('0' + v % 10);
    v /= 10;
  } while (v > 0);
  int at = 0;
  if (negative) out[at++] = '-';
  while (len > 0) out[at++] = reversed[--len];
  out[at] = '\0';
}

int TextWidth(const char* text, int font) {
  int width = 0;
  for (const char* c = text; *c; ++c) {
    if (*c == '-') {
      width += imgNumIcon[pic::numicon::kMinusIcon].w;
    } else {
      width += Glyph(font, *c).w - 1;
    }
  }
  return width;
}

// Where the pen starts for a number of this width.
float PenStart(int align, float width) {
  if (align == kAlignCentre) return -static_cast<float>(static_cast<int>(width) / 2);
  if (align == kAlignRight) return -width;
  return 0.0f;
}

// Writes the characters of text from x + pen; returns the final pen.
// scale 0 draws each glyph as it is (M_CopyImage), else through
// M_CopyImageEx at that scale.
float WriteGlyphs(int x, int y, const char* text, int font, float pen, float scale) {
  const float advanceScale = scale == 0.0f ? 1.0f : scale;
  for (const char* c = text; *c; ++c) {
    const bool minus = *c == '-';
    const _IMAGE& img = minus ? imgNumIcon[pic::numicon::kMinusIcon] : Glyph(font, *c);
    const float gx = static_cast<float>(x) + pen;
    const float gy = static_cast<float>(y + (minus ? kMinusDrop : 0));
    if (scale == 0.0f) {
      M_CopyImage(gx, gy, IMG_ARGS(img));
    } else {
      M_CopyImageEx(gx, gy, IMG_ARGS(img), 0, 0.0f, scale, scale);
    }
    pen += static_cast<float>(minus ? img.w : img.w - 1) * advanceScale;
  }
  return pen;
}

// The two characters DrawNum00 shows: a leading zero below 10, else the
// first two characters of the number.
void TwoCharacters(int n, char* out) {
  char full[kNumTextCap];
  if (n < 10) {
    std::snprintf(full, sizeof(full), "0%d", n);
  } else {
    FormatNumber(n, full);
  }
  out[0] = full[0];
  out[1] = full[1];
  out[2] = '\0';
}

// The width DrawNum00 aligns by: that of the two characters it draws, so a
// number of three digits or more is aligned as the two it shows. A leading
// zero counts with its full glyph width.
int Num00Width(int n, int font) {
  char text[kNumTextCap];
  TwoCharacters(n, text);
  int width = TextWidth(text, font);
  if (n < 10) width += 1;
  return width;
}
}  // namespace

int GetNumWidth(int n, int font) {
  if (!IsFont(font)) return 0;
  char text[kNumTextCap];
  FormatNumber(n, text);
  return TextWidth(text, font);
}

/*
==============
DrawNum

Returns the width when right-aligned, else the final pen position.
==============
*/
int DrawNum(int x, int y, int n, int font, int mode) {
  if (!IsFont(font)) return 0;
  char text[kNumTextCap];
  FormatNumber(n, text);
  const int align = mode & 15;
  const int width = TextWidth(text, font);

  const float pen = WriteGlyphs(x, y, text, font, PenStart(align, static_cast<float>(width)), 0.0f);
  NumCol = pen;
  return align == kAlignRight ? width : static_cast<int>(pen);
}

float DrawNumEx(int x, int y, int n, int font, int mode, float scale) {
  if (!IsFont(font)) return 0.0f;
  if (scale == 0.0f) scale = 1.0f;
  char text[kNumTextCap];
  FormatNumber(n, text);
  const int width = static_cast<int>(static_cast<float>(TextWidth(text, font)) * scale);

  const float pen = WriteGlyphs(x, y, text, font, PenStart(mode & 15, static_cast<float>(width)), scale);
  NumCol = pen;
  return pen;
}

/*
==============
DrawNum00

Two characters: "07" for 7, "12" for 123. Returns the width when
right-aligned, else the final pen position.
==============
*/
int DrawNum00(int x, int y, int n, int font, int mode, float scale) {
  if (!IsFont(font)) return 0;
  if (scale == 0.0f) scale = 1.0f;
  char text[kNumTextCap];
  TwoCharacters(n, text);
  const int align = mode & 15;
  const int width = static_cast<int>(static_cast<float>(Num00Width(n, font)) * scale);

  const float pen = WriteGlyphs(x, y, text, font, PenStart(align, static_cast<float>(width)), scale);
  NumCol = pen;
  return align == kAlignRight ? width : static_cast<int>(pen);
}

/*
==============
DrawTimeEx

Minutes and seconds, two digits each, around the colon. Type 1 centres on
the colon, type 2 ends at x, anything else starts at x.
==============
*/
int DrawTimeEx(int x, int y, int seconds, int font, int type, float scale) {
  if (!IsFont(font)) return 0;
  if (scale == 0.0f) scale = 1.0f;
  const int minutes = seconds / 60;
  const int secs = seconds % 60;
  const _IMAGE& colon = imgNumIcon[pic::numicon::kColonIcon];
  const int colonW = static_cast<int>(static_cast<float>(colon.w) * scale);

  if (type == 1) {
    const int result = DrawNum00(x - colonW / 2, y, minutes, font, kAlignRight, scale);
    DrawNum00(x + colonW / 2, y, secs, font, 0, scale);
    M_CopyImage(static_cast<float>(x - colonW / 2 - 1), static_cast<float>(y), IMG_ARGS(colon));
    return result;
  }

  if (type == 2) {
    // The width of the seconds as drawn, leading zero included, so the colon
    // never lands on their first digit.
    const int e = static_cast<int>(static_cast<float>(Num00Width(secs, font)) * scale);
    DrawNum00(x, y, secs, font, kAlignRight, scale);
    M_CopyImage(static_cast<float>(x - e - 4), static_cast<float>(y), IMG_ARGS(colon));
    DrawNum00(x - e - 5, y, minutes, font, kAlignRight, scale);
    return e;
  }

  DrawNum00(x, y, minutes, font, 0, scale);
  const float afterMinutes = NumCol;
  const int colonY = y + (font == 3 ? 2 : 0);
  M_CopyImage(static_cast<float>(x) + afterMinutes + 1.0f, static_cast<float>(colonY), IMG_ARGS(colon));
  DrawNum00(static_cast<int>(static_cast<float>(x) + afterMinutes + 6.0f), y, secs, font, 0, scale);
  return colonW;
}

/*
==============
DrawNumSlot

"a<sign>b", for example 3/5. Type 1 centres on the sign, type 2 ends at x,
anything else starts at x.
==============
*/
int DrawNumSlot(int x, int y, int a, int b, int sign, int font, int type) {
  if (!IsFont(font) || sign < 0 || sign >= kImageSetCap) return 0;
  const _IMAGE& icon = imgNumIcon[sign];
  const int f = icon.w;

  if (type == 1) {
    const int result = DrawNum(x - f / 2, y, a, font, kAlignRight);
    DrawNum(x + f / 2, y, b, font, 0);
    M_CopyImage(static_cast<float>(x - f / 2), static_cast<float>(y), IMG_ARGS(icon));
    return result;
  }

  if (type == 2) {
    const int e = GetNumWidth(b, font);
    DrawNum(x, y, b, font, kAlignRight);
    M_CopyImage(static_cast<float>(x - e - 4), static_cast<float>(y), IMG_ARGS(icon));
    DrawNum(x - e - 5, y, a, font, kAlignRight);
    return e;
  }

  const int o = DrawNum(x, y, a, font, 0);
  M_CopyImage(static_cast<float>(x + o), static_cast<float>(y + (font == 3 ? 2 : 0)), IMG_ARGS(icon));
  DrawNum(x + o + f, y, b, font, 0);
  return f;
}
