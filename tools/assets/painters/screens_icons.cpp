// screens_icons.cpp — the icon sheets: one portrait medallion per enemy
// kind and one icon per item of the shop, rewards and chests.
//
// Enemy kinds come in families of three ranks (weak, strong, strongest); the
// rank shows as the medallion's rim (iron, silver, gold) and as pips, so a
// player tells the ranks apart at 30 pixels.
#include <cmath>
#include <iterator>
#include <string>

#include "enemy_looks.h"
#include "painter.h"
#include "screens_kit.h"
#include "paths.h"

using namespace screens;

namespace {

constexpr double kPi = 3.14159265358979323846;

// ---------------------------------------------------------------------------
// Enemy portraits
// ---------------------------------------------------------------------------

Rgb RimOfRank(int rank) {
  // Ranks 0, 1 and 2 map to grey, silver and gold. A negative rank gets bronze, and a rank above 2
  // falls through to the grey of rank 0.
  if (rank == 1) return Rgb{0.82, 0.84, 0.88};
  if (rank == 2) return kGold;
  if (rank < 0) return kBronze;
  return Rgb{0.45, 0.42, 0.42};
}

// Paints the dark disc and its rim, and must run before the figure because the fill covers the
// whole circle. The tint makes up a quarter of the inner colour, so the figure stands out against
// it.
void Medallion(cairo_t* cr, double cx, double cy, double r, Rgb tint, Rgb rim) {
  // The inner circle sits 0.3 r above the centre, so the lighter spot looks lit from above.
  cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy - r * 0.3, r * 0.1, cx, cy, r);
  const Rgb in = Mix(Rgb{0.25, 0.12, 0.3}, tint, 0.25), out = Rgb{0.05, 0.02, 0.06};
  cairo_pattern_add_color_stop_rgb(p, 0, in.r, in.g, in.b);
  cairo_pattern_add_color_stop_rgb(p, 1, out.r, out.g, out.b);
  cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  // The dark ring is 0.16 r wide around 0.94 r, so it covers 0.86 r to 1.02 r. The bright ring
  // below covers 0.88 r to 0.96 r, which leaves a dark line on both sides of it. EnemyPortrait
  // clips its figures at the same 0.86 r.
  SetRgb(cr, Shade(rim, 0.45));
  cairo_set_line_width(cr, r * 0.16);
  cairo_arc(cr, cx, cy, r - r * 0.06, 0, 2 * kPi);
  cairo_stroke(cr);
  SetRgb(cr, rim);
  cairo_set_line_width(cr, r * 0.08);
  cairo_arc(cr, cx, cy, r - r * 0.08, 0, 2 * kPi);
  cairo_stroke(cr);
}

// Sets rank + 1 pips along the bottom of the rim, so rank 0 has one and rank 2 has three. A
// negative rank has none.
void RankPips(cairo_t* cr, double cx, double cy, double r, int rank) {
  if (rank < 0) return;
  for (int i = 0; i <= rank; ++i) {
    // Cairo's y axis points down, so kPi / 2 is the bottom of the circle. Subtracting rank / 2.0
    // centres the row: rank 1 puts its pips at -0.21 and +0.21 radians from the bottom. The
    // division must stay in floating point, or rank 1 would sit off centre.
    const double a = kPi / 2 + (i - rank / 2.0) * 0.42;
    const double px = cx + std::cos(a) * r * 0.86, py = cy + std::sin(a) * r * 0.86;
    FillRadial(cr, px, py, r * 0.13, Shade(RimOfRank(rank), 1.4), 1, Shade(RimOfRank(rank), 0.6), 1);
  }
}

// Takes the same centre and radius as the skull it covers. The dome is 1.08 r, a little wider than
// the skull, and flares to 1.12 r at the brim.
void IronHelm(cairo_t* cr, double cx, double cy, double r, Rgb metal) {
  SetRgb(cr, metal);
  // Angles from kPi to 2 * kPi run over the top of the circle, as y points down. Stopping 0.02 kPi
  // short at both ends lets the lines below flare out into the brim.
  cairo_arc(cr, cx, cy - r * 0.15, r * 1.08, kPi * 1.02, kPi * 1.98);
  cairo_line_to(cr, cx + r * 1.12, cy + r * 0.1);
  cairo_line_to(cr, cx - r * 1.12, cy + r * 0.1);
  cairo_close_path(cr);
  cairo_fill(cr);
  SetRgb(cr, Shade(metal, 0.5));
  cairo_set_line_width(cr, r * 0.1);
  cairo_move_to(cr, cx - r * 1.1, cy - r * 0.05);
  cairo_line_to(cr, cx + r * 1.1, cy - r * 0.05);
  cairo_stroke(cr);
}

// Draws a pointed cowl from 1.7 r above the centre to 1.6 r below it, and the gradient height of
// 3.3 r is the sum of the two. It has no opening for a face, so callers draw the skull or the dark
// face after it.
void Hood(cairo_t* cr, double cx, double cy, double r, Rgb cloth) {
  cairo_move_to(cr, cx - r * 1.5, cy + r * 1.6);
  cairo_curve_to(cr, cx - r * 1.5, cy - r * 0.6, cx - r * 0.9, cy - r * 1.6, cx, cy - r * 1.7);
  cairo_curve_to(cr, cx + r * 0.9, cy - r * 1.6, cx + r * 1.5, cy - r * 0.6, cx + r * 1.5, cy + r * 1.6);
  cairo_close_path(cr);
  FillPathVertical(cr, cy - r * 1.7, r * 3.3, Shade(cloth, 1.2), Shade(cloth, 0.4));
}

// What every family's figure is drawn from: the medallion's centre and
// inner radius, the skull radius s the figures scale by, and the kind's look.
struct Portrait {
  // Borrowed from the painter's context. EnemyPortrait has already set a circular clip on it, so a
  // figure that changes the clip or the transform has to restore them.
  cairo_t* cr;
  // EnemyPortrait fills these by position, and they are all doubles, so a changed order here would
  // still compile there and bend the figures.
  double w, h, cx, cy, R, s;
  EnemyLook look;
  Rgb eyes;   // the violet glow of the risen dead
  Rgb iron;   // helmets and blades, warmed by the rank's rim
};

