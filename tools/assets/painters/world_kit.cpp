// world_kit.cpp — see world_kit.h.
#include "world_kit.h"

#include <cmath>

// Both looks are filled by position, so the colours must keep the field order of FieldTheme; a
// swapped pair would still compile.
FieldTheme FieldThemeByName(const std::string& name) {
  if (name == "endless") {
    return FieldTheme{
        PaletteColor("#0c0714"), PaletteColor("#3a1838"), PaletteColor("#241430"), PaletteColor("#1a1022"),
        PaletteColor("#120a18"), PaletteColor("#3a3440"), PaletteColor("#4a4248"), PaletteColor("#2c2630"),
        PaletteColor("#1a161e"), PaletteColor("#5a3a6a"), PaletteColor("#6a6470"), PaletteColor("#231c26"),
        PaletteColor("#0a070c"), true};
  }
  return FieldTheme{
      PaletteColor("#3f7cc8"), PaletteColor("#f4dca8"), PaletteColor("#8c9ab8"), PaletteColor("#58804a"),
      PaletteColor("#2e4a26"), PaletteColor("#7ea050"), PaletteColor("#5a8a36"), PaletteColor("#b89a68"),
      PaletteColor("#8a6c44"), PaletteColor("#3e6a22"), PaletteColor("#9a9488"), PaletteColor("#6a4a2a"),
      PaletteColor("#2a1c10"), false};
}

double RidgeHeight(double x, unsigned seed, double amplitude) {
  // Reseeding on each call gives every x the same six waves, so separate calls trace one
  // continuous line.
  SeededRandom rnd(seed);
  double h = 0.0;
  double weight = 1.0;
  for (int k = 1; k <= 6; k++) {
    // Next stays below 1, so this is 2k-1 or 2k; a whole count makes x = 0 and x = 960 meet.
    const int periods = k * 2 - 1 + static_cast<int>(rnd.Next() * 2);
    const double phase = rnd.Next() * 2.0 * M_PI;
    h += weight * std::sin(2.0 * M_PI * periods * x / kFieldPeriod + phase);
    weight *= 0.55;
  }
  // The weights sum to about 2.16, so the result lies within about -0.15 to 1.15 times amplitude
  // and can dip below zero.
  return amplitude * (0.5 + 0.3 * h);
}

void FillRidge(cairo_t* cr, double w, double base, double bottom, unsigned seed, double amplitude, Rgba color) {
  cairo_new_path(cr);
  cairo_move_to(cr, 0, bottom);
  // A w that is not a multiple of 4 would end the ridge short of the right edge.
  for (double x = 0; x <= w; x += 4) cairo_line_to(cr, x, base - RidgeHeight(x, seed, amplitude));
  cairo_line_to(cr, w, bottom);
  cairo_close_path(cr);
  SetColor(cr, color);
  cairo_fill(cr);
}

void FillBand(cairo_t* cr, double x, double y, double w, double h, Rgba top, Rgba bottom) {
  cairo_new_path(cr);
  cairo_rectangle(cr, x, y, w, h);
  FillVertical(cr, y, h, top, bottom);
  // Leaves no current point, which a caller's next cairo_arc would join with a line.
  cairo_new_path(cr);
}

void FillGlow(cairo_t* cr, double cx, double cy, double r, Rgba inner, Rgba outer) {
  cairo_new_path(cr);
  cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
  FillRadial(cr, cx, cy, r, inner, outer);
  cairo_new_path(cr);
}
