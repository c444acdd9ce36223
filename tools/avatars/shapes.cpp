// shapes.cpp — the painters of body pieces and magic pictures (see
// shapes.h for the frame each one paints in).
#include "shapes.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>

#include "colour.h"

namespace {

// ---------------------------------------------------------------------------
// Colours and small drawing helpers
// ---------------------------------------------------------------------------

// "#rrggbb"; anything else paints white, which shows the mistake.
Rgb Hex(const std::string& s) {
  // The white start value is what the caller gets if the parser writes nothing; a bad string is
  // not reported here.
  Rgb c = RgbFromHex(0xffffff);
  ParseHexColour(s, &c);
  return c;
}

// Reads one optional colour. The contains test has to come before p[key], because indexing a const
// json object with a missing key is undefined, and the is_string test keeps get from throwing. A
// value of another type gives the fallback, so "band": true still paints a band, in its default
// colour.
Rgb Color(const nlohmann::json& p, const char* key, const char* fallback) {
  if (p.is_object() && p.contains(key) && p[key].is_string()) return Hex(p[key].get<std::string>());
  return Hex(fallback);
}

// Takes integers and fractions alike, while a quoted number such as "5" gives the fallback. No
// range is checked, so a zero or negative size reaches the painter as written.
double Num(const nlohmann::json& p, const char* key, double fallback) {
  if (p.is_object() && p.contains(key) && p[key].is_number()) return p[key].get<double>();
  return fallback;
}

// Same rule as Color and Num: a missing key or a value of another type quietly gives the fallback.
std::string Str(const nlohmann::json& p, const char* key, const char* fallback) {
  if (p.is_object() && p.contains(key) && p[key].is_string()) return p[key].get<std::string>();
  return fallback;
}

// The painting state of one picture: far pieces are darker.
struct Pen {
  // Borrowed from the caller of PaintShape; Pen neither references nor destroys it.
  cairo_t* cr;
  // Factor on the three colour channels, 1.0 for near pieces and 0.72 for far ones. Alpha is left
  // alone, so a far piece gets darker but not more transparent.
  double dim;
  void Set(Rgb c, double alpha = 1.0) const { cairo_set_source_rgba(cr, c.r * dim, c.g * dim, c.b * dim, alpha); }
  // Paints the current path and its outline. The preserving fill keeps the path so that the stroke
  // can follow the same edge in a darker tone of the fill. The line is centred on that edge, so a
  // piece grows by line / 2 on each side, and ShapeBounds has to leave room for it. The stroke
  // then clears the path.
  void FillStroke(Rgb fill, double line = 1.0) const {
    Set(fill);
    cairo_fill_preserve(cr);
    Set(Scaled(fill, 0.45));
    cairo_set_line_width(cr, line);
    cairo_stroke(cr);
  }
  // Uses up the path: cairo_fill clears it, so a shape that also needs an outline has to go
  // through FillStroke.
  void Fill(Rgb fill, double alpha = 1.0) const {
    Set(fill, alpha);
    cairo_fill(cr);
  }
};

// Only builds the path; the caller fills it. w0 and w1 are full widths, halved here into radii.
// Each arc is the half circle facing away from the other end, and cairo joins them with the
// straight sides. For a limb from (0,0) to (0,len), n is pi: the first arc runs from pi to 2 pi
// through -y, the second from 2 pi to 3 pi through +y. If both points coincide, atan2 gives 0 and
// equal widths make a circle.
void Capsule(cairo_t* cr, double x0, double y0, double w0, double x1, double y1, double w1) {
  const double a = std::atan2(y1 - y0, x1 - x0);
  const double n = a + M_PI / 2;
  cairo_new_path(cr);
  cairo_arc(cr, x0, y0, w0 / 2, n, n + M_PI);
  cairo_arc(cr, x1, y1, w1 / 2, n + M_PI, n + 2 * M_PI);
  cairo_close_path(cr);
}

// Builds a unit circle under a scaled matrix. The restore comes before any stroke, so the outline
// keeps an even width instead of being stretched; the path survives because it is not part of the
// saved state. Neither rx nor ry may be zero, since cairo refuses a matrix it can't invert and the
// context then stays in an error state.
void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  cairo_new_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
}

// A light stripe down one side of a limb so it reads as round.
void Highlight(const Pen& pen, Rgb c, double x, double y0, double y1, double w) {
  // Has to be called after the limb's own FillStroke, which would otherwise cover the stripe. The
  // partial alpha lets the limb's colour show through.
  Capsule(pen.cr, x, y0, w, x, y1, w);
  pen.Fill(Mix(c, Hex("#ffffff"), 0.35), 0.55);
}

// ---------------------------------------------------------------------------
// Hands and feet
// ---------------------------------------------------------------------------

// A hand or foot at the end of a limb that hangs down (front at -x).
void PaintEnd(const Pen& pen, const std::string& end, double len, Rgb skin, Rgb shoe, bool bony) {
  // len is where the limb stops, so each end is drawn around y = len and overlaps it. A name other
  // than hand, foot or paw draws nothing. bony picks a smaller hand and a bare foot instead of the
  // shoe; a paw ignores it and takes the shoe colour.
  cairo_t* cr = pen.cr;
  if (end == "hand") {
    cairo_new_path(cr);
    cairo_arc(cr, 0, len + 0.5, bony ? 1.7 : 2.2, 0, 2 * M_PI);
    pen.FillStroke(skin, 0.7);
  } else if (end == "foot") {
    if (bony) {
      Capsule(cr, 0, len, 2.2, -5.0, len + 1.0, 1.6);
      pen.FillStroke(skin, 0.6);
    } else {
      // A shoe in profile: the sole lies flat at len + 1.8 and the toe reaches x = -6.5. This is
      // why ShapeBounds gives limbs and bones a wider left margin, 8, than the 5 on the other
      // sides.
      cairo_new_path(cr);
      cairo_move_to(cr, 2.0, len - 2.0);
      cairo_line_to(cr, 2.0, len + 1.8);
      cairo_line_to(cr, -6.5, len + 1.8);
      cairo_curve_to(cr, -6.5, len - 0.5, -3.0, len - 1.5, -1.5, len - 2.5);
      cairo_close_path(cr);
      pen.FillStroke(shoe, 0.7);
    }
  } else if (end == "paw") {
    Ellipse(cr, -1.5, len + 0.5, 3.2, 1.8);
    pen.FillStroke(shoe, 0.6);
  }
}

// ---------------------------------------------------------------------------
// Limbs
// ---------------------------------------------------------------------------

void PaintLimb(const Pen& pen, const nlohmann::json& p, double len) {
  // Painted from the bottom up: limb, light stripe, band, then the hand or foot, so that the band
  // covers the stripe and the end covers the limb's rounded tip.
  const Rgb c = Color(p, "color", "#c98d5e");
  const double w0 = Num(p, "w0", 5.0), w1 = Num(p, "w1", 4.0);
  Capsule(pen.cr, 0, 0, w0, 0, len, w1);
  pen.FillStroke(c, 0.8);
  Highlight(pen, c, 0.8, 1.0, len - 1.0, 1.2);
  if (p.contains("band")) {
    const nlohmann::json& b = p["band"];
    // from and to are fractions of the limb's length, not units. With len 20 and the defaults the
    // band runs from y = 10 to y = 20. Its width follows the thicker end plus 0.8, so for widths 5
    // and 4 it is 5.8 wide and stands out by 0.4 on each side.
    const double from = Num(b, "from", 0.5) * len, to = Num(b, "to", 1.0) * len;
    const double w = std::max(w0, w1) + 0.8;
    cairo_new_path(pen.cr);
    cairo_rectangle(pen.cr, -w / 2, from, w, to - from);
    pen.FillStroke(Color(b, "color", "#c8953a"), 0.6);
  }
  PaintEnd(pen, Str(p, "end", ""), len, Color(p, "skin", "#d9a070"), Color(p, "shoe", "#6b4523"), false);
}

