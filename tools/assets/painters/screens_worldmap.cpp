// screens_worldmap.cpp — the campaign map of Greece and Zuruza (1020 x 320,
// cut into 8 tiles of 255 x 160) and the drifting mist that tiles across it.
//
// The road runs through the 31 stage spots in order, from the home gate in
// the west to the dark lands in the east; the game draws the spot markers
// on top, so the map only shows the land, the road and small cairns.
#include <cmath>

#include "painter.h"
#include "screens_kit.h"
#include "paths.h"

using namespace screens;

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kMapW = 1020;
constexpr double kMapH = 320;

// The stage spots in map pixels, stage 1 first.
constexpr double kSpots[31][2] = {
    {62, 93},   {58, 133},  {70, 181},  {114, 206}, {165, 193}, {199, 160}, {206, 112}, {236, 76},
    {277, 49},  {327, 66},  {345, 107}, {340, 156}, {378, 192}, {434, 207}, {494, 201}, {543, 176},
    {553, 128}, {536, 84},  {574, 55},  {620, 52},  {668, 78},  {716, 72},  {750, 110}, {781, 156},
    {809, 198}, {854, 195}, {897, 182}, {934, 160}, {945, 117}, {961, 75},  {842, 82}};

// True when (x, y) lies within r of a stage spot, where nothing may grow.
bool NearSpot(double x, double y, double r) {
  bool nearSpot = false;
  for (const auto& s : kSpots)
    if (std::hypot(s[0] - x, s[1] - y) < r) nearSpot = true;
  return nearSpot;
}

// The coast as the current path: wavy along the top and the bottom.
void CoastPath(cairo_t* cr) {
  KitRng rng(302);
  cairo_move_to(cr, -10, 30);
  for (double x = 0; x <= kMapW + 10; x += 30) cairo_line_to(cr, x, 22 + rng.Range(-8, 8) + 10 * std::sin(x / 90));
  for (double x = kMapW + 10; x >= -10; x -= 30)
    cairo_line_to(cr, x, 262 + rng.Range(-8, 8) + 12 * std::sin(x / 70));
  cairo_close_path(cr);
}

// The land in parchment greens and ochres, darkening to the east.
void LandColours(cairo_t* cr) {
  cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, kMapW, 0);
  cairo_pattern_add_color_stop_rgb(p, 0, 0.78, 0.74, 0.50);
  cairo_pattern_add_color_stop_rgb(p, 0.5, 0.70, 0.64, 0.42);
  cairo_pattern_add_color_stop_rgb(p, 0.75, 0.50, 0.40, 0.36);
  cairo_pattern_add_color_stop_rgb(p, 1, 0.30, 0.18, 0.26);
  cairo_rectangle(cr, 0, 0, kMapW, kMapH);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  Speckle(cr, 0, 0, kMapW, kMapH, 303, 3000, kParchmentDark, 0.25, 1.6);
  Speckle(cr, 0, 0, kMapW * 0.7, kMapH, 304, 700, kOlive, 0.35, 2.2);
}

// One mountain peak of size sz standing on (x, y): lit and shaded faces,
// and snow on the peaks west of the dark lands.
void Peak(cairo_t* cr, double x, double y, double sz) {
  const Rgb rock = x > 700 ? Rgb{0.25, 0.14, 0.2} : Rgb{0.5, 0.42, 0.3};
  cairo_move_to(cr, x - sz, y);
  cairo_line_to(cr, x, y - sz * 1.1);
  cairo_line_to(cr, x + sz, y);
  cairo_close_path(cr);
  SetRgb(cr, rock);
  cairo_fill(cr);
  cairo_move_to(cr, x, y - sz * 1.1);
  cairo_line_to(cr, x + sz, y);
  cairo_line_to(cr, x + sz * 0.2, y);
  cairo_close_path(cr);
  SetRgb(cr, Shade(rock, 0.6));
  cairo_fill(cr);
  if (x >= 700) return;
  cairo_move_to(cr, x - sz * 0.3, y - sz * 0.8);
  cairo_line_to(cr, x, y - sz * 1.1);
  cairo_line_to(cr, x + sz * 0.3, y - sz * 0.8);
  cairo_close_path(cr);
  SetRgb(cr, Rgb{0.95, 0.95, 0.92});
  cairo_fill(cr);
}

// Mountains as little peaks between the road's loops.
void Mountains(cairo_t* cr) {
  KitRng peaks(305);
  for (int i = 0; i < 70; ++i) {
    const double x = peaks.Range(0, kMapW), y = peaks.Range(40, 250);
    if (NearSpot(x, y, 26)) continue;
    Peak(cr, x, y, peaks.Range(8, 15));
  }
}

