// paint_kit.cpp — palette, materials, plates, grain and labels shared by
// every painter.
#include "paint_kit.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>

// ---------------------------------------------------------------------------
// Colours and params
// ---------------------------------------------------------------------------

static Rgba Opaque(Rgb c) { return {c.r, c.g, c.b, 1.0}; }

// Hex notation is tried first and may carry its own alpha; otherwise the name is looked up and
// comes out opaque. An unknown name gives solid magenta, which shows up in the picture instead of
// stopping the painter.
Rgba PaletteColor(const std::string& name) {
  static const std::map<std::string, unsigned> kPalette = {
      {"white", 0xffffff},     {"black", 0x000000},      {"ink", 0x2e1c0c},
      {"bronze", 0xb4793a},    {"bronze_light", 0xf0c47a}, {"bronze_dark", 0x5c3512},
      {"gold", 0xffcf40},      {"gold_light", 0xfff2a8}, {"gold_dark", 0x9a6a08},
      {"red", 0xb3241c},       {"red_light", 0xf0623c},  {"red_dark", 0x5a0c0a},
      {"stone", 0x857d70},     {"stone_light", 0xc2b8a4}, {"stone_dark", 0x3e3a34},
      {"parchment", 0xead7a4}, {"parchment_light", 0xfaf0d0}, {"parchment_dark", 0xb99a5c},
      {"dark", 0x22162c},      {"dark_light", 0x4a2f5c}, {"purple", 0x6a2c8a},
      {"green", 0x3e9a2e},     {"green_light", 0x9be05a}, {"green_dark", 0x1a4a12},
      {"blue", 0x2f6cc0},      {"blue_light", 0x8cc8ff}, {"blue_dark", 0x12305e},
      {"cyan", 0x48d8e8},      {"orange", 0xf08a1c},     {"yellow", 0xffe040},
      {"grey", 0x8a8a8a},      {"wood", 0x7a4e26},       {"wood_dark", 0x3e260f},
      {"iron", 0x8c939a},      {"iron_dark", 0x3c4248},  {"poison", 0x7ad02a},
      {"ice", 0xa8e8ff},       {"fire", 0xff7a1a},       {"blood", 0x8a0a0a},
  };
  Rgb c{};
  double alpha = 1.0;
  if (ParseHexColour(name, &c, &alpha)) return {c.r, c.g, c.b, alpha};
  const auto it = kPalette.find(name);
  return it != kPalette.end() ? Opaque(RgbFromHex(it->second)) : Rgba{1, 0, 1, 1};
}

// Linear in all four channels, alpha included. t is not clamped: 0 gives a, 1 gives b, and values
// outside that range overshoot.
Rgba Mix(Rgba a, Rgba b, double t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
Rgba Lighter(Rgba c, double amount) { return Mix(c, {1, 1, 1, c.a}, amount); }
Rgba Darker(Rgba c, double amount) { return Mix(c, {0, 0, 0, c.a}, amount); }
Rgba WithAlpha(Rgba c, double a) { return {c.r, c.g, c.b, a}; }

// The fallback covers a missing key or a value that is not a string. A string that names no known
// colour still goes to PaletteColor and comes out magenta.
Rgba ParamColor(const PaintContext& pc, const char* key, const char* fallback) {
  if (pc.params.contains(key) && pc.params[key].is_string()) return PaletteColor(pc.params[key].get<std::string>());
  return PaletteColor(fallback);
}

// Integers and fractions both count as numbers, but a quoted "7" does not and yields the fallback.
// The contains test comes first so that only an existing key is indexed.
double ParamNum(const PaintContext& pc, const char* key, double fallback) {
  if (pc.params.contains(key) && pc.params[key].is_number()) return pc.params[key].get<double>();
  return fallback;
}

std::string ParamStr(const PaintContext& pc, const char* key, const char* fallback) {
  if (pc.params.contains(key) && pc.params[key].is_string()) return pc.params[key].get<std::string>();
  return fallback;
}

// Only a JSON true or false is accepted; 1 or "true" gives the fallback.
bool ParamBool(const PaintContext& pc, const char* key, bool fallback) {
  if (pc.params.contains(key) && pc.params[key].is_boolean()) return pc.params[key].get<bool>();
  return fallback;
}

// ---------------------------------------------------------------------------
// Paths and fills
// ---------------------------------------------------------------------------

void SetColor(cairo_t* cr, Rgba c) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a); }

// Works on the caller's current path and clears it. The fill comes second and covers the inner
// half of the stroke, so with an opaque fill a lineWidth of 2 shows as 1 outside the shape. The
// line width and source stay changed afterwards.
void InkOutlineAndFill(cairo_t* cr, double lineWidth, Rgba fill) {
  SetColor(cr, PaletteColor("ink"));
  cairo_set_line_width(cr, lineWidth);
  cairo_stroke_preserve(cr);
  SetColor(cr, fill);
  cairo_fill(cr);
}

