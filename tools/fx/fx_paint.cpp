// fx_paint.cpp — the Cairo painters of the effect pictures. Sizes are in
// texels; every picture keeps a one-texel clear border so filtering never
// picks up a neighbour in the atlas.
#include "fx_paint.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// Paints each effect picture onto its own small transparent surface, sized to fit the shape. A
// painter calls Begin with its key and extents, draws around the origin, which is the picture's
// pivot, and returns what End hands over. Canvas carries the picture and its drawing context
// between the two, and nothing may be drawn once End has run. Radial supplies the soft glows that
// several painters build on, and Wobble supplies their repeatable irregularity.
struct Canvas {
  FxPicture pic;
  CairoContext owner;
  cairo_t* cr = nullptr;   // owner's context, for the painters' Cairo calls
};

// Extents are measured from the pivot and rounded up, plus one texel for the border. halfW 10, up
// 10 and down 2 give the pivot (11, 11) and a picture of 22 x 14; the width is always symmetric
// about the pivot.
Canvas Begin(const std::string& key, double halfW, double up, double down) {
  Canvas c;
  c.pic.key = key;
  c.pic.pivotX = int(std::ceil(halfW)) + 1;
  c.pic.pivotY = int(std::ceil(up)) + 1;
  c.pic.w = 2 * c.pic.pivotX;
  c.pic.h = c.pic.pivotY + int(std::ceil(down)) + 1;
  c.pic.pixels = NewImageSurface(c.pic.w, c.pic.h);
  c.owner = NewContext(c.pic.pixels.get());
  c.cr = c.owner.get();
  // From here on (0, 0) is the pivot and negative y is up, so painters never deal with texel
  // offsets.
  cairo_translate(c.cr, c.pic.pivotX, c.pic.pivotY);
  return c;
}

// Drops the context before flushing, so that all drawing has reached the pixels, then moves the
// picture out; the canvas is spent afterwards.
FxPicture End(Canvas* c) {
  c->owner.reset();
  c->cr = nullptr;
  cairo_surface_flush(c->pic.pixels.get());
  return std::move(c->pic);
}

// Numbers are rounded to two decimals, so sizes of 10.001 and 10.004 give the same key. Painters
// with fixed colours pass a constant one.
std::string Key(const char* name, double a, double b, Rgb c, double d = 0) {
  char buf[160];
  std::snprintf(buf, sizeof(buf), "%s:%.2f:%.2f:%.2f:%.2f:%.2f:%.2f", name, a, b, c.r, c.g, c.b, d);
  return buf;
}

// Paints a disc about the current origin: brightened by 0.5 with alpha core at the centre, plain c
// with the mean alpha at 45% of r, and alpha edge at the rim. The path must be empty on entry,
// since the arc would join on to it.
void Radial(cairo_t* cr, double r, Rgb c, double core, double edge) {
  cairo_pattern_t* g = cairo_pattern_create_radial(0, 0, 0, 0, 0, r);
  cairo_pattern_add_color_stop_rgba(g, 0, std::min(1.0, c.r + 0.5), std::min(1.0, c.g + 0.5),
                                    std::min(1.0, c.b + 0.5), core);
  cairo_pattern_add_color_stop_rgba(g, 0.45, c.r, c.g, c.b, (core + edge) / 2);
  cairo_pattern_add_color_stop_rgba(g, 1, c.r, c.g, c.b, edge);
  cairo_set_source(cr, g);
  cairo_arc(cr, 0, 0, r, 0, 2 * M_PI);
  cairo_fill(cr);
  // The context holds its own reference to the pattern, so only ours is dropped here.
  cairo_pattern_destroy(g);
}

// A small repeatable wobble, so lumpy shapes differ by seed but never by run.
double Wobble(int seed, int i) {
  // The unsigned product wraps, which scrambles nearby seeds; the remainder then gives 0 to 0.999
  // in steps of a thousandth.
  const unsigned v = unsigned(seed * 7919 + i * 104729) * 2654435761u;
  return double(v % 1000) / 1000.0;
}

}  // namespace

