// colour.h — the one colour type of the drawing tools: an RGB triple of
// 0..1 channels, read from "#rrggbb" or a 0xrrggbb value, mixed, darkened
// and lightened the same way in every painter.
#pragma once

#include <cairo.h>

#include <algorithm>
#include <cstdio>
#include <string>

struct Rgb {
  double r, g, b;
};

// 0xrrggbb to channels of 0..1.
constexpr Rgb RgbFromHex(unsigned v) {
  return {((v >> 16) & 255) / 255.0, ((v >> 8) & 255) / 255.0, (v & 255) / 255.0};
}

// Reads "#rrggbb" (and, when alpha is given, "#rrggbbaa"); false for
// anything else, leaving the outputs untouched.
inline bool ParseHexColour(const std::string& text, Rgb* out, double* alpha = nullptr) {
  if (text.empty() || text[0] != '#') return false;
  const size_t digits = text.size() - 1;
  if (digits != 6 && !(digits == 8 && alpha != nullptr)) return false;
  if (text.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string::npos) return false;
  unsigned v = 0;
  if (std::sscanf(text.c_str() + 1, "%x", &v) != 1) return false;
  if (digits == 6) {
    *out = RgbFromHex(v);
    if (alpha) *alpha = 1.0;
  } else {
    *out = RgbFromHex(v >> 8);
    *alpha = (v & 255) / 255.0;
  }
  return true;
}

// t = 0 gives a, 1 gives b.
constexpr Rgb Mix(Rgb a, Rgb b, double t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

// Every channel times k (k > 1 may leave 0..1; Cairo clamps it).
constexpr Rgb Scaled(Rgb c, double k) { return {c.r * k, c.g * k, c.b * k}; }

// k < 1 darker by scaling, k > 1 lighter by mixing towards white (k = 2 is
// white), so a light shade keeps its hue.
inline Rgb Shade(Rgb c, double k) {
  if (k <= 1.0) return Scaled(c, k);
  return Mix(c, Rgb{1, 1, 1}, std::min(k - 1.0, 1.0));
}

inline void SetRgb(cairo_t* cr, Rgb c, double alpha = 1.0) { cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha); }
