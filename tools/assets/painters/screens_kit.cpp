// screens_kit.cpp — shared drawing pieces of the screen art: palette, noise,
// panels, lettering, scenery and the figures of both armies.
#include "screens_kit.h"
#include "paths.h"

#include <algorithm>
#include <cmath>

namespace screens {

namespace {

// These functions paint vector pictures onto a cairo context that the caller passes in, from plain
// gradient fills up to whole warriors. The path and fill helpers sit at the bottom, panels,
// lettering and scenery build on them, and the figures combine shields, spears and skulls. The
// context is the shared state: many pieces leave their colour, line width or cap set on it, and
// later paint covers earlier paint, so the order of calls is part of the picture. Noise and ragged
// outlines come from a generator seeded by the caller. A scene split over several images calls
// BeginSceneTile before it draws.
constexpr double kPi = 3.14159265358979323846;
// Lettering and FitLettering must select the same face, because a width measured in one font says
// nothing about text drawn in another.
const char* const kSerif = "Linux Libertine O";

}  // namespace

// ---------------------------------------------------------------------------
// Colours and noise
// ---------------------------------------------------------------------------

Rgb RgbFromJson(const nlohmann::json& params, const char* key, Rgb fallback) {
  // A missing key, a value that is not an array, or fewer than three entries gives the fallback.
  // Entries past the third are ignored, and a non-numeric entry makes get throw. Values are scaled
  // from 0-255 without clamping, so [255, 128, 0] becomes about (1.0, 0.502, 0.0).
  if (!params.is_object() || !params.contains(key)) return fallback;
  const auto& v = params[key];
  if (!v.is_array() || v.size() < 3) return fallback;
  return {v[0].get<double>() / 255.0, v[1].get<double>() / 255.0, v[2].get<double>() / 255.0};
}

// A xorshift step: three shift-and-xor rounds scramble the state, which is also the result. From
// state 1 the rounds give 8193, 8193 and 270369. A state of zero would stay zero for good, so
// every draw would then be 0.
uint32_t KitRng::Next() {
  s ^= s << 13;
  s ^= s >> 17;
  s ^= s << 5;
  return s;
}

// Uses the low 24 bits and divides by their largest value, so both 0.0 and exactly 1.0 can come
// out.
double KitRng::Unit() { return (Next() & 0xFFFFFF) / double(0xFFFFFF); }

// Linear blend from a to b with both ends reachable: Range(12, 34) with a Unit of 0.5 gives 23.
double KitRng::Range(double a, double b) { return a + (b - a) * Unit(); }

// ---------------------------------------------------------------------------
// Paths and fills
// ---------------------------------------------------------------------------

void RoundRectPath(cairo_t* cr, double x, double y, double w, double h, double r) {
  // The radius is capped at half the shorter side so that opposite corners cannot overlap: a 40 by
  // 10 box asked for radius 8 gets 5.
  r = std::min({r, w / 2, h / 2});
  // Starts a fresh sub-path, because cairo_arc would otherwise draw a line from the current point
  // to the first corner. The four arcs then run clockwise from the top right, and cairo joins them
  // with the straight sides. The path is left for the caller to fill, stroke or clip.
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -kPi / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, kPi / 2);
  cairo_arc(cr, x + r, y + h - r, r, kPi / 2, kPi);
  cairo_arc(cr, x + r, y + r, r, kPi, 3 * kPi / 2);
  cairo_close_path(cr);
}

// The gradient runs over the same y to y + h as the rectangle. The rectangle is added to whatever
// path is current, so a path left over by the caller would be filled along with it.
void FillVertical(cairo_t* cr, double x, double y, double w, double h, Rgb top, Rgb bottom,
                  double alpha) {
  cairo_pattern_t* p = cairo_pattern_create_linear(0, y, 0, y + h);
  cairo_pattern_add_color_stop_rgba(p, 0, top.r, top.g, top.b, alpha);
  cairo_pattern_add_color_stop_rgba(p, 1, bottom.r, bottom.g, bottom.b, alpha);
  cairo_rectangle(cr, x, y, w, h);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  // The context holds its own reference to the source pattern, so the local one can be dropped
  // here.
  cairo_pattern_destroy(p);
}

// Fills and consumes the path the caller has already built. Where that path reaches above y or
// below y + h, the gradient simply continues in its end colours.
void FillPathVertical(cairo_t* cr, double y, double h, Rgb top, Rgb bottom, double alpha) {
  cairo_pattern_t* p = cairo_pattern_create_linear(0, y, 0, y + h);
  cairo_pattern_add_color_stop_rgba(p, 0, top.r, top.g, top.b, alpha);
  cairo_pattern_add_color_stop_rgba(p, 1, bottom.r, bottom.g, bottom.b, alpha);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
}

// Fades from the centre to the rim of a disc of radius r and paints nothing beyond it. The arc
// expects no current point, or a line would lead into it.
void FillRadial(cairo_t* cr, double cx, double cy, double r, Rgb inner, double innerAlpha, Rgb outer,
                double outerAlpha) {
  cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
  cairo_pattern_add_color_stop_rgba(p, 0, inner.r, inner.g, inner.b, innerAlpha);
  cairo_pattern_add_color_stop_rgba(p, 1, outer.r, outer.g, outer.b, outerAlpha);
  cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
}

// Both stops share one colour and only the alpha falls to zero, so the halo fades out without
// shifting hue or showing an edge at r.
void Glow(cairo_t* cr, double cx, double cy, double r, Rgb c, double alpha) {
  FillRadial(cr, cx, cy, r, c, alpha, c, 0.0);
}