// Rank adds gear in layers: rank 0 is a bare skull, rank 1 puts on the helmet and rank 2 adds the
// crimson crest over it.
void SoldierFigure(const Portrait& p) {
  cairo_t* cr = p.cr;
  const double cx = p.cx, cy = p.cy, s = p.s;
  Skull(cr, cx, cy + s * 0.15, s, kBone, p.eyes);
  if (p.look.rank > 0) IronHelm(cr, cx, cy + s * 0.1, s, p.iron);
  if (p.look.rank > 1) {
    SetRgb(cr, kCrimson);
    cairo_move_to(cr, cx - s * 0.2, cy - s * 0.9);
    cairo_curve_to(cr, cx - s * 0.2, cy - s * 2.2, cx + s * 1.4, cy - s * 1.8, cx + s * 1.6, cy - s * 0.6);
    cairo_curve_to(cr, cx + s * 0.9, cy - s * 1.3, cx + s * 0.4, cy - s * 1.2, cx - s * 0.2, cy - s * 0.9);
    cairo_fill(cr);
  }
}

// The haft and blade come first so that the skull covers the middle of the haft. Skull and helmet
// share the shift of 0.15 s to the left and have to move together.
void AxeFigure(const Portrait& p) {
  cairo_t* cr = p.cr;
  const double cx = p.cx, cy = p.cy, s = p.s;
  SetRgb(cr, Rgb{0.4, 0.26, 0.14});
  cairo_set_line_width(cr, s * 0.22);
  cairo_move_to(cr, cx - s * 1.6, cy + s * 1.8);
  cairo_line_to(cr, cx + s * 1.2, cy - s * 1.5);
  cairo_stroke(cr);
  SetRgb(cr, Mix(Rgb{0.65, 0.66, 0.7}, RimOfRank(p.look.rank), 0.3));
  cairo_move_to(cr, cx + s * 0.7, cy - s * 1.0);
  cairo_curve_to(cr, cx + s * 1.2, cy - s * 2.4, cx + s * 2.4, cy - s * 1.2, cx + s * 1.7, cy - s * 0.3);
  // The straight closing line runs from the lower tip back to the start and forms the back of the
  // blade, so just the cutting side is curved.
  cairo_close_path(cr);
  cairo_fill(cr);
  Skull(cr, cx - s * 0.15, cy + s * 0.3, s, kBone, p.eyes);
  if (p.look.rank > 0) IronHelm(cr, cx - s * 0.15, cy + s * 0.25, s, p.iron);
}

// The helmet is worn at all ranks here, so the upright plume is what marks rank 1 and above.
void SpearFigure(const Portrait& p) {
  cairo_t* cr = p.cr;
  const double cx = p.cx, cy = p.cy, s = p.s;
  Spear(cr, cx - s * 1.8, cy + s * 2.0, cx + s * 1.2, cy - s * 1.4, s * 0.18);
  Skull(cr, cx - s * 0.1, cy + s * 0.3, s, kBone, p.eyes);
  IronHelm(cr, cx - s * 0.1, cy + s * 0.25, s, p.iron);
  if (p.look.rank > 0) {
    SetRgb(cr, p.iron);
    // The plume is 0.2 s wide and starts at cx - 0.2 s, which centres it on the skull at cx - 0.1
    // s. Its foot at cy - 0.9 s lies just inside the dome, whose top is at 0.25 - 0.15 - 1.08 =
    // -0.98 s, so no gap shows.
    cairo_rectangle(cr, cx - s * 0.2, cy - s * 1.6, s * 0.2, s * 0.7);
    cairo_fill(cr);
  }
}

// Layers from back to front are bow, string, hood and skull, so the archer's head covers part of
// the string.
void ArcherFigure(const Portrait& p) {
  cairo_t* cr = p.cr;
  const double cx = p.cx, cy = p.cy, s = p.s;
  SetRgb(cr, Rgb{0.45, 0.28, 0.12});
  cairo_set_line_width(cr, s * 0.22);
  cairo_arc(cr, cx + s * 0.2, cy + s * 0.2, s * 1.7, -kPi * 0.45, kPi * 0.45);
  cairo_stroke(cr);
  SetRgb(cr, Rgb{0.9, 0.88, 0.8});
  cairo_set_line_width(cr, s * 0.06);
  // The string's ends repeat the arc's centre, radius 1.7 s and angles of 0.45 kPi, so it meets
  // the tips of the bow. Change the arc and these two points together.
  cairo_move_to(cr, cx + s * 0.2 + std::cos(-kPi * 0.45) * s * 1.7, cy + s * 0.2 + std::sin(-kPi * 0.45) * s * 1.7);
  cairo_line_to(cr, cx + s * 0.2 + std::cos(kPi * 0.45) * s * 1.7, cy + s * 0.2 + std::sin(kPi * 0.45) * s * 1.7);
  cairo_stroke(cr);
  Hood(cr, cx - s * 0.2, cy + s * 0.3, s, Mix(Rgb{0.25, 0.3, 0.15}, RimOfRank(p.look.rank), 0.2));
  Skull(cr, cx - s * 0.2, cy + s * 0.35, s * 0.85, kBone, p.eyes);
}

// The skull sits above the centre to leave room for the shield, which is drawn last and overlaps
// the lower part of the head.
void ShieldFigure(const Portrait& p) {
  cairo_t* cr = p.cr;
  const double cx = p.cx, cy = p.cy, s = p.s;
  Skull(cr, cx, cy - s * 0.45, s * 0.9, kBone, p.eyes);
  IronHelm(cr, cx, cy - s * 0.5, s * 0.9, p.iron);
  RoundShield(cr, cx, cy + s * 1.15, s * 1.25, Mix(Rgb{0.3, 0.25, 0.3}, RimOfRank(p.look.rank), 0.3),
              Shade(p.iron, 0.7), 3);
}