// The skeleton's counterpart of PaintLimb: one even width, a knob at each joint and no light
// stripe.
void PaintBone(const Pen& pen, const nlohmann::json& p, double len) {
  const Rgb c = Color(p, "color", "#e8e0c8");
  const double w = Num(p, "w", 2.4);
  Capsule(pen.cr, 0, 0, w, 0, len, w);
  pen.FillStroke(c, 0.7);
  // The knobs are painted after the shaft to cover its ends. At the default width of 2.4 they have
  // a radius of 2.04 against the shaft's 1.2.
  for (double y : {0.0, len}) {
    cairo_new_path(pen.cr);
    cairo_arc(pen.cr, 0, y, w * 0.85, 0, 2 * M_PI);
    pen.FillStroke(c, 0.6);
  }
  if (p.contains("band")) {
    const nlohmann::json& b = p["band"];
    const double from = Num(b, "from", 0.5) * len, to = Num(b, "to", 1.0) * len;
    cairo_new_path(pen.cr);
    // 1.8 times the bone's width, 4.32 by default, so the band also covers the knob, which is 4.08
    // across.
    cairo_rectangle(pen.cr, -w * 0.9, from, w * 1.8, to - from);
    pen.FillStroke(Color(b, "color", "#7a5a3a"), 0.6);
  }
  // The bone colour serves as both skin and shoe, so any hand, foot or paw here matches the
  // skeleton.
  PaintEnd(pen, Str(p, "end", ""), len, c, c, true);
}

// ---------------------------------------------------------------------------
// Torsos (they point up: the front is at +x, the hip at the origin)
// ---------------------------------------------------------------------------

// What every torso style reads.
struct TorsoLook {
  // Compared by name in the torso painters. "ribs" has its own painter, "cuirass", "robe" and
  // "cloak" change single steps, and any other name comes out as the plain tunic.
  std::string style;
  Rgb c, c2;     // cloth and the second colour (the cuirass's bronze)
  double w;      // the chest's width
  // PaintTorso may replace this with a longer hem for robes and passes that on separately, so only
  // RibsTorso reads the field directly.
  double skirt;  // how far the cloth hangs below the hip
};

// Spine, ribcage and pelvis of the dead; a loincloth or a belt of rags.
void RibsTorso(const Pen& pen, const nlohmann::json& p, double len, const TorsoLook& t) {
  // Back to front: spine, pelvis, ribs, then cloth and armour on top. The ribs are always drawn in
  // full, even where armour hides them.
  cairo_t* cr = pen.cr;
  const double w = t.w, skirt = t.skirt;
  Capsule(cr, -1.5, -1.0, 2.4, -1.0, len, 2.4);
  pen.FillStroke(t.c, 0.6);
  Ellipse(cr, 0.5, -0.5, w * 0.42, 2.6);
  pen.FillStroke(t.c, 0.7);
  // Ribs climb the spine and get shorter. With width 11 the first sits at 0.45 len and reaches
  // about 4.6 forward, the fourth at 0.84 len and about 3.6. Each is an open curve, so it is
  // stroked with its own line width and not filled.
  for (int i = 0; i < 4; i++) {
    const double y = len * (0.45 + 0.13 * i);
    const double rw = w * (0.42 - 0.03 * i);
    cairo_new_path(cr);
    cairo_move_to(cr, -1.5, y);
    cairo_curve_to(cr, rw * 0.6, y + 2.5, rw, y - 1.0, rw * 0.9, y - 2.5);
    cairo_set_line_width(cr, 1.6);
    pen.Set(t.c);
    cairo_stroke(cr);
  }
  // The key is both the switch and the colour. The cloth hangs from just above the hip to -skirt,
  // with a notch 2 units higher in the middle to look ragged.
  if (p.contains("cloth")) {
    cairo_new_path(cr);
    cairo_move_to(cr, -w * 0.45, 1.5);
    cairo_line_to(cr, w * 0.5, 1.5);
    cairo_line_to(cr, w * 0.35, -skirt);
    cairo_line_to(cr, 0, -skirt + 2);
    cairo_line_to(cr, -w * 0.4, -skirt);
    cairo_close_path(cr);
    pen.FillStroke(Color(p, "cloth", "#5a4a3a"), 0.6);
  }
  if (p.contains("armor")) {
    cairo_new_path(cr);
    // Covers the chest from 0.42 to 0.92 of its length, leaving the spine bare between armour and
    // pelvis.
    cairo_rectangle(cr, -w * 0.42, len * 0.42, w * 0.9, len * 0.5);
    pen.FillStroke(Color(p, "armor", "#6e5a40"), 0.7);
  }
}

// Cloth below the hip: tunic skirt, bronze-studded strips or a robe.
void TorsoSkirt(const Pen& pen, double len, double hem, const TorsoLook& t) {
  // Painted before the chest and belt. Its top edge is at 0.35 len, well above the hip, so that
  // those two cover the join and no gap shows at the waist.
  cairo_t* cr = pen.cr;
  const double w = t.w;
  cairo_new_path(cr);
  cairo_move_to(cr, -w * 0.5, len * 0.35);
  cairo_line_to(cr, w * 0.5, len * 0.35);
  // The cloth flares more to the front than to the back, and more the longer it hangs. For width
  // 11 and hem 6 the lower corners are at x = 7.55 and -6.95; a robe's hem of 18 takes the front
  // one to 10.55. The right margin for torsos in ShapeBounds grows with the hem for this reason.
  cairo_line_to(cr, w * 0.55 + hem * 0.25, -hem);
  cairo_line_to(cr, -w * 0.55 - hem * 0.15, -hem);
  cairo_close_path(cr);
  pen.FillStroke(t.c, 0.8);
  if (t.style != "cuirass") return;
  // Four strips, one every 0.3 w and each 0.22 w wide, which leaves narrow gaps where the darker
  // cloth shows.
  for (int i = 0; i < 4; i++) {
    const double x = -w * 0.45 + i * w * 0.3;
    cairo_new_path(cr);
    cairo_rectangle(cr, x, -hem * 0.85, w * 0.22, hem * 0.8);
    pen.FillStroke(Mix(t.c, t.c2, 0.25), 0.5);
  }
}

// Covers the upper part of the skirt, from just above the hip to the shoulders. The outline bulges
// further at +x than at -x, which gives the body a chest and a back.
void TorsoChest(const Pen& pen, double len, const TorsoLook& t) {
  cairo_t* cr = pen.cr;
  const double w = t.w;
  const std::string& style = t.style;
  cairo_new_path(cr);
  cairo_move_to(cr, -w * 0.5, 0.5);
  cairo_curve_to(cr, -w * 0.55, len * 0.5, -w * 0.55, len * 0.9, -w * 0.3, len);
  cairo_line_to(cr, w * 0.35, len);
  cairo_curve_to(cr, w * 0.65, len * 0.8, w * 0.6, len * 0.45, w * 0.45, 0.5);
  cairo_close_path(cr);
  // A cuirass shows the second colour outright. Robes and cloaks keep the plain cloth colour so
  // that chest and skirt read as one garment, and other styles get a slight tint to set the chest
  // apart.
  const Rgb chest = style == "cuirass" ? t.c2 : (style == "robe" || style == "cloak") ? t.c : Mix(t.c, t.c2, 0.15);
  pen.FillStroke(chest, 0.9);
  if (style != "cuirass") return;
  // Muscle lines of a bronze cuirass and a lit edge.
  cairo_new_path(cr);
  cairo_move_to(cr, w * 0.4, len * 0.62);
  cairo_curve_to(cr, w * 0.15, len * 0.55, w * 0.05, len * 0.7, w * 0.05, len * 0.85);
  cairo_set_line_width(cr, 0.8);
  pen.Set(Scaled(t.c2, 0.6));
  cairo_stroke(cr);
  Capsule(cr, w * 0.3, len * 0.2, 1.6, w * 0.38, len * 0.8, 1.6);
  pen.Fill(Mix(t.c2, Hex("#fff3c0"), 0.5), 0.7);
}

