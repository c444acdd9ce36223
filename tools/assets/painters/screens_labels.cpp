// screens_labels.cpp — lettered pictures of the screens: titles, banners,
// labels, plates and buttons, the result and defeat panels, the flash and
// the bottom frame of the battle view.
#include <cmath>
#include <string>

#include "painter.h"
#include "screens_kit.h"

using namespace screens;

namespace {

constexpr double kPi = 3.14159265358979323846;

std::string TextParam(const nlohmann::json& params, const char* key, const char* fallback) {
  if (params.is_object() && params.contains(key) && params[key].is_string())
    return params[key].get<std::string>();
  return fallback;
}

double NumParam(const nlohmann::json& params, const char* key, double fallback) {
  if (params.is_object() && params.contains(key) && params[key].is_number())
    return params[key].get<double>();
  return fallback;
}

// The three looks of big lettering: bronze for victories, blood for
// defeats, bone for the enemy's warnings.
void LetteringStyle(const std::string& style, Rgb* top, Rgb* bottom, Rgb* outline) {
  if (style == "blood") {
    *top = Rgb{1.0, 0.45, 0.35};
    *bottom = Rgb{0.55, 0.02, 0.02};
    *outline = Rgb{0.12, 0.0, 0.0};
  } else if (style == "bone") {
    *top = Rgb{1.0, 1.0, 0.92};
    *bottom = Rgb{0.72, 0.62, 0.85};
    *outline = Rgb{0.15, 0.03, 0.2};
  } else if (style == "ink") {
    *top = kInk;
    *bottom = kInk;
    *outline = kParchment;
  } else {
    *top = Rgb{1.0, 0.96, 0.66};
    *bottom = Rgb{0.78, 0.45, 0.10};
    *outline = Rgb{0.22, 0.08, 0.02};
  }
}

// A ribbon of red cloth with forked tails, as banners hang on the gates.
void RibbonPath(cairo_t* cr, double x, double y, double w, double h, bool leftTail, bool rightTail) {
  const double notch = h * 0.35;
  cairo_move_to(cr, x, y);
  cairo_line_to(cr, x + w, y);
  if (rightTail) {
    cairo_line_to(cr, x + w - notch, y + h / 2);
  }
  cairo_line_to(cr, x + w, y + h);
  cairo_line_to(cr, x, y + h);
  if (leftTail) {
    cairo_line_to(cr, x + notch, y + h / 2);
  }
  cairo_close_path(cr);
}

void ClothFill(cairo_t* cr, double y, double h, Rgb c) {
  cairo_pattern_t* p = cairo_pattern_create_linear(0, y, 0, y + h);
  const Rgb hi = Shade(c, 1.25), lo = Shade(c, 0.55);
  cairo_pattern_add_color_stop_rgb(p, 0, lo.r, lo.g, lo.b);
  cairo_pattern_add_color_stop_rgb(p, 0.25, hi.r, hi.g, hi.b);
  cairo_pattern_add_color_stop_rgb(p, 0.7, c.r, c.g, c.b);
  cairo_pattern_add_color_stop_rgb(p, 1, lo.r, lo.g, lo.b);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  SetRgb(cr, kBronzeLight, 0.9);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
}

}  // namespace

// Big title lettering ("STAGE CLEAR", "FIGHT!", "DEFEAT").
// params: "text", "style" (gold | blood | bone), "size" (font px),
// "laurel" (bool: a laurel wreath behind), "sub" (small second line).
ZURUZA_PAINTER(screens_title_text) {
  cairo_t* cr = pc.cr;
  const std::string text = TextParam(pc.params, "text", "TITLE");
  const std::string sub = TextParam(pc.params, "sub", "");
  const std::string style = TextParam(pc.params, "style", "gold");
  Rgb top, bottom, outline;
  LetteringStyle(style, &top, &bottom, &outline);
  const double size = NumParam(pc.params, "size", pc.h * 0.55);
  const double cy = sub.empty() ? pc.h * 0.52 : pc.h * 0.42;
  Glow(cr, pc.w / 2.0, cy, pc.w * 0.45, style == "blood" ? Rgb{0.3, 0, 0} : Rgb{0.2, 0.08, 0}, 0.5);
  if (pc.params.value("laurel", false))
    Laurel(cr, pc.w / 2.0, pc.h * 0.2, pc.h * 0.62, 2.3, Rgb{0.55, 0.62, 0.25});
  FitLettering(cr, text.c_str(), pc.w / 2.0, cy, size, pc.w - 6, true, top, bottom, outline, 3);
  if (!sub.empty())
    FitLettering(cr, sub.c_str(), pc.w / 2.0, pc.h * 0.82, size * 0.36, pc.w - 20, true, kParchment,
                 kParchmentDark, outline, 2);
}