void DrummerFigure(const Portrait& p) {
  cairo_t* cr = p.cr;
  const double cx = p.cx, cy = p.cy, s = p.s;
  Skull(cr, cx, cy - s * 0.55, s * 0.85, kBone, p.eyes);
  // The middle line of the drum, not its top: the body runs from dy - 0.5 s to dy + 0.7 s. The
  // pale skin is an oval centred on the top edge and as wide as the body, so it has to follow any
  // change to the rectangle.
  const double dy = cy + s * 1.05;
  SetRgb(cr, Rgb{0.55, 0.12, 0.1});
  cairo_rectangle(cr, cx - s * 1.3, dy - s * 0.5, s * 2.6, s * 1.2);
  cairo_fill(cr);
  SetRgb(cr, kBone);
  OvalPath(cr, cx, dy - s * 0.5, s * 1.3, s * 0.35, 1);
  cairo_fill(cr);
  SetRgb(cr, RimOfRank(p.look.rank));
  cairo_set_line_width(cr, s * 0.12);
  for (int i = 0; i < 4; ++i) {
    cairo_move_to(cr, cx - s * 1.3 + i * s * 0.86, dy - s * 0.2);
    cairo_line_to(cr, cx - s * 0.87 + i * s * 0.86, dy + s * 0.6);
  }
  cairo_stroke(cr);
}

// Takes its colour from the kind's tint instead of the rank: the aura, hood and eyes all use it,
// so rank shows just in the rim and pips.
void ShamanFigure(const Portrait& p) {
  cairo_t* cr = p.cr;
  const double cx = p.cx, cy = p.cy, s = p.s;
  const Rgb magic = p.look.tint;
  Glow(cr, cx, cy, p.R * 0.9, magic, 0.55);
  Hood(cr, cx, cy + s * 0.2, s * 1.05, Mix(Rgb{0.15, 0.08, 0.18}, magic, 0.35));
  Skull(cr, cx, cy + s * 0.3, s * 0.8, kBone, magic);
  // The orb is a coloured glow with a small white one on the same centre. The white one must come
  // second or the colour would wash over it.
  Glow(cr, cx + s * 1.4, cy - s * 1.1, s * 0.7, magic, 0.95);
  Glow(cr, cx + s * 1.4, cy - s * 1.1, s * 0.25, Rgb{1, 1, 1}, 1.0);
}

// The round body is a gradient ball with the skull set into it. The kind's tint colours both the
// ball and the eyes, in place of the violet p.eyes.
void BomberFigure(const Portrait& p) {
  cairo_t* cr = p.cr;
  const double cx = p.cx, cy = p.cy, s = p.s;
  const Rgb blast = p.look.tint;
  FillRadial(cr, cx, cy + s * 0.35, s * 1.35, Shade(blast, 0.6), 1, Rgb{0.1, 0.05, 0.05}, 1);
  Skull(cr, cx, cy + s * 0.35, s * 0.75, kBone, blast);
  SetRgb(cr, Rgb{0.4, 0.3, 0.2});
  cairo_set_line_width(cr, s * 0.14);
  cairo_move_to(cr, cx + s * 0.6, cy - s * 0.8);
  cairo_curve_to(cr, cx + s * 1.0, cy - s * 1.6, cx + s * 1.5, cy - s * 1.3, cx + s * 1.6, cy - s * 1.9);
  cairo_stroke(cr);
  Glow(cr, cx + s * 1.6, cy - s * 1.9, s * 0.6, blast, 1.0);
  Glow(cr, cx + s * 1.6, cy - s * 1.9, s * 0.22, Rgb{1, 1, 0.8}, 1.0);
}

// One sharpened stake of a barricade, leaning by `lean` radians.
void Stake(cairo_t* cr, double x, double y, double s, double lean, Rgb wood) {
  // The outline is given around (0, 0) with the tip at -1.9 s, then moved and turned. Without the
  // save and restore, the next stake would add its shift and lean to this one's.
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, lean);
  cairo_move_to(cr, -s * 0.25, s * 1.6);
  cairo_line_to(cr, -s * 0.25, -s * 1.3);
  cairo_line_to(cr, 0, -s * 1.9);
  cairo_line_to(cr, s * 0.25, -s * 1.3);
  cairo_line_to(cr, s * 0.25, s * 1.6);
  cairo_close_path(cr);
  SetRgb(cr, wood);
  // Keeps the path so that the darker outline can be stroked along the same shape.
  cairo_fill_preserve(cr);
  SetRgb(cr, Shade(wood, 0.5));
  cairo_set_line_width(cr, s * 0.08);
  cairo_stroke(cr);
  cairo_restore(cr);
}

// The one figure without a head. Wood turns towards iron grey by 0.35 for each rank, so ranks 0, 1
// and 2 mix in 0, 35 and 70 percent.
void BarricadeFigure(const Portrait& p) {
  cairo_t* cr = p.cr;
  const double cx = p.cx, cy = p.cy, s = p.s;
  const Rgb wood = Mix(Rgb{0.5, 0.32, 0.16}, Rgb{0.35, 0.35, 0.38}, p.look.rank * 0.35);
  // The index sets both place and lean: -1 stands to the left and tilts left, 0 is upright and 1
  // mirrors the first, so the stakes fan out. The crossbar comes after them and ties them
  // together.
  for (int i = -1; i <= 1; ++i) Stake(cr, cx + i * s * 0.9, cy + s * 0.3, s, i * 0.35, wood);
  SetRgb(cr, Shade(wood, 0.8));
  cairo_rectangle(cr, cx - s * 1.8, cy + s * 0.2, s * 3.6, s * 0.4);
  cairo_fill(cr);
  if (p.look.rank > 0) {
    SetRgb(cr, RimOfRank(p.look.rank));
    cairo_rectangle(cr, cx - s * 1.8, cy + s * 0.9, s * 3.6, s * 0.25);
    cairo_fill(cr);
  }
}