void Vignette(cairo_t* cr, double w, double h, double strength) {
  // Half the diagonal is the distance from the centre to a corner, so full strength is reached
  // just in the corners. For 800 by 600 that is 500: the middle stays clear out to 225, and the
  // left and right edges, 400 away, get about 64% of the strength.
  const double r = std::hypot(w, h) / 2;
  cairo_pattern_t* p = cairo_pattern_create_radial(w / 2, h / 2, r * 0.45, w / 2, h / 2, r);
  cairo_pattern_add_color_stop_rgba(p, 0, 0, 0, 0, 0);
  cairo_pattern_add_color_stop_rgba(p, 1, 0, 0, 0, strength);
  cairo_rectangle(cr, 0, 0, w, h);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
}

void Speckle(cairo_t* cr, double x, double y, double w, double h, uint32_t seed, int count, Rgb c,
             double alpha, double maxR) {
  KitRng rng(seed);
  for (int i = 0; i < count; ++i) {
    // Four draws per dot in a fixed order: x, y, radius, alpha. Adding or reordering one changes
    // the whole pattern for a given seed.
    const double px = x + rng.Unit() * w;
    const double py = y + rng.Unit() * h;
    const double pr = 0.3 + rng.Unit() * maxR;
    SetRgb(cr, c, alpha * (0.3 + 0.7 * rng.Unit()));
    cairo_arc(cr, px, py, pr, 0, 2 * kPi);
    cairo_fill(cr);
  }
}

void Parchment(cairo_t* cr, double x, double y, double w, double h, uint32_t seed) {
  FillVertical(cr, x, y, w, h, kParchment, Mix(kParchment, kParchmentDark, 0.45));
  // The clip must stay between save and restore. It holds back grains that cross the edge, and
  // without the restore all later drawing would be confined to this sheet.
  cairo_save(cr);
  cairo_rectangle(cr, x, y, w, h);
  cairo_clip(cr);
  // The grain count grows with the area so that density stays even, and the added 8 keeps tiny
  // sheets from coming out bare: 300 by 200 gets 1008 grains.
  Speckle(cr, x, y, w, h, seed, int(w * h / 60) + 8, kParchmentDark, 0.25, 1.6);
  // Burnt, darker edges.
  const double r = std::hypot(w, h) / 2;
  cairo_pattern_t* p = cairo_pattern_create_radial(x + w / 2, y + h / 2, r * 0.55, x + w / 2,
                                                   y + h / 2, r);
  cairo_pattern_add_color_stop_rgba(p, 0, 0.45, 0.30, 0.12, 0);
  cairo_pattern_add_color_stop_rgba(p, 1, 0.45, 0.30, 0.12, 0.55);
  cairo_rectangle(cr, x, y, w, h);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  cairo_restore(cr);
}

void BronzeFrame(cairo_t* cr, double x, double y, double w, double h, double r, double width) {
  cairo_pattern_t* p = cairo_pattern_create_linear(0, y, 0, y + h);
  cairo_pattern_add_color_stop_rgb(p, 0, kBronzeLight.r, kBronzeLight.g, kBronzeLight.b);
  cairo_pattern_add_color_stop_rgb(p, 0.5, kBronze.r, kBronze.g, kBronze.b);
  cairo_pattern_add_color_stop_rgb(p, 1, kBronzeDark.r, kBronzeDark.g, kBronzeDark.b);
  // A stroke lies half on either side of its path, so insetting by half the width keeps the band
  // inside the given box. With width 6 the path runs 3 in and the bronze covers 0 to 6.
  RoundRectPath(cr, x + width / 2, y + width / 2, w - width, h - width, r);
  cairo_set_line_width(cr, width);
  cairo_set_source(cr, p);
  cairo_stroke(cr);
  cairo_pattern_destroy(p);
  // A thin dark line inside and outside reads as a forged edge.
  SetRgb(cr, kBronzeDark, 0.9);
  cairo_set_line_width(cr, 1.0);
  // Half-pixel insets put these one-unit lines on the outermost and innermost unit of the band.
  // Their radii grow and shrink by half the band width so the corners stay nearly parallel, with a
  // floor of 1 for the inner one.
  RoundRectPath(cr, x + 0.5, y + 0.5, w - 1, h - 1, r + width / 2);
  cairo_stroke(cr);
  RoundRectPath(cr, x + width - 0.5, y + width - 0.5, w - 2 * width + 1, h - 2 * width + 1,
                std::max(r - width / 2, 1.0));
  cairo_stroke(cr);
}

void StonePanel(cairo_t* cr, double x, double y, double w, double h, double r, uint32_t seed) {
  // cairo_save does not store the path, so it may be built before the save. The clip then consumes
  // it, and the restore at the end lifts the clip again.
  RoundRectPath(cr, x, y, w, h, r);
  cairo_save(cr);
  cairo_clip(cr);
  FillVertical(cr, x, y, w, h, Shade(kStone, 0.85), Shade(kStoneDark, 0.9));
  Speckle(cr, x, y, w, h, seed, int(w * h / 40) + 8, kStoneDark, 0.35, 1.4);
  // The offset seed moves the light flecks to other spots. With the same seed they would start on
  // the very positions of the dark ones.
  Speckle(cr, x, y, w, h, seed + 7, int(w * h / 90) + 4, Shade(kStone, 1.3), 0.25, 1.0);
  cairo_restore(cr);
}

void MeanderBand(cairo_t* cr, double x, double y, double w, double h, Rgb c) {
  // The running key pattern of temple friezes, one unit per h pixels.
  SetRgb(cr, c);
  cairo_set_line_width(cr, std::max(1.0, h / 6));
  const double u = h;
  // Only whole units are drawn, and the 0.01 lets the last one through despite rounding in the
  // running sum. A band 100 wide and 12 high gets 8 keys covering 96. The step equals h, so h must
  // be above zero for the loop to end.
  for (double px = x; px + u <= x + w + 0.01; px += u) {
    cairo_move_to(cr, px, y + h * 0.9);
    cairo_line_to(cr, px, y + h * 0.1);
    cairo_line_to(cr, px + u * 0.75, y + h * 0.1);
    cairo_line_to(cr, px + u * 0.75, y + h * 0.65);
    cairo_line_to(cr, px + u * 0.35, y + h * 0.65);
    cairo_line_to(cr, px + u * 0.35, y + h * 0.4);
    cairo_stroke(cr);
  }
  // The base line spans the full width, joining the keys and covering the remainder where no whole
  // key fits.
  cairo_move_to(cr, x, y + h * 0.9);
  cairo_line_to(cr, x + w, y + h * 0.9);
  cairo_stroke(cr);
}