void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
  // The radius is held between 0 and half the shorter side, so the corners never overlap: a 10 by
  // 4 box asked for 5 gets 2.
  r = std::max(0.0, std::min(r, std::min(w, h) / 2));
  // Without a new sub-path, cairo would draw a line from the current point to the first arc.
  cairo_new_sub_path(cr);
  // The arcs run clockwise from the top right corner; cairo joins each to the one before with a
  // straight line, which makes the sides.
  cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
  cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
  cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
  cairo_close_path(cr);
}

// The path survives the fill so that the caller can stroke it next. A caller that is done with it
// must call cairo_new_path, or its next shape is added to this one. Above y and below y + h the
// end colours simply continue.
void FillVertical(cairo_t* cr, double y, double h, Rgba top, Rgba bottom) {
  cairo_pattern_t* p = cairo_pattern_create_linear(0, y, 0, y + h);
  cairo_pattern_add_color_stop_rgba(p, 0, top.r, top.g, top.b, top.a);
  cairo_pattern_add_color_stop_rgba(p, 1, bottom.r, bottom.g, bottom.b, bottom.a);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
}

// Keeps the path, as FillVertical does. Parts of the shape beyond radius take the outer colour.
void FillRadial(cairo_t* cr, double cx, double cy, double radius, Rgba inner, Rgba outer) {
  cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, radius);
  cairo_pattern_add_color_stop_rgba(p, 0, inner.r, inner.g, inner.b, inner.a);
  cairo_pattern_add_color_stop_rgba(p, 1, outer.r, outer.g, outer.b, outer.a);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
}

// Any name not listed, "bronze" included, ends in the bronze set.
Material MaterialByName(const std::string& name) {
  // The arguments follow Material's order: light, base, dark, edge. Each passes through
  // PaletteColor, so palette names and hex values can be mixed.
  auto m = [](const char* l, const char* b, const char* d, const char* e) {
    return Material{PaletteColor(l), PaletteColor(b), PaletteColor(d), PaletteColor(e)};
  };
  if (name == "gold") return m("gold_light", "gold", "gold_dark", "#4a3000");
  if (name == "red") return m("red_light", "red", "red_dark", "#2a0404");
  if (name == "stone") return m("stone_light", "stone", "stone_dark", "#1e1c18");
  if (name == "parchment") return m("parchment_light", "parchment", "parchment_dark", "#5a4020");
  if (name == "dark") return m("dark_light", "dark", "#0e0812", "#000000");
  if (name == "wood") return m("#a87442", "wood", "wood_dark", "#1e1206");
  if (name == "iron") return m("#d0d6dc", "iron", "iron_dark", "#16191c");
  if (name == "green") return m("green_light", "green", "green_dark", "#0a2006");
  if (name == "blue") return m("blue_light", "blue", "blue_dark", "#06142a");
  if (name == "purple") return m("#b070d0", "purple", "#2c0e3c", "#12041a");
  if (name == "grey") return m("#c8c8c8", "grey", "#4a4a4a", "#1a1a1a");
  return m("bronze_light", "bronze", "bronze_dark", "#2a1606");
}

void DrawPlate(cairo_t* cr, double x, double y, double w, double h, double radius, const Material& m,
               double edgeWidth) {
  // Save and restore keep the line width and source set here from leaking into the caller's
  // drawing.
  cairo_save(cr);
  // Edge: the darkest line, the plate's silhouette.
  RoundedRect(cr, x, y, w, h, radius);
  SetColor(cr, m.edge);
  cairo_fill(cr);

  // Body: light at the top to dark at the bottom, like metal under the sun.
  const double e = edgeWidth;
  // The inner radius shrinks by the edge width so that the rim stays even round the corners:
  // radius 12 with an edge of 4 leaves 8.
  RoundedRect(cr, x + e, y + e, w - 2 * e, h - 2 * e, std::max(0.0, radius - e));
  cairo_pattern_t* p = cairo_pattern_create_linear(0, y, 0, y + h);
  cairo_pattern_add_color_stop_rgba(p, 0.0, m.light.r, m.light.g, m.light.b, m.light.a);
  cairo_pattern_add_color_stop_rgba(p, 0.45, m.base.r, m.base.g, m.base.b, m.base.a);
  cairo_pattern_add_color_stop_rgba(p, 1.0, m.dark.r, m.dark.g, m.dark.b, m.dark.a);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);

  // A thin highlight just inside the top edge.
  RoundedRect(cr, x + e + 1, y + e + 1, w - 2 * e - 2, h - 2 * e - 2, std::max(0.0, radius - e - 1));
  cairo_set_line_width(cr, 1.0);
  cairo_pattern_t* hl = cairo_pattern_create_linear(0, y, 0, y + h);
  // Despite the name, only the upper half is a highlight: the white fades out by mid-height, and
  // the line then darkens towards the bottom.
  cairo_pattern_add_color_stop_rgba(hl, 0.0, 1, 1, 1, 0.55);
  cairo_pattern_add_color_stop_rgba(hl, 0.5, 1, 1, 1, 0.0);
  cairo_pattern_add_color_stop_rgba(hl, 1.0, 0, 0, 0, 0.35);
  cairo_set_source(cr, hl);
  cairo_stroke(cr);
  cairo_pattern_destroy(hl);
  cairo_restore(cr);
}