// The head is one closed outline, mirrored about cx, with the ears at 1.7 s above the centre and
// the chin at 2.0 s below. The gradient height of 3.7 s spans exactly that.
void WolfFigure(const Portrait& p) {
  cairo_t* cr = p.cr;
  const double cx = p.cx, cy = p.cy, s = p.s;
  const Rgb fur = p.look.tint;
  cairo_move_to(cr, cx - s * 1.3, cy - s * 0.2);
  cairo_line_to(cr, cx - s * 1.2, cy - s * 1.7);
  cairo_line_to(cr, cx - s * 0.45, cy - s * 0.9);
  cairo_line_to(cr, cx + s * 0.45, cy - s * 0.9);
  cairo_line_to(cr, cx + s * 1.2, cy - s * 1.7);
  cairo_line_to(cr, cx + s * 1.3, cy - s * 0.2);
  cairo_curve_to(cr, cx + s * 1.3, cy + s * 0.8, cx + s * 0.6, cy + s * 1.9, cx, cy + s * 2.0);
  cairo_curve_to(cr, cx - s * 0.6, cy + s * 1.9, cx - s * 1.3, cy + s * 0.8, cx - s * 1.3, cy - s * 0.2);
  cairo_close_path(cr);
  FillPathVertical(cr, cy - s * 1.7, s * 3.7, Shade(fur, 1.3), Shade(fur, 0.5));
  SetRgb(cr, Shade(fur, 1.6));
  cairo_move_to(cr, cx - s * 0.5, cy + s * 0.5);
  cairo_curve_to(cr, cx - s * 0.3, cy + s * 1.6, cx + s * 0.3, cy + s * 1.6, cx + s * 0.5, cy + s * 0.5);
  cairo_close_path(cr);
  cairo_fill(cr);
  SetRgb(cr, Rgb{0.05, 0.02, 0.02});
  cairo_arc(cr, cx, cy + s * 1.1, s * 0.22, 0, 2 * kPi);
  cairo_fill(cr);
  // The step of 2 visits just -1 and 1, the left and right side. The dark pupil goes on after the
  // glow, which would otherwise hide it.
  for (int sd = -1; sd <= 1; sd += 2) {
    Glow(cr, cx + sd * s * 0.55, cy - s * 0.1, s * 0.35, Rgb{1.0, 0.85, 0.1}, 1.0);
    SetRgb(cr, Rgb{0.05, 0, 0});
    cairo_arc(cr, cx + sd * s * 0.55, cy - s * 0.1, s * 0.08, 0, 2 * kPi);
    cairo_fill(cr);
  }
}

// Sandwiches the skull between two layers of earth, so it seems to push up out of the ground. The
// back layer must come before the skull and the broken front edge after it.
void UnderFigure(const Portrait& p) {
  cairo_t* cr = p.cr;
  const double cx = p.cx, cy = p.cy, s = p.s, w = p.w, h = p.h;
  SetRgb(cr, Rgb{0.3, 0.2, 0.1});
  // The rectangle is as tall as the whole picture and so runs past the bottom. The portrait's clip
  // trims it.
  cairo_rectangle(cr, 0, cy + s * 0.9, w, h);
  cairo_fill(cr);
  Skull(cr, cx, cy + s * 0.2, s, Mix(kBone, Rgb{0.55, 0.45, 0.3}, 0.3), p.eyes);
  SetRgb(cr, Rgb{0.42, 0.3, 0.16});
  cairo_move_to(cr, 0, cy + s * 1.0);
  // (i * 7) % 3 repeats 0, 1, 2, which puts the edge at 0.7 s, 1.05 s and 1.4 s below the centre
  // in turn. That gives a ragged line without random numbers, so the picture comes out the same
  // each time.
  for (int i = 0; i <= 8; ++i)
    cairo_line_to(cr, w * i / 8.0, cy + s * (0.7 + 0.35 * ((i * 7) % 3)));
  cairo_line_to(cr, w, h);
  cairo_line_to(cr, 0, h);
  cairo_close_path(cr);
  cairo_fill(cr);
  SetRgb(cr, RimOfRank(p.look.rank), 0.8);
  cairo_set_line_width(cr, s * 0.12);
  cairo_move_to(cr, cx - s * 1.4, cy + s * 1.4);
  cairo_line_to(cr, cx - s * 0.8, cy + s * 1.8);
  cairo_move_to(cr, cx + s * 1.0, cy + s * 1.3);
  cairo_line_to(cr, cx + s * 1.5, cy + s * 1.9);
  cairo_stroke(cr);
}

// There is no skull: a near-black disc fills the hood and the two tinted eyes glow out of it. The
// disc has to follow the hood and precede the eyes.
void AssassinFigure(const Portrait& p) {
  cairo_t* cr = p.cr;
  const double cx = p.cx, cy = p.cy, s = p.s;
  Hood(cr, cx, cy + s * 0.2, s * 1.05, Mix(Rgb{0.1, 0.06, 0.12}, RimOfRank(p.look.rank), 0.15));
  SetRgb(cr, Rgb{0.02, 0.0, 0.03});
  cairo_arc(cr, cx, cy + s * 0.2, s * 0.75, 0, 2 * kPi);
  cairo_fill(cr);
  for (int sd = -1; sd <= 1; sd += 2)
    Glow(cr, cx + sd * s * 0.32, cy + s * 0.1, s * 0.28, p.look.tint, 1.0);
  SetRgb(cr, Rgb{0.8, 0.82, 0.88});
  cairo_move_to(cr, cx + s * 0.9, cy + s * 1.8);
  cairo_line_to(cr, cx + s * 1.9, cy - s * 0.6);
  cairo_line_to(cr, cx + s * 1.2, cy + s * 1.9);
  cairo_close_path(cr);
  cairo_fill(cr);
}

// The two horns of the great bodies: `out` the control points of the outer
// curve and `in` of the inner one, as (x, y) multiples of s, mirrored per side.
struct HornShape {
  // Heights count upwards, unlike Cairo's y. The last pair of out is the horn's tip, where the
  // inner curve begins, and the last pair of in is the inner end of the base, which the closing
  // line joins back to root.
  double root[2], out[6], in[6];
};