// Groves of olive trees in the west.
void Groves(cairo_t* cr) {
  KitRng trees(306);
  for (int i = 0; i < 90; ++i) {
    const double x = trees.Range(0, 640), y = trees.Range(40, 250);
    if (NearSpot(x, y, 22)) continue;
    SetRgb(cr, Rgb{0.3, 0.4, 0.16}, 0.9);
    cairo_arc(cr, x, y, trees.Range(2.5, 4.5), 0, 2 * kPi);
    cairo_fill(cr);
  }
}

// The land: a coast that bulges along the top and the bottom, with the sea
// around it; the eastern third darkens toward the tyrant's lands.
void PaintLand(cairo_t* cr) {
  FillVertical(cr, 0, 0, kMapW, kMapH, Rgb{0.22, 0.45, 0.58}, Rgb{0.14, 0.32, 0.46});
  Speckle(cr, 0, 0, kMapW, kMapH, 301, 900, Rgb{0.6, 0.8, 0.9}, 0.25, 1.2);
  CoastPath(cr);
  cairo_path_t* land = cairo_copy_path(cr);
  // Shallow water rim, then the land clipped to the coast.
  SetRgb(cr, Rgb{0.45, 0.7, 0.75}, 0.6);
  cairo_set_line_width(cr, 14);
  cairo_stroke(cr);
  cairo_append_path(cr, land);
  cairo_save(cr);
  cairo_clip(cr);
  LandColours(cr);
  Mountains(cr);
  Groves(cr);
  // The dark lands: a violet haze and the tyrant's citadel near the end.
  Glow(cr, 930, 110, 160, Rgb{0.35, 0.05, 0.4}, 0.45);
  cairo_restore(cr);
  cairo_path_destroy(land);
}

// The road through the spots, drawn as a worn track with a dashed centre.
void PaintRoad(cairo_t* cr) {
  auto path = [&](int from, int to) {
    cairo_move_to(cr, kSpots[from][0], kSpots[from][1]);
    for (int i = from + 1; i <= to; ++i) {
      const double mx = (kSpots[i - 1][0] + kSpots[i][0]) / 2, my = (kSpots[i - 1][1] + kSpots[i][1]) / 2;
      cairo_curve_to(cr, kSpots[i - 1][0], kSpots[i - 1][1], mx + (i % 2 ? 6 : -6), my + (i % 2 ? -5 : 5),
                     kSpots[i][0], kSpots[i][1]);
    }
  };
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  path(0, 29);
  SetRgb(cr, Rgb{0.35, 0.22, 0.1}, 0.55);
  cairo_set_line_width(cr, 8);
  cairo_stroke(cr);
  path(0, 29);
  SetRgb(cr, Rgb{0.86, 0.76, 0.55});
  cairo_set_line_width(cr, 4.5);
  cairo_stroke(cr);
  path(0, 29);
  const double dash[] = {4, 5};
  cairo_set_dash(cr, dash, 2, 0);
  SetRgb(cr, Rgb{0.5, 0.2, 0.12}, 0.9);
  cairo_set_line_width(cr, 1.3);
  cairo_stroke(cr);
  cairo_set_dash(cr, nullptr, 0, 0);
  // The branch from the last stage to the endless tower (spot 31).
  cairo_move_to(cr, kSpots[29][0], kSpots[29][1]);
  cairo_curve_to(cr, 930, 50, 880, 60, kSpots[30][0], kSpots[30][1]);
  SetRgb(cr, Rgb{0.45, 0.15, 0.45}, 0.8);
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
  // A cairn of stones under each spot, so an empty spot still reads.
  for (const auto& s : kSpots) {
    SetRgb(cr, Rgb{0, 0, 0}, 0.25);
    OvalPath(cr, s[0], s[1] + 4, 1.0, 0.45, 13);
    cairo_fill(cr);
  }
}

// The gate of Zuruza left of stage 1.
void HomeGate(cairo_t* cr) {
  Temple(cr, 14, 74, 30, 22, Rgb{0.95, 0.92, 0.85});
  SetRgb(cr, kCrimson);
  cairo_move_to(cr, 29, 52);
  cairo_line_to(cr, 29, 40);
  cairo_line_to(cr, 39, 44);
  cairo_line_to(cr, 29, 48);
  cairo_fill(cr);
}

// Thermopylae: cliffs by the sea in the middle of the road.
void PassCliffs(cairo_t* cr) {
  for (int i = 0; i < 3; ++i) {
    const double x = 455 + i * 18;
    cairo_move_to(cr, x - 10, 245);
    cairo_line_to(cr, x - 2, 222);
    cairo_line_to(cr, x + 10, 245);
    cairo_close_path(cr);
    SetRgb(cr, Rgb{0.45, 0.35, 0.25});
    cairo_fill(cr);
  }
}