FxPicture PaintGlow(double radius, Rgb c) {
  Canvas k = Begin(Key("glow", radius, 0, c), radius, radius, radius);
  Radial(k.cr, radius, c, 1.0, 0.0);
  return End(&k);
}

FxPicture PaintRing(double radius, double width, Rgb c, double squash) {
  const double outer = radius + width;
  Canvas k = Begin(Key("ring", radius, width, c, squash), outer, outer * squash, outer * squash);
  cairo_scale(k.cr, 1, squash);
  // The gradient runs from radius - width to radius + width, so its middle stop falls on the
  // radius itself: 20 and 4 give 16 to 24 with the peak at 20. The area inside the inner circle
  // takes the first stop and stays clear.
  cairo_pattern_t* g = cairo_pattern_create_radial(0, 0, std::max(0.0, radius - width), 0, 0, outer);
  cairo_pattern_add_color_stop_rgba(g, 0, c.r, c.g, c.b, 0);
  cairo_pattern_add_color_stop_rgba(g, 0.5, std::min(1.0, c.r + 0.4), std::min(1.0, c.g + 0.4),
                                    std::min(1.0, c.b + 0.4), 1);
  cairo_pattern_add_color_stop_rgba(g, 1, c.r, c.g, c.b, 0);
  cairo_set_source(k.cr, g);
  cairo_arc(k.cr, 0, 0, outer, 0, 2 * M_PI);
  cairo_fill(k.cr);
  cairo_pattern_destroy(g);
  return End(&k);
}

FxPicture PaintStar(double radius, int points, Rgb c) {
  Canvas k = Begin(Key("star", radius, points, c), radius, radius, radius);
  Radial(k.cr, radius * 0.45, c, 0.9, 0.0);
  cairo_new_path(k.cr);
  for (int i = 0; i < 2 * points; i++) {
    // Corners are half a point's spacing apart, starting straight up; even ones reach the full
    // radius and odd ones 0.22 of it. Four points make eight corners, 45 degrees apart.
    const double a = M_PI * i / points - M_PI / 2;
    const double r = (i % 2 == 0) ? radius : radius * 0.22;
    cairo_line_to(k.cr, r * std::cos(a), r * std::sin(a));
  }
  cairo_close_path(k.cr);
  cairo_set_source_rgba(k.cr, std::min(1.0, c.r + 0.3), std::min(1.0, c.g + 0.3), std::min(1.0, c.b + 0.3), 1);
  cairo_fill(k.cr);
  return End(&k);
}

FxPicture PaintRays(double radius, int rays, double turn, Rgb c) {
  Canvas k = Begin(Key("rays", radius, rays, c, turn), radius, radius, radius);
  Radial(k.cr, radius * 0.4, c, 1.0, 0.0);
  cairo_set_line_cap(k.cr, CAIRO_LINE_CAP_ROUND);
  for (int i = 0; i < rays; i++) {
    const double a = 2 * M_PI * i / rays + turn;
    // Every second ray is shorter, at 65% of the radius.
    const double len = radius * (i % 2 == 0 ? 1.0 : 0.65);
    cairo_move_to(k.cr, 0.2 * len * std::cos(a), 0.2 * len * std::sin(a));
    cairo_line_to(k.cr, len * std::cos(a), len * std::sin(a));
    cairo_set_source_rgba(k.cr, c.r, c.g, c.b, 0.9);
    // The same path is stroked twice, wide in colour and then narrow in white, for a bright core.
    // A radius of 14 gives widths of 2 and 0.875.
    cairo_set_line_width(k.cr, std::max(1.5, radius / 7));
    cairo_stroke_preserve(k.cr);
    cairo_set_source_rgba(k.cr, 1, 1, 1, 1);
    cairo_set_line_width(k.cr, std::max(0.8, radius / 16));
    cairo_stroke(k.cr);
  }
  return End(&k);
}