// One half of a red cloth banner with lettering; both halves are drawn at
// the same point (the pivot sits on the inner edge) to make one banner.
// params: "text", "half" (left | right), "style", "cloth" [r,g,b].
ZURUZA_PAINTER(screens_banner_half) {
  cairo_t* cr = pc.cr;
  const bool left = TextParam(pc.params, "half", "left") == "left";
  const std::string text = TextParam(pc.params, "text", "");
  const Rgb cloth = RgbFromJson(pc.params, "cloth", kCrimson);
  Rgb top, bottom, outline;
  LetteringStyle(TextParam(pc.params, "style", "gold"), &top, &bottom, &outline);
  const double bh = pc.h * 0.66, by = (pc.h - bh) / 2;
  // The cloth runs past the inner edge so the halves overlap without a gap.
  const double x0 = left ? 2 : -4, x1 = left ? pc.w + 4 : pc.w - 2;
  RibbonPath(cr, x0, by, x1 - x0, bh, left, !left);
  ClothFill(cr, by, bh, cloth);
  // Bronze end cap on the outer end.
  SetRgb(cr, kBronzeDark);
  MeanderBand(cr, left ? bh * 0.5 : 0, by + 2, pc.w - bh * 0.5, bh * 0.12, Shade(cloth, 1.5));
  MeanderBand(cr, left ? bh * 0.5 : 0, by + bh - bh * 0.14 - 2, pc.w - bh * 0.5, bh * 0.12,
              Shade(cloth, 1.5));
  if (!text.empty()) {
    const double cx = left ? pc.w * 0.56 : pc.w * 0.44;
    FitLettering(cr, text.c_str(), cx, pc.h / 2.0, bh * 0.56, pc.w * 0.78, true, top, bottom,
                 outline, 2);
  }
}

// A bronze plate with a word on it: the title's start label, result labels,
// the floor label. params: "text", "size", "style" (gold | ink), "plate"
// (bronze | stone | parchment | none).
ZURUZA_PAINTER(screens_plate) {
  cairo_t* cr = pc.cr;
  const std::string text = TextParam(pc.params, "text", "");
  const std::string plate = TextParam(pc.params, "plate", "bronze");
  const std::string style = TextParam(pc.params, "style", plate == "parchment" ? "ink" : "gold");
  Rgb top, bottom, outline;
  LetteringStyle(style, &top, &bottom, &outline);
  const double r = pc.h * 0.3;
  if (plate == "bronze") {
    RoundRectPath(cr, 1, 1, pc.w - 2, pc.h - 2, r);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, pc.h);
    cairo_pattern_add_color_stop_rgb(p, 0, 0.45, 0.10, 0.06);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.22, 0.03, 0.03);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    BronzeFrame(cr, 0, 0, pc.w, pc.h, r, std::max(2.0, pc.h * 0.1));
  } else if (plate == "stone") {
    StonePanel(cr, 0, 0, pc.w, pc.h, r, 5);
    BronzeFrame(cr, 0, 0, pc.w, pc.h, r, 2);
  } else if (plate == "parchment") {
    RoundRectPath(cr, 1, 1, pc.w - 2, pc.h - 2, r * 0.5);
    cairo_save(cr);
    cairo_clip(cr);
    Parchment(cr, 0, 0, pc.w, pc.h, 9);
    cairo_restore(cr);
    SetRgb(cr, kInk, 0.8);
    cairo_set_line_width(cr, 1.2);
    RoundRectPath(cr, 1, 1, pc.w - 2, pc.h - 2, r * 0.5);
    cairo_stroke(cr);
  }
  if (!text.empty()) {
    const double size = NumParam(pc.params, "size", pc.h * 0.55);
    FitLettering(cr, text.c_str(), pc.w / 2.0, pc.h / 2.0, size, pc.w - pc.h * 0.5, true, top,
                 bottom, outline, style == "ink" ? 0 : 1.6);
  }
}