// The belt, and for cloaks and robes a hanging fold down the back.
void TorsoBeltAndFold(const Pen& pen, const nlohmann::json& p, double len, double hem, const TorsoLook& t) {
  // Last of the three torso layers. The belt hides the place where skirt and chest meet; its
  // height is a fixed 2.2 while its position scales with the body.
  cairo_t* cr = pen.cr;
  const double w = t.w;
  cairo_new_path(cr);
  cairo_rectangle(cr, -w * 0.52, len * 0.28, w * 1.02, 2.2);
  pen.FillStroke(Color(p, "belt", t.style == "cuirass" ? "#7a4a20" : "#5a3a20"), 0.5);
  if (t.style != "cloak" && t.style != "robe") return;
  // Painted over the belt, since the fold hangs outside it. It leaves the shoulder at the back and
  // ends at 0.8 of the hem, a little above the skirt's lower edge.
  cairo_new_path(cr);
  cairo_move_to(cr, -w * 0.45, len);
  cairo_curve_to(cr, -w * 0.9, len * 0.5, -w * 0.85, 0, -w * 0.7, -hem * 0.8);
  cairo_line_to(cr, -w * 0.4, -hem * 0.8);
  cairo_close_path(cr);
  pen.FillStroke(Scaled(t.c, 0.8), 0.6);
}

void PaintTorso(const Pen& pen, const nlohmann::json& p, double len) {
  // The values must stand in the order of TorsoLook's fields, because this is positional
  // initialisation.
  const TorsoLook t{Str(p, "style", "tunic"), Color(p, "color", "#a83228"), Color(p, "color2", "#c8953a"),
                    Num(p, "width", 11.0), Num(p, "skirt", 6.0)};
  // The dead have no skirt, chest or belt layers, so this style leaves before them.
  if (t.style == "ribs") return RibsTorso(pen, p, len, t);
  // Only the default differs: an explicit "skirt" counts the same for every style, but a robe
  // without one hangs 18 instead of 6. ShapeBounds repeats these defaults, and a change in one
  // place alone would make the box too small or too large.
  const double hem = t.style == "robe" ? Num(p, "skirt", 18.0) : t.skirt;
  TorsoSkirt(pen, len, hem, t);
  TorsoChest(pen, len, t);
  TorsoBeltAndFold(pen, p, len, hem, t);
}

// ---------------------------------------------------------------------------
// Heads (they point up from the neck: the face is at +x)
// ---------------------------------------------------------------------------

void PaintFace(const Pen& pen, double len, Rgb skin, Rgb hair) {
  // Shared by helmeted and bare heads, which then paint over it. Skin comes first, then hair, nose
  // and eye. For len 10 the face spans x from -3.7 to 4.7 and the nose reaches 5.8.
  cairo_t* cr = pen.cr;
  Ellipse(cr, 0.5, len * 0.5, len * 0.42, len * 0.5);
  pen.FillStroke(skin, 0.8);
  // Hair or beard at the back and the nose at the front.
  cairo_new_path(cr);
  // The arc runs from 81 to 279 degrees, through 180, so it covers the back of the head. The fill
  // closes it with a straight line between its ends.
  cairo_arc(cr, -0.5, len * 0.62, len * 0.4, M_PI * 0.45, M_PI * 1.55);
  pen.Fill(hair);
  cairo_new_path(cr);
  cairo_move_to(cr, len * 0.42, len * 0.5);
  cairo_line_to(cr, len * 0.58, len * 0.4);
  cairo_line_to(cr, len * 0.42, len * 0.36);
  pen.Fill(Scaled(skin, 0.85));
  cairo_new_path(cr);
  cairo_arc(cr, len * 0.25, len * 0.55, 0.8, 0, 2 * M_PI);
  pen.Fill(Hex("#201810"));
}

// What every head style reads: its colour, crest and eyes.
struct HeadLook {
  // Kept after the lookup because SkullHead serves two styles and has to tell them apart.
  std::string style;
  // Not every painter uses all three. Skulls and wolves read their main colour from the parameters
  // themselves, as their fallback is not the bronze set in PaintHead.
  Rgb color, crest, eyes;
};

void HelmetHead(const Pen& pen, const nlohmann::json& p, double len, const HeadLook& look) {
  cairo_t* cr = pen.cr;
  // A bronze helmet with cheek guards and a horse-hair crest.
  PaintFace(pen, len, Color(p, "skin", "#d9a070"), Hex("#3a2414"));
  // The outline steps in at 0.42 len and then down at about 0.2 len, leaving the lower front open
  // so that the face painted below stays visible there.
  cairo_new_path(cr);
  cairo_move_to(cr, -len * 0.45, len * 0.15);
  cairo_curve_to(cr, -len * 0.55, len * 0.9, -len * 0.1, len * 1.08, len * 0.2, len * 1.02);
  cairo_curve_to(cr, len * 0.55, len * 0.95, len * 0.55, len * 0.6, len * 0.5, len * 0.42);
  cairo_line_to(cr, len * 0.2, len * 0.42);
  cairo_line_to(cr, len * 0.22, len * 0.1);
  cairo_line_to(cr, -len * 0.1, len * 0.0);
  cairo_close_path(cr);
  pen.FillStroke(look.color, 0.8);
  Capsule(cr, len * 0.05, len * 0.95, 1.4, len * 0.35, len * 0.65, 1.0);
  pen.Fill(Mix(look.color, Hex("#fff3c0"), 0.5), 0.8);
  // Only the exact word "none" removes the crest; a missing key or any other word gives the same
  // tall one.
  if (Str(p, "crestStyle", "tall") != "none") {
    cairo_new_path(cr);
    // The crest starts at the brow and sweeps back to x = -0.95 len. Together with the horns and
    // feathers in SkullHead, this sets the head's large left and bottom margins in ShapeBounds.
    cairo_move_to(cr, len * 0.35, len * 1.0);
    cairo_curve_to(cr, len * 0.3, len * 1.55, -len * 0.6, len * 1.6, -len * 0.95, len * 0.6);
    cairo_curve_to(cr, -len * 0.6, len * 1.15, -len * 0.1, len * 1.1, len * 0.0, len * 1.0);
    cairo_close_path(cr);
    pen.FillStroke(look.crest, 0.6);
  }
}

// Paints both "skull" and "horned". The second is the same skull with horns and feathers added at
// the end, so they lie over a helm if there is one.
void SkullHead(const Pen& pen, const nlohmann::json& p, double len, const HeadLook& look) {
  cairo_t* cr = pen.cr;
  const Rgb bone = Color(p, "bone", "#e8e0c8");
  Ellipse(cr, 0.0, len * 0.58, len * 0.45, len * 0.45);
  pen.FillStroke(bone, 0.8);
  // Jaw toward the front and dark sockets with a glow.
  cairo_new_path(cr);
  cairo_rectangle(cr, len * 0.0, len * 0.08, len * 0.42, len * 0.3);
  pen.FillStroke(bone, 0.7);
  cairo_new_path(cr);
  cairo_arc(cr, len * 0.22, len * 0.6, len * 0.14, 0, 2 * M_PI);
  pen.Fill(Hex("#1a1410"));
  cairo_new_path(cr);
  cairo_arc(cr, len * 0.24, len * 0.6, len * 0.06, 0, 2 * M_PI);
  pen.Fill(look.eyes);
  if (p.contains("helm")) {
    cairo_new_path(cr);
    cairo_arc(cr, 0.0, len * 0.6, len * 0.5, -M_PI * 0.05, M_PI * 1.0);
    cairo_close_path(cr);
    pen.FillStroke(Color(p, "helm", "#7a6a50"), 0.7);
  }
  if (look.style == "horned") {
    // s mirrors one horn to both sides, and both end at x = 0 so that they join on top of the
    // skull. The tips are at 1.7 len, or 17 for a head of 10, where ShapeBounds allows 21.
    for (double s : {-1.0, 1.0}) {
      cairo_new_path(cr);
      cairo_move_to(cr, s * len * 0.25, len * 0.95);
      cairo_curve_to(cr, s * len * 0.4, len * 1.4, s * len * 0.8, len * 1.5, s * len * 0.9, len * 1.7);
      cairo_curve_to(cr, s * len * 0.55, len * 1.25, s * len * 0.2, len * 1.2, 0, len * 1.0);
      cairo_close_path(cr);
      pen.FillStroke(Color(p, "horn", "#4a3a2a"), 0.6);
    }
    // Feathers of the shaman's headdress.
    for (int i = 0; i < 3; i++) {
      // The three feathers fan out backwards, each longer than the last, ending at x = -0.7, -0.85
      // and -1.0 len and y = 1.2, 1.4 and 1.6 len.
      Capsule(cr, -len * 0.3, len * 0.9, 1.6, -len * (0.7 + 0.15 * i), len * (1.2 + 0.2 * i), 2.2);
      pen.FillStroke(look.crest, 0.5);
    }
  }
}