// ---------------------------------------------------------------------------
// Lettering
// ---------------------------------------------------------------------------

double Lettering(cairo_t* cr, const char* text, double cx, double cy, double size, bool bold,
                 Rgb top, Rgb bottom, Rgb outline, double outlineWidth) {
  cairo_save(cr);
  cairo_select_font_face(cr, kSerif, CAIRO_FONT_SLANT_NORMAL,
                         bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, size);
  cairo_text_extents_t ext;
  cairo_text_extents(cr, text, &ext);
  // Centres the inked box of the text rather than its advance or baseline, which is why the
  // bearings are subtracted. With ink 20 high, a y bearing of -18 and cy 100, the baseline lands
  // on 108 and the ink fills 90 to 110.
  const double x = cx - ext.width / 2 - ext.x_bearing;
  const double y = cy - ext.height / 2 - ext.y_bearing;

  cairo_move_to(cr, x, y);
  cairo_text_path(cr, text);
  if (outlineWidth > 0) {
    // The stroke is twice the wanted outline because the fill painted afterwards covers its inner
    // half. Round joins keep sharp letter corners from growing spikes, and the preserve keeps the
    // glyph path for that fill.
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, outlineWidth * 2);
    SetRgb(cr, outline);
    cairo_stroke_preserve(cr);
  }
  cairo_pattern_t* p = cairo_pattern_create_linear(0, cy - ext.height / 2, 0, cy + ext.height / 2);
  cairo_pattern_add_color_stop_rgb(p, 0, top.r, top.g, top.b);
  cairo_pattern_add_color_stop_rgb(p, 1, bottom.r, bottom.g, bottom.b);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  cairo_restore(cr);
  // This is the ink width of the text alone. The outline adds outlineWidth on both sides.
  return ext.width;
}

// Measures at the requested size first, then scales the size down in proportion if the text is too
// wide. Text that already fits is never enlarged.
double FitLettering(cairo_t* cr, const char* text, double cx, double cy, double size,
                    double maxWidth, bool bold, Rgb top, Rgb bottom, Rgb outline,
                    double outlineWidth) {
  cairo_save(cr);
  cairo_select_font_face(cr, kSerif, CAIRO_FONT_SLANT_NORMAL,
                         bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, size);
  cairo_text_extents_t ext;
  cairo_text_extents(cr, text, &ext);
  cairo_restore(cr);
  // The outline takes its share on both sides. With maxWidth 200 and outline 5 there is room for
  // 190, so text 240 wide at size 48 is drawn at 38.
  const double room = maxWidth - 2 * outlineWidth;
  // The second test keeps text without ink, such as an empty string, from causing a division by
  // zero.
  if (ext.width > room && ext.width > 0) size *= room / ext.width;
  return Lettering(cr, text, cx, cy, size, bold, top, bottom, outline, outlineWidth);
}

// ---------------------------------------------------------------------------
// Scenery
// ---------------------------------------------------------------------------

void Sky(cairo_t* cr, double w, double h, Rgb top, Rgb horizon) {
  FillVertical(cr, 0, 0, w, h, top, horizon);
}

// Builds one closed shape: up the left side, along a jagged ridge, down to the base at x1. Peaks
// are 12 to 34 units apart whatever the height, so a taller range looks steeper, not broader.
void MountainRange(cairo_t* cr, double x0, double x1, double baseY, double height, uint32_t seed,
                   Rgb c, double alpha) {
  KitRng rng(seed);
  cairo_move_to(cr, x0, baseY);
  double x = x0;
  double y = baseY - height * rng.Range(0.3, 0.7);
  cairo_line_to(cr, x, y);
  while (x < x1) {
    x += rng.Range(12, 34);
    y = baseY - height * rng.Range(0.25, 1.0);
    // The last step usually overshoots, so it is pulled back to x1: from 95 a step of 20 towards
    // 100 ends at 100. The ridge then closes straight down instead of folding back.
    cairo_line_to(cr, std::min(x, x1), y);
  }
  cairo_line_to(cr, x1, baseY);
  cairo_close_path(cr);
  SetRgb(cr, c, alpha);
  cairo_fill(cr);
}

// Stacks the parts by share of h: two steps up to 16%, columns to 72%, the beam to 82% and the
// gable to the full height. The parts touch without overlapping, so a translucent colour shows no
// darker seams.
void Temple(cairo_t* cr, double x, double baseY, double w, double h, Rgb c, double alpha) {
  SetRgb(cr, c, alpha);
  const double stepH = h * 0.08;
  cairo_rectangle(cr, x, baseY - stepH, w, stepH);
  cairo_rectangle(cr, x + w * 0.03, baseY - 2 * stepH, w * 0.94, stepH);
  cairo_fill(cr);
  // The column count follows the proportions, with at least three. At 200 by 100 that is 200 / 18,
  // so 11 columns. Dividing by 1.9 times the count makes a column a little over half its pitch,
  // here about 7.7 of 14.5.
  const int columns = std::max(3, int(w / (h * 0.18)));
  const double colTop = baseY - h * 0.72;
  const double colW = w * 0.8 / (columns * 1.9);
  for (int i = 0; i < columns; ++i) {
    const double cx = x + w * 0.1 + (w * 0.8) * (i + 0.5) / columns;
    cairo_rectangle(cr, cx - colW / 2, colTop, colW, baseY - 2 * stepH - colTop);
  }
  cairo_fill(cr);
  cairo_rectangle(cr, x + w * 0.04, colTop - h * 0.1, w * 0.92, h * 0.1);
  cairo_fill(cr);
  cairo_move_to(cr, x, colTop - h * 0.1);
  cairo_line_to(cr, x + w / 2, baseY - h);
  cairo_line_to(cr, x + w, colTop - h * 0.1);
  cairo_close_path(cr);
  cairo_fill(cr);
}