// A pressable button of the result screens: bronze rim, red face, a word and
// an arrow or a helmet sign. params: "text", "sign" (next | hero | none).
ZURUZA_PAINTER(screens_button) {
  cairo_t* cr = pc.cr;
  const std::string text = TextParam(pc.params, "text", "");
  const std::string sign = TextParam(pc.params, "sign", "none");
  // Drop shadow, face, rim.
  SetRgb(cr, Rgb{0, 0, 0}, 0.45);
  RoundRectPath(cr, 3, 5, pc.w - 5, pc.h - 6, 9);
  cairo_fill(cr);
  RoundRectPath(cr, 1, 1, pc.w - 4, pc.h - 6, 9);
  cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, pc.h);
  cairo_pattern_add_color_stop_rgb(p, 0, 0.85, 0.22, 0.14);
  cairo_pattern_add_color_stop_rgb(p, 0.5, 0.58, 0.06, 0.04);
  cairo_pattern_add_color_stop_rgb(p, 1, 0.35, 0.02, 0.02);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  BronzeFrame(cr, 1, 1, pc.w - 4, pc.h - 6, 9, 3);
  SetRgb(cr, Rgb{1, 1, 1}, 0.18);
  RoundRectPath(cr, 6, 5, pc.w - 14, (pc.h - 6) * 0.38, 6);
  cairo_fill(cr);

  const double midY = (pc.h - 4) / 2.0;
  double textCx = pc.w / 2.0 - 2;
  if (sign == "next") {
    const double ax = pc.w - 22;
    SetRgb(cr, kBronzeLight);
    cairo_move_to(cr, ax - 6, midY - 10);
    cairo_line_to(cr, ax + 8, midY);
    cairo_line_to(cr, ax - 6, midY + 10);
    cairo_close_path(cr);
    cairo_fill_preserve(cr);
    SetRgb(cr, kBronzeDark);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    textCx = (pc.w - 30) / 2.0 + 4;
  } else if (sign == "hero") {
    // A crested helmet, the champion's sign.
    const double hx = 20, hy = midY + 1;
    SetRgb(cr, kCrimson);
    cairo_move_to(cr, hx - 10, hy - 6);
    cairo_curve_to(cr, hx - 8, hy - 20, hx + 8, hy - 20, hx + 11, hy - 8);
    cairo_fill(cr);
    SetRgb(cr, kBronzeLight);
    cairo_arc(cr, hx, hy, 9, kPi, 2 * kPi);
    cairo_line_to(cr, hx + 9, hy + 9);
    cairo_line_to(cr, hx + 3, hy + 9);
    cairo_line_to(cr, hx + 3, hy + 1);
    cairo_line_to(cr, hx - 3, hy + 1);
    cairo_line_to(cr, hx - 3, hy + 9);
    cairo_line_to(cr, hx - 9, hy + 9);
    cairo_close_path(cr);
    cairo_fill(cr);
    textCx = 32 + (pc.w - 38) / 2.0;
  }
  if (!text.empty())
    FitLettering(cr, text.c_str(), textCx, midY, pc.h * 0.36, pc.w - 40, true, Rgb{1.0, 0.96, 0.7},
                 Rgb{0.95, 0.72, 0.3}, Rgb{0.2, 0.03, 0.02}, 1.5);
}

// A piece of a parchment panel in a bronze frame. The panel is painted as a
// whole of "panel": [w, h] and this entry shows piece "part": [col, row] of
// "tile": [w, h]. params also: "title" (lettering along the top).
ZURUZA_PAINTER(screens_panel_piece) {
  cairo_t* cr = pc.cr;
  double pw = pc.w, ph = pc.h;
  if (pc.params.contains("panel")) {
    pw = pc.params["panel"][0].get<double>();
    ph = pc.params["panel"][1].get<double>();
  }
  BeginSceneTile(cr, pc.params, pc.w, pc.h);
  const std::string look = TextParam(pc.params, "look", "parchment");
  SetRgb(cr, Rgb{0, 0, 0}, 0.35);
  RoundRectPath(cr, 4, 6, pw - 6, ph - 7, 14);
  cairo_fill(cr);
  RoundRectPath(cr, 2, 2, pw - 6, ph - 7, 14);
  cairo_save(cr);
  cairo_clip(cr);
  if (look == "stone") {
    StonePanel(cr, 0, 0, pw, ph, 14, 61);
    FillVertical(cr, 0, 0, pw, ph, Rgb{0.2, 0.0, 0.0}, Rgb{0.05, 0, 0}, 0.35);
  } else {
    Parchment(cr, 0, 0, pw, ph, 62);
  }
  cairo_restore(cr);
  BronzeFrame(cr, 2, 2, pw - 6, ph - 7, 14, 5);
  MeanderBand(cr, 18, 12, pw - 42, 9, look == "stone" ? kBronze : Rgb{0.55, 0.22, 0.14});
  MeanderBand(cr, 18, ph - 27, pw - 42, 9, look == "stone" ? kBronze : Rgb{0.55, 0.22, 0.14});
  // Bronze studs at the corners.
  for (int i = 0; i < 4; ++i) {
    const double sx = i % 2 ? pw - 14 : 10, sy = i / 2 ? ph - 15 : 10;
    FillRadial(cr, sx, sy, 5, kBronzeLight, 1, kBronzeDark, 1);
  }
  const std::string title = TextParam(pc.params, "title", "");
  if (!title.empty())
    FitLettering(cr, title.c_str(), pw / 2.0, 34, 20, pw - 60, true, kBronzeLight, kBronzeDark,
                 Rgb{0.15, 0.05, 0.02}, 1.5);
  if (look == "stone" && pc.params.value("fallen", false)) {
    // A broken spear and a cracked shield lying at the panel's foot.
    RoundShield(cr, pw * 0.5, ph * 0.58, ph * 0.2, Rgb{0.4, 0.3, 0.2}, kBronzeDark, 1);
    SetRgb(cr, Rgb{0.1, 0.05, 0.05});
    cairo_set_line_width(cr, 2.5);
    cairo_move_to(cr, pw * 0.5 - 4, ph * 0.38);
    cairo_line_to(cr, pw * 0.5 + 6, ph * 0.52);
    cairo_line_to(cr, pw * 0.5 - 3, ph * 0.62);
    cairo_line_to(cr, pw * 0.5 + 5, ph * 0.78);
    cairo_stroke(cr);
    Spear(cr, pw * 0.2, ph * 0.78, pw * 0.45, ph * 0.72, 3);
    Spear(cr, pw * 0.82, ph * 0.76, pw * 0.62, ph * 0.8, 3);
  }
}