void DrawGrain(cairo_t* cr, double x, double y, double w, double h, double strength, unsigned seed) {
  // A small linear congruential generator: the same seed gives the same grain.
  unsigned state = seed * 2654435761u + 12345u;
  // Drops the low 8 bits, the least random ones in such a generator, and scales the other 24 to a
  // value from 0 up to but not including 1.
  auto next = [&state]() {
    state = state * 1664525u + 1013904223u;
    return (state >> 8) / double(1 << 24);
  };
  // One dot for every 6 square pixels: a 60 by 20 area gets 200, and an area under 6 gets none.
  const int dots = int(w * h / 6);
  cairo_save(cr);
  for (int i = 0; i < dots; i++) {
    // Each dot uses four draws in a fixed order: x, y, shade, strength. Adding or moving a call to
    // next changes the grain of every seed.
    const double dx = x + next() * w, dy = y + next() * h;
    const double shade = next();
    // A dot is pure white or pure black, at 30 to 100 percent of strength.
    cairo_set_source_rgba(cr, shade > 0.5 ? 1 : 0, shade > 0.5 ? 1 : 0, shade > 0.5 ? 1 : 0,
                          strength * (0.3 + 0.7 * next()));
    cairo_rectangle(cr, dx, dy, 1, 1);
    cairo_fill(cr);
  }
  cairo_restore(cr);
}

// ---------------------------------------------------------------------------
// Text
// ---------------------------------------------------------------------------

void SelectFace(cairo_t* cr, const std::string& face, double size) {
  // "bold" may stand anywhere in the name, but "sans" must begin it; any other name gets the serif
  // family.
  const bool bold = face.find("bold") != std::string::npos;
  const char* family = face.rfind("sans", 0) == 0 ? "Linux Biolinum O" : "Linux Libertine O";
  cairo_select_font_face(cr, family, CAIRO_FONT_SLANT_NORMAL, bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, size);
}

void DrawLabel(cairo_t* cr, const std::string& text, double cx, double cy, const std::string& face,
               double size, Rgba fill, Rgba outline, double outlineWidth, double maxWidth, bool shadow) {
  cairo_save(cr);
  cairo_text_extents_t ext;
  // Shrinks the text by half a pixel at a time until it and its outline fit. A maxWidth of 0 or
  // less turns this off. Shrinking stops once the size is 6 or less, so a very long text can still
  // be wider than maxWidth.
  for (;;) {
    SelectFace(cr, face, size);
    cairo_text_extents(cr, text.c_str(), &ext);
    if (maxWidth <= 0 || ext.x_advance + 2 * outlineWidth <= maxWidth || size <= 6) break;
    size -= 0.5;
  }
  // Centre the ink box, not the advance, so short labels sit true.
  const double x = cx - ext.x_bearing - ext.width / 2;
  // y is the baseline, and y_bearing is negative for ink above it. With cy 50, a bearing of -14
  // and a height of 14, y is 57 and the ink spans 43 to 57.
  const double y = cy - ext.y_bearing - ext.height / 2;

  // Drawn first so that the label covers it. Its stroke is 1 wider than the outline's, so the
  // shadow follows the outlined shape: an outline of 1.5 gives a line of 4.
  if (shadow) {
    cairo_move_to(cr, x + 1, y + 1.5);
    cairo_text_path(cr, text.c_str());
    cairo_set_source_rgba(cr, 0, 0, 0, 0.45);
    cairo_set_line_width(cr, 2 * outlineWidth + 1);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
    cairo_fill(cr);
  }
  cairo_move_to(cr, x, y);
  cairo_text_path(cr, text.c_str());
  if (outlineWidth > 0) {
    SetColor(cr, outline);
    // Doubled because the fill below covers the inner half of the stroke: outlineWidth 1.5 strokes
    // 3 and leaves 1.5 showing around the letters.
    cairo_set_line_width(cr, 2 * outlineWidth);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
  }
  SetColor(cr, fill);
  cairo_fill(cr);
  cairo_restore(cr);
}