void Clouds(cairo_t* cr, double x0, double x1, double y, double size, uint32_t seed, Rgb c,
            double alpha) {
  KitRng rng(seed);
  // The step is a random share of size, so size must be above zero for x to advance. Each puff is
  // filled on its own, so a translucent colour builds up wherever neighbours overlap.
  for (double x = x0; x < x1; x += size * rng.Range(0.5, 0.9)) {
    const double r = size * rng.Range(0.35, 0.6);
    const double cy = y + rng.Range(-size * 0.15, size * 0.15);
    SetRgb(cr, c, alpha);
    OvalPath(cr, x, cy, 1.8, 0.7, r);
    cairo_fill(cr);
  }
}

void Flames(cairo_t* cr, double x, double baseY, double w, double h, uint32_t seed) {
  KitRng rng(seed);
  // The halo goes down first so that the tongues stand in front of their own light.
  Glow(cr, x + w / 2, baseY - h * 0.3, std::max(w, h) * 0.8, Rgb{1.0, 0.45, 0.1}, 0.45);
  for (int layer = 0; layer < 3; ++layer) {
    const Rgb c = layer == 0 ? Rgb{0.75, 0.12, 0.04} : layer == 1 ? Rgb{1.0, 0.45, 0.08}
                                                                   : Rgb{1.0, 0.85, 0.35};
    // The layers go from dark red through orange to yellow at scales 1.0, 0.7 and 0.4. They share
    // one base line, so the hotter, smaller tongues sit inside the cooler ones and must be painted
    // after them.
    const double k = 1.0 - layer * 0.3;
    const int tongues = 4 + int(w / 14);
    for (int i = 0; i < tongues; ++i) {
      const double fx = x + w * (i + 0.5) / tongues + rng.Range(-3, 3);
      // In the back layer a tongue is 1.3 times its slot, so neighbours merge into one sheet. The
      // front layer comes to 0.52 of a slot and leaves separate tips.
      const double fw = w / tongues * 1.3 * k;
      const double fh = h * k * rng.Range(0.5, 1.0);
      cairo_move_to(cr, fx - fw / 2, baseY);
      cairo_curve_to(cr, fx - fw / 2, baseY - fh * 0.5, fx + rng.Range(-fw, fw) * 0.4,
                     baseY - fh * 0.7, fx + rng.Range(-fw, fw) * 0.3, baseY - fh);
      cairo_curve_to(cr, fx + fw * 0.2, baseY - fh * 0.6, fx + fw / 2, baseY - fh * 0.4,
                     fx + fw / 2, baseY);
      cairo_close_path(cr);
      SetRgb(cr, c, 0.85);
      cairo_fill(cr);
    }
  }
}

// ---------------------------------------------------------------------------
// Figures
// ---------------------------------------------------------------------------

void RoundShield(cairo_t* cr, double cx, double cy, double r, Rgb face, Rgb rim, int emblem) {
  // The highlight sits up and to the left in the caller's coordinates. The figures draw their
  // shields outside the mirrored frame, so the light stays on that side whichever way they face.
  cairo_pattern_t* p = cairo_pattern_create_radial(cx - r * 0.3, cy - r * 0.3, r * 0.1, cx, cy, r);
  const Rgb hi = Shade(face, 1.35);
  cairo_pattern_add_color_stop_rgb(p, 0, hi.r, hi.g, hi.b);
  cairo_pattern_add_color_stop_rgb(p, 1, Shade(face, 0.7).r, Shade(face, 0.7).g,
                                   Shade(face, 0.7).b);
  cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
  cairo_set_source(cr, p);
  // Keeps the circle for the rim stroke. Half the rim lies outside r, so a shield of radius 17
  // reaches about 18.4.
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  SetRgb(cr, rim);
  cairo_set_line_width(cr, std::max(1.0, r * 0.16));
  cairo_stroke(cr);

  SetRgb(cr, Shade(rim, 0.55), 0.95);
  cairo_set_line_width(cr, std::max(1.0, r * 0.12));
  switch (emblem) {
    case 1:  // the lambda of the home army
      cairo_move_to(cr, cx - r * 0.4, cy + r * 0.45);
      cairo_line_to(cr, cx, cy - r * 0.45);
      cairo_line_to(cr, cx + r * 0.4, cy + r * 0.45);
      cairo_stroke(cr);
      break;
    case 2: {  // a sun of eight rays
      cairo_arc(cr, cx, cy, r * 0.22, 0, 2 * kPi);
      cairo_fill(cr);
      // The rays run from 0.32 to 0.62 of r, leaving a gap around the 0.22 disc and staying clear
      // of the rim. They are collected as separate sub-paths and stroked once.
      for (int i = 0; i < 8; ++i) {
        const double a = i * kPi / 4;
        cairo_move_to(cr, cx + std::cos(a) * r * 0.32, cy + std::sin(a) * r * 0.32);
        cairo_line_to(cr, cx + std::cos(a) * r * 0.62, cy + std::sin(a) * r * 0.62);
      }
      cairo_stroke(cr);
      break;
    }
    case 3:  // the dark legions' skull mark
      Skull(cr, cx, cy, r * 0.45, kBone, Rgb{0.6, 0.1, 0.7});
      break;
    default:
      cairo_arc(cr, cx, cy, r * 0.18, 0, 2 * kPi);
      cairo_fill(cr);
      break;
  }
}