FxPicture PaintFlame(double height, Rgb outer, Rgb inner) {
  const double w = height * 0.36;
  Canvas k = Begin(Key("flame", height, 0, outer, inner.r + inner.g), w, height, 2);
  // One closed tongue standing on the origin: down the right side from the tip, round the base,
  // and back up the left. The two sides use different control points, so the flame bends instead
  // of being a mirror image. The controls reach 1.1 * half, but the curve itself stays within
  // half.
  auto tongue = [&](double h, double half, Rgb c, double alpha) {
    cairo_new_path(k.cr);
    cairo_move_to(k.cr, 0, -h);
    cairo_curve_to(k.cr, half * 0.4, -h * 0.6, half * 1.1, -h * 0.35, half * 0.8, -h * 0.08);
    cairo_curve_to(k.cr, half * 0.6, 0, -half * 0.6, 0, -half * 0.8, -h * 0.08);
    cairo_curve_to(k.cr, -half * 1.1, -h * 0.35, -half * 0.2, -h * 0.55, 0, -h);
    cairo_set_source_rgba(k.cr, c.r, c.g, c.b, alpha);
    cairo_fill(k.cr);
  };
  // Largest first, since each smaller tongue must cover the one before: a height of 40 gives
  // tongues of 40, 26.4 and 14.
  tongue(height, w, outer, 0.85);
  tongue(height * 0.66, w * 0.6, inner, 0.95);
  tongue(height * 0.35, w * 0.3, Rgb{1, 1, 0.9}, 1.0);
  return End(&k);
}

FxPicture PaintPuff(double radius, Rgb c, int seed) {
  Canvas k = Begin(Key("puff", radius, seed, c), radius, radius, radius);
  for (int i = 0; i < 6; i++) {
    // Each lump gets its own sixth of the circle and wanders within it, so the lumps never all
    // gather on one side.
    const double a = 2 * M_PI * (i + Wobble(seed, i)) / 6;
    const double d = radius * 0.42;
    // The index is shifted by 9 to draw other numbers than the angle did. Offset 0.42 plus a size
    // below 0.58 keeps each lump inside the radius.
    const double r = radius * (0.42 + 0.16 * Wobble(seed, i + 9));
    cairo_save(k.cr);
    cairo_translate(k.cr, d * std::cos(a), d * std::sin(a) * 0.8);
    Radial(k.cr, r, c, 0.75, 0.0);
    cairo_restore(k.cr);
  }
  // A last disc over the middle hides the gaps where the lumps meet.
  Radial(k.cr, radius * 0.6, c, 0.8, 0.1);
  return End(&k);
}

FxPicture PaintShard(double height, Rgb c, int seed) {
  const double w = height * 0.55;
  Canvas k = Begin(Key("shard", height, seed, c), w, height, 2);
  for (int i = 0; i < 5; i++) {
    // In radians: the spikes fan out from about -0.64 to 0.64, each nudged by up to 0.1.
    const double lean = (i - 2) * 0.32 + (Wobble(seed, i) - 0.5) * 0.2;
    // The middle spike alone has the full height; the others get 0.45 to 0.85 of it.
    const double h = height * (i == 2 ? 1.0 : 0.45 + 0.4 * Wobble(seed, i + 5));
    const double half = height * 0.11;
    cairo_save(k.cr);
    // Turning about the origin makes every spike grow from the same foot.
    cairo_rotate(k.cr, lean);
    cairo_new_path(k.cr);
    cairo_move_to(k.cr, -half, 0);
    cairo_line_to(k.cr, -half, -h * 0.75);
    cairo_line_to(k.cr, 0, -h);
    cairo_line_to(k.cr, half, -h * 0.75);
    cairo_line_to(k.cr, half, 0);
    cairo_close_path(k.cr);
    cairo_set_source_rgba(k.cr, c.r, c.g, c.b, 0.8);
    cairo_fill_preserve(k.cr);
    cairo_set_source_rgba(k.cr, 1, 1, 1, 0.95);
    cairo_set_line_width(k.cr, 1);
    cairo_stroke(k.cr);
    cairo_restore(k.cr);
  }
  return End(&k);
}