// Call this before drawing the skull, which then hides the bases of the horns.
void Horns(const Portrait& p, const HornShape& shape, Rgb colour) {
  cairo_t* cr = p.cr;
  const double cx = p.cx, cy = p.cy, s = p.s;
  for (int sd = -1; sd <= 1; sd += 2) {
    // Multiplying by sd mirrors the shape. With cx = 15, cy = 15 and s = 6, a root of (0.8, 0.6)
    // lands at x = 10.2 on the left and 19.8 on the right, both at y = 11.4.
    auto X = [&](double k) { return cx + sd * s * k; };
    auto Y = [&](double k) { return cy - s * k; };
    cairo_move_to(cr, X(shape.root[0]), Y(shape.root[1]));
    cairo_curve_to(cr, X(shape.out[0]), Y(shape.out[1]), X(shape.out[2]), Y(shape.out[3]), X(shape.out[4]),
                   Y(shape.out[5]));
    cairo_curve_to(cr, X(shape.in[0]), Y(shape.in[1]), X(shape.in[2]), Y(shape.in[3]), X(shape.in[4]), Y(shape.in[5]));
    cairo_close_path(cr);
    SetRgb(cr, colour);
    cairo_fill(cr);
  }
}

// The skull is 1.3 times the common size, and its red eyes replace the shared violet. Rank shows
// in the horns, which take 30 percent of the rim colour.
void LargeFigure(const Portrait& p) {
  const HornShape horns{{0.8, 0.6}, {2.0, 0.8, 2.2, 1.8, 1.7, 2.4}, {1.5, 1.6, 1.2, 1.3, 0.6, 1.1}};
  Horns(p, horns, Mix(kBoneShade, RimOfRank(p.look.rank), 0.3));
  Skull(p.cr, p.cx, p.cy + p.s * 0.25, p.s * 1.3, kBone, Rgb{1.0, 0.3, 0.2});
}

// Draws the aura, horns and crown first and the skull last, so the skull covers their lower ends.
// Bone, eyes and horns have fixed colours that do not depend on rank or tint.
void GiantFigure(const Portrait& p) {
  cairo_t* cr = p.cr;
  const double cx = p.cx, cy = p.cy, s = p.s;
  Glow(cr, cx, cy, p.R, Rgb{1.0, 0.2, 0.05}, 0.55);
  const HornShape horns{{0.7, 0.7}, {2.3, 0.6, 2.4, 2.0, 1.5, 2.6}, {1.6, 1.8, 1.2, 1.4, 0.5, 1.2}};
  Horns(p, horns, Rgb{0.25, 0.1, 0.08});
  // The crown.
  SetRgb(cr, kGold);
  cairo_move_to(cr, cx - s * 0.9, cy - s * 0.9);
  for (int i = 0; i < 5; ++i) {
    cairo_line_to(cr, cx - s * 0.9 + s * 0.45 * (i + 0.5), cy - s * (i % 2 ? 1.3 : 1.8));
    cairo_line_to(cr, cx - s * 0.9 + s * 0.45 * (i + 1), cy - s * 1.2);
  }
  cairo_line_to(cr, cx + s * 0.9, cy - s * 0.9);
  cairo_close_path(cr);
  cairo_fill(cr);
  Skull(cr, cx, cy + s * 0.35, s * 1.35, Rgb{0.85, 0.78, 0.7}, Rgb{1.0, 0.15, 0.05});
}

using FigureFn = void (*)(const Portrait& p);

// The figure of each family, in the order of Family.
constexpr FigureFn kFigureOfFamily[] = {
    SoldierFigure, AxeFigure,       SpearFigure, ArcherFigure, ShieldFigure, DrummerFigure, ShamanFigure,
    BomberFigure,  BarricadeFigure, WolfFigure,  UnderFigure,  AssassinFigure, LargeFigure,  GiantFigure,
};
// Catches a family added without a figure, or the reverse. It can't notice two entries in the
// wrong order, which would give families each other's pictures.
static_assert(std::size(kFigureOfFamily) == kFamilyCount);

// Builds the portrait in three layers: the medallion, the family's figure clipped inside the rim,
// and the pips on top. look.family indexes the figure table directly, so it must lie below
// kFamilyCount.
void EnemyPortrait(cairo_t* cr, double w, double h, const EnemyLook& look) {
  // The spare half pixel makes room for the dark ring, which reaches 1.02 R. In a 30 pixel icon R
  // is 14.5 and the ring ends at 14.79, inside the 15 available.
  const double cx = w / 2, cy = h / 2, R = std::min(w, h) / 2 - 0.5;
  Medallion(cr, cx, cy, R, look.tint, RimOfRank(look.rank));
  cairo_save(cr);
  // Keeps the figure off the rim. As s is 0.42 R, the clip leaves about 2.05 s around the centre,
  // and whatever a figure draws beyond that is cut away.
  cairo_arc(cr, cx, cy, R * 0.86, 0, 2 * kPi);
  cairo_clip(cr);
  const Rgb iron = Mix(Rgb{0.45, 0.45, 0.5}, RimOfRank(look.rank), 0.35);
  const Portrait p{cr, w, h, cx, cy, R, R * 0.42, look, Rgb{0.85, 0.25, 1.0}, iron};
  kFigureOfFamily[static_cast<int>(look.family)](p);
  // The clip has to go before the pips are drawn, since they are centred on its edge at 0.86 R and
  // would lose their outer halves.
  cairo_restore(cr);
  RankPips(cr, cx, cy, R, look.rank);
}

// ---------------------------------------------------------------------------
// Item icons
// ---------------------------------------------------------------------------