void HoodHead(const Pen& pen, const nlohmann::json& p, double len, const HeadLook& look) {
  cairo_t* cr = pen.cr;
  cairo_new_path(cr);
  cairo_move_to(cr, -len * 0.5, 0);
  cairo_curve_to(cr, -len * 0.7, len * 1.1, len * 0.2, len * 1.3, len * 0.55, len * 0.55);
  cairo_line_to(cr, len * 0.45, 0);
  cairo_close_path(cr);
  pen.FillStroke(look.color, 0.8);
  // The dark opening goes over the hood and the lit slit over the opening. No face is painted, so
  // nothing but the eyes shows.
  Ellipse(cr, len * 0.2, len * 0.5, len * 0.28, len * 0.3);
  pen.Fill(Hex("#0c0a0c"));
  for (double y : {0.52}) {
    Capsule(cr, len * 0.12, len * y, 1.2, len * 0.38, len * y, 1.2);
    pen.Fill(look.eyes);
  }
}

void WolfHead(const Pen& pen, const nlohmann::json& p, double len, const HeadLook& look) {
  cairo_t* cr = pen.cr;
  // Wolf head along the neck: snout toward +y, ears on the -x (upper) side.
  const Rgb fur = Color(p, "color", "#7a7a80");
  // Skull first, then snout, nose, ear, eye and teeth, so that the small features stay on top. The
  // snout is a separate piece that overlaps the skull and ends at 1.35 len.
  Ellipse(cr, 0.0, len * 0.55, len * 0.42, len * 0.42);
  pen.FillStroke(fur, 0.8);
  cairo_new_path(cr);
  cairo_move_to(cr, -len * 0.2, len * 0.7);
  cairo_line_to(cr, -len * 0.05, len * 1.35);
  cairo_line_to(cr, len * 0.25, len * 1.3);
  cairo_line_to(cr, len * 0.35, len * 0.6);
  cairo_close_path(cr);
  pen.FillStroke(fur, 0.8);
  cairo_new_path(cr);
  cairo_arc(cr, -len * 0.02, len * 1.33, 1.3, 0, 2 * M_PI);
  pen.Fill(Hex("#141010"));
  cairo_new_path(cr);
  cairo_move_to(cr, -len * 0.3, len * 0.25);
  cairo_line_to(cr, -len * 0.85, len * 0.3);
  cairo_line_to(cr, -len * 0.35, len * 0.6);
  cairo_close_path(cr);
  pen.FillStroke(Scaled(fur, 0.8), 0.6);
  cairo_new_path(cr);
  cairo_arc(cr, -len * 0.12, len * 0.8, 1.2, 0, 2 * M_PI);
  pen.Fill(look.eyes);
  // Teeth on the lower jaw.
  Capsule(cr, len * 0.3, len * 0.8, 1.0, len * 0.22, len * 1.2, 1.0);
  pen.Fill(Hex("#f0f0e0"));
}

// The look goes unused, and its parameter is there only because all head painters share the HeadFn
// signature.
void BareHead(const Pen& pen, const nlohmann::json& p, double len, const HeadLook&) {
  cairo_t* cr = pen.cr;
  // A bare head with hair, a beard or a laurel wreath.
  PaintFace(pen, len, Color(p, "skin", "#d9a070"), Color(p, "hair", "#3a2414"));
  // The value is the switch and the colour in one. The wreath is an open arc over the top of the
  // head, so it is stroked and not filled.
  if (p.contains("wreath")) {
    cairo_new_path(cr);
    cairo_arc(cr, 0.3, len * 0.55, len * 0.46, M_PI * 0.1, M_PI * 0.95);
    cairo_set_line_width(cr, 1.8);
    pen.Set(Color(p, "wreath", "#d8b030"));
    cairo_stroke(cr);
  }
  if (p.contains("band")) {
    cairo_new_path(cr);
    cairo_rectangle(cr, -len * 0.45, len * 0.7, len * 0.9, 1.8);
    pen.Fill(Color(p, "band", "#b02a20"));
  }
}

void PaintHead(const Pen& pen, const nlohmann::json& p, double len) {
  const HeadLook look{Str(p, "style", "bare"), Color(p, "color", "#c8953a"), Color(p, "crest", "#b02a20"),
                      Color(p, "eyes", "#ff5030")};
  using HeadFn = void (*)(const Pen&, const nlohmann::json&, double, const HeadLook&);
  // Style names and their painters. A new head style needs a row here, and its painter has to stay
  // within the head margins of ShapeBounds.
  static const std::pair<const char*, HeadFn> kHeads[] = {
      {"helmet", HelmetHead}, {"skull", SkullHead}, {"horned", SkullHead}, {"hood", HoodHead}, {"wolf", WolfHead},
  };
  for (const auto& [style, paint] : kHeads) {
    if (look.style == style) return paint(pen, p, len, look);
  }
  // Reached by "bare" and by any name not in the table, so a misspelt style shows a bare head
  // instead of nothing.
  BareHead(pen, p, len, look);
}

// ---------------------------------------------------------------------------
// Weapons (they run from the hand along +y; a raised weapon has its edge
// at +x, which faces the foe when it comes down)
// ---------------------------------------------------------------------------

void PaintSword(const Pen& pen, const nlohmann::json& p, double len) {
  // The hilt and guard have fixed sizes around the hand at the origin and only the blade scales
  // with len. The blade starts at y = 3.0 and the guard ends at 3.1, so they overlap slightly.
  cairo_t* cr = pen.cr;
  const Rgb blade = Color(p, "color", "#d8d8d0");
  Capsule(cr, 0, -2.5, 1.8, 0, 2.0, 1.8);
  pen.FillStroke(Color(p, "hilt", "#5a3a1a"), 0.5);
  cairo_new_path(cr);
  cairo_rectangle(cr, -3.0, 1.5, 6.0, 1.6);
  pen.FillStroke(Color(p, "guard", "#c8953a"), 0.5);
  // A leaf-shaped blade.
  cairo_new_path(cr);
  cairo_move_to(cr, -1.3, 3.0);
  cairo_curve_to(cr, -2.2, len * 0.6, -1.6, len * 0.85, 0, len);
  cairo_curve_to(cr, 1.6, len * 0.85, 2.2, len * 0.6, 1.3, 3.0);
  cairo_close_path(cr);
  pen.FillStroke(blade, 0.6);
  Capsule(cr, 0, 4.0, 0.6, 0, len - 2.0, 0.6);
  pen.Fill(Hex("#ffffff"), 0.6);
}

void PaintSpear(const Pen& pen, const nlohmann::json& p, double len) {
  cairo_t* cr = pen.cr;
  // The shaft continues behind the hand by this much. With len 40 and the default it runs from y =
  // -14 to 36, with the head on top. ShapeBounds repeats the 0.35 and must change with it.
  const double butt = Num(p, "butt", len * 0.35);
  Capsule(cr, 0, -butt, 1.6, 0, len - 4.0, 1.6);
  pen.FillStroke(Color(p, "shaft", "#8a6238"), 0.5);
  cairo_new_path(cr);
  cairo_move_to(cr, -1.9, len - 6.0);
  cairo_line_to(cr, 0, len + 1.0);
  cairo_line_to(cr, 1.9, len - 6.0);
  cairo_line_to(cr, 0, len - 8.0);
  cairo_close_path(cr);
  pen.FillStroke(Color(p, "color", "#c8953a"), 0.5);
}