// A white-gold starburst, drawn large and fading (the battle start flash).
ZURUZA_PAINTER(screens_flash) {
  cairo_t* cr = pc.cr;
  const double cx = pc.w / 2.0, cy = pc.h / 2.0, r = std::min(pc.w, pc.h) / 2.0;
  Glow(cr, cx, cy, r, Rgb{1.0, 0.85, 0.45}, 0.8);
  SetRgb(cr, Rgb{1.0, 0.97, 0.8}, 0.75);
  for (int i = 0; i < 16; ++i) {
    const double a = i * kPi / 8, len = (i % 2 ? 0.62 : 0.98) * r;
    cairo_move_to(cr, cx + std::cos(a - 0.06) * r * 0.15, cy + std::sin(a - 0.06) * r * 0.15);
    cairo_line_to(cr, cx + std::cos(a) * len, cy + std::sin(a) * len);
    cairo_line_to(cr, cx + std::cos(a + 0.06) * r * 0.15, cy + std::sin(a + 0.06) * r * 0.15);
    cairo_close_path(cr);
    cairo_fill(cr);
  }
  Glow(cr, cx, cy, r * 0.35, Rgb{1, 1, 1}, 1.0);
}

// The bottom frame of the battle view: a shadowed stone lintel with a bronze
// edge, fading upward into the field. params: "half" (left | right).
ZURUZA_PAINTER(screens_bottom_frame) {
  cairo_t* cr = pc.cr;
  const bool left = TextParam(pc.params, "half", "left") == "left";
  cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, pc.h);
  cairo_pattern_add_color_stop_rgba(p, 0, 0, 0, 0, 0);
  cairo_pattern_add_color_stop_rgba(p, 0.55, 0.05, 0.02, 0.02, 0.55);
  cairo_pattern_add_color_stop_rgba(p, 1, 0.05, 0.02, 0.02, 0.85);
  cairo_rectangle(cr, 0, 0, pc.w, pc.h);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  const double edge = pc.h * 0.45;
  SetRgb(cr, kBronzeDark, 0.9);
  cairo_rectangle(cr, 0, edge, pc.w, 3);
  cairo_fill(cr);
  SetRgb(cr, kBronze, 0.9);
  cairo_rectangle(cr, 0, edge, pc.w, 1.5);
  cairo_fill(cr);
  MeanderBand(cr, 0, pc.h - 10, pc.w, 8, Shade(kBronze, 0.75));
  // Corner ornaments on the screen's outer corners.
  const double ox = left ? 0 : pc.w;
  SetRgb(cr, kBronze);
  cairo_move_to(cr, ox, edge - 8);
  cairo_line_to(cr, ox + (left ? 16 : -16), edge);
  cairo_line_to(cr, ox, edge + 4);
  cairo_close_path(cr);
  cairo_fill(cr);
}

// The terms tab shown at half size in the title's top-left corner: a small
// rolled scroll with the word "Terms". No params.
ZURUZA_PAINTER(screens_terms_tab) {
  cairo_t* cr = pc.cr;
  const double w = pc.w, h = pc.h;
  RoundRectPath(cr, 8, 10, w - 16, h - 20, 4);
  cairo_save(cr);
  cairo_clip(cr);
  Parchment(cr, 8, 10, w - 16, h - 20, 14);
  cairo_restore(cr);
  for (int s = 0; s < 2; ++s) {
    const double y = s ? h - 12 : 4;
    RoundRectPath(cr, 2, y, w - 4, 9, 4.5);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y, 0, y + 9);
    cairo_pattern_add_color_stop_rgb(p, 0, 0.75, 0.55, 0.3);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.35, 0.2, 0.08);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
  }
  FitLettering(cr, "Terms", w / 2.0, h / 2.0, h * 0.36, w - 22, true, kInk, kInk, kParchment, 0);
}