// A flask of potion: small round, medium amphora, large with a gold lid.
void Flask(cairo_t* cr, double cx, double cy, double s, int size, Rgb liquid) {
  // Sizes 0, 1 and 2 scale the flask by 0.75, 0.89 and 1.03. Body and neck both use k and keep
  // their proportions.
  const double k = 0.75 + 0.14 * size;
  const double bodyR = s * 0.62 * k, neckW = s * 0.26 * k, bodyY = cy + s * 0.25;
  Glow(cr, cx, bodyY, bodyR * 1.7, liquid, 0.35);
  // The arc runs clockwise from the upper right, round the bottom, to the upper left and leaves a
  // gap at the top. The next two lines and the closing line build the neck over that gap.
  cairo_arc(cr, cx, bodyY, bodyR, -kPi * 0.35, kPi * 1.35);
  cairo_line_to(cr, cx - neckW / 2, bodyY - bodyR * 1.45);
  cairo_line_to(cr, cx + neckW / 2, bodyY - bodyR * 1.45);
  cairo_close_path(cr);
  SetRgb(cr, Rgb{0.85, 0.92, 0.95}, 0.5);
  cairo_fill_preserve(cr);
  SetRgb(cr, Rgb{0.2, 0.15, 0.15});
  cairo_set_line_width(cr, 1.0);
  cairo_stroke(cr);
  cairo_save(cr);
  // The clip is the body circle drawn 1.5 pixels smaller, which leaves a rim of glass. The liquid
  // is a plain rectangle starting 0.35 bodyR above the middle, and this clip gives it its round
  // bottom.
  cairo_arc(cr, cx, bodyY, bodyR - 1.5, 0, 2 * kPi);
  cairo_clip(cr);
  cairo_rectangle(cr, cx - bodyR, bodyY - bodyR * 0.35, bodyR * 2, bodyR * 2);
  FillPathVertical(cr, bodyY - bodyR * 0.35, bodyR * 1.4, Shade(liquid, 1.3), Shade(liquid, 0.55));
  cairo_restore(cr);
  SetRgb(cr, Rgb{1, 1, 1}, 0.7);
  cairo_arc(cr, cx - bodyR * 0.4, bodyY - bodyR * 0.3, bodyR * 0.16, 0, 2 * kPi);
  cairo_fill(cr);
  // Stopper: cork, bronze or gold by size.
  const Rgb cap = size == 0 ? Rgb{0.6, 0.42, 0.25} : size == 1 ? kBronze : kGold;
  SetRgb(cr, cap);
  RoundRectPath(cr, cx - neckW * 0.75, bodyY - bodyR * 1.75, neckW * 1.5, bodyR * 0.4, 1.5);
  cairo_fill(cr);
  if (size == 2) Laurel(cr, cx, bodyY + bodyR * 0.1, bodyR * 1.25, 1.6, Rgb{0.55, 0.65, 0.25});
}

void GatePortal(cairo_t* cr, double cx, double cy, double s) {
  Glow(cr, cx, cy, s * 1.2, Rgb{0.4, 0.7, 1.0}, 0.5);
  StonePanel(cr, cx - s * 0.85, cy - s * 0.8, s * 1.7, s * 1.7, s * 0.3, 3);
  cairo_move_to(cr, cx - s * 0.45, cy + s * 0.9);
  cairo_line_to(cr, cx - s * 0.45, cy - s * 0.2);
  // The arch's radius equals half the width of the doorway, so it meets both side posts without a
  // step. Its top at 0.2 + 0.45 = 0.65 s above the centre is where the gradient starts.
  cairo_arc(cr, cx, cy - s * 0.2, s * 0.45, kPi, 2 * kPi);
  cairo_line_to(cr, cx + s * 0.45, cy + s * 0.9);
  cairo_close_path(cr);
  FillPathVertical(cr, cy - s * 0.65, s * 1.55, Rgb{0.7, 0.95, 1.0}, Rgb{0.15, 0.35, 0.85});
  SetRgb(cr, Rgb{1, 1, 1}, 0.85);
  cairo_set_line_width(cr, 1.2);
  cairo_arc(cr, cx, cy + s * 0.1, s * 0.25, 0, kPi * 1.5);
  cairo_stroke(cr);
}

// The crest is painted first so that the dome covers its lower edge. The shell is a half circle
// with two cheek pieces, and the slot between them, about 0.44 s wide, is left open for the face.
void Helmet(cairo_t* cr, double cx, double cy, double s, Rgb metal, Rgb crest) {
  SetRgb(cr, crest);
  cairo_move_to(cr, cx - s * 0.9, cy - s * 0.3);
  cairo_curve_to(cr, cx - s * 0.8, cy - s * 1.5, cx + s * 0.7, cy - s * 1.6, cx + s * 1.0, cy - s * 0.6);
  cairo_curve_to(cr, cx + s * 0.4, cy - s * 1.0, cx - s * 0.3, cy - s * 0.95, cx - s * 0.9, cy - s * 0.3);
  cairo_fill(cr);
  cairo_arc(cr, cx, cy, s * 0.72, kPi, 2 * kPi);
  cairo_line_to(cr, cx + s * 0.72, cy + s * 0.75);
  cairo_line_to(cr, cx + s * 0.25, cy + s * 0.75);
  cairo_line_to(cr, cx + s * 0.22, cy + s * 0.1);
  cairo_line_to(cr, cx - s * 0.22, cy + s * 0.1);
  cairo_line_to(cr, cx - s * 0.25, cy + s * 0.75);
  cairo_line_to(cr, cx - s * 0.72, cy + s * 0.75);
  cairo_close_path(cr);
  FillPathVertical(cr, cy - s * 0.72, s * 1.5, Shade(metal, 1.35), Shade(metal, 0.55));
  SetRgb(cr, Shade(metal, 0.35));
  cairo_set_line_width(cr, 0.9);
  cairo_arc(cr, cx, cy, s * 0.72, kPi, 2 * kPi);
  cairo_stroke(cr);
}

void Pelta(cairo_t* cr, double cx, double cy, double s) {
  // The crescent shield of light troops with two javelins behind.
  Spear(cr, cx - s, cy + s, cx + s * 0.7, cy - s * 0.8, s * 0.08);
  Spear(cr, cx + s, cy + s, cx - s * 0.7, cy - s * 0.8, s * 0.08);
  // Two curves between the same two corners make the crescent: a deep one below and a shallow one
  // back along the top. The spears are already drawn, so the shield covers where they cross.
  cairo_move_to(cr, cx - s * 0.8, cy - s * 0.35);
  cairo_curve_to(cr, cx - s * 0.8, cy + s * 0.7, cx + s * 0.8, cy + s * 0.7, cx + s * 0.8, cy - s * 0.35);
  cairo_curve_to(cr, cx + s * 0.4, cy - s * 0.05, cx - s * 0.4, cy - s * 0.05, cx - s * 0.8, cy - s * 0.35);
  cairo_close_path(cr);
  FillPathVertical(cr, cy - s * 0.35, s, Rgb{0.8, 0.3, 0.2}, Rgb{0.45, 0.1, 0.05});
}

