// world_sky.cpp — the strip of sky drawn above the map's top edge (seen
// when the view is pulled up or zoomed out), and the 16 x 16 pictures of
// the tile layer.
//
//   world_sky   theme: "campaign" or "endless"; 960 x 140, cut in four.
//   world_cell  theme, kind: "grass_edge", "earth", "bank" or "rampart".
#include <cmath>

#include "world_kit.h"

ZURUZA_PAINTER(world_sky) {
  const FieldTheme t = FieldThemeByName(ParamStr(pc, "theme", "campaign"));
  FillBand(pc.cr, 0, 0, pc.w, pc.h, Darker(t.skyTop, 0.35), t.skyTop);
  SeededRandom rnd(97);
  for (int i = 0; i < (t.night ? 80 : 5); i++) {
    const double cx = rnd.Range(0, pc.w), cy = rnd.Range(10, pc.h - 20), s = rnd.Range(1.0, 30.0);
    Wrapped(cx, [&](double x) {
      if (t.night) {
        SetColor(pc.cr, WithAlpha(PaletteColor("parchment_light"), 0.3 + 0.02 * s));
        cairo_arc(pc.cr, x, cy, 0.5 + s / 30, 0, 2 * M_PI);
      } else {
        SetColor(pc.cr, WithAlpha(PaletteColor("white"), 0.35));
        cairo_save(pc.cr);
        cairo_translate(pc.cr, x, cy);
        cairo_scale(pc.cr, 2.2, 0.5);
        cairo_arc(pc.cr, 0, 0, s, 0, 2 * M_PI);
        cairo_restore(pc.cr);
      }
      cairo_fill(pc.cr);
    });
  }
}

ZURUZA_PAINTER(world_cell) {
  const FieldTheme t = FieldThemeByName(ParamStr(pc, "theme", "campaign"));
  const std::string kind = ParamStr(pc, "kind", "earth");
  cairo_t* cr = pc.cr;
  if (kind == "grass_edge") {
    FillBand(cr, 0, 0, pc.w, pc.h, t.groundBack, Darker(t.groundBack, 0.1));
    SetColor(cr, t.tuft);
    cairo_set_line_width(cr, 1);
    for (int x = 1; x < pc.w; x += 3) {
      cairo_move_to(cr, x, 6);
      cairo_line_to(cr, x + 1, 1);
    }
    cairo_stroke(cr);
  } else if (kind == "bank") {
    FillBand(cr, 0, 0, pc.w, pc.h, t.bank, t.bankDark);
    SetColor(cr, Darker(t.stone, 0.3));
    cairo_arc(cr, pc.w * 0.35, pc.h * 0.6, pc.w * 0.22, 0, 2 * M_PI);
    cairo_fill(cr);
  } else if (kind == "rampart") {
    SetColor(cr, Darker(t.stone, 0.2));
    cairo_paint(cr);
    SetColor(cr, Darker(t.stone, 0.55));
    cairo_set_line_width(cr, 1);
    cairo_rectangle(cr, 0.5, 0.5, pc.w - 1, pc.h / 2.0 - 1);
    cairo_rectangle(cr, -pc.w / 2.0 + 0.5, pc.h / 2.0 + 0.5, pc.w - 1, pc.h / 2.0 - 1);
    cairo_rectangle(cr, pc.w / 2.0 + 0.5, pc.h / 2.0 + 0.5, pc.w - 1, pc.h / 2.0 - 1);
    cairo_stroke(cr);
  } else {
    FillBand(cr, 0, 0, pc.w, pc.h, t.groundBack, t.groundFront);
    DrawGrain(cr, 0, 0, pc.w, pc.h, 0.12, 17);
  }
}