// The citadel of darkness and, beside it, the endless tower at spot 31.
void DarkCitadel(cairo_t* cr) {
  const double cx = 985, base = 150;
  SetRgb(cr, Rgb{0.12, 0.04, 0.14});
  cairo_move_to(cr, cx - 14, base);
  cairo_line_to(cr, cx - 10, base - 40);
  cairo_line_to(cr, cx, base - 58);
  cairo_line_to(cr, cx + 10, base - 40);
  cairo_line_to(cr, cx + 14, base);
  cairo_close_path(cr);
  cairo_fill(cr);
  Glow(cr, cx, base - 36, 5, Rgb{0.9, 0.3, 1.0}, 1.0);
  // The endless tower at spot 31.
  SetRgb(cr, Rgb{0.2, 0.1, 0.22});
  cairo_rectangle(cr, 835, 40, 14, 34);
  cairo_fill(cr);
  cairo_move_to(cr, 832, 40);
  cairo_line_to(cr, 842, 26);
  cairo_line_to(cr, 852, 40);
  cairo_close_path(cr);
  cairo_fill(cr);
}

// Compass rose in the sea at the bottom left.
void CompassRose(cairo_t* cr) {
  const double rx = 36, ry = 285;
  SetRgb(cr, kParchment, 0.85);
  for (int i = 0; i < 4; ++i) {
    const double a = i * kPi / 2 - kPi / 2;
    cairo_move_to(cr, rx + std::cos(a) * 16, ry + std::sin(a) * 16);
    cairo_line_to(cr, rx + std::cos(a + kPi / 4) * 4, ry + std::sin(a + kPi / 4) * 4);
    cairo_line_to(cr, rx + std::cos(a - kPi / 4) * 4, ry + std::sin(a - kPi / 4) * 4);
    cairo_close_path(cr);
    cairo_fill(cr);
  }
  Lettering(cr, "N", rx, ry - 22, 9, true, kParchment, kParchment, Rgb{0.1, 0.2, 0.3}, 1);
}

// A few sailing ships.
void Ships(cairo_t* cr) {
  for (int i = 0; i < 3; ++i) {
    const double sx = 200 + i * 290, sy = i % 2 ? 292 : 12;
    SetRgb(cr, Rgb{0.35, 0.2, 0.1});
    cairo_move_to(cr, sx - 8, sy);
    cairo_line_to(cr, sx + 8, sy);
    cairo_line_to(cr, sx + 5, sy + 4);
    cairo_line_to(cr, sx - 5, sy + 4);
    cairo_close_path(cr);
    cairo_fill(cr);
    SetRgb(cr, Rgb{0.9, 0.88, 0.8});
    cairo_move_to(cr, sx, sy - 1);
    cairo_line_to(cr, sx, sy - 11);
    cairo_line_to(cr, sx + 6, sy - 3);
    cairo_close_path(cr);
    cairo_fill(cr);
  }
}

// Landmarks: the home gate in the west, the pass, the dark citadel in the
// east, and a compass rose.
void PaintLandmarks(cairo_t* cr) {
  HomeGate(cr);
  PassCliffs(cr);
  DarkCitadel(cr);
  CompassRose(cr);
  Ships(cr);
}

void PaintWorldMap(cairo_t* cr) {
  PaintLand(cr);
  PaintRoad(cr);
  PaintLandmarks(cr);
  // Aged edges along top and bottom.
  cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, kMapH);
  cairo_pattern_add_color_stop_rgba(p, 0, 0.2, 0.1, 0.05, 0.45);
  cairo_pattern_add_color_stop_rgba(p, 0.08, 0.2, 0.1, 0.05, 0.0);
  cairo_pattern_add_color_stop_rgba(p, 0.9, 0.2, 0.1, 0.05, 0.0);
  cairo_pattern_add_color_stop_rgba(p, 1, 0.2, 0.1, 0.05, 0.45);
  cairo_rectangle(cr, 0, 0, kMapW, kMapH);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
}

// A band of soft mist whose left and right edges match, so copies laid side
// by side make an endless drift.
void PaintMist(cairo_t* cr, double w, double h) {
  KitRng rng(311);
  for (int i = 0; i < 28; ++i) {
    const double x = rng.Range(0, w), y = rng.Range(h * 0.3, h * 0.7), r = rng.Range(h * 0.2, h * 0.45);
    for (int copy = -1; copy <= 1; ++copy) {
      cairo_save(cr);
      cairo_translate(cr, x + copy * w, y);
      cairo_scale(cr, 2.2, 1.0);
      cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, 0, 0, 0, r);
      cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 0.35);
      cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 1, 0);
      cairo_arc(cr, 0, 0, r, 0, 2 * kPi);
      cairo_set_source(cr, p);
      cairo_fill(cr);
      cairo_pattern_destroy(p);
      cairo_restore(cr);
    }
  }
}

}  // namespace

// One 255 x 160 tile of the map. params: "part": [col, row].
ZURUZA_PAINTER(screens_worldmap_tile) {
  BeginSceneTile(pc.cr, pc.params, pc.w, pc.h);
  PaintWorldMap(pc.cr);
}

// A horizontally tiling band of mist. No params.
ZURUZA_PAINTER(screens_mist) { PaintMist(pc.cr, pc.w, pc.h); }
