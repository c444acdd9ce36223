// symbols.cpp — the little pictures inside icons and buttons (sword,
// shield, coin, ...), drawn from simple shapes with a dark outline so they
// still read at 16 pixels.
#include <cmath>
#include <functional>
#include <map>

#include "paint_kit.h"

namespace {

// Every symbol is drawn in a unit box (-1..1 on both axes) scaled to the
// requested square; Outline() strokes the current path dark, then fills it.
struct Sym {
  // Borrowed context, neither created nor destroyed here. The methods are const yet still draw,
  // because they change only what this pointer leads to.
  cairo_t* cr;
  // The caller's colour. Table entries pass it on where a symbol can be tinted; others, such as
  // the coin or the flame, ignore it for fixed palette colours.
  Rgba fill;
  // Dividing by this turns a pixel width into box units. A 16 pixel symbol has unit 8, so 2.2 / 8
  // = 0.275 units strokes 2.2 pixels wide.
  double unit;   // pixels per unit, for line widths

  // Consumes the current path, so a shape must be built just before each call. The ink stroke
  // straddles the edge and the fill then covers its inner half, leaving about 1.1 pixels of dark
  // rim outside the shape.
  void Outline(Rgba c) const {
    SetColor(cr, PaletteColor("ink"));
    cairo_set_line_width(cr, 2.2 / unit);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // Keeps the path alive for the fill below; a plain stroke would clear it and leave nothing to
    // fill.
    cairo_stroke_preserve(cr);
    // Light top, darker bottom: one light source for every symbol.
    cairo_pattern_t* p = cairo_pattern_create_linear(0, -1, 0, 1);
    // The gradient spans the whole box rather than the shape, so a small part near the top comes
    // out lighter than one near the bottom.
    const Rgba hi = Lighter(c, 0.35), lo = Darker(c, 0.3);
    cairo_pattern_add_color_stop_rgba(p, 0, hi.r, hi.g, hi.b, hi.a);
    cairo_pattern_add_color_stop_rgba(p, 1, lo.r, lo.g, lo.b, lo.a);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    // Drops only this function's reference; the context holds its own for as long as the pattern
    // is its source.
    cairo_pattern_destroy(p);
  }
  // Draws the same segment twice, wide in ink and then narrower in colour. The width is in box
  // units, but the dark border adds a fixed 1.1 pixels per side, and the round caps reach half a
  // width past both end points.
  void Line(double x0, double y0, double x1, double y1, double width, Rgba c) const {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    SetColor(cr, PaletteColor("ink"));
    cairo_set_line_width(cr, width + 2.2 / unit);
    cairo_stroke_preserve(cr);
    SetColor(cr, c);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
  }
  // Only adds a closed polygon to the path; the caller picks Outline() or a plain fill. The points
  // are joined in the order given.
  void Poly(std::initializer_list<std::pair<double, double>> pts) const {
    bool first = true;
    for (const auto& [x, y] : pts) {
      if (first) cairo_move_to(cr, x, y);
      else cairo_line_to(cr, x, y);
      first = false;
    }
    cairo_close_path(cr);
  }
  // Adds a circle to the path without drawing it, so several can share one fill, as the eye
  // sockets in Skull() do.
  void Circle(double x, double y, double r) const {
    // Without a fresh sub-path, cairo_arc would join the circle to the current point with a
    // straight line, for instance from one eye socket to the other.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x, y, r, 0, 2 * M_PI);
  }
};

Rgba Steel() { return PaletteColor("#dfe6ea"); }
Rgba Gold() { return PaletteColor("gold"); }
Rgba Wood() { return PaletteColor("#9a6232"); }

// Drawn upright with the tip at the top, then turned. Since y points down, a positive angle turns
// clockwise: at 45 degrees the tip (0, -1) lands near (0.71, -0.71), the upper right. The guard
// starts at 0.36 to hide the blade's end at 0.38.
void Sword(const Sym& s, double angle) {
  cairo_save(s.cr);
  cairo_rotate(s.cr, angle);
  s.Poly({{0, -1}, {0.16, -0.72}, {0.14, 0.38}, {-0.14, 0.38}, {-0.16, -0.72}});
  s.Outline(Steel());
  s.Poly({{-0.45, 0.36}, {0.45, 0.36}, {0.45, 0.5}, {-0.45, 0.5}});
  s.Outline(Gold());
  s.Poly({{-0.09, 0.5}, {0.09, 0.5}, {0.09, 0.85}, {-0.09, 0.85}});
  s.Outline(Wood());
  s.Circle(0, 0.92, 0.12);
  s.Outline(Gold());
  // Undoes the rotation. The crossed swords call this function twice, and without the restore the
  // second turn of -45 degrees would only cancel the first.
  cairo_restore(s.cr);
}

// Three discs from back to front, each covering the middle of the last: a gold rim visible from
// 0.7 to 0.9, the coloured face, and a gold boss.
void Shield(const Sym& s, Rgba c) {
  s.Circle(0, 0, 0.9);
  s.Outline(Gold());
  s.Circle(0, 0, 0.7);
  s.Outline(c);
  s.Circle(0, 0, 0.22);
  s.Outline(Gold());
}

void Helmet(const Sym& s, Rgba c) {
  // A crested bronze helmet seen from the side, facing right.
  cairo_move_to(s.cr, -0.7, 0.8);
  // The back and dome are curves; the straight lines after them cut in from x 0.75 to 0.3, which
  // leaves the face open on the right.
  cairo_curve_to(s.cr, -0.8, -0.2, -0.5, -0.7, 0.05, -0.7);
  cairo_curve_to(s.cr, 0.55, -0.7, 0.75, -0.3, 0.75, 0.15);
  cairo_line_to(s.cr, 0.3, 0.15);
  cairo_line_to(s.cr, 0.3, 0.8);
  cairo_close_path(s.cr);
  s.Outline(c);
  // The crest comes second so that it overlaps the dome's outline. It stays red whatever colour
  // the helmet gets.
  cairo_move_to(s.cr, -0.75, -0.35);
  cairo_curve_to(s.cr, -0.6, -1.1, 0.4, -1.15, 0.55, -0.6);
  cairo_curve_to(s.cr, 0.2, -0.85, -0.4, -0.85, -0.75, -0.35);
  cairo_close_path(s.cr);
  s.Outline(PaletteColor("red"));
}

void Coin(const Sym& s) {
  s.Circle(0, 0, 0.85);
  s.Outline(Gold());
  s.Circle(0, 0, 0.6);
  // The inner ring is stroked without a fill, so the gold gradient beneath it stays visible.
  SetColor(s.cr, PaletteColor("gold_dark"));
  cairo_set_line_width(s.cr, 1.5 / s.unit);
  cairo_stroke(s.cr);
  DrawLabel(s.cr, "Z", 0, 0.02, "serif-bold", 1.0, PaletteColor("gold_dark"), PaletteColor("gold_light"), 0.0, 0, false);
}

// Walks ten corners in steps of 36 degrees from the top, with odd ones at the inner radius. Corner
// 1 is at -54 degrees on the inner radius, corner 2 at -18 degrees on radius 1, near (0.95,
// -0.31). A smaller inner value gives thinner spikes.
void Star(const Sym& s, Rgba c, double inner) {
  cairo_move_to(s.cr, 0, -1);
  for (int i = 1; i < 10; i++) {
    const double r = i % 2 ? inner : 1.0;
    const double a = -M_PI / 2 + i * M_PI / 5;
    cairo_line_to(s.cr, r * std::cos(a), r * std::sin(a));
  }
  cairo_close_path(s.cr);
  s.Outline(c);
}

void Heart(const Sym& s, Rgba c) {
  cairo_move_to(s.cr, 0, 0.85);
  // Control points may lie outside the box, since the curve doesn't reach them: here x goes to
  // -1.1, but the lobe only bulges to about -0.75.
  cairo_curve_to(s.cr, -1.1, 0.0, -0.9, -0.95, 0, -0.45);
  cairo_curve_to(s.cr, 0.9, -0.95, 1.1, 0.0, 0, 0.85);
  cairo_close_path(s.cr);
  s.Outline(c);
}

void Skull(const Sym& s, Rgba c) {
  cairo_move_to(s.cr, -0.7, 0.1);
  cairo_curve_to(s.cr, -0.8, -0.9, 0.8, -0.9, 0.7, 0.1);
  cairo_line_to(s.cr, 0.45, 0.35);
  cairo_line_to(s.cr, 0.4, 0.75);
  cairo_line_to(s.cr, -0.4, 0.75);
  cairo_line_to(s.cr, -0.45, 0.35);
  cairo_close_path(s.cr);
  s.Outline(c);
  // The sockets and nose are plain ink fills. Outline() would add a gradient and a wider rim,
  // closing up these small details.
  SetColor(s.cr, PaletteColor("ink"));
  s.Circle(-0.3, -0.05, 0.19);
  s.Circle(0.3, -0.05, 0.19);
  cairo_fill(s.cr);
  s.Poly({{0, 0.15}, {0.1, 0.35}, {-0.1, 0.35}});
  cairo_fill(s.cr);
}

void Potion(const Sym& s, Rgba c) {
  cairo_move_to(s.cr, -0.18, -0.6);
  cairo_line_to(s.cr, -0.18, -0.25);
  cairo_curve_to(s.cr, -0.85, 0.0, -0.8, 0.9, 0, 0.9);
  cairo_curve_to(s.cr, 0.8, 0.9, 0.85, 0.0, 0.18, -0.25);
  cairo_line_to(s.cr, 0.18, -0.6);
  cairo_close_path(s.cr);
  s.Outline(c);
  // The stopper follows the glass so that it covers the neck's top edge at y -0.6.
  s.Poly({{-0.25, -0.95}, {0.25, -0.95}, {0.25, -0.6}, {-0.25, -0.6}});
  s.Outline(Wood());
  SetColor(s.cr, {1, 1, 1, 0.55});
  // The preceding fill emptied the path, so this arc has no earlier point to be joined to.
  cairo_arc(s.cr, -0.3, 0.35, 0.14, 0, 2 * M_PI);
  cairo_fill(s.cr);
}

void Flame(const Sym& s) {
  cairo_move_to(s.cr, 0, -1);
  cairo_curve_to(s.cr, 0.2, -0.5, 0.9, -0.2, 0.7, 0.4);
  cairo_curve_to(s.cr, 0.6, 0.85, -0.6, 0.85, -0.7, 0.4);
  cairo_curve_to(s.cr, -0.8, -0.1, -0.3, -0.3, 0, -1);
  cairo_close_path(s.cr);
  s.Outline(PaletteColor("fire"));
  // The inner flame is filled without a dark rim, so it reads as a glow within the outer one and
  // not as a separate object.
  cairo_move_to(s.cr, 0, -0.2);
  cairo_curve_to(s.cr, 0.15, 0.1, 0.45, 0.2, 0.35, 0.5);
  cairo_curve_to(s.cr, 0.25, 0.75, -0.25, 0.75, -0.35, 0.5);
  cairo_curve_to(s.cr, -0.4, 0.2, -0.1, 0.1, 0, -0.2);
  cairo_close_path(s.cr);
  SetColor(s.cr, PaletteColor("yellow"));
  cairo_fill(s.cr);
}

void Snowflake(const Sym& s) {
  // Each pass draws a full diameter, so three lines at 0, 60 and 120 degrees give six arms. The
  // hub comes last to hide where they cross.
  for (int i = 0; i < 3; i++) {
    const double a = i * M_PI / 3;
    s.Line(-0.9 * std::cos(a), -0.9 * std::sin(a), 0.9 * std::cos(a), 0.9 * std::sin(a), 0.16, PaletteColor("ice"));
  }
  s.Circle(0, 0, 0.22);
  s.Outline(PaletteColor("white"));
}

// Shared by the poison symbol, which fixes the colour, and the plain drop, which takes the
// caller's.
void Drop(const Sym& s, Rgba c) {
  cairo_move_to(s.cr, 0, -0.95);
  cairo_curve_to(s.cr, 0.3, -0.4, 0.75, 0.0, 0.7, 0.35);
  cairo_curve_to(s.cr, 0.65, 0.95, -0.65, 0.95, -0.7, 0.35);
  cairo_curve_to(s.cr, -0.75, 0.0, -0.3, -0.4, 0, -0.95);
  cairo_close_path(s.cr);
  s.Outline(c);
  SetColor(s.cr, {1, 1, 1, 0.5});
  cairo_arc(s.cr, -0.25, 0.3, 0.14, 0, 2 * M_PI);
  cairo_fill(s.cr);
}

void Bolt(const Sym& s) {
  s.Poly({{0.25, -1}, {-0.55, 0.1}, {-0.05, 0.1}, {-0.3, 1}, {0.6, -0.2}, {0.1, -0.2}, {0.4, -1}});
  s.Outline(PaletteColor("yellow"));
}

// The arm value is half the thickness of both bars: 0.28 gives bars 0.56 thick and 1.7 long. It
// has to stay below 0.85, where the notches vanish and the shape becomes a square.
void Cross(const Sym& s, Rgba c, double arm) {
  s.Poly({{-arm, -0.85}, {arm, -0.85}, {arm, -arm}, {0.85, -arm}, {0.85, arm}, {arm, arm}, {arm, 0.85},
          {-arm, 0.85}, {-arm, arm}, {-0.85, arm}, {-0.85, -arm}, {-arm, -arm}});
  s.Outline(c);
}

void Lock(const Sym& s) {
  cairo_new_sub_path(s.cr);
  // With y pointing down, going from pi to 2 pi passes over the top, which gives the upper half of
  // the ring.
  cairo_arc(s.cr, 0, -0.25, 0.45, M_PI, 2 * M_PI);
  SetColor(s.cr, PaletteColor("ink"));
  // These widths are in box units, so the dark edge of (0.34 - 0.2) / 2 = 0.07 per side grows with
  // the symbol, unlike the fixed pixel rim of Outline().
  cairo_set_line_width(s.cr, 0.34);
  cairo_stroke_preserve(s.cr);
  SetColor(s.cr, PaletteColor("iron"));
  cairo_set_line_width(s.cr, 0.2);
  cairo_stroke(s.cr);
  // The body is drawn after the shackle and starts at the arc's centre height, -0.25, so it hides
  // the two open ends.
  RoundedRect(s.cr, -0.7, -0.25, 1.4, 1.15, 0.15);
  s.Outline(Gold());
  SetColor(s.cr, PaletteColor("ink"));
  s.Circle(0, 0.2, 0.15);
  cairo_fill(s.cr);
  s.Poly({{-0.07, 0.25}, {0.07, 0.25}, {0.1, 0.6}, {-0.1, 0.6}});
  cairo_fill(s.cr);
}

// Only the lid differs between the two states. The body, latch and band follow in both cases and
// cover the lid's lower edge.
void Chest(const Sym& s, bool open) {
  if (open) {
    s.Poly({{-0.85, -0.15}, {0.85, -0.15}, {0.7, -0.85}, {-0.7, -0.85}});
    s.Outline(Wood());
    SetColor(s.cr, PaletteColor("gold_light"));
    // The glow reaches down to y 0, but the body starts at -0.05 and covers the rest, so just a
    // strip shows under the raised lid.
    cairo_rectangle(s.cr, -0.7, -0.2, 1.4, 0.2);
    cairo_fill(s.cr);
  } else {
    cairo_move_to(s.cr, -0.85, -0.05);
    cairo_curve_to(s.cr, -0.85, -0.75, 0.85, -0.75, 0.85, -0.05);
    cairo_close_path(s.cr);
    s.Outline(Wood());
  }
  cairo_rectangle(s.cr, -0.85, -0.05, 1.7, 0.85);
  s.Outline(Wood());
  cairo_rectangle(s.cr, -0.12, -0.2, 0.24, 0.35);
  s.Outline(Gold());
  s.Line(-0.85, 0.35, 0.85, 0.35, 0.08, Gold());
}

// Splits the circle into 16 sectors, even ones on the tooth radius 0.95 and odd ones on 0.68. Each
// sector adds its start and end point, so the jump between radii at a shared angle forms the side
// of a tooth.
void Gear(const Sym& s, Rgba c) {
  const int teeth = 8;
  for (int i = 0; i < 2 * teeth; i++) {
    const double a0 = i * M_PI / teeth, a1 = (i + 1) * M_PI / teeth;
    const double r = i % 2 ? 0.68 : 0.95;
    if (i == 0) cairo_move_to(s.cr, r * std::cos(a0), r * std::sin(a0));
    cairo_line_to(s.cr, r * std::cos(a0), r * std::sin(a0));
    cairo_line_to(s.cr, r * std::cos(a1), r * std::sin(a1));
  }
  cairo_close_path(s.cr);
  s.Circle(0, 0, 0.3);
  // The hub circle runs the same way round as the teeth, so the default winding rule would fill
  // it. Even-odd counts two crossings there and leaves a hole, while the stroke still rims it.
  cairo_set_fill_rule(s.cr, CAIRO_FILL_RULE_EVEN_ODD);
  s.Outline(c);
  // Back to cairo's default, so overlapping shapes drawn later on this context don't get holes.
  cairo_set_fill_rule(s.cr, CAIRO_FILL_RULE_WINDING);
}

void Speaker(const Sym& s, bool muted) {
  s.Poly({{-0.85, -0.3}, {-0.45, -0.3}, {0.05, -0.75}, {0.05, 0.75}, {-0.45, 0.3}, {-0.85, 0.3}});
  s.Outline(PaletteColor("parchment_light"));
  // The mute symbol needs the space right of the cone for its red cross, so the sound waves are
  // skipped.
  if (muted) return;
  for (int i = 0; i < 2; i++) {
    cairo_new_sub_path(s.cr);
    // Two arcs around the cone's mouth with radii 0.4 and 0.7, each opening about 46 degrees above
    // and below the axis.
    cairo_arc(s.cr, 0.05, 0, 0.4 + 0.3 * i, -0.8, 0.8);
    SetColor(s.cr, PaletteColor("ink"));
    cairo_set_line_width(s.cr, 0.26);
    cairo_stroke_preserve(s.cr);
    SetColor(s.cr, PaletteColor("parchment_light"));
    cairo_set_line_width(s.cr, 0.12);
    cairo_stroke(s.cr);
  }
}

// The shape points right at angle 0. As y points down, pi / 2 turns it down and -pi / 2 turns it
// up.
void Arrow(const Sym& s, double angle, Rgba c) {
  cairo_save(s.cr);
  cairo_rotate(s.cr, angle);
  s.Poly({{0.9, 0}, {0.05, -0.8}, {0.05, -0.35}, {-0.85, -0.35}, {-0.85, 0.35}, {0.05, 0.35}, {0.05, 0.8}});
  s.Outline(c);
  cairo_restore(s.cr);
}

void Hourglass(const Sym& s) {
  s.Poly({{-0.6, -0.85}, {0.6, -0.85}, {0.08, 0}, {0.6, 0.85}, {-0.6, 0.85}, {-0.08, 0}});
  s.Outline(PaletteColor("parchment_light"));
  // The sand has no outline of its own. The wooden bars come afterwards and cover the glass's top
  // and bottom edges as well as the foot of the sand.
  s.Poly({{-0.3, 0.85}, {0.3, 0.85}, {0, 0.45}});
  SetColor(s.cr, PaletteColor("gold"));
  cairo_fill(s.cr);
  s.Line(-0.75, -0.9, 0.75, -0.9, 0.14, Wood());
  s.Line(-0.75, 0.9, 0.75, 0.9, 0.14, Wood());
}

void Crown(const Sym& s) {
  s.Poly({{-0.85, 0.6}, {-0.95, -0.5}, {-0.45, 0}, {0, -0.8}, {0.45, 0}, {0.95, -0.5}, {0.85, 0.6}});
  s.Outline(Gold());
  s.Circle(0, 0.25, 0.13);
  s.Outline(PaletteColor("red"));
}

void Bow(const Sym& s) {
  cairo_new_sub_path(s.cr);
  cairo_arc(s.cr, -0.5, 0, 1.0, -1.1, 1.1);
  SetColor(s.cr, PaletteColor("ink"));
  cairo_set_line_width(s.cr, 0.34);
  cairo_stroke_preserve(s.cr);
  SetColor(s.cr, Wood());
  cairo_set_line_width(s.cr, 0.18);
  cairo_stroke(s.cr);
  // The string's ends are worked out from the same centre, radius and 1.1 angle as the arc, giving
  // about (-0.05, ±0.89). Change the arc and these must follow, or the string comes off the bow.
  const double ex = -0.5 + std::cos(1.1), ey = std::sin(1.1);
  s.Line(ex, -ey, ex, ey, 0.04, PaletteColor("parchment_light"));
  s.Line(-0.8, 0, 0.75, 0, 0.08, Wood());
  s.Poly({{0.95, 0}, {0.65, -0.17}, {0.65, 0.17}});
  s.Outline(Steel());
}

void Spear(const Sym& s) {
  s.Line(-0.8, 0.8, 0.45, -0.45, 0.14, Wood());
  // The head's base is centred near (0.475, -0.475), just past the shaft's end, so it covers the
  // round cap.
  s.Poly({{0.95, -0.95}, {0.35, -0.6}, {0.6, -0.35}});
  s.Outline(Steel());
}

// Painted from back to front: spear, cloak, head, then the round shield over the cloak. Only the
// cloak takes the colour passed in.
void Soldier(const Sym& s, Rgba cloak) {
  s.Line(0.55, 0.9, 0.55, -0.95, 0.1, Wood());
  s.Poly({{0.55, -1.0}, {0.45, -0.75}, {0.65, -0.75}});
  s.Outline(Steel());
  cairo_move_to(s.cr, -0.55, 0.95);
  cairo_line_to(s.cr, -0.45, 0.05);
  cairo_curve_to(s.cr, -0.4, -0.2, 0.4, -0.2, 0.45, 0.05);
  cairo_line_to(s.cr, 0.5, 0.95);
  cairo_close_path(s.cr);
  s.Outline(cloak);
  s.Circle(0, -0.45, 0.3);
  s.Outline(PaletteColor("bronze"));
  s.Circle(-0.15, 0.35, 0.42);
  s.Outline(Gold());
}

void Boot(const Sym& s) {
  s.Poly({{-0.45, -0.9}, {0.15, -0.9}, {0.15, 0.2}, {0.85, 0.45}, {0.85, 0.85}, {-0.45, 0.85}});
  s.Outline(PaletteColor("bronze"));
  // Two short strokes behind the heel suggest motion; they end at x -0.55, clear of the boot's
  // edge at -0.45.
  s.Line(-0.9, -0.2, -0.55, -0.2, 0.1, PaletteColor("parchment_light"));
  s.Line(-0.95, 0.15, -0.55, 0.15, 0.1, PaletteColor("parchment_light"));
}

void Bag(const Sym& s) {
  cairo_move_to(s.cr, -0.3, -0.55);
  cairo_curve_to(s.cr, -1.0, 0.0, -0.9, 0.9, 0, 0.9);
  cairo_curve_to(s.cr, 0.9, 0.9, 1.0, 0.0, 0.3, -0.55);
  cairo_close_path(s.cr);
  s.Outline(PaletteColor("#b08048"));
  s.Poly({{-0.35, -0.55}, {0.35, -0.55}, {0.55, -0.95}, {-0.55, -0.95}});
  s.Outline(PaletteColor("#b08048"));
  DrawLabel(s.cr, "Z", 0, 0.25, "serif-bold", 0.8, Gold(), PaletteColor("ink"), 0.05, 0, false);
}

// Also the fallback of DrawSymbol() for unknown names, so it must not depend on the symbol table.
void Question(const Sym& s, const char* mark, Rgba c) {
  DrawLabel(s.cr, mark, 0, 0, "serif-bold", 1.9, c, PaletteColor("ink"), 0.1, 0, false);
}

void Wing(const Sym& s) {
  cairo_move_to(s.cr, -0.8, 0.6);
  // One closed outline. The sharp joins between the curves on the right form the feather tips.
  cairo_curve_to(s.cr, -0.6, -0.4, 0.2, -0.9, 0.95, -0.8);
  cairo_curve_to(s.cr, 0.7, -0.4, 0.6, -0.2, 0.3, 0.0);
  cairo_curve_to(s.cr, 0.5, 0.05, 0.4, 0.3, 0.1, 0.35);
  cairo_curve_to(s.cr, 0.25, 0.5, 0.0, 0.65, -0.8, 0.6);
  cairo_close_path(s.cr);
  s.Outline(PaletteColor("white"));
}

void Fist(const Sym& s) {
  RoundedRect(s.cr, -0.7, -0.55, 1.3, 0.95, 0.3);
  s.Outline(PaletteColor("#e0a070"));
  // The cuff starts at 0.35 while the hand ends at 0.4, and this small overlap hides the seam.
  RoundedRect(s.cr, -0.55, 0.35, 0.9, 0.55, 0.1);
  s.Outline(PaletteColor("bronze"));
  // Ink on ink: with a width of just 0.02, the finger lines are mostly the 2.2 pixels that Line()
  // adds, so they stay visible at small sizes.
  for (int i = 0; i < 3; i++) s.Line(-0.35 + 0.3 * i, -0.5, -0.35 + 0.3 * i, -0.15, 0.02, PaletteColor("ink"));
}

void Trophy(const Sym& s) {
  cairo_move_to(s.cr, -0.6, -0.85);
  cairo_line_to(s.cr, 0.6, -0.85);
  cairo_curve_to(s.cr, 0.6, 0.0, 0.3, 0.2, 0, 0.2);
  cairo_curve_to(s.cr, -0.3, 0.2, -0.6, 0.0, -0.6, -0.85);
  cairo_close_path(s.cr);
  s.Outline(Gold());
  s.Poly({{-0.12, 0.2}, {0.12, 0.2}, {0.2, 0.6}, {-0.2, 0.6}});
  s.Outline(Gold());
  s.Poly({{-0.5, 0.6}, {0.5, 0.6}, {0.5, 0.9}, {-0.5, 0.9}});
  s.Outline(Wood());
}

void Eye(const Sym& s) {
  cairo_move_to(s.cr, -0.95, 0);
  cairo_curve_to(s.cr, -0.4, -0.7, 0.4, -0.7, 0.95, 0);
  cairo_curve_to(s.cr, 0.4, 0.7, -0.4, 0.7, -0.95, 0);
  cairo_close_path(s.cr);
  s.Outline(PaletteColor("white"));
  s.Circle(0, 0, 0.35);
  s.Outline(PaletteColor("blue"));
  SetColor(s.cr, PaletteColor("ink"));
  s.Circle(0, 0, 0.14);
  cairo_fill(s.cr);
}

void Tower(const Sym& s, Rgba c) {
  s.Poly({{-0.55, 0.9}, {-0.45, -0.5}, {0.45, -0.5}, {0.55, 0.9}});
  s.Outline(PaletteColor("stone_light"));
  // Battlements as a single polygon: three teeth up to -0.85 with two gaps down to -0.7 between
  // them. The wall and this top are always stone; only the door below takes the colour.
  s.Poly({{-0.7, -0.5}, {-0.7, -0.85}, {-0.4, -0.85}, {-0.4, -0.7}, {-0.15, -0.7}, {-0.15, -0.85}, {0.15, -0.85},
          {0.15, -0.7}, {0.4, -0.7}, {0.4, -0.85}, {0.7, -0.85}, {0.7, -0.5}});
  s.Outline(PaletteColor("stone_light"));
  RoundedRect(s.cr, -0.18, 0.35, 0.36, 0.55, 0.15);
  s.Outline(c);
}

void Banner(const Sym& s, Rgba c) {
  s.Line(-0.6, 0.95, -0.6, -0.95, 0.12, Wood());
  // The cloth starts at -0.55, slightly over the pole, so no gap shows. The point at x 0.55
  // between two at 0.85 cuts the forked end.
  s.Poly({{-0.55, -0.85}, {0.85, -0.85}, {0.55, -0.45}, {0.85, -0.05}, {-0.55, -0.05}});
  s.Outline(c);
}

void Clock(const Sym& s) {
  s.Circle(0, 0, 0.88);
  s.Outline(PaletteColor("parchment_light"));
  s.Line(0, 0, 0, -0.55, 0.1, PaletteColor("ink"));
  s.Line(0, 0, 0.4, 0.1, 0.1, PaletteColor("ink"));
}

void Scroll(const Sym& s) {
  cairo_rectangle(s.cr, -0.6, -0.7, 1.2, 1.4);
  s.Outline(PaletteColor("parchment"));
  // The rollers reach from 0.65 to 0.85 on either side of the centre, so they cover the sheet's
  // edges at 0.7.
  s.Line(-0.75, -0.75, 0.75, -0.75, 0.2, PaletteColor("parchment_dark"));
  s.Line(-0.75, 0.75, 0.75, 0.75, 0.2, PaletteColor("parchment_dark"));
  for (int i = 0; i < 3; i++) s.Line(-0.4, -0.35 + 0.3 * i, 0.4, -0.35 + 0.3 * i, 0.03, PaletteColor("ink"));
}

void Laurel(const Sym& s) {
  for (int side = -1; side <= 1; side += 2) {
    for (int i = 0; i < 5; i++) {
      // Pi / 2 is the bottom, as y points down. Each branch climbs from 0.35 to 2.15 radians away
      // from it, about 20 to 123 degrees, which leaves the wreath open at the top.
      const double a = M_PI / 2 + side * (0.35 + i * 0.45);
      const double x = 0.7 * std::cos(a), y = 0.7 * std::sin(a);
      cairo_save(s.cr);
      cairo_translate(s.cr, x, y);
      cairo_rotate(s.cr, a + side * 0.9);
      cairo_scale(s.cr, 0.28, 0.12);
      cairo_arc(s.cr, 0, 0, 1, 0, 2 * M_PI);
      // Restoring before Outline() matters: path points are already placed, so the leaf stays an
      // ellipse, but the stroke and gradient use the plain box again. Under the 0.28 by 0.12 scale
      // the rim would be thin and uneven.
      cairo_restore(s.cr);
      s.Outline(PaletteColor("green_light"));
    }
  }
}

using SymbolFn = std::function<void(const Sym&)>;

// Single source of names for both HasSymbol() and DrawSymbol(). Built on first call and kept until
// the program ends, so the returned reference stays valid. Names must be unique, because a map
// keeps only one entry per key.
const std::map<std::string, SymbolFn>& Symbols() {
  static const std::map<std::string, SymbolFn> table = {
      {"sword", [](const Sym& s) { Sword(s, M_PI / 4); }},
      {"swords", [](const Sym& s) { Sword(s, M_PI / 4); Sword(s, -M_PI / 4); }},
      {"shield", [](const Sym& s) { Shield(s, s.fill); }},
      {"helmet", [](const Sym& s) { Helmet(s, s.fill); }},
      {"bow", Bow},
      {"spear", Spear},
      {"coin", Coin},
      {"coins", [](const Sym& s) {
         // Move first, then shrink, so the offset is in full box units. The sym's unit isn't
         // adjusted, so the outline shrinks as well, from 2.2 to about 1.4 pixels. The second coin
         // is painted over this one.
         cairo_save(s.cr); cairo_translate(s.cr, -0.3, 0.25); cairo_scale(s.cr, 0.65, 0.65); Coin(s); cairo_restore(s.cr);
         cairo_save(s.cr); cairo_translate(s.cr, 0.3, -0.2); cairo_scale(s.cr, 0.65, 0.65); Coin(s); cairo_restore(s.cr);
       }},
      {"gem", [](const Sym& s) {
         // The colour is the caller's, and the line across the widest part uses a much lighter
         // shade of it to suggest a facet edge.
         s.Poly({{-0.8, -0.3}, {-0.4, -0.8}, {0.4, -0.8}, {0.8, -0.3}, {0, 0.9}});
         s.Outline(s.fill);
         s.Line(-0.8, -0.3, 0.8, -0.3, 0.03, Lighter(s.fill, 0.6));
       }},
      {"heart", [](const Sym& s) { Heart(s, s.fill); }},
      {"skull", [](const Sym& s) { Skull(s, s.fill); }},
      {"star", [](const Sym& s) { Star(s, s.fill, 0.45); }},
      {"sparkle", [](const Sym& s) { Star(s, s.fill, 0.2); }},
      {"flag", [](const Sym& s) { Banner(s, s.fill); }},
      {"tower", [](const Sym& s) { Tower(s, s.fill); }},
      {"lock", Lock},
      {"scroll", Scroll},
      {"potion", [](const Sym& s) { Potion(s, s.fill); }},
      {"chest", [](const Sym& s) { Chest(s, false); }},
      {"chest_open", [](const Sym& s) { Chest(s, true); }},
      {"fire", Flame},
      {"ice", Snowflake},
      {"poison", [](const Sym& s) { Drop(s, PaletteColor("poison")); }},
      {"drop", [](const Sym& s) { Drop(s, s.fill); }},
      {"lightning", Bolt},
      {"heal", [](const Sym& s) { Cross(s, PaletteColor("#e8342a"), 0.28); }},
      {"plus", [](const Sym& s) { Cross(s, s.fill, 0.22); }},
      {"minus", [](const Sym& s) { s.Poly({{-0.85, -0.22}, {0.85, -0.22}, {0.85, 0.22}, {-0.85, 0.22}}); s.Outline(s.fill); }},
      {"check", [](const Sym& s) { s.Line(-0.7, 0.0, -0.2, 0.6, 0.3, s.fill); s.Line(-0.2, 0.6, 0.75, -0.6, 0.3, s.fill); }},
      {"cross", [](const Sym& s) { s.Line(-0.65, -0.65, 0.65, 0.65, 0.3, s.fill); s.Line(0.65, -0.65, -0.65, 0.65, 0.3, s.fill); }},
      {"pause", [](const Sym& s) {
         RoundedRect(s.cr, -0.6, -0.75, 0.4, 1.5, 0.08); s.Outline(s.fill);
         RoundedRect(s.cr, 0.2, -0.75, 0.4, 1.5, 0.08); s.Outline(s.fill);
       }},
      {"play", [](const Sym& s) { s.Poly({{-0.55, -0.8}, {0.8, 0}, {-0.55, 0.8}}); s.Outline(s.fill); }},
      {"speed", [](const Sym& s) {
         // This triangle's tip at x 0 reaches just past the next one's back edge at -0.05, so the
         // second overlaps it and the two read as one sign.
         s.Poly({{-0.9, -0.7}, {0.0, 0}, {-0.9, 0.7}}); s.Outline(s.fill);
         s.Poly({{-0.05, -0.7}, {0.85, 0}, {-0.05, 0.7}}); s.Outline(s.fill);
       }},
      {"gear", [](const Sym& s) { Gear(s, s.fill); }},
      {"sound", [](const Sym& s) { Speaker(s, false); }},
      {"mute", [](const Sym& s) { Speaker(s, true); s.Line(0.3, -0.4, 0.9, 0.4, 0.18, PaletteColor("red_light")); s.Line(0.9, -0.4, 0.3, 0.4, 0.18, PaletteColor("red_light")); }},
      {"home", [](const Sym& s) {
         s.Poly({{0, -0.9}, {0.9, -0.1}, {0.6, -0.1}, {0.6, 0.85}, {-0.6, 0.85}, {-0.6, -0.1}, {-0.9, -0.1}});
         s.Outline(s.fill);
       }},
      {"hourglass", [](const Sym& s) { Hourglass(s); }},
      {"clock", Clock},
      {"crown", [](const Sym& s) { Crown(s); }},
      {"laurel", Laurel},
      {"eye", Eye},
      {"arrow_right", [](const Sym& s) { Arrow(s, 0, s.fill); }},
      {"arrow_down", [](const Sym& s) { Arrow(s, M_PI / 2, s.fill); }},
      {"arrow_left", [](const Sym& s) { Arrow(s, M_PI, s.fill); }},
      {"arrow_up", [](const Sym& s) { Arrow(s, -M_PI / 2, s.fill); }},
      {"question", [](const Sym& s) { Question(s, "?", s.fill); }},
      {"exclamation", [](const Sym& s) { Question(s, "!", s.fill); }},
      {"boot", Boot},
      {"fist", Fist},
      {"wing", Wing},
      {"trophy", Trophy},
      {"bag", Bag},
      {"soldier", [](const Sym& s) { Soldier(s, s.fill); }},
  };
  return table;
}

}  // namespace

// Lets a caller tell a real symbol from a misspelt name, which DrawSymbol() accepts without an
// error.
bool HasSymbol(const std::string& name) { return Symbols().count(name) != 0; }

// Centres the symbol on (cx, cy) in a square of side s. With s 32 at (20, 20), unit is 16 and the
// box corner (-1, -1) lands on (4, 4). s must be above zero, as cairo rejects a zero scale. The
// current path should be empty, or its leftovers get drawn with the first shape.
void DrawSymbol(cairo_t* cr, const std::string& name, double cx, double cy, double s, Rgba fill) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  const double unit = s / 2;
  cairo_scale(cr, unit, unit);
  const Sym sym{cr, fill, unit};
  const auto it = Symbols().find(name);
  // An unknown name gives a magenta question mark, so a wrong name shows up in the picture instead
  // of leaving a blank.
  if (it != Symbols().end()) it->second(sym);
  else Question(sym, "?", PaletteColor("magenta"));
  // Brings back the caller's transform, colour, line width, caps and joins, which the symbols
  // change freely.
  cairo_restore(cr);
}