FxPicture PaintArrow(double length) {
  const double half = length / 2;
  Canvas k = Begin(Key("arrow", length, 0, Rgb{0, 0, 0}), half, 5, 5);
  cairo_set_line_width(k.cr, 2);
  cairo_set_source_rgb(k.cr, 0.55, 0.38, 0.2);
  // The shaft starts at the notch of the head and stops short of the tail. Head and feathers have
  // fixed sizes, so a longer arrow only gets a longer shaft: length 30 runs the shaft from -9 to
  // 13.
  cairo_move_to(k.cr, -half + 6, 0);
  cairo_line_to(k.cr, half - 2, 0);
  cairo_stroke(k.cr);
  cairo_set_source_rgb(k.cr, 0.8, 0.82, 0.86);   // iron head toward smaller x
  cairo_move_to(k.cr, -half, 0);
  cairo_line_to(k.cr, -half + 8, -4);
  cairo_line_to(k.cr, -half + 6, 0);
  cairo_line_to(k.cr, -half + 8, 4);
  cairo_close_path(k.cr);
  cairo_fill(k.cr);
  cairo_set_source_rgb(k.cr, 0.9, 0.9, 0.85);   // fletching
  for (double s : {-1.0, 1.0}) {
    cairo_move_to(k.cr, half - 8, 0);
    cairo_line_to(k.cr, half, 4 * s);
    cairo_line_to(k.cr, half - 3, 0);
    cairo_close_path(k.cr);
    cairo_fill(k.cr);
  }
  return End(&k);
}

FxPicture PaintBolt(double radius, Rgb outer, Rgb inner) {
  // The ball sits on the origin and the tail trails towards +x. Because the canvas is symmetric,
  // its left part beyond the glow stays empty.
  const double tail = radius * 2.2;
  Canvas k = Begin(Key("bolt", radius, 0, outer, inner.r + inner.g + inner.b), tail, radius * 1.2, radius * 1.2);
  cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, tail, 0);
  cairo_pattern_add_color_stop_rgba(g, 0, outer.r, outer.g, outer.b, 0.85);
  cairo_pattern_add_color_stop_rgba(g, 1, outer.r, outer.g, outer.b, 0);
  cairo_set_source(k.cr, g);
  cairo_move_to(k.cr, 0, -radius);
  cairo_curve_to(k.cr, tail * 0.5, -radius * 0.8, tail * 0.8, -radius * 0.2, tail, 0);
  cairo_curve_to(k.cr, tail * 0.8, radius * 0.2, tail * 0.5, radius * 0.8, 0, radius);
  cairo_close_path(k.cr);
  cairo_fill(k.cr);
  cairo_pattern_destroy(g);
  // Both discs go over the blunt start of the tail and hide it; the inner one keeps alpha 0.6 at
  // its rim, so the core looks solid.
  Radial(k.cr, radius * 1.15, outer, 0.9, 0.0);
  Radial(k.cr, radius * 0.65, inner, 1.0, 0.6);
  return End(&k);
}

FxPicture PaintZigzag(double length, Rgb c, int seed) {
  const double half = length / 2;
  Canvas k = Begin(Key("zig", length, seed, c), length * 0.35, half, half);
  // Mitred corners would shoot long spikes out at the sharp turns.
  cairo_set_line_join(k.cr, CAIRO_LINE_JOIN_BEVEL);
  cairo_move_to(k.cr, 0, -half);
  for (int i = 1; i <= 5; i++) {
    // The last point returns to the axis, where the line began. Between them x stays within 0.275
    // of the length, inside the 0.35 the canvas allows: 11 of 14 texels for a length of 40.
    const double x = (i == 5) ? 0 : (Wobble(seed, i) - 0.5) * length * 0.55;
    cairo_line_to(k.cr, x, -half + length * i / 5);
  }
  cairo_set_source_rgba(k.cr, c.r, c.g, c.b, 0.7);
  cairo_set_line_width(k.cr, 4);
  cairo_stroke_preserve(k.cr);
  cairo_set_source_rgba(k.cr, 1, 1, 1, 1);
  cairo_set_line_width(k.cr, 1.5);
  cairo_stroke(k.cr);
  return End(&k);
}