// One painter for axe and pick: both share the haft and the closing FillStroke, and the branch
// between only builds the path of the metal.
void PaintAxe(const Pen& pen, const nlohmann::json& p, double len, bool pick) {
  cairo_t* cr = pen.cr;
  Capsule(cr, 0, -2.0, 1.8, 0, len, 1.8);
  pen.FillStroke(Color(p, "shaft", "#6a4a2a"), 0.5);
  const double size = Num(p, "size", 5.0);
  const Rgb metal = Color(p, "color", "#9a9a98");
  cairo_new_path(cr);
  if (pick) {
    cairo_move_to(cr, -size * 1.2, len - 3.0);
    cairo_curve_to(cr, -size * 0.3, len + 1.0, size * 0.3, len + 1.0, size * 1.4, len - 4.0);
    cairo_line_to(cr, size * 0.2, len - 1.5);
    cairo_line_to(cr, -size * 0.2, len - 1.5);
    cairo_close_path(cr);
  } else {
    // With size 5 and len 30 the blade runs from x = 0.5 out to 7.5 and from y = 22 to 31, so it
    // stands a little past the haft's end.
    cairo_move_to(cr, 0.5, len - size * 1.6);
    cairo_curve_to(cr, size * 1.3, len - size * 1.9, size * 1.6, len - size * 0.8, size * 1.5, len + size * 0.2);
    cairo_curve_to(cr, size * 1.0, len - 0.5, size * 0.6, len, 0.5, len - 0.5);
    cairo_close_path(cr);
    // Adds the mirrored blade as a second closed part of the same path. A cairo_new_path here
    // would throw the first blade away before the shared FillStroke paints both.
    if (p.contains("double")) {
      cairo_move_to(cr, -0.5, len - size * 1.6);
      cairo_curve_to(cr, -size * 1.3, len - size * 1.9, -size * 1.6, len - size * 0.8, -size * 1.5,
                     len + size * 0.2);
      cairo_curve_to(cr, -size * 1.0, len - 0.5, -size * 0.6, len, -0.5, len - 0.5);
      cairo_close_path(cr);
    }
  }
  pen.FillStroke(metal, 0.6);
}

void PaintClub(const Pen& pen, const nlohmann::json& p, double len, bool hammer) {
  cairo_t* cr = pen.cr;
  const Rgb c = Color(p, "color", "#6a4a2a");
  const double head = Num(p, "size", 5.0);
  // For a hammer, "color" is the head alone and the haft takes "shaft". A club has a single colour
  // and never reads "shaft".
  if (hammer) {
    Capsule(cr, 0, -2.0, 2.2, 0, len, 2.2);
    pen.FillStroke(Color(p, "shaft", "#5a3a1a"), 0.6);
    cairo_new_path(cr);
    cairo_rectangle(cr, -head * 1.1, len - head * 0.6, head * 2.2, head * 1.4);
    pen.FillStroke(c, 0.8);
    return;
  }
  // One capsule that widens from 2.2 at the grip to 1.2 times the size at the far end, 6 units by
  // default. Three studs are set across it in a slanting row.
  Capsule(cr, 0, -2.0, 2.2, 0, len, head * 1.2);
  pen.FillStroke(c, 0.7);
  for (int i = 0; i < 3; i++) {
    cairo_new_path(cr);
    cairo_arc(cr, (i - 1) * head * 0.4, len * (0.7 + 0.1 * i), 0.7, 0, 2 * M_PI);
    pen.Fill(Hex("#c0c0b8"));
  }
}

void PaintStaff(const Pen& pen, const nlohmann::json& p, double len) {
  cairo_t* cr = pen.cr;
  // Same idea as the spear's butt but with 0.4 as the default share, which ShapeBounds repeats for
  // "staff".
  const double butt = Num(p, "butt", len * 0.4);
  Capsule(cr, 0, -butt, 1.7, 0, len, 1.7);
  pen.FillStroke(Color(p, "shaft", "#5a3a22"), 0.5);
  // The orb or skull at the top, with a glow of the shaman's magic.
  const Rgb glow = Color(p, "glow", "#60ff60");
  cairo_new_path(cr);
  // The halo reaches len + 2.0 + 4.5 = len + 6.5, just inside the margin of 7 that ShapeBounds
  // gives a staff. A larger halo would need a larger margin.
  cairo_arc(cr, 0, len + 2.0, 4.5, 0, 2 * M_PI);
  pen.Fill(glow, 0.35);
  cairo_new_path(cr);
  cairo_arc(cr, 0, len + 2.0, 2.3, 0, 2 * M_PI);
  pen.FillStroke(Mix(glow, Hex("#ffffff"), 0.4), 0.5);
}

// Here len is half the bow's height, since the grip is at the origin and the tips are at -len and
// +len. The curve does not touch its control points: with bulge 5 they lie at x = 8 but the belly
// reaches only 6.
void PaintBow(const Pen& pen, const nlohmann::json& p, double len, bool drawn) {
  cairo_t* cr = pen.cr;
  // The bow's axis is the bone, centred on the grip; it bulges toward +x.
  const double bulge = Num(p, "bulge", 5.0);
  cairo_new_path(cr);
  cairo_move_to(cr, 0, -len);
  cairo_curve_to(cr, bulge * 1.6, -len * 0.5, bulge * 1.6, len * 0.5, 0, len);
  cairo_set_line_width(cr, 2.0);
  pen.Set(Color(p, "color", "#6a4020"));
  cairo_stroke(cr);
  cairo_new_path(cr);
  cairo_move_to(cr, 0, -len);
  // A drawn string bends through the point where the arrow is held; otherwise it runs straight
  // from tip to tip.
  if (drawn) {
    cairo_line_to(cr, -Num(p, "pull", 9.0), 0);
  }
  cairo_line_to(cr, 0, len);
  cairo_set_line_width(cr, 0.6);
  pen.Set(Hex("#e8e0d0"));
  cairo_stroke(cr);
  if (drawn) {
    // The arrow starts at the bent string, so its "pull" default must equal the one used for the
    // string above. It ends at 1.8 times the bulge, beyond the belly of the bow, which is what the
    // right margin in ShapeBounds allows for.
    Capsule(cr, -Num(p, "pull", 9.0), 0, 0.9, bulge * 1.8, 0, 0.9);
    pen.Fill(Hex("#8a6238"));
  }
}

void PaintDagger(const Pen& pen, const nlohmann::json& p, double len) {
  cairo_t* cr = pen.cr;
  Capsule(cr, 0, -1.5, 1.6, 0, 1.5, 1.6);
  pen.Fill(Hex("#2a2020"));
  cairo_new_path(cr);
  cairo_move_to(cr, -1.2, 1.5);
  cairo_line_to(cr, 0, len);
  cairo_line_to(cr, 1.4, 1.5);
  cairo_close_path(cr);
  pen.FillStroke(Color(p, "color", "#c0c8d0"), 0.4);
}

void PaintStick(const Pen& pen, const nlohmann::json& p, double len) {
  Capsule(pen.cr, 0, 0, 1.4, 0, len, 1.4);
  pen.FillStroke(Color(p, "color", "#d8c8a0"), 0.4);
  cairo_new_path(pen.cr);
  cairo_arc(pen.cr, 0, len, 1.8, 0, 2 * M_PI);
  pen.FillStroke(Color(p, "knob", "#a02020"), 0.4);
}

// ---------------------------------------------------------------------------
// Shields, drums and things carried on the back (centred on their anchor)
// ---------------------------------------------------------------------------