// Sizes are shares of r around (cx, cy), but the head is not centred there: the cranium reaches
// 1.1 r above and the jaw 0.85 r below.
void Skull(cairo_t* cr, double cx, double cy, double r, Rgb bone, Rgb eyes) {
  // Cranium and jaw.
  cairo_pattern_t* p = cairo_pattern_create_radial(cx - r * 0.3, cy - r * 0.4, r * 0.1, cx, cy, r * 1.2);
  cairo_pattern_add_color_stop_rgb(p, 0, bone.r, bone.g, bone.b);
  const Rgb d = Shade(bone, 0.6);
  cairo_pattern_add_color_stop_rgb(p, 1, d.r, d.g, d.b);
  // With y pointing down, these angles sweep from the lower left over the crown to the lower
  // right. The gap left at the bottom is closed by the narrower jaw.
  cairo_arc(cr, cx, cy - r * 0.1, r, kPi * 0.85, kPi * 2.15);
  cairo_line_to(cr, cx + r * 0.55, cy + r * 0.85);
  cairo_line_to(cr, cx - r * 0.55, cy + r * 0.85);
  cairo_close_path(cr);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  SetRgb(cr, Shade(bone, 0.35));
  cairo_set_line_width(cr, std::max(0.8, r * 0.08));
  cairo_stroke(cr);
  // Eye sockets with a glow, nose, teeth.
  for (int s = -1; s <= 1; s += 2) {
    SetRgb(cr, Rgb{0.08, 0.04, 0.08});
    OvalPath(cr, cx + s * r * 0.38, cy - r * 0.05, 1.0, 1.15, r * 0.27);
    cairo_fill(cr);
    // The glow is smaller than the socket, so a dark ring remains around the lit eye.
    Glow(cr, cx + s * r * 0.38, cy - r * 0.05, r * 0.22, eyes, 0.95);
  }
  SetRgb(cr, Rgb{0.1, 0.05, 0.08});
  cairo_move_to(cr, cx, cy + r * 0.22);
  cairo_line_to(cr, cx - r * 0.12, cy + r * 0.45);
  cairo_line_to(cr, cx + r * 0.12, cy + r * 0.45);
  cairo_close_path(cr);
  cairo_fill(cr);
  cairo_set_line_width(cr, std::max(0.6, r * 0.06));
  for (int i = -2; i <= 2; ++i) {
    cairo_move_to(cr, cx + i * r * 0.16, cy + r * 0.6);
    cairo_line_to(cr, cx + i * r * 0.16, cy + r * 0.84);
  }
  cairo_stroke(cr);
}

// The shaft ends at (x1, y1) and the head lies beyond it by five widths. A spear of width 2 is
// thus 10 longer than its end points say, which matters when fitting one into a picture. The round
// line cap stays set on the context.
void Spear(cairo_t* cr, double x0, double y0, double x1, double y1, double width) {
  SetRgb(cr, Rgb{0.42, 0.27, 0.14});
  cairo_set_line_width(cr, width);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_move_to(cr, x0, y0);
  cairo_line_to(cr, x1, y1);
  cairo_stroke(cr);
  const double len = std::hypot(x1 - x0, y1 - y0);
  // Coinciding end points have no direction, so the function stops before dividing by the length.
  if (len <= 0) return;
  const double ux = (x1 - x0) / len, uy = (y1 - y0) / len;
  const double hl = width * 5, hw = width * 1.6;
  cairo_move_to(cr, x1 + ux * hl, y1 + uy * hl);
  // (-uy, ux) is the direction turned by a right angle, which places the two base corners of the
  // head on either side of the shaft.
  cairo_line_to(cr, x1 - uy * hw, y1 + ux * hw);
  cairo_line_to(cr, x1 + uy * hw, y1 - ux * hw);
  cairo_close_path(cr);
  SetRgb(cr, kBronzeLight);
  cairo_fill_preserve(cr);
  SetRgb(cr, kBronzeDark);
  cairo_set_line_width(cr, 0.6);
  cairo_stroke(cr);
}

void Sword(cairo_t* cr, double cx, double top, double length, double width) {
  // Blade pointing down from a hilt at the top.
  const double hilt = length * 0.22;
  cairo_pattern_t* p = cairo_pattern_create_linear(cx - width / 2, 0, cx + width / 2, 0);
  cairo_pattern_add_color_stop_rgb(p, 0, 0.55, 0.58, 0.62);
  cairo_pattern_add_color_stop_rgb(p, 0.5, 0.97, 0.97, 0.94);
  cairo_pattern_add_color_stop_rgb(p, 1, 0.45, 0.47, 0.52);
  cairo_move_to(cr, cx - width / 2, top + hilt);
  cairo_line_to(cr, cx + width / 2, top + hilt);
  cairo_line_to(cr, cx + width * 0.6, top + length * 0.7);
  cairo_line_to(cr, cx, top + length);
  cairo_line_to(cr, cx - width * 0.6, top + length * 0.7);
  cairo_close_path(cr);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  SetRgb(cr, Rgb{0.2, 0.2, 0.25});
  cairo_set_line_width(cr, 1.0);
  cairo_stroke(cr);
  SetRgb(cr, kBronze);
  // The guard is painted over the blade's upper edge to hide the joint. The grip and then the
  // pommel follow, each covering the end of the piece before.
  RoundRectPath(cr, cx - width * 1.6, top + hilt - width * 0.5, width * 3.2, width * 0.7, width * 0.3);
  cairo_fill(cr);
  SetRgb(cr, Rgb{0.35, 0.18, 0.1});
  // The grip is hilt minus width high, so the sword must be longer than about 4.5 widths for any
  // grip to show.
  cairo_rectangle(cr, cx - width * 0.25, top + width * 0.6, width * 0.5, hilt - width);
  cairo_fill(cr);
  SetRgb(cr, kBronzeLight);
  cairo_arc(cr, cx, top + width * 0.5, width * 0.5, 0, 2 * kPi);
  cairo_fill(cr);
}