FxPicture PaintHeart(double size, Rgb c) {
  Canvas k = Begin(Key("heart", size, 0, c), size * 0.6, size * 0.5, size * 0.5);
  const double s = size / 2;
  // From the bottom tip up the left lobe to the notch, then the mirrored curve back down. The
  // control points lie outside the canvas at 1.3 * s, but the curve only reaches about 0.8 * s.
  cairo_move_to(k.cr, 0, s * 0.9);
  cairo_curve_to(k.cr, -s * 1.3, 0, -s * 0.8, -s * 1.1, 0, -s * 0.45);
  cairo_curve_to(k.cr, s * 0.8, -s * 1.1, s * 1.3, 0, 0, s * 0.9);
  cairo_set_source_rgba(k.cr, c.r, c.g, c.b, 1);
  cairo_fill_preserve(k.cr);
  cairo_set_source_rgba(k.cr, 1, 1, 1, 0.8);
  cairo_set_line_width(k.cr, 1);
  cairo_stroke(k.cr);
  return End(&k);
}

FxPicture PaintReticle(double radius, Rgb c) {
  Canvas k = Begin(Key("reticle", radius, 0, c), radius + 2, radius + 2, radius + 2);
  cairo_set_source_rgba(k.cr, c.r, c.g, c.b, 0.95);
  cairo_set_line_width(k.cr, 2);
  cairo_arc(k.cr, 0, 0, radius * 0.7, 0, 2 * M_PI);
  cairo_stroke(k.cr);
  for (int i = 0; i < 4; i++) {
    const double a = M_PI / 2 * i;
    cairo_move_to(k.cr, radius * 0.4 * std::cos(a), radius * 0.4 * std::sin(a));
    // The four arms are separate pieces of one path, each crossing the circle at 0.7 of the
    // radius, and are stroked together after the loop.
    cairo_line_to(k.cr, radius * std::cos(a), radius * std::sin(a));
  }
  cairo_stroke(k.cr);
  return End(&k);
}

FxPicture PaintCoin(double radius, double squash) {
  // A coin seen edge on keeps a half width of 1 instead of vanishing. The canvas ignores squash,
  // so every turn of the coin has the same size and pivot.
  const double rx = std::max(1.0, radius * squash);
  Canvas k = Begin(Key("coin", radius, squash, Rgb{1, 0.8, 0.2}), radius, radius, radius);
  cairo_save(k.cr);
  cairo_scale(k.cr, rx / radius, 1);
  cairo_arc(k.cr, 0, 0, radius, 0, 2 * M_PI);
  cairo_restore(k.cr);
  cairo_set_source_rgb(k.cr, 0.75, 0.52, 0.1);
  cairo_fill(k.cr);
  cairo_save(k.cr);
  cairo_scale(k.cr, rx / radius, 1);
  // The smaller disc leaves the darker one showing as a rim.
  cairo_arc(k.cr, 0, 0, radius * 0.78, 0, 2 * M_PI);
  cairo_restore(k.cr);
  cairo_set_source_rgb(k.cr, 1.0, 0.82, 0.25);
  cairo_fill(k.cr);
  if (squash > 0.5) {   // the stamped face shows only while the coin faces the viewer
    cairo_set_source_rgba(k.cr, 1, 1, 0.8, 0.9);
    cairo_rectangle(k.cr, -rx * 0.12, -radius * 0.45, rx * 0.24, radius * 0.9);
    cairo_fill(k.cr);
  }
  return End(&k);
}

FxPicture PaintShield(double size) {
  const double s = size / 2;
  Canvas k = Begin(Key("shield", size, 0, Rgb{0.6, 0.6, 0.7}), s, s, s);
  cairo_move_to(k.cr, -s * 0.8, -s * 0.8);
  cairo_line_to(k.cr, s * 0.8, -s * 0.8);
  cairo_curve_to(k.cr, s * 0.8, s * 0.2, s * 0.4, s * 0.6, 0, s);
  cairo_curve_to(k.cr, -s * 0.4, s * 0.6, -s * 0.8, s * 0.2, -s * 0.8, -s * 0.8);
  cairo_set_source_rgb(k.cr, 0.55, 0.6, 0.72);
  cairo_fill_preserve(k.cr);
  cairo_set_source_rgb(k.cr, 0.95, 0.9, 0.6);
  cairo_set_line_width(k.cr, 2);
  cairo_stroke(k.cr);
  // The centre line reuses the colour and line width set for the rim.
  cairo_move_to(k.cr, 0, -s * 0.6);
  cairo_line_to(k.cr, 0, s * 0.6);
  cairo_stroke(k.cr);
  return End(&k);
}