void PaintShield(const Pen& pen, const nlohmann::json& p, bool tower) {
  // Both shields are centred on the anchor and do not depend on len. The tower shield returns
  // early and carries a plain boss, so "emblem", "squash" and "radius" matter only for the round
  // one.
  cairo_t* cr = pen.cr;
  const double r = Num(p, "radius", 9.0);
  const Rgb face = Color(p, "color", "#b02a20");
  const Rgb rim = Color(p, "rim", "#c8953a");
  if (tower) {
    const double h = Num(p, "height", 26.0), w = Num(p, "width", 12.0);
    cairo_new_path(cr);
    cairo_rectangle(cr, -w / 2, -h / 2, w, h);
    pen.FillStroke(rim, 1.0);
    cairo_new_path(cr);
    // The face lies 1.6 inside the rim on each side: a 12 by 26 shield gets a face of 8.8 by 22.8,
    // and the strip left over is the rim.
    cairo_rectangle(cr, -w / 2 + 1.6, -h / 2 + 1.6, w - 3.2, h - 3.2);
    pen.Fill(face);
    cairo_new_path(cr);
    cairo_arc(cr, 0, 0, w * 0.2, 0, 2 * M_PI);
    pen.FillStroke(rim, 0.6);
    return;
  }
  // A round hoplite shield, seen a little from the front.
  const double squash = Num(p, "squash", 0.62);
  // squash narrows only the width. Radius 9 gives a rim of 5.58 by 9 and, 1.8 further in, a face
  // of 3.78 by 7.2. The radius times squash must stay above 1.8, or the face has no width left for
  // Ellipse.
  Ellipse(cr, 0, 0, r * squash, r);
  pen.FillStroke(rim, 1.0);
  Ellipse(cr, 0.3, 0, r * squash - 1.8, r - 1.8);
  pen.Fill(face);
  const std::string emblem = Str(p, "emblem", "");
  const Rgb ec = Color(p, "emblemColor", "#e8c060");
  // The letter's point is at -y, so up is -y in this frame, unlike torsos and heads. An emblem
  // name not handled here leaves the face plain.
  if (emblem == "lambda") {
    cairo_new_path(cr);
    cairo_move_to(cr, -r * 0.3, r * 0.5);
    cairo_line_to(cr, 0.3, -r * 0.5);
    cairo_line_to(cr, r * 0.3, r * 0.5);
    cairo_set_line_width(cr, 1.6);
    pen.Set(ec);
    cairo_stroke(cr);
  } else if (emblem == "sun") {
    cairo_new_path(cr);
    cairo_arc(cr, 0.3, 0, r * 0.25, 0, 2 * M_PI);
    pen.Fill(ec);
  } else if (emblem == "skull") {
    Ellipse(cr, 0.3, -r * 0.1, r * 0.25, r * 0.3);
    pen.Fill(ec);
  }
  Capsule(cr, r * squash * 0.5, -r * 0.6, 1.2, r * squash * 0.6, r * 0.2, 1.2);
  pen.Fill(Hex("#fff3c0"), 0.5);
}

void PaintDrum(const Pen& pen, const nlohmann::json& p) {
  cairo_t* cr = pen.cr;
  const double r = Num(p, "radius", 7.0);
  const Rgb c = Color(p, "color", "#7a3a20");
  cairo_new_path(cr);
  cairo_rectangle(cr, -r, -r * 0.8, r * 2, r * 1.6);
  pen.FillStroke(c, 0.8);
  // The skin is painted after the barrel and centred on its upper edge at -y, so it hides that
  // edge and the drum looks seen from slightly above.
  Ellipse(cr, 0, -r * 0.8, r, r * 0.35);
  pen.FillStroke(Color(p, "skin", "#e0d0a8"), 0.7);
  for (int i = 0; i < 5; i++) {
    const double x = -r + i * r * 0.5;
    cairo_new_path(cr);
    cairo_move_to(cr, x, -r * 0.7);
    cairo_line_to(cr, x + r * 0.25, r * 0.75);
    cairo_set_line_width(cr, 0.7);
    pen.Set(Color(p, "cord", "#e8c060"));
    cairo_stroke(cr);
  }
}

void PaintQuiver(const Pen& pen, const nlohmann::json& p, double len) {
  cairo_t* cr = pen.cr;
  // The arrows come first so that the quiver's rounded mouth, which reaches len + 2.2, hides their
  // lower ends and only the tips stick out.
  for (int i = 0; i < 3; i++) {
    Capsule(cr, -1.5 + i * 1.5, len + 1.0, 0.6, -1.5 + i * 1.5, len + 4.0, 0.6);
    pen.Fill(Hex("#e8e0d0"));
  }
  Capsule(cr, 0, 0, 4.0, 0, len, 4.4);
  pen.FillStroke(Color(p, "color", "#6a4020"), 0.6);
}

// ---------------------------------------------------------------------------
// The wolf: a body lying along +y (its back at -x) and a bushy tail
// ---------------------------------------------------------------------------

void PaintWolfBody(const Pen& pen, const nlohmann::json& p, double len) {
  cairo_t* cr = pen.cr;
  const Rgb fur = Color(p, "color", "#7a7a80");
  const Rgb belly = Color(p, "belly", "#b0b0b0");
  // "depth" is a radius, so the default body is 13 thick. Lengthwise it overshoots the bone by
  // 0.12 len at both ends, which the 0.15 len + 3 in ShapeBounds covers.
  Ellipse(cr, 0.5, len * 0.5, Num(p, "depth", 6.5), len * 0.62);
  pen.FillStroke(fur, 0.9);
  Ellipse(cr, 2.5, len * 0.5, 3.0, len * 0.45);
  pen.Fill(belly, 0.7);
  // The ruff over the shoulders.
  Ellipse(cr, -1.0, len * 0.92, 7.0, 5.0);
  pen.FillStroke(Scaled(fur, 0.85), 0.7);
  // Short dark strokes along the back, from 0.2 to 0.82 of the length, suggest fur. They come last
  // so that the ruff does not hide them.
  for (int i = 0; i < 4; i++) {
    Capsule(cr, -5.5, len * (0.2 + 0.18 * i), 0.8, -3.5, len * (0.28 + 0.18 * i), 0.8);
    pen.Fill(Scaled(fur, 0.6));
  }
}

void PaintTail(const Pen& pen, const nlohmann::json& p, double len) {
  cairo_t* cr = pen.cr;
  cairo_new_path(cr);
  cairo_move_to(cr, -1.5, 0);
  cairo_curve_to(cr, -4.5, len * 0.4, -3.5, len * 0.9, 0, len + 1.5);
  cairo_curve_to(cr, 3.5, len * 0.9, 3.5, len * 0.4, 1.5, 0);
  cairo_close_path(cr);
  pen.FillStroke(Color(p, "color", "#7a7a80"), 0.7);
}

// ---------------------------------------------------------------------------
// The trail of a swing: a fading arc from the bone back toward -x
// ---------------------------------------------------------------------------

void PaintTrail(const Pen& pen, const nlohmann::json& p, double len) {
  cairo_t* cr = pen.cr;
  const Rgb c = Color(p, "color", "#fff0c0");
  // "sweep" is given in degrees and turned into radians for cairo.
  const double sweep = Num(p, "sweep", 100.0) * M_PI / 180.0;
  const int steps = 10;
  for (int i = 0; i < steps; i++) {
    // In the bone's frame +y is angle pi/2; the trail runs back toward -x,
    // where a downward blow of a body facing smaller x came from.
    const double a0 = M_PI / 2 + sweep * i / steps;
    const double a1 = M_PI / 2 + sweep * (i + 1) / steps;
    // Width and opacity fall off together along the trail. With the defaults the first step is 6
    // wide at alpha 0.8, the sixth 3 at 0.4 and the last 0.6 at 0.08. The cast to double matters,
    // because i / steps in integers would be 0 every time.
    const double w = Num(p, "width", 6.0) * (1.0 - double(i) / steps);
    cairo_new_path(cr);
    // Each step is a slice of a ring: out along the radius len, then back along the inner radius.
    // "width" has to stay below len to keep the inner radius positive.
    cairo_arc(cr, 0, 0, len, a0, a1);
    cairo_arc_negative(cr, 0, 0, len - w, a1, a0);
    cairo_close_path(cr);
    pen.Fill(c, 0.8 * (1.0 - double(i) / steps));
  }
}

// ---------------------------------------------------------------------------
// Magic pictures (centred on the origin, pointing along +y)
// ---------------------------------------------------------------------------

void Glow(const Pen& pen, double cx, double cy, double r, Rgb c) {
  // Opaque in the middle and fully clear at r, so the circle shows no edge. The gradient takes the
  // place of the pen's colour, so dim has no effect on it.
  cairo_pattern_t* g = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
  cairo_pattern_add_color_stop_rgba(g, 0.0, c.r, c.g, c.b, 1.0);
  cairo_pattern_add_color_stop_rgba(g, 0.5, c.r, c.g, c.b, 0.6);
  cairo_pattern_add_color_stop_rgba(g, 1.0, c.r, c.g, c.b, 0.0);
  cairo_new_path(pen.cr);
  cairo_arc(pen.cr, cx, cy, r, 0, 2 * M_PI);
  cairo_set_source(pen.cr, g);
  cairo_fill(pen.cr);
  // cairo_set_source holds its own reference, so releasing ours here is right and leaving it out
  // would leak one pattern per glow.
  cairo_pattern_destroy(g);
}