void Laurel(cairo_t* cr, double cx, double cy, double r, double spread, Rgb c) {
  // Two branches curving up from the bottom, leaves along each.
  for (int s = -1; s <= 1; s += 2) {
    SetRgb(cr, Shade(c, 0.7));
    cairo_set_line_width(cr, std::max(1.0, r * 0.05));
    // Drops any leftover point, since the arc would otherwise begin with a stray line from it.
    cairo_new_path(cr);
    // Angles are in radians and pi / 2 is the bottom of the circle, as y points down. Both
    // branches start 0.25 to the side, leaving a gap between the stems. s = 1 grows up the left
    // and s = -1 up the right, which is why the second needs the negative arc.
    const double a0 = kPi / 2 + s * 0.25, a1 = kPi / 2 + s * spread;
    if (s > 0)
      cairo_arc(cr, cx, cy, r, a1 > a0 ? a0 : a1, a1 > a0 ? a1 : a0);
    else
      cairo_arc_negative(cr, cx, cy, r, a0, a1);
    cairo_stroke(cr);
    const int leaves = 7;
    for (int i = 0; i < leaves; ++i) {
      // The added half puts each pair in the middle of its seventh of the branch, so no leaf sits
      // right on an end.
      const double a = a0 + (a1 - a0) * (i + 0.5) / leaves;
      const double lx = cx + std::cos(a) * r, ly = cy + std::sin(a) * r;
      for (int side = -1; side <= 1; side += 2) {
        cairo_save(cr);
        cairo_translate(cr, lx, ly);
        // Turns the x axis along the branch in its growing direction, then 0.7 radians, about 40
        // degrees, to one side. Multiplying by s mirrors this, so side 1 is the inner, brighter
        // leaf on both branches.
        cairo_rotate(cr, a + (s > 0 ? kPi / 2 : -kPi / 2) + side * 0.7 * s);
        cairo_scale(cr, r * 0.2, r * 0.08);
        // The unit circle is centred at 1 and so touches the origin: the leaf springs from the
        // stem instead of straddling it. The scale makes it 0.4 r long and 0.16 r wide. Points are
        // transformed as they are added, so the fill can follow the restore.
        cairo_arc(cr, 1.0, 0, 1.0, 0, 2 * kPi);
        cairo_restore(cr);
        SetRgb(cr, side > 0 ? c : Shade(c, 0.8));
        cairo_fill(cr);
      }
    }
  }
}

void Coin(cairo_t* cr, double cx, double cy, double r) {
  cairo_pattern_t* p = cairo_pattern_create_radial(cx - r * 0.3, cy - r * 0.3, r * 0.1, cx, cy, r);
  cairo_pattern_add_color_stop_rgb(p, 0, 1.0, 0.95, 0.6);
  cairo_pattern_add_color_stop_rgb(p, 0.6, kGold.r, kGold.g, kGold.b);
  cairo_pattern_add_color_stop_rgb(p, 1, 0.65, 0.42, 0.05);
  cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  SetRgb(cr, Rgb{0.5, 0.3, 0.02});
  // The lower limits keep the rim and the mark visible on small coins: at r = 4 the rim would be
  // 0.48 wide and is raised to 0.7.
  cairo_set_line_width(cr, std::max(0.7, r * 0.12));
  cairo_stroke(cr);
  // The owl-less face of our drachma: a lambda stamped in the middle.
  SetRgb(cr, Rgb{0.6, 0.38, 0.04}, 0.9);
  cairo_set_line_width(cr, std::max(0.6, r * 0.14));
  cairo_move_to(cr, cx - r * 0.35, cy + r * 0.4);
  cairo_line_to(cr, cx, cy - r * 0.4);
  cairo_line_to(cr, cx + r * 0.35, cy + r * 0.4);
  cairo_stroke(cr);
}

namespace {

// Every figure is drawn in a frame 100 units tall, feet at the origin and
// facing +x; this places that frame at (x, baseY), h pixels tall, facing
// dir (1 right, -1 left). The figure ends it with cairo_restore.
void BeginFigure(cairo_t* cr, double x, double baseY, double h, int dir) {
  cairo_save(cr);
  cairo_translate(cr, x, baseY);
  // The y axis still points down, so heights in the figures are negative: -85 is 85 units above
  // the ground. A dir of -1 mirrors x. Line widths scale too: at h = 200 a stroke of 7 comes out
  // 14 wide. dir and h must not be zero, as cairo rejects a scale that cannot be inverted.
  cairo_scale(cr, dir * h / 100.0, h / 100.0);
}

// A silhouette is one flat colour with round-capped strokes of lineWidth
// (in frame units), placed like BeginFigure.
void BeginSilhouette(cairo_t* cr, double x, double baseY, double h, int dir, Rgb c, double lineWidth) {
  BeginFigure(cr, x, baseY, h, dir);
  SetRgb(cr, c);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_width(cr, lineWidth);
}

// The weapon in a skeleton's forward hand at (hx, hy), s the figure's
// scale: 1 sword, 2 spear, 3 axe, 4 shield, anything else bare bones.
void SkeletonWeapon(cairo_t* cr, double hx, double hy, double s, int dir, int weapon) {
  // This runs outside the figure frame, so x offsets carry dir and all lengths carry s by hand.
  // Spear and RoundShield have fixed minimum or outline widths that the frame's scale would
  // otherwise stretch.
  if (weapon == 1) {  // sword
    SetRgb(cr, Rgb{0.75, 0.76, 0.8});
    cairo_set_line_width(cr, 3 * s);
    cairo_move_to(cr, hx, hy);
    cairo_line_to(cr, hx + dir * 10 * s, hy - 30 * s);
    cairo_stroke(cr);
  } else if (weapon == 2) {  // spear
    Spear(cr, hx - dir * 30 * s, hy + 30 * s, hx + dir * 16 * s, hy - 30 * s, 2 * s);
  } else if (weapon == 3) {  // axe
    SetRgb(cr, Rgb{0.4, 0.26, 0.14});
    cairo_set_line_width(cr, 3 * s);
    cairo_move_to(cr, hx, hy + 8 * s);
    cairo_line_to(cr, hx + dir * 6 * s, hy - 28 * s);
    cairo_stroke(cr);
    SetRgb(cr, Rgb{0.6, 0.62, 0.66});
    cairo_move_to(cr, hx + dir * 5 * s, hy - 26 * s);
    cairo_curve_to(cr, hx + dir * 22 * s, hy - 34 * s, hx + dir * 22 * s, hy - 12 * s,
                   hx + dir * 4 * s, hy - 16 * s);
    cairo_close_path(cr);
    cairo_fill(cr);
  } else if (weapon == 4) {  // shield
    RoundShield(cr, hx - dir * 4 * s, hy + 8 * s, 14 * s, Rgb{0.35, 0.3, 0.33}, Rgb{0.2, 0.18, 0.2}, 3);
  }
}

}  // namespace