FxPicture PaintSwirl(double size) {
  const double s = size / 2;
  Canvas k = Begin(Key("swirl", size, 0, Rgb{1, 1, 1}), s, s, s);
  cairo_set_line_cap(k.cr, CAIRO_LINE_CAP_ROUND);
  for (int i = 0; i < 3; i++) {
    cairo_new_path(k.cr);
    // Three half turns, each starting 54 degrees after the one inside it, growing fainter and
    // thinner outwards. A size of 40 gives radii of 8, 13 and 18.
    cairo_arc(k.cr, 0, 0, s * (0.4 + 0.25 * i), M_PI * (0.9 + 0.3 * i), M_PI * (1.9 + 0.3 * i));
    cairo_set_source_rgba(k.cr, 0.85, 0.92, 1.0, 0.9 - 0.2 * i);
    cairo_set_line_width(k.cr, 3 - i * 0.7);
    cairo_stroke(k.cr);
  }
  return End(&k);
}

FxPicture PaintMound(double width, double height, Rgb c) {
  Canvas k = Begin(Key("mound", width, height, c), width / 2, height, 2);
  cairo_save(k.cr);
  cairo_scale(k.cr, width / 2, height);
  // With y pointing down, the angles from pi to 2 * pi pass over the top, so this is the upper
  // half standing on the origin.
  cairo_arc(k.cr, 0, 0, 1, M_PI, 2 * M_PI);
  cairo_restore(k.cr);
  cairo_close_path(k.cr);
  cairo_set_source_rgb(k.cr, c.r, c.g, c.b);
  cairo_fill(k.cr);
  for (int i = 0; i < 5; i++) {   // pebbles on the heap
    // The size in whole texels serves as the seed, so equal heaps get equal pebbles. Their centres
    // stay within the dome: at most 0.35 of the width aside and 0.7 of the height up.
    const double x = (Wobble(int(width), i) - 0.5) * width * 0.7;
    const double y = -height * (0.2 + 0.5 * Wobble(int(height), i));
    cairo_arc(k.cr, x, y, 1.5, 0, 2 * M_PI);
    cairo_set_source_rgb(k.cr, c.r * 0.6, c.g * 0.6, c.b * 0.6);
    cairo_fill(k.cr);
  }
  return End(&k);
}

FxPicture PaintPillar(double width, double height, Rgb c) {
  Canvas k = Begin(Key("pillar", width, height, c), width / 2, height, 2);
  cairo_pattern_t* across = cairo_pattern_create_linear(-width / 2, 0, width / 2, 0);
  cairo_pattern_add_color_stop_rgba(across, 0, c.r, c.g, c.b, 0);
  cairo_pattern_add_color_stop_rgba(across, 0.5, std::min(1.0, c.r + 0.4), std::min(1.0, c.g + 0.4),
                                    std::min(1.0, c.b + 0.4), 1);
  cairo_pattern_add_color_stop_rgba(across, 1, c.r, c.g, c.b, 0);
  // Used as a mask, so only its alpha counts: opaque at the foot and clear at the top.
  cairo_pattern_t* up = cairo_pattern_create_linear(0, 0, 0, -height);
  cairo_pattern_add_color_stop_rgba(up, 0, 0, 0, 0, 1);
  cairo_pattern_add_color_stop_rgba(up, 1, 0, 0, 0, 0);
  cairo_set_source(k.cr, across);
  cairo_rectangle(k.cr, -width / 2, -height, width, height);
  // The mask paints everything within the clip, and the gradient would carry on below the foot
  // without it.
  cairo_clip(k.cr);
  cairo_mask(k.cr, up);
  cairo_pattern_destroy(across);
  cairo_pattern_destroy(up);
  return End(&k);
}