// Every magic picture is h = len / 2 around its centre. `shape` is the
// picture's name, for the pictures that share one painter.
void FlyingShaft(const Pen& pen, const std::string& shape, const nlohmann::json& p, double h) {
  // Paints "arrow", "javelin" and "flying_spear". Only the arrow differs, with a thinner shaft,
  // its own default colours and feathers at the tail; the other two look the same unless their
  // parameters differ.
  cairo_t* cr = pen.cr;
  const bool arrow = shape == "arrow";
  Capsule(cr, 0, -h, arrow ? 1.0 : 1.6, 0, h - 3.0, arrow ? 1.0 : 1.6);
  pen.FillStroke(Color(p, "shaft", arrow ? "#a07848" : "#8a6238"), 0.4);
  cairo_new_path(cr);
  cairo_move_to(cr, -1.8, h - 4.5);
  cairo_line_to(cr, 0, h + 1.0);
  cairo_line_to(cr, 1.8, h - 4.5);
  cairo_close_path(cr);
  pen.FillStroke(Color(p, "color", arrow ? "#9a9a98" : "#c8953a"), 0.4);
  if (arrow) {
    for (double s : {-1.0, 1.0}) {
      cairo_new_path(cr);
      cairo_move_to(cr, 0, -h + 4.0);
      cairo_line_to(cr, s * 2.2, -h);
      cairo_line_to(cr, 0, -h + 1.0);
      cairo_close_path(cr);
      pen.Fill(Color(p, "fletch", "#e0e0e0"));
    }
  }
  if (p.contains("flame")) {
    // Painted over the finished head. It reaches h - 2 + 7 = h + 5, inside the 8 that MagicBounds
    // leaves on every side.
    Glow(pen, 0, h - 2.0, 7.0, Color(p, "flame", "#ff8020"));
  }
}

void SpinningAxe(const Pen& pen, const std::string&, const nlohmann::json& p, double h) {
  // Passes h as the full length, so the grip sits at the picture's centre and the blade at its +y
  // end. The "size", "color", "shaft" and "double" keys work as they do for a held axe.
  PaintAxe(pen, p, h, false);
}

void Orb(const Pen& pen, const std::string&, const nlohmann::json& p, double h) {
  cairo_t* cr = pen.cr;
  const Rgb c = Color(p, "color", "#ff9030");
  // The glow goes first, as it is opaque at its centre and would cover the core.
  Glow(pen, 0, 0, h, c);
  cairo_new_path(cr);
  cairo_arc(cr, 0, 0, h * 0.4, 0, 2 * M_PI);
  pen.Fill(Mix(c, Hex("#ffffff"), 0.6));
}

void Shard(const Pen& pen, const std::string&, const nlohmann::json& p, double h) {
  cairo_t* cr = pen.cr;
  const Rgb c = Color(p, "color", "#a0e0ff");
  Glow(pen, 0, 0, h * 0.9, c);
  cairo_new_path(cr);
  cairo_move_to(cr, 0, h);
  cairo_line_to(cr, h * 0.3, 0);
  cairo_line_to(cr, 0, -h * 0.7);
  cairo_line_to(cr, -h * 0.3, 0);
  cairo_close_path(cr);
  pen.FillStroke(Mix(c, Hex("#ffffff"), 0.5), 0.6);
}

void Cloud(const Pen& pen, const std::string&, const nlohmann::json& p, double h) {
  const Rgb c = Color(p, "color", "#70d040");
  // Five puffs 72 degrees apart on a flattened ring. The first has its centre at 0.45 h and a
  // radius of 0.55 h, so the cloud reaches exactly h sideways. A paler puff in the middle fills
  // the centre.
  for (int i = 0; i < 5; i++) {
    const double a = i * 2 * M_PI / 5;
    Glow(pen, std::cos(a) * h * 0.45, std::sin(a) * h * 0.35, h * 0.55, c);
  }
  Glow(pen, 0, 0, h * 0.6, Mix(c, Hex("#ffffff"), 0.3));
}

void Burst(const Pen& pen, const std::string&, const nlohmann::json& p, double h) {
  cairo_t* cr = pen.cr;
  const Rgb c = Color(p, "color", "#ff8020");
  Glow(pen, 0, 0, h, c);
  // Eight rays, 45 degrees apart, which taper from 2.5 to 0.8 as they go out and stop at 0.85 h,
  // inside the glow.
  for (int i = 0; i < 8; i++) {
    const double a = i * M_PI / 4;
    Capsule(cr, std::cos(a) * h * 0.2, std::sin(a) * h * 0.2, 2.5, std::cos(a) * h * 0.85,
            std::sin(a) * h * 0.85, 0.8);
    pen.Fill(Mix(c, Hex("#ffff80"), 0.5), 0.8);
  }
}

void Storm(const Pen& pen, const std::string&, const nlohmann::json& p, double h) {
  cairo_t* cr = pen.cr;
  const double len = h * 2;
  const Rgb c = Color(p, "color", "#c0e8ff");
  // Stacked rings form a funnel that widens toward +y, from 0.3 h at y = -h to 0.9 h at y = 0.67
  // h. The sine shifts each ring by up to 2 units so that the column looks twisted. The rings are
  // only stroked, which leaves them hollow.
  for (int i = 0; i < 6; i++) {
    const double y = -h + i * len / 6;
    const double w = h * (0.3 + 0.12 * i);
    Ellipse(cr, std::sin(i * 1.3) * 2.0, y, w, 2.2);
    cairo_set_line_width(cr, 1.6);
    pen.Set(c, 0.8);
    cairo_stroke(cr);
  }
  Glow(pen, 0, 0, h * 0.6, c);
}

void Sunbolt(const Pen& pen, const std::string&, const nlohmann::json& p, double h) {
  cairo_t* cr = pen.cr;
  const Rgb c = Color(p, "color", "#fff080");
  Glow(pen, 0, h * 0.4, h * 0.6, c);
  Capsule(cr, 0, -h, 1.5, 0, h, 3.0);
  pen.Fill(Mix(c, Hex("#ffffff"), 0.5), 0.9);
}

void CurledBody(const Pen& pen, const std::string& shape, const nlohmann::json& p, double h) {
  cairo_t* cr = pen.cr;
  // A thrown body rolled into a ball: skull, ribs and limbs round it.
  const Rgb bone = Color(p, "color", "#e8e0c8");
  cairo_new_path(cr);
  cairo_arc(cr, 0, 0, h * 0.75, 0, 2 * M_PI);
  // The one place where the two names differ: the bomber's ball takes "body", the skeleton's a
  // darker shade of its bones.
  pen.FillStroke(shape == "curled_bomber" ? Color(p, "body", "#5a7030") : Scaled(bone, 0.8), 0.8);
  for (int i = 0; i < 4; i++) {
    // Four limbs a quarter turn apart, tilted by 0.4 radians so that they do not line up with the
    // axes. They end at 0.9 h and so stick out of the ball, whose radius is 0.75 h.
    const double a = i * M_PI / 2 + 0.4;
    Capsule(cr, std::cos(a) * h * 0.3, std::sin(a) * h * 0.3, 1.8, std::cos(a) * h * 0.9, std::sin(a) * h * 0.9,
            1.8);
    pen.FillStroke(bone, 0.5);
  }
  cairo_new_path(cr);
  cairo_arc(cr, 0, h * 0.45, h * 0.35, 0, 2 * M_PI);
  pen.FillStroke(bone, 0.6);
  cairo_new_path(cr);
  cairo_arc(cr, h * 0.1, h * 0.5, h * 0.1, 0, 2 * M_PI);
  pen.Fill(Hex("#ff5030"));
}

using MagicFn = void (*)(const Pen& pen, const std::string& shape, const nlohmann::json& p, double h);

// One row of the magic table. Several names may share a painter, which is why the name is handed
// on to it.
struct MagicShape {
  const char* name;
  MagicFn paint;
};

