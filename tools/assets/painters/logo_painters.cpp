// logo_painters.cpp — the studio's logo screens, painted on white: the
// splash seal, the publisher's name plate, the sponsor's laurel and the
// developer's mark. Each is one canvas cut into the pieces the logo screen
// lays side by side.
#include <cmath>

#include "paint_kit.h"

// logo_seal — a round bronze seal with a crested helmet and a name.
//   text (name on the seal), subtitle (small text under the seal).
ZURUZA_PAINTER(logo_seal) {
  cairo_t* cr = pc.cr;
  const double cx = pc.w / 2.0, cy = pc.h * 0.45, r = std::min(pc.w, pc.h) * 0.36;
  cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
  SetColor(cr, PaletteColor("bronze_dark"));
  cairo_fill(cr);
  cairo_arc(cr, cx, cy, r - 4, 0, 2 * M_PI);
  FillRadial(cr, cx - r * 0.3, cy - r * 0.3, r * 1.4, PaletteColor("bronze_light"), PaletteColor("bronze_dark"));
  cairo_new_path(cr);
  cairo_arc(cr, cx, cy, r * 0.8, 0, 2 * M_PI);
  SetColor(cr, PaletteColor("#4a2a0e"));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  DrawSymbol(cr, "helmet", cx, cy - r * 0.05, r * 1.0, PaletteColor("gold"));
  DrawLabel(cr, ParamStr(pc, "text", "ZURUZA"), cx, pc.h * 0.88, "serif-bold", pc.h * 0.1, PaletteColor("red_dark"),
            PaletteColor("white"), 0, pc.w * 0.9, false);
}

// logo_plate — a wide name plate: a laurel, a name in capitals and a
// subtitle, for the publisher screen.  text, subtitle, color.
ZURUZA_PAINTER(logo_plate) {
  cairo_t* cr = pc.cr;
  const double h = pc.h;
  DrawSymbol(cr, "laurel", h * 0.5, h * 0.5, h * 0.9, PaletteColor("green"));
  DrawSymbol(cr, "helmet", h * 0.5, h * 0.45, h * 0.45, PaletteColor("bronze"));
  DrawLabel(cr, ParamStr(pc, "text", "ZURUZA"), (pc.w + h) / 2.0, h * 0.42, "serif-bold", h * 0.46,
            ParamColor(pc, "color", "red_dark"), PaletteColor("white"), 0, pc.w - h * 1.2, false);
  DrawLabel(cr, ParamStr(pc, "subtitle", ""), (pc.w + h) / 2.0, h * 0.8, "serif", h * 0.17, PaletteColor("bronze_dark"),
            PaletteColor("white"), 0, pc.w - h * 1.2, false);
}

// logo_laurel — a laurel wreath around a name, with lines of text under
// it, for the sponsor screen.  text, lines (array of strings), color.
ZURUZA_PAINTER(logo_laurel) {
  cairo_t* cr = pc.cr;
  const double cx = pc.w / 2.0, cy = pc.h * 0.36, r = pc.w * 0.34;
  DrawSymbol(cr, "laurel", cx, cy, r * 2.2, PaletteColor("green"));
  DrawSymbol(cr, "shield", cx, cy - r * 0.15, r * 0.9, PaletteColor("red"));
  DrawSymbol(cr, "spear", cx, cy - r * 0.15, r * 0.7, PaletteColor("gold"));
  DrawLabel(cr, ParamStr(pc, "text", ""), cx, pc.h * 0.7, "serif-bold", pc.h * 0.08, ParamColor(pc, "color", "red_dark"),
            PaletteColor("white"), 0, pc.w * 0.92, false);
  if (pc.params.contains("lines") && pc.params["lines"].is_array()) {
    double y = pc.h * 0.8;
    for (const auto& line : pc.params["lines"]) {
      DrawLabel(cr, line.is_string() ? line.get<std::string>() : "", cx, y, "serif", pc.h * 0.045,
                PaletteColor("bronze_dark"), PaletteColor("white"), 0, pc.w * 0.9, false);
      y += pc.h * 0.065;
    }
  }
}

// logo_mark — the developer's mark: a meander-framed plate with the studio
// name in bronze letters and a motto.  text, motto.
ZURUZA_PAINTER(logo_mark) {
  cairo_t* cr = pc.cr;
  const double w = pc.w, h = pc.h;
  DrawPlate(cr, w * 0.04, h * 0.1, w * 0.92, h * 0.62, 12, MaterialByName("dark"), 4);
  DrawLabel(cr, ParamStr(pc, "text", "ZURUZA"), w / 2, h * 0.41, "serif-bold", h * 0.36, PaletteColor("gold"),
            PaletteColor("bronze_dark"), 2.5, w * 0.84, true);
  DrawLabel(cr, ParamStr(pc, "motto", ""), w / 2, h * 0.86, "serif", h * 0.1, PaletteColor("bronze_dark"),
            PaletteColor("white"), 0, w * 0.9, false);
}
