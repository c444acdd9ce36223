// world_field.cpp — the battlefield background, painted once as a 960 x 720
// canvas that the art source cuts into the 4 x 4 mosaic: sky and distant
// country above the ground line, the ground band where the bodies fight,
// and the earthen bank along the front edge. Every shape wraps round the
// 960-pixel period, so the mosaic repeats along a wider field without a seam.
//
//   theme: "campaign" (the daylight field before the gate) or "endless"
//          (the dark arena of the floors).
#include <cmath>
#include <utility>

#include "world_kit.h"
#include "paths.h"

namespace {

constexpr double kBankTop = 506.0;   // ground line + 240: the front edge of the band

void PaintSky(cairo_t* cr, double w, const FieldTheme& t) {
  FillBand(cr, 0, 0, w, kGroundTop, t.skyTop, t.skyHorizon);
  SeededRandom rnd(7);
  if (t.night) {
    for (int i = 0; i < 140; i++) {
      const double x = rnd.Range(0, w), y = rnd.Range(0, 200), r = rnd.Range(0.4, 1.3);
      SetColor(cr, WithAlpha(PaletteColor("parchment_light"), rnd.Range(0.3, 0.9)));
      cairo_arc(cr, x, y, r, 0, 2 * M_PI);
      cairo_fill(cr);
    }
    // A blood moon over the arena.
    FillGlow(cr, 700, 70, 70, WithAlpha(PaletteColor("red_light"), 0.35), WithAlpha(PaletteColor("red"), 0.0));
    SetColor(cr, PaletteColor("#c84a3a"));
    cairo_arc(cr, 700, 70, 26, 0, 2 * M_PI);
    cairo_fill(cr);
    SetColor(cr, WithAlpha(PaletteColor("red_dark"), 0.5));
    cairo_arc(cr, 708, 64, 8, 0, 2 * M_PI);
    cairo_arc(cr, 692, 80, 5, 0, 2 * M_PI);
    cairo_fill(cr);
    return;
  }
  FillGlow(cr, 250, 150, 160, WithAlpha(PaletteColor("gold_light"), 0.55), WithAlpha(PaletteColor("gold"), 0.0));
  for (int i = 0; i < 9; i++) {
    const double cx = rnd.Range(0, w), cy = rnd.Range(30, 150), s = rnd.Range(18, 40);
    Wrapped(cx, [&](double x) {
      for (int k = 0; k < 5; k++) {
        SetColor(cr, WithAlpha(PaletteColor("white"), 0.55));
        OvalPath(cr, x + (k - 2) * s * 0.7, cy + std::fabs(k - 2) * s * 0.12, 1.0, 0.45, s * (1.0 - std::fabs(k - 2) * 0.18));
        cairo_fill(cr);
      }
    });
  }
}

// A far-off walled town on the hills (the campaign) or black spires (the
// arena), drawn in the haze colour of the far hills.
void PaintDistance(cairo_t* cr, double w, const FieldTheme& t) {
  FillRidge(cr, w, 222, kGroundTop + 8, 11, 90, t.farHills);
  const Rgba wall = Darker(t.farHills, 0.18);
  SetColor(cr, wall);
  if (t.night) {
    SeededRandom rnd(31);
    for (int i = 0; i < 7; i++) {
      const double x = rnd.Range(0, w), hgt = rnd.Range(60, 130), half = rnd.Range(6, 12);
      Wrapped(x, [&](double px) {
        cairo_move_to(cr, px - half, 236);
        cairo_line_to(cr, px - half * 0.3, 236 - hgt);
        cairo_line_to(cr, px, 236 - hgt - 18);
        cairo_line_to(cr, px + half * 0.3, 236 - hgt);
        cairo_line_to(cr, px + half, 236);
        cairo_close_path(cr);
        cairo_fill(cr);
      });
    }
  } else {
    Wrapped(610, [&](double x) {
      cairo_rectangle(cr, x - 70, 170, 140, 40);
      for (int k = 0; k < 4; k++) cairo_rectangle(cr, x - 80 + k * 50, 150, 18, 60);
      for (int k = 0; k < 15; k++) cairo_rectangle(cr, x - 70 + k * 10, 165, 5, 6);
      cairo_fill(cr);
      SetColor(cr, Darker(wall, 0.25));
      cairo_rectangle(cr, x - 8, 186, 16, 24);
      cairo_fill(cr);
      SetColor(cr, PaletteColor("red"));
      cairo_rectangle(cr, x - 72, 134, 2, 16);
      cairo_fill(cr);
      cairo_move_to(cr, x - 70, 134);
      cairo_line_to(cr, x - 58, 138);
      cairo_line_to(cr, x - 70, 142);
      cairo_fill(cr);
      SetColor(cr, wall);
    });
  }
  FillRidge(cr, w, 252, kGroundTop + 8, 23, 34, t.nearHills);
}

// Bushes or broken stones along the back edge of the field.
void PaintTreeLine(cairo_t* cr, double w, const FieldTheme& t) {
  SeededRandom rnd(43);
  for (int i = 0; i < 70; i++) {
    const double cx = rnd.Range(0, w), r = rnd.Range(7, 16), shade = rnd.Range(0.0, 0.3);
    Wrapped(cx, [&](double x) {
      SetColor(cr, Darker(t.treeLine, shade));
      if (t.night) {
        cairo_rectangle(cr, x - r * 0.6, kGroundTop + 4 - r * 1.4, r * 1.2, r * 1.4);
      } else {
        cairo_arc(cr, x, kGroundTop + 2 - r * 0.6, r, 0, 2 * M_PI);
      }
      cairo_fill(cr);
    });
  }
}

// The road along the middle of the band, its edges wandering in step
// with the field's period.
double RoadEdge(double x, double base, unsigned seed) { return base + RidgeHeight(x, seed, 14) - 7; }

void PaintFieldRoad(cairo_t* cr, double w, const FieldTheme& t) {
  cairo_new_path(cr);
  for (double x = 0; x <= w; x += 4) cairo_line_to(cr, x, RoadEdge(x, 356, 71));
  for (double x = w; x >= 0; x -= 4) cairo_line_to(cr, x, RoadEdge(x, 424, 73));
  cairo_close_path(cr);
  SetColor(cr, t.path);
  cairo_fill(cr);
  // The two edges are stroked apart: the closed outline's ends would draw
  // a seam where the mosaic repeats.
  SetColor(cr, t.pathEdge);
  cairo_set_line_width(cr, 2);
  for (const auto& [base, seed] : {std::pair{356.0, 71u}, std::pair{424.0, 73u}}) {
    cairo_move_to(cr, -4, RoadEdge(-4, base, seed));
    for (double x = 0; x <= w + 4; x += 4) cairo_line_to(cr, x, RoadEdge(x, base, seed));
    cairo_stroke(cr);
  }
  for (double y : {380.0, 400.0}) {
    SetColor(cr, WithAlpha(t.pathEdge, 0.45));
    cairo_set_line_width(cr, 2.5);
    cairo_move_to(cr, -4, y + RidgeHeight(-4, 79, 6));
    for (double x = 0; x <= w + 4; x += 4) cairo_line_to(cr, x, y + RidgeHeight(x, 79, 6));
    cairo_stroke(cr);
  }
}

// One speck of the grass at (x, cy): pick < 0.72 a tuft, < 0.86 a flower,
// else a stone; size and depth grow toward the viewer.
struct GrassSpeck {
  double cy, depth, size, pick, shade;
  bool yellow;
};

void PaintSpeck(cairo_t* cr, double x, const GrassSpeck& g, const FieldTheme& t) {
  const double cy = g.cy, size = g.size;
  if (g.pick < 0.72) {
    SetColor(cr, Darker(t.tuft, g.shade));
    cairo_set_line_width(cr, 1.2);
    for (int k = -2; k <= 2; k++) {
      cairo_move_to(cr, x + k * 1.5, cy);
      cairo_line_to(cr, x + k * 2.6, cy - size * (1.0 - std::fabs(k) * 0.2));
    }
    cairo_stroke(cr);
  } else if (g.pick < 0.86) {
    SetColor(cr, PaletteColor(g.yellow ? "yellow" : "parchment_light"));
    cairo_arc(cr, x, cy, 1.2 + g.depth, 0, 2 * M_PI);
    cairo_fill(cr);
  } else {
    SetColor(cr, t.stone);
    OvalPath(cr, x, cy, 1.0, 0.6, size * 0.8);
    cairo_fill(cr);
    SetColor(cr, WithAlpha(PaletteColor("white"), 0.25));
    cairo_arc(cr, x - size * 0.2, cy - size * 0.2, size * 0.25, 0, 2 * M_PI);
    cairo_fill(cr);
  }
}

// Tufts, flowers and stones, scattered over the whole band.
void PaintGrassSpecks(cairo_t* cr, double w, const FieldTheme& t) {
  SeededRandom rnd(59);
  for (int i = 0; i < 420; i++) {
    GrassSpeck g;
    const double cx = rnd.Range(0, w);
    g.cy = rnd.Range(kGroundLine + 4, kBankTop - 2);
    g.depth = (g.cy - kGroundLine) / (kBankTop - kGroundLine);
    g.size = 3 + g.depth * 5;
    g.pick = rnd.Next();
    g.shade = rnd.Range(0, 0.3);
    g.yellow = rnd.Next() < 0.5;
    Wrapped(cx, [&](double x) { PaintSpeck(cr, x, g, t); });
  }
}

void PaintGrass(cairo_t* cr, double w, const FieldTheme& t) {
  PaintFieldRoad(cr, w, t);
  PaintGrassSpecks(cr, w, t);
}

// Flagstones laid in rows that grow taller toward the viewer, with cracks,
// moss and the glow of braziers along the back wall.
void PaintFlagstones(cairo_t* cr, double, const FieldTheme& t) {
  double y = kGroundLine - 6;
  int row = 0;
  while (y < kBankTop) {
    const double h = 14 + row * 1.6;
    const double stoneW = 40 + row * 3.0;
    const double offset = (row % 2) * stoneW / 2;
    const int count = static_cast<int>(std::ceil(kFieldPeriod / stoneW));
    const double step = kFieldPeriod / count;   // whole stones per period keep the wrap
    for (int i = -1; i <= count; i++) {
      const double x = i * step + offset;
      // Each stone takes its looks from its place in the period, so the
      // stone cut by the seam looks the same on both sides.
      SeededRandom rnd(static_cast<unsigned>(row * 131 + (i + count) % count));
      SetColor(cr, Mix(t.groundBack, t.groundFront, rnd.Range(0.0, 1.0)));
      RoundedRect(cr, x + 1, y + 1, step - 2, h - 2, 3);
      cairo_fill(cr);
      if (rnd.Next() < 0.3) {
        SetColor(cr, WithAlpha(PaletteColor("black"), 0.35));
        cairo_set_line_width(cr, 1);
        cairo_move_to(cr, x + rnd.Range(4, step - 4), y + 2);
        cairo_line_to(cr, x + rnd.Range(4, step - 4), y + h / 2);
        cairo_line_to(cr, x + rnd.Range(4, step - 4), y + h - 2);
        cairo_stroke(cr);
      }
      if (rnd.Next() < 0.2) {
        SetColor(cr, WithAlpha(t.tuft, 0.6));
        cairo_arc(cr, x + rnd.Range(0, step), y + h - 2, rnd.Range(2, 5), 0, 2 * M_PI);
        cairo_fill(cr);
      }
    }
    y += h;
    row++;
  }
  for (double bx : {120.0, 360.0, 600.0, 840.0}) {
    FillGlow(cr, bx, kGroundLine - 4, 60, WithAlpha(PaletteColor("fire"), 0.35), WithAlpha(PaletteColor("fire"), 0.0));
    SetColor(cr, PaletteColor("iron_dark"));
    cairo_rectangle(cr, bx - 6, kGroundLine - 20, 12, 16);
    cairo_fill(cr);
    SetColor(cr, PaletteColor("fire"));
    cairo_move_to(cr, bx - 6, kGroundLine - 20);
    cairo_curve_to(cr, bx - 4, kGroundLine - 34, bx + 2, kGroundLine - 30, bx, kGroundLine - 42);
    cairo_curve_to(cr, bx + 6, kGroundLine - 30, bx + 6, kGroundLine - 26, bx + 6, kGroundLine - 20);
    cairo_close_path(cr);
    cairo_fill(cr);
  }
}

void PaintGround(cairo_t* cr, double w, const FieldTheme& t) {
  FillBand(cr, 0, kGroundTop, w, kBankTop - kGroundTop + 2, t.groundBack, t.groundFront);
  if (t.night) {
    PaintFlagstones(cr, w, t);
  } else {
    PaintGrass(cr, w, t);
  }
  // A soft shade along the back edge: the ground line reads as a fold.
  FillBand(cr, 0, kGroundTop, w, 18, WithAlpha(PaletteColor("black"), 0.28), WithAlpha(PaletteColor("black"), 0.0));
}

// The earthen or stone bank below the front edge of the band.
void PaintBank(cairo_t* cr, double w, double h, const FieldTheme& t) {
  FillBand(cr, 0, kBankTop, w, h - kBankTop, t.bank, t.bankDark);
  SeededRandom rnd(83);
  for (int i = 0; i < 60; i++) {
    const double cx = rnd.Range(0, w), cy = rnd.Range(kBankTop + 14, h - 10), r = rnd.Range(6, 22);
    // Rocks sink into the dark toward the bottom of the bank.
    const double shade = rnd.Range(0.1, 0.4) + (t.night ? 0.35 : 0.0) + 0.3 * (cy - kBankTop) / (h - kBankTop);
    Wrapped(cx, [&](double x) {
      SetColor(cr, Darker(t.stone, shade));
      OvalPath(cr, x, cy, 1.0, 0.7, r);
      cairo_fill(cr);
      SetColor(cr, WithAlpha(PaletteColor("white"), 0.12));
      OvalPath(cr, x - r * 0.25, cy - r * 0.25, 1.0, 0.5, r * 0.45);
      cairo_fill(cr);
    });
  }
  // The lip of the band overhangs the bank.
  cairo_new_path(cr);
  cairo_move_to(cr, 0, kBankTop);
  for (double x = 0; x <= w; x += 4) cairo_line_to(cr, x, kBankTop + 6 + RidgeHeight(x, 89, 10));
  cairo_line_to(cr, w, kBankTop);
  cairo_close_path(cr);
  SetColor(cr, t.night ? Darker(t.groundFront, 0.2) : Darker(t.tuft, 0.1));
  cairo_fill(cr);
  FillBand(cr, 0, h - 90, w, 90, WithAlpha(PaletteColor("black"), 0.0), WithAlpha(PaletteColor("black"), 0.45));
}

}  // namespace

ZURUZA_PAINTER(world_field) {
  const FieldTheme t = FieldThemeByName(ParamStr(pc, "theme", "campaign"));
  const double w = pc.w, h = pc.h;
  PaintSky(pc.cr, w, t);
  PaintDistance(pc.cr, w, t);
  PaintTreeLine(pc.cr, w, t);
  PaintGround(pc.cr, w, t);
  PaintBank(pc.cr, w, h, t);
  DrawGrain(pc.cr, 0, 0, w, h, 0.05, t.night ? 5 : 3);
}