// Paints from back to front: cloak, legs, skirt, cuirass, spear, head, shield. HopliteSilhouette
// repeats much of this pose with its own numbers, so a change of stance belongs in both.
void Hoplite(cairo_t* cr, double x, double baseY, double h, int dir, Rgb body, Rgb cloak,
             Rgb shield) {
  BeginFigure(cr, x, baseY, h, dir);
  // Cloak behind the body.
  SetRgb(cr, cloak);
  cairo_move_to(cr, -6, -78);
  cairo_curve_to(cr, -26, -60, -30, -20, -24, 0);
  cairo_line_to(cr, -2, 0);
  cairo_line_to(cr, 4, -70);
  cairo_close_path(cr);
  cairo_fill(cr);
  // Legs with greaves.
  SetRgb(cr, Shade(body, 0.8));
  cairo_set_line_width(cr, 7);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_move_to(cr, -4, -40);
  cairo_line_to(cr, -10, -3);
  cairo_move_to(cr, 4, -40);
  cairo_line_to(cr, 12, -3);
  cairo_stroke(cr);
  SetRgb(cr, kBronze);
  cairo_set_line_width(cr, 5);
  cairo_move_to(cr, -9, -18);
  cairo_line_to(cr, -10, -4);
  cairo_move_to(cr, 10, -18);
  cairo_line_to(cr, 12, -4);
  cairo_stroke(cr);
  // Skirt of red cloth strips and bronze cuirass.
  SetRgb(cr, kCrimson);
  cairo_move_to(cr, -11, -50);
  cairo_line_to(cr, 11, -50);
  cairo_line_to(cr, 13, -36);
  cairo_line_to(cr, -13, -36);
  cairo_close_path(cr);
  cairo_fill(cr);
  cairo_pattern_t* p = cairo_pattern_create_linear(-12, 0, 12, 0);
  cairo_pattern_add_color_stop_rgb(p, 0, kBronzeDark.r, kBronzeDark.g, kBronzeDark.b);
  cairo_pattern_add_color_stop_rgb(p, 0.45, kBronzeLight.r, kBronzeLight.g, kBronzeLight.b);
  cairo_pattern_add_color_stop_rgb(p, 1, kBronze.r, kBronze.g, kBronze.b);
  RoundRectPath(cr, -11, -76, 22, 28, 5);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  // Spear arm raised, spear pointing forward.
  cairo_restore(cr);
  {
    // The frame is closed here because Spear is given caller coordinates, converted by s and dir.
    // It has to come before the head so that the helmet is painted over the shaft, hence the
    // second BeginFigure below.
    const double s = h / 100.0;
    Spear(cr, x - dir * 20 * s, baseY - 70 * s, x + dir * 42 * s, baseY - 90 * s, 2.2 * s);
  }
  BeginFigure(cr, x, baseY, h, dir);
  // Head with the crested helmet.
  SetRgb(cr, Shade(body, 0.9));
  cairo_arc(cr, 1, -85, 8, 0, 2 * kPi);
  cairo_fill(cr);
  SetRgb(cr, kBronze);
  cairo_arc(cr, 0, -87, 9.5, kPi * 0.9, kPi * 2.2);
  cairo_line_to(cr, 9, -78);
  cairo_line_to(cr, 3, -80);
  cairo_line_to(cr, 3, -86);
  cairo_line_to(cr, -9, -80);
  cairo_close_path(cr);
  cairo_fill(cr);
  SetRgb(cr, kCrimson);
  cairo_move_to(cr, -12, -88);
  cairo_curve_to(cr, -10, -104, 8, -106, 12, -94);
  cairo_curve_to(cr, 4, -98, -4, -97, -12, -88);
  cairo_fill(cr);
  cairo_restore(cr);
  // The big round shield in front.
  RoundShield(cr, x + dir * 9 * h / 100.0, baseY - 58 * h / 100.0, 17 * h / 100.0, shield, kBronzeDark, 1);
}

// Stays in one frame throughout, as a flat colour has no highlight to keep in place. The disc of
// radius 18 stands for the shield of 17 plus its rim, and the spear tip reaches 54 units ahead of
// the feet.
void HopliteSilhouette(cairo_t* cr, double x, double baseY, double h, int dir, Rgb c) {
  BeginSilhouette(cr, x, baseY, h, dir, c, 7);
  cairo_move_to(cr, -4, -40);
  cairo_line_to(cr, -10, -2);
  cairo_move_to(cr, 4, -40);
  cairo_line_to(cr, 12, -2);
  cairo_stroke(cr);
  cairo_move_to(cr, -6, -78);
  cairo_curve_to(cr, -26, -60, -30, -20, -24, 0);
  cairo_line_to(cr, -2, 0);
  cairo_line_to(cr, 4, -70);
  cairo_close_path(cr);
  cairo_fill(cr);
  RoundRectPath(cr, -12, -78, 24, 42, 5);
  cairo_fill(cr);
  cairo_arc(cr, 0, -87, 10, 0, 2 * kPi);
  cairo_fill(cr);
  cairo_move_to(cr, -13, -88);
  cairo_curve_to(cr, -10, -106, 8, -108, 13, -94);
  cairo_curve_to(cr, 4, -99, -4, -98, -13, -88);
  cairo_fill(cr);
  cairo_arc(cr, 9, -58, 18, 0, 2 * kPi);
  cairo_fill(cr);
  cairo_set_line_width(cr, 3);
  cairo_move_to(cr, -22, -68);
  cairo_line_to(cr, 48, -94);
  cairo_stroke(cr);
  cairo_move_to(cr, 54, -96);
  cairo_line_to(cr, 44, -98);
  cairo_line_to(cr, 47, -89);
  cairo_close_path(cr);
  cairo_fill(cr);
  cairo_restore(cr);
}