void TowerShield(cairo_t* cr, double cx, double cy, double s, Rgb face) {
  RoundRectPath(cr, cx - s * 0.55, cy - s * 0.85, s * 1.1, s * 1.7, s * 0.3);
  FillPathVertical(cr, cy - s * 0.85, s * 1.7, Shade(face, 1.3), Shade(face, 0.6));
  // Uses the same rectangle and corner radius as the face above, so the frame follows its edge.
  // Change both together.
  BronzeFrame(cr, cx - s * 0.55, cy - s * 0.85, s * 1.1, s * 1.7, s * 0.3, s * 0.12);
  FillRadial(cr, cx, cy, s * 0.2, kBronzeLight, 1, kBronzeDark, 1);
}

// Shaft, side prongs and middle prong are separate pieces of one path, so a single stroke gives
// them all the same width and colour.
void Trident(cairo_t* cr, double cx, double cy, double s) {
  SetRgb(cr, kBronzeLight);
  cairo_set_line_width(cr, s * 0.1);
  cairo_move_to(cr, cx, cy + s);
  cairo_line_to(cr, cx, cy - s * 0.6);
  cairo_move_to(cr, cx - s * 0.35, cy - s * 0.9);
  cairo_line_to(cr, cx - s * 0.35, cy - s * 0.45);
  cairo_line_to(cr, cx + s * 0.35, cy - s * 0.45);
  cairo_line_to(cr, cx + s * 0.35, cy - s * 0.9);
  cairo_move_to(cr, cx, cy - s * 0.6);
  cairo_line_to(cr, cx, cy - s * 1.0);
  cairo_stroke(cr);
}

// Stacks coins from the bottom row up, with one coin fewer in each higher row. Three rows hold 3 +
// 2 + 1 = 6, so a larger count still shows six; four coins give a row of three and one above it. A
// count of zero leaves just the glow.
void CoinPile(cairo_t* cr, double cx, double cy, double s, int coins) {
  Glow(cr, cx, cy, s * 1.2, kGold, 0.35);
  // Seeding with the count ties the small sideways jitter to the size of the pile and not to what
  // was drawn before.
  KitRng rng(coins);
  const int rows = coins <= 1 ? 1 : coins <= 3 ? 2 : 3;
  int drawn = 0;
  for (int r = 0; r < rows && drawn < coins; ++r) {
    const int inRow = rows - r;
    for (int i = 0; i < inRow && drawn < coins; ++i, ++drawn) {
      // Subtracting (inRow - 1) / 2.0 centres the row: three coins sit at -0.7 s, 0 and +0.7 s,
      // and two at -0.35 s and +0.35 s.
      const double x = cx + (i - (inRow - 1) / 2.0) * s * 0.7;
      const double y = cy + s * 0.5 - r * s * 0.45;
      Coin(cr, x + rng.Range(-1, 1), y, coins == 1 ? s * 0.7 : s * 0.42);
    }
  }
}

// Sizes 0 to 2 grow the chest from 1.3 s to 1.6 s wide and make it richer: size 1 gains gold bands
// and a glow, size 2 red wood and jewels.
void Chest(cairo_t* cr, double cx, double cy, double s, int size) {
  const Rgb wood = size == 2 ? Rgb{0.5, 0.12, 0.1} : Rgb{0.5, 0.32, 0.16};
  const Rgb band = size == 0 ? kBronze : kGold;
  const double w = s * (1.3 + 0.15 * size), h = s * (0.9 + 0.1 * size);
  if (size > 0) Glow(cr, cx, cy - h * 0.3, s * 1.3, kGold, 0.3 + 0.2 * size);
  // Body.
  RoundRectPath(cr, cx - w / 2, cy - h * 0.1, w, h * 0.65, 2);
  FillPathVertical(cr, cy - h * 0.1, h * 0.65, Shade(wood, 1.2), Shade(wood, 0.55));
  // Lid.
  cairo_move_to(cr, cx - w / 2, cy - h * 0.08);
  cairo_curve_to(cr, cx - w / 2, cy - h * 0.75, cx + w / 2, cy - h * 0.75, cx + w / 2, cy - h * 0.08);
  cairo_close_path(cr);
  FillPathVertical(cr, cy - h * 0.6, h * 0.5, Shade(wood, 1.4), Shade(wood, 0.8));
  SetRgb(cr, band);
  // This band hides the seam: the body starts at 0.1 h above the centre and the lid ends at 0.08
  // h, both within the band's 0.12 h to 0.02 h.
  cairo_rectangle(cr, cx - w / 2, cy - h * 0.12, w, h * 0.1);
  cairo_rectangle(cr, cx - w * 0.3, cy - h * 0.58, w * 0.1, h * 1.1);
  cairo_rectangle(cr, cx + w * 0.2, cy - h * 0.58, w * 0.1, h * 1.1);
  // The three bands are filled as one path. Cairo's default winding rule keeps their crossings
  // solid, where an even-odd fill would leave holes.
  cairo_fill(cr);
  RoundRectPath(cr, cx - w * 0.09, cy - h * 0.18, w * 0.18, h * 0.26, 1.5);
  SetRgb(cr, Shade(band, 1.2));
  cairo_fill(cr);
  if (size == 2) {
    Glow(cr, cx, cy - h * 0.45, s * 0.25, Rgb{0.3, 0.8, 1.0}, 1.0);
    Glow(cr, cx - w * 0.25, cy + h * 0.3, s * 0.18, Rgb{1.0, 0.2, 0.3}, 1.0);
  }
}

