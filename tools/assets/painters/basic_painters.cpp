// basic_painters.cpp — the simplest painters: flat fills and plain text.
#include "paint_kit.h"

// solid — fills the whole picture with one colour.
//   color: the fill (default "white").
ZURUZA_PAINTER(solid) {
  SetColor(pc.cr, ParamColor(pc, "color", "white"));
  cairo_paint(pc.cr);
}

// text — a line of text centred in the picture.
//   text, face ("serif", "serif-bold", "sans", "sans-bold"), size (px),
//   color, outline (colour), outline_width (px, 0 = none), shadow (bool).
ZURUZA_PAINTER(text) {
  DrawLabel(pc.cr, ParamStr(pc, "text", ""), pc.w / 2.0, pc.h / 2.0, ParamStr(pc, "face", "serif-bold"),
            ParamNum(pc, "size", pc.h * 0.7), ParamColor(pc, "color", "parchment_light"),
            ParamColor(pc, "outline", "ink"), ParamNum(pc, "outline_width", 1.5), pc.w - 2,
            ParamBool(pc, "shadow", true));
}