// The bones are drawn in the 100-unit frame, while the weapon and skull follow in caller units
// scaled by s.
void Skeleton(cairo_t* cr, double x, double baseY, double h, int dir, Rgb bone, int weapon) {
  const double s = h / 100.0;
  BeginFigure(cr, x, baseY, h, dir);
  SetRgb(cr, Shade(bone, 0.75));
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_width(cr, 4);
  // Legs, spine, arms.
  cairo_move_to(cr, -8, -2);
  cairo_line_to(cr, -5, -22);
  cairo_line_to(cr, -3, -42);
  cairo_move_to(cr, 10, -2);
  cairo_line_to(cr, 6, -22);
  cairo_line_to(cr, 3, -42);
  cairo_stroke(cr);
  cairo_set_line_width(cr, 3.5);
  cairo_move_to(cr, 0, -44);
  cairo_line_to(cr, 0, -76);
  cairo_stroke(cr);
  SetRgb(cr, bone);
  cairo_set_line_width(cr, 2.6);
  for (int i = 0; i < 4; ++i) {
    // Ribs sit 6 units apart from -72 down to -54, and each is one unit shorter at both ends than
    // the one above, so the cage narrows from 9 to 6 on either side.
    const double ry = -72 + i * 6;
    cairo_move_to(cr, -9 + i, ry);
    cairo_curve_to(cr, -4, ry - 3, 4, ry - 3, 9 - i, ry);
  }
  cairo_stroke(cr);
  cairo_set_line_width(cr, 4);
  cairo_arc(cr, 0, -44, 7, kPi, 2 * kPi);
  cairo_stroke(cr);
  SetRgb(cr, Shade(bone, 0.85));
  cairo_set_line_width(cr, 3.2);
  cairo_move_to(cr, -8, -74);
  cairo_line_to(cr, -14, -56);
  cairo_line_to(cr, -8, -44);
  cairo_move_to(cr, 8, -74);
  cairo_line_to(cr, 18, -62);
  cairo_line_to(cr, 28, -66);
  cairo_stroke(cr);
  cairo_restore(cr);
  // (28, -66) is where the forward arm ends, so the two must move together. For x = 300, baseY =
  // 400, h = 200 and dir = -1 the hand is at (244, 268).
  SkeletonWeapon(cr, x + dir * 28 * s, baseY - 66 * s, s, dir, weapon);
  cairo_save(cr);
  cairo_translate(cr, x, baseY);
  // Only the facing is mirrored here. The size comes from s in the call below, so the skull's
  // minimum line widths stay in caller units.
  cairo_scale(cr, dir, 1);
  Skull(cr, 2 * s, -86 * s, 10 * s, bone, Rgb{0.75, 0.2, 0.95});
  cairo_restore(cr);
}

// Has no weapon choice: the last stroke is a raised blade in the forward hand. It ends at -104, so
// the drawing rises slightly above h and needs headroom.
void SkeletonSilhouette(cairo_t* cr, double x, double baseY, double h, int dir, Rgb c) {
  BeginSilhouette(cr, x, baseY, h, dir, c, 5);
  cairo_move_to(cr, -8, -2);
  cairo_line_to(cr, -3, -42);
  cairo_move_to(cr, 10, -2);
  cairo_line_to(cr, 3, -42);
  cairo_move_to(cr, 0, -44);
  cairo_line_to(cr, 0, -76);
  cairo_move_to(cr, -8, -74);
  cairo_line_to(cr, -14, -56);
  cairo_move_to(cr, 8, -74);
  cairo_line_to(cr, 26, -66);
  cairo_stroke(cr);
  cairo_set_line_width(cr, 3);
  for (int i = 0; i < 4; ++i) {
    const double ry = -72 + i * 6;
    cairo_move_to(cr, -10, ry);
    cairo_line_to(cr, 10, ry);
  }
  cairo_move_to(cr, 26, -66);
  cairo_line_to(cr, 40, -104);
  cairo_stroke(cr);
  cairo_arc(cr, 2, -86, 10, 0, 2 * kPi);
  cairo_fill(cr);
  cairo_restore(cr);
}

// ---------------------------------------------------------------------------
// Scenes cut into tiles
// ---------------------------------------------------------------------------

void BeginSceneTile(cairo_t* cr, const nlohmann::json& params, int w, int h) {
  // Without a part the origin stays put, and without a tile size the tile is taken to be w by h.
  int col = 0, row = 0, tw = w, th = h;
  if (params.is_object() && params.contains("part")) {
    col = params["part"][0].get<int>();
    row = params["part"][1].get<int>();
  }
  if (params.is_object() && params.contains("tile")) {
    tw = params["tile"][0].get<int>();
    th = params["tile"][1].get<int>();
  }
  // Moves the wanted tile to the origin, so the caller draws the whole scene in scene coordinates.
  // Column 2, row 1 of 256-unit tiles shifts everything by (-512, -256). Nothing is saved here, so
  // the shift lasts until the caller undoes it.
  cairo_translate(cr, -double(col) * tw, -double(row) * th);
}

}  // namespace screens