// The single list of magic pictures: IsKnownShape, ShapeBounds and PaintShape all go through it,
// so a new row is enough for all three as long as the painter keeps within MagicBounds.
constexpr MagicShape kMagicShapes[] = {
    {"arrow", FlyingShaft},
    {"javelin", FlyingShaft},
    {"flying_spear", FlyingShaft},
    {"spinning_axe", SpinningAxe},
    {"orb", Orb},
    {"shard", Shard},
    {"cloud", Cloud},
    {"burst", Burst},
    {"storm", Storm},
    {"sunbolt", Sunbolt},
    {"curled_skeleton", CurledBody},
    {"curled_bomber", CurledBody},
};

// Exact, case-sensitive match. The pointer refers to the constant table, so it stays valid and
// must not be freed; an unknown name gives null.
const MagicShape* FindMagicShape(const std::string& s) {
  for (const MagicShape& m : kMagicShapes) {
    if (s == m.name) return &m;
  }
  return nullptr;
}

// Halves the length, since the painters work outward from the centre. An unknown name paints
// nothing.
void PaintMagic(const Pen& pen, const std::string& shape, const nlohmann::json& p, double len) {
  const MagicShape* m = FindMagicShape(shape);
  if (m != nullptr) m->paint(pen, shape, p, len / 2);
}

bool IsMagicShape(const std::string& s) { return FindMagicShape(s) != nullptr; }

}  // namespace

// ---------------------------------------------------------------------------
// Public
// ---------------------------------------------------------------------------

bool IsKnownShape(const std::string& s) {
  // The names other than magic ones. Each also needs a branch in PaintShape and margins in
  // ShapeBounds; a name added only here would be accepted and then paint nothing.
  static const char* kShapes[] = {"limb",  "bone",   "torso",  "head",   "sword",   "spear", "axe",
                                  "pick",  "club",   "hammer", "staff",  "bow",     "dagger", "stick",
                                  "round_shield", "tower_shield", "drum", "quiver", "wolf_body", "tail",
                                  "trail"};
  for (const char* k : kShapes) {
    if (s == k) return true;
  }
  return IsMagicShape(s);
}

namespace {

// A magic picture is centred: y runs from -len/2 - 8 to len/2 + 8.
ShapeBox MagicBounds(double len) {
  ShapeBox b;
  b.left = b.right = len / 2 + 8;
  b.top = len / 2 + 8;
  // bottom is counted from y = len and not from the centre, so it can be negative. With len 30,
  // top is 23 and bottom is -7, which gives y from -23 to 30 - 7 = 23.
  b.bottom = -len / 2 + 8;
  return b;
}

}  // namespace

// Gives the room a piece needs around its bone, which runs from (0,0) to (0,len): left toward -x,
// right toward +x, top from y = 0 toward -y, and bottom from y = len toward +y. The numbers follow
// the painters' extents plus a little for outlines, so whoever makes a painter draw further out or
// changes a default has to adjust them here.
ShapeBox ShapeBounds(const ShapeSpec& spec, double len) {
  const nlohmann::json& p = spec.params;
  const std::string& s = spec.shape;
  ShapeBox b;
  auto around = [&b](double r) { b.left = b.right = b.top = b.bottom = r; };
  if (IsMagicShape(s)) return MagicBounds(len);
  if (s == "limb" || s == "bone") {
    around(5);
    b.left = 8;
    b.bottom = 5;
  } else if (s == "torso") {
    const double w = Num(p, "width", 11.0);
    const double hem = Str(p, "style", "") == "robe" ? Num(p, "skirt", 18.0) : Num(p, "skirt", 6.0);
    b.left = w * 0.95 + 2;
    b.right = w * 0.7 + hem * 0.3 + 2;
    // The hem hangs toward -y from the hip, so it counts as top; past the shoulders only the
    // outline needs room.
    b.top = hem + 3;
    b.bottom = 3;
  } else if (s == "head") {
    b.left = len * 1.0 + 3;
    b.right = len * 0.7 + 3;
    b.top = 3;
    b.bottom = len * 0.8 + 3;
  } else if (s == "sword" || s == "dagger" || s == "stick") {
    around(4);
  } else if (s == "spear" || s == "staff") {
    around(7);
    // The butt sticks out behind the hand, on the y = 0 side. The shares 0.35 and 0.4 are the same
    // defaults as in PaintSpear and PaintStaff.
    b.top = Num(p, "butt", len * (s == "spear" ? 0.35 : 0.4)) + 3;
  } else if (s == "axe" || s == "pick" || s == "club" || s == "hammer") {
    around(Num(p, "size", 5.0) * 1.8 + 3);
  } else if (s == "bow") {
    around(Num(p, "pull", 9.0) + 3);
    // The bow's lower half lies entirely before y = 0, so it needs a full len of room on that
    // side.
    b.top = len + 3;
    b.right = Num(p, "bulge", 5.0) * 1.8 + 4;
  } else if (s == "round_shield") {
    around(Num(p, "radius", 9.0) + 2);
    // The shield is centred on the anchor, so its far edge is measured back from y = len. With
    // radius 9 and len 4, top is 11 and bottom is 7, giving y from -11 to 11. The tower shield and
    // the drum use the same step.
    b.bottom = b.top - len;
  } else if (s == "tower_shield") {
    b.left = b.right = Num(p, "width", 12.0) / 2 + 2;
    b.top = Num(p, "height", 26.0) / 2 + 2;
    b.bottom = b.top - len;
  } else if (s == "drum") {
    around(Num(p, "radius", 7.0) + 3);
    b.bottom = b.top - len;
  } else if (s == "quiver") {
    around(5);
  } else if (s == "wolf_body") {
    around(9);
    b.top = len * 0.15 + 3;
    b.bottom = len * 0.15 + 3;
  } else if (s == "tail") {
    around(5);
  } else if (s == "trail") {
    // The trail turns around the origin at radius len, so a long sweep can reach -len on the x
    // axis and, past 90 degrees, go below y = 0 as well.
    b.left = b.right = len + 2;
    b.top = len + 2;
    b.bottom = 2;
  }
  return b;
}

void PaintShape(cairo_t* cr, const ShapeSpec& spec, double len, bool far) {
  // The pen lives only for this call. Painters leave their last source, line width and the join
  // set below on the context, so a caller that needs its own settings back has to save and restore
  // them.
  const Pen pen{cr, far ? 0.72 : 1.0};
  const nlohmann::json& p = spec.params;
  const std::string& s = spec.shape;
  // Round joins keep sharp corners, such as spear tips and ears, from growing long spikes in the
  // outline.
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  if (IsMagicShape(s)) return PaintMagic(pen, s, p, len);
  if (s == "limb") return PaintLimb(pen, p, len);
  if (s == "bone") return PaintBone(pen, p, len);
  if (s == "torso") return PaintTorso(pen, p, len);
  if (s == "head") return PaintHead(pen, p, len);
  if (s == "sword") return PaintSword(pen, p, len);
  if (s == "spear") return PaintSpear(pen, p, len);
  if (s == "axe") return PaintAxe(pen, p, len, false);
  if (s == "pick") return PaintAxe(pen, p, len, true);
  if (s == "club") return PaintClub(pen, p, len, false);
  if (s == "hammer") return PaintClub(pen, p, len, true);
  if (s == "staff") return PaintStaff(pen, p, len);
  // Only the exact word "drawn" bends the string and adds the arrow; any other state paints the
  // bow at rest.
  if (s == "bow") return PaintBow(pen, p, len, Str(p, "state", "") == "drawn");
  if (s == "dagger") return PaintDagger(pen, p, len);
  if (s == "stick") return PaintStick(pen, p, len);
  if (s == "round_shield") return PaintShield(pen, p, false);
  if (s == "tower_shield") return PaintShield(pen, p, true);
  if (s == "drum") return PaintDrum(pen, p);
  if (s == "quiver") return PaintQuiver(pen, p, len);
  if (s == "wolf_body") return PaintWolfBody(pen, p, len);
  if (s == "tail") return PaintTail(pen, p, len);
  // A name that matches no branch paints nothing and reports nothing; IsKnownShape is the way to
  // test a name beforehand.
  if (s == "trail") return PaintTrail(pen, p, len);
}