void RevivalWreath(cairo_t* cr, double cx, double cy, double s) {
  Glow(cr, cx, cy, s * 1.3, Rgb{1.0, 0.85, 0.4}, 0.6);
  Laurel(cr, cx, cy, s * 0.85, 2.6, Rgb{0.95, 0.78, 0.25});
  // A rising flame of the soul in the middle.
  cairo_move_to(cr, cx, cy - s * 0.7);
  cairo_curve_to(cr, cx + s * 0.55, cy - s * 0.1, cx + s * 0.4, cy + s * 0.45, cx, cy + s * 0.45);
  cairo_curve_to(cr, cx - s * 0.4, cy + s * 0.45, cx - s * 0.55, cy - s * 0.1, cx, cy - s * 0.7);
  cairo_close_path(cr);
  FillPathVertical(cr, cy - s * 0.7, s * 1.15, Rgb{1, 1, 0.85}, Rgb{1.0, 0.45, 0.1});
}

// Item ids pick the picture directly, so they must agree with the ids the params use. Half the
// shorter side times 0.92 is the common scale, 13.8 for a 30 pixel icon, which leaves a small
// margin.
void ItemIcon(cairo_t* cr, double w, double h, int item) {
  const double cx = w / 2, cy = h / 2, s = std::min(w, h) / 2 * 0.92;
  const Rgb red{0.85, 0.08, 0.08}, blue{0.15, 0.45, 1.0}, green{0.25, 0.85, 0.3};
  switch (item) {
    case 0: RevivalWreath(cr, cx, cy, s); break;
    // Three ids in a row share a colour, and subtracting the first gives the flask size 0 to 2:
    // item 3 is the large red one, item 4 the small blue one.
    case 1: case 2: case 3: Flask(cr, cx, cy, s, item - 1, red); break;
    case 4: case 5: case 6: Flask(cr, cx, cy, s, item - 4, blue); break;
    case 7: case 8: case 9: Flask(cr, cx, cy, s, item - 7, green); break;
    case 10: GatePortal(cr, cx, cy, s); break;
    case 11: Pelta(cr, cx, cy, s * 0.95); break;
    case 12:
      Spear(cr, cx - s * 0.9, cy + s * 0.9, cx + s * 0.6, cy - s * 0.75, s * 0.09);
      RoundShield(cr, cx - s * 0.1, cy + s * 0.1, s * 0.68, kBronze, kBronzeDark, 1);
      break;
    case 13:
      TowerShield(cr, cx + s * 0.25, cy + s * 0.1, s * 0.9, kCrimson);
      Helmet(cr, cx - s * 0.35, cy + s * 0.05, s * 0.55, Rgb{0.7, 0.7, 0.75}, Rgb{0.2, 0.2, 0.25});
      break;
    case 14:
      Trident(cr, cx + s * 0.45, cy, s * 0.85);
      Helmet(cr, cx - s * 0.15, cy + s * 0.2, s * 0.65, kBronze, Rgb{0.15, 0.35, 0.8});
      break;
    case 15: case 16: case 17: case 18: {
      const Rgb crests[4] = {kCrimson, Rgb{0.2, 0.35, 0.9}, Rgb{0.55, 0.15, 0.7}, Rgb{0.95, 0.95, 0.9}};
      Glow(cr, cx, cy, s * 1.1, kGold, 0.45);
      Laurel(cr, cx, cy + s * 0.1, s * 0.85, 2.4, Rgb{0.55, 0.65, 0.25});
      // The four ids share one design and differ in crest. The index item - 15 runs from 0 to 3,
      // so another case label here needs another colour in crests.
      Helmet(cr, cx, cy + s * 0.2, s * 0.7, kGold, crests[item - 15]);
      break;
    }
    case 19:
      CoinPile(cr, cx, cy + s * 0.1, s, 3);
      // The white plus sign is centred at 0.55 s right of and above the middle, with arms of 0.3
      // s, and lies over the pile.
      SetRgb(cr, Rgb{1, 1, 1});
      cairo_set_line_width(cr, s * 0.16);
      cairo_move_to(cr, cx + s * 0.55, cy - s * 0.85);
      cairo_line_to(cr, cx + s * 0.55, cy - s * 0.25);
      cairo_move_to(cr, cx + s * 0.25, cy - s * 0.55);
      cairo_line_to(cr, cx + s * 0.85, cy - s * 0.55);
      cairo_stroke(cr);
      break;
    // From 32 to 39, coin piles and chests alternate irregularly, so the cases are grouped by
    // picture and not by number.
    case 32: CoinPile(cr, cx, cy, s, 1); break;
    case 33: CoinPile(cr, cx, cy, s, 3); break;
    case 35: CoinPile(cr, cx, cy, s, 4); break;
    case 37: CoinPile(cr, cx, cy, s, 5); break;
    case 38: CoinPile(cr, cx, cy, s, 6); break;
    case 34: Chest(cr, cx, cy + s * 0.15, s, 0); break;
    case 36: Chest(cr, cx, cy + s * 0.15, s, 1); break;
    case 39: Chest(cr, cx, cy + s * 0.15, s, 2); break;
    // An id without a case gets a plain coin and the build goes on, unlike an unknown enemy kind,
    // which is reported through PaintFail.
    default: Coin(cr, cx, cy, s * 0.6); break;
  }
}

}  // namespace

// The portrait medallion of one enemy kind. params: "kind", a row of the
// enemy table the builder read with --enemies.
ZURUZA_PAINTER(screens_enemy_icon) {
  // A missing "kind" counts as kind 0 and is then looked up like any other.
  const int kind = pc.params.value("kind", 0);
  const EnemyLook* look = FindEnemyLook(kind);
  if (look == nullptr) {
    // Records the reason and leaves the picture undrawn. PaintFail keeps just the first reason
    // until it is taken, so a later failure can't replace this one.
    PaintFail("enemy kind " + std::to_string(kind) + " has no row in the enemy table (give it with --enemies)");
    return;
  }
  EnemyPortrait(pc.cr, pc.w, pc.h, *look);
}

// The icon of one item row. params: "item" (item id).
ZURUZA_PAINTER(screens_item_icon) {
  // Without an "item" the id is 0, which draws the revival wreath and not the coin of the default
  // case.
  ItemIcon(pc.cr, pc.w, pc.h, pc.params.value("item", 0));
}
