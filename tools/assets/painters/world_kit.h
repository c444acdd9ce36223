// world_kit.h — helpers shared by the battlefield painters: the two looks
// of the field, a seeded random source, and shapes that wrap round the
// field's 960-pixel period so the background repeats without a seam.
#pragma once

#include <cairo.h>

#include <string>

#include "paint_kit.h"

constexpr double kFieldPeriod = 960.0;   // the mosaic repeats every 960 pixels
constexpr double kGroundTop = 256.0;     // the grid cell row holding the ground line
constexpr double kGroundLine = 266.0;
constexpr double kGroundBottom = 512.0;  // ground line + full depth, to the cell

// The colours of one look of the field.
struct FieldTheme {
  Rgba skyTop, skyHorizon;
  Rgba farHills, nearHills, treeLine;
  Rgba groundBack, groundFront, path, pathEdge, tuft, stone;
  Rgba bank, bankDark;
  bool night;   // the endless field: moonlight, braziers, flagstones
};
// "campaign" (the daylight field before the gate) or "endless" (the dark
// arena of the floors); unknown names give the campaign's.
FieldTheme FieldThemeByName(const std::string& name);

// A linear congruential source: the same seed paints the same field.
struct SeededRandom {
  unsigned state;
  explicit SeededRandom(unsigned seed) : state(seed * 2654435761u + 12345u) {}
  double Next() {
    state = state * 1664525u + 1013904223u;
    return (state >> 8) / double(1 << 24);
  }
  double Range(double lo, double hi) { return lo + (hi - lo) * Next(); }
};

// A ridge line whose height repeats every kFieldPeriod: a sum of sines of
// whole periods, seeded.
double RidgeHeight(double x, unsigned seed, double amplitude);
// Fills from the ridge (base - RidgeHeight) down to y = bottom across w.
void FillRidge(cairo_t* cr, double w, double base, double bottom, unsigned seed, double amplitude, Rgba color);
// Calls draw at x and at x +- kFieldPeriod, so shapes near an edge wrap.
template <typename F>
void Wrapped(double x, F draw) {
  draw(x - kFieldPeriod);
  draw(x);
  draw(x + kFieldPeriod);
}

// A rectangle filled with a vertical gradient from top to bottom colour.
void FillBand(cairo_t* cr, double x, double y, double w, double h, Rgba top, Rgba bottom);
// A disc of radius r fading from the inner colour at its centre.
void FillGlow(cairo_t* cr, double cx, double cy, double r, Rgba inner, Rgba outer);
