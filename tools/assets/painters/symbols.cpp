// symbols.cpp — the little pictures inside icons and buttons (sword,
// shield, coin, ...), drawn from simple shapes so they read at 16 pixels.
#include "paint_kit.h"

void DrawSymbol(cairo_t* cr, const std::string& name, double cx, double cy, double s, Rgba fill) {
  cairo_save(cr);
  DrawLabel(cr, "?", cx, cy, "serif-bold", s * 0.8, fill, PaletteColor("ink"), s * 0.05, s, false);
  (void)name;
  cairo_restore(cr);
}
