// ui_painters.cpp — the shared interface painters: buttons, panels, bars,
// icon frames, digit glyphs, arrows and bare symbols. Every screen's art is
// built from these, so their params keep one look across the game.
#include <cmath>

#include "paint_kit.h"

namespace {

// The optional label and symbol of a button or icon, centred in a box.
void DrawContent(const PaintContext& pc, double x, double y, double w, double h) {
  const std::string symbol = ParamStr(pc, "symbol", "");
  const std::string label = ParamStr(pc, "label", "");
  const double symSize = ParamNum(pc, "symbol_size", 0.62) * std::min(w, h);
  if (!symbol.empty() && label.empty()) {
    DrawSymbol(pc.cr, symbol, x + w / 2, y + h / 2, symSize, ParamColor(pc, "symbol_color", "parchment_light"));
  } else if (!symbol.empty()) {
    DrawSymbol(pc.cr, symbol, x + h * 0.45, y + h / 2, symSize, ParamColor(pc, "symbol_color", "parchment_light"));
    DrawLabel(pc.cr, label, x + h * 0.45 + (w - h * 0.45) / 2, y + h / 2, ParamStr(pc, "face", "serif-bold"),
              ParamNum(pc, "label_size", h * 0.42), ParamColor(pc, "label_color", "parchment_light"),
              ParamColor(pc, "label_outline", "ink"), ParamNum(pc, "label_outline_width", 1.5), w - h * 0.9, true);
  } else if (!label.empty()) {
    DrawLabel(pc.cr, label, x + w / 2, y + h / 2, ParamStr(pc, "face", "serif-bold"), ParamNum(pc, "label_size", h * 0.42),
              ParamColor(pc, "label_color", "parchment_light"), ParamColor(pc, "label_outline", "ink"),
              ParamNum(pc, "label_outline_width", 1.5), w - 8, true);
  }
}

// A Greek key (meander) band, the border ornament of panels and bars.
void Meander(cairo_t* cr, double x, double y, double w, double h, Rgba c) {
  cairo_save(cr);
  cairo_rectangle(cr, x, y, w, h);
  cairo_clip(cr);
  SetColor(cr, c);
  cairo_set_line_width(cr, std::max(1.0, h / 6));
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_SQUARE);
  const double step = h * 1.2;
  for (double px = x; px < x + w; px += step) {
    cairo_move_to(cr, px, y + h * 0.85);
    cairo_line_to(cr, px, y + h * 0.15);
    cairo_line_to(cr, px + step * 0.75, y + h * 0.15);
    cairo_line_to(cr, px + step * 0.75, y + h * 0.6);
    cairo_line_to(cr, px + step * 0.35, y + h * 0.6);
    cairo_line_to(cr, px + step * 0.35, y + h * 0.4);
  }
  cairo_stroke(cr);
  cairo_restore(cr);
}

}  // namespace

// button — a bevelled plate that reads as something to press.
//   material ("bronze", "red", "stone", "parchment", "gold", "dark", "green",
//   "blue", "iron", "wood"), shape ("rounded", "pill", "circle"), radius (px,
//   rounded only), edge (px), label, label_size, label_color, face, symbol,
//   symbol_color, symbol_size (fraction of the shorter side), pressed (bool:
//   darker, for the held state), inset (px of clear margin around the plate).
ZURUZA_PAINTER(button) {
  const double inset = ParamNum(pc, "inset", 1);
  const double x = inset, y = inset, w = pc.w - 2 * inset, h = pc.h - 2 * inset;
  Material m = MaterialByName(ParamStr(pc, "material", "bronze"));
  if (ParamBool(pc, "pressed", false)) m = {m.base, m.dark, Darker(m.dark, 0.3), m.edge};
  const std::string shape = ParamStr(pc, "shape", "rounded");
  const double radius = shape == "pill" || shape == "circle" ? std::min(w, h) / 2 : ParamNum(pc, "radius", std::min(w, h) * 0.22);

  // A drop shadow under the plate lifts it from the screen.
  cairo_save(pc.cr);
  RoundedRect(pc.cr, x + 1, y + 2, w - 1, h - 2, radius);
  cairo_set_source_rgba(pc.cr, 0, 0, 0, 0.35);
  cairo_fill(pc.cr);
  cairo_restore(pc.cr);
  if (shape == "circle") {
    const double d = std::min(w, h) - 2;
    DrawPlate(pc.cr, x + (w - d) / 2, y + (h - d) / 2 - 1, d, d, d / 2, m, ParamNum(pc, "edge", 2));
  } else {
    DrawPlate(pc.cr, x, y, w, h - 2, radius, m, ParamNum(pc, "edge", 2));
  }
  DrawContent(pc, x, y - 1, w, h - 2);
}

// panel — a framed board for popups and boxes.
//   material (the board: "parchment", "stone", "dark", "bronze", ...), rim
//   (the frame material, default "bronze"), rim_width (px), radius (px),
//   ornament (bool: a meander band inside the top and bottom rims), title
//   (text on a red cloth strip across the top), alpha (board opacity 0..1).
ZURUZA_PAINTER(panel) {
  cairo_t* cr = pc.cr;
  const double rimW = ParamNum(pc, "rim_width", 5);
  const double radius = ParamNum(pc, "radius", 10);
  const Material rim = MaterialByName(ParamStr(pc, "rim", "bronze"));
  const std::string boardName = ParamStr(pc, "material", "parchment");
  const Material board = MaterialByName(boardName);

  DrawPlate(cr, 0, 0, pc.w, pc.h, radius, rim, 1.5);
  const double bx = rimW, by = rimW, bw = pc.w - 2 * rimW, bh = pc.h - 2 * rimW;
  cairo_save(cr);
  RoundedRect(cr, bx, by, bw, bh, std::max(2.0, radius - rimW));
  cairo_clip_preserve(cr);
  const double alpha = ParamNum(pc, "alpha", 1.0);
  FillVertical(cr, by, bh, WithAlpha(board.light, alpha), WithAlpha(board.base, alpha));
  cairo_new_path(cr);
  FillRadial(cr, pc.w / 2, pc.h / 2, std::max(pc.w, pc.h) * 0.7, {0, 0, 0, 0}, {0, 0, 0, 0.28 * alpha});
  cairo_new_path(cr);
  if (boardName == "parchment" || boardName == "stone") DrawGrain(cr, bx, by, bw, bh, 0.05, unsigned(pc.w * 31 + pc.h));
  if (ParamBool(pc, "ornament", false)) {
    const double band = std::min(10.0, bh / 10);
    Meander(cr, bx + 6, by + 3, bw - 12, band, WithAlpha(board.dark, 0.8));
    Meander(cr, bx + 6, by + bh - band - 3, bw - 12, band, WithAlpha(board.dark, 0.8));
  }
  cairo_restore(cr);

  // Inner shade line: the board sits below the rim.
  RoundedRect(cr, bx + 0.5, by + 0.5, bw - 1, bh - 1, std::max(2.0, radius - rimW));
  cairo_set_source_rgba(cr, 0, 0, 0, 0.5);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);

  const std::string title = ParamStr(pc, "title", "");
  if (!title.empty()) {
    const double th = std::min(26.0, pc.h * 0.2);
    DrawPlate(cr, pc.w * 0.15, 1, pc.w * 0.7, th, 4, MaterialByName("red"), 1.5);
    DrawLabel(cr, title, pc.w / 2, 1 + th / 2, "serif-bold", th * 0.62, PaletteColor("parchment_light"),
              PaletteColor("ink"), 1.2, pc.w * 0.66, true);
  }
}

// bar — a gauge: a dark trough in a bronze rim, optionally filled.
//   rim (material, default "bronze"), trough (colour, default "#1a1210"),
//   fill (colour; "" = empty gauge), fraction (0..1 of the fill), radius,
//   rim_width (px), shine (bool: a glassy highlight over the fill).
ZURUZA_PAINTER(bar) {
  cairo_t* cr = pc.cr;
  const double rimW = ParamNum(pc, "rim_width", std::max(1.0, pc.h / 6.0));
  const double radius = ParamNum(pc, "radius", pc.h / 3.0);
  DrawPlate(cr, 0, 0, pc.w, pc.h, radius, MaterialByName(ParamStr(pc, "rim", "bronze")), 1);
  const double ix = rimW, iy = rimW, iw = pc.w - 2 * rimW, ih = pc.h - 2 * rimW;
  RoundedRect(cr, ix, iy, iw, ih, std::max(0.0, radius - rimW));
  SetColor(cr, ParamColor(pc, "trough", "#1a1210"));
  cairo_fill(cr);
  const std::string fill = ParamStr(pc, "fill", "");
  if (!fill.empty()) {
    const Rgba c = PaletteColor(fill);
    const double fw = iw * std::clamp(ParamNum(pc, "fraction", 1.0), 0.0, 1.0);
    RoundedRect(cr, ix, iy, fw, ih, std::max(0.0, radius - rimW));
    FillVertical(cr, iy, ih, Lighter(c, 0.35), Darker(c, 0.25));
    cairo_new_path(cr);
  }
  if (ParamBool(pc, "shine", true)) {
    cairo_rectangle(cr, ix + 1, iy, iw - 2, ih * 0.4);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.18);
    cairo_fill(cr);
  }
}

// icon — a symbol in an optional frame.
//   symbol (see paint_kit.h), color (the symbol's colour), frame ("none",
//   or a material: "bronze", "stone", ...), shape ("square", "circle"),
//   backdrop (colour inside the frame), symbol_size (fraction of the side),
//   badge (a short text in the lower-right corner, e.g. "x2"), glow (colour
//   of a soft halo behind the symbol; "" = none).
ZURUZA_PAINTER(icon) {
  cairo_t* cr = pc.cr;
  const double side = std::min(pc.w, pc.h);
  const std::string frame = ParamStr(pc, "frame", "none");
  double inner = side;
  if (frame != "none") {
    const Material m = MaterialByName(frame);
    const bool circle = ParamStr(pc, "shape", "square") == "circle";
    const double r = circle ? side / 2 : side * 0.18;
    DrawPlate(cr, (pc.w - side) / 2, (pc.h - side) / 2, side, side, r, m, 1.5);
    const double e = std::max(2.0, side * 0.09);
    RoundedRect(cr, (pc.w - side) / 2 + e, (pc.h - side) / 2 + e, side - 2 * e, side - 2 * e, std::max(0.0, r - e));
    const Rgba back = ParamColor(pc, "backdrop", "#2a1c14");
    FillRadial(cr, pc.w / 2, pc.h / 2 - side * 0.1, side * 0.6, Lighter(back, 0.25), back);
    cairo_new_path(cr);
    inner = side - 2 * e;
  }
  const std::string glow = ParamStr(pc, "glow", "");
  if (!glow.empty()) {
    cairo_arc(cr, pc.w / 2, pc.h / 2, inner / 2, 0, 2 * M_PI);
    FillRadial(cr, pc.w / 2, pc.h / 2, inner / 2, WithAlpha(PaletteColor(glow), 0.8), WithAlpha(PaletteColor(glow), 0));
    cairo_new_path(cr);
  }
  DrawSymbol(cr, ParamStr(pc, "symbol", "question"), pc.w / 2, pc.h / 2, inner * ParamNum(pc, "symbol_size", 0.78),
             ParamColor(pc, "color", "bronze"));
  const std::string badge = ParamStr(pc, "badge", "");
  if (!badge.empty())
    DrawLabel(cr, badge, pc.w * 0.72, pc.h * 0.8, "sans-bold", side * 0.32, PaletteColor("white"), PaletteColor("ink"),
              1.5, side * 0.5, false);
}

// symbol — a bare symbol filling the picture, no frame.
//   symbol, color, size (fraction of the shorter side, default 0.95).
ZURUZA_PAINTER(symbol) {
  DrawSymbol(pc.cr, ParamStr(pc, "symbol", "question"), pc.w / 2.0, pc.h / 2.0,
             std::min(pc.w, pc.h) * ParamNum(pc, "size", 0.95), ParamColor(pc, "color", "bronze"));
}

// glyph — one character of a digit font: a vertical gradient fill with a
// dark outline, centred in its cell so every digit of a font lines up.
//   char (the character), top, bottom (gradient colours), outline (colour),
//   outline_width (px), face ("serif-bold", "sans-bold", ...), size (px,
//   default fits the height), shadow (bool).
ZURUZA_PAINTER(glyph) {
  cairo_t* cr = pc.cr;
  const std::string ch = ParamStr(pc, "char", "0");
  const double ow = ParamNum(pc, "outline_width", std::max(1.0, pc.h / 12.0));
  const std::string face = ParamStr(pc, "face", "sans-bold");
  double size = ParamNum(pc, "size", 0);
  SelectFace(cr, face, 10);
  cairo_font_extents_t fe;
  cairo_font_extents(cr, &fe);
  // Digits share one height: the height of "0" fills the cell less the outline.
  cairo_text_extents_t zero;
  cairo_text_extents(cr, "0", &zero);
  if (size <= 0) size = 10 * (pc.h - 2 * ow - 1) / zero.height;
  SelectFace(cr, face, size);
  cairo_text_extents_t ext, z;
  cairo_text_extents(cr, ch.c_str(), &ext);
  cairo_text_extents(cr, "0", &z);
  const double x = pc.w / 2.0 - ext.x_bearing - ext.width / 2;
  const double y = pc.h / 2.0 - z.y_bearing - z.height / 2;

  if (ParamBool(pc, "shadow", false)) {
    cairo_move_to(cr, x + 1, y + 1);
    cairo_text_path(cr, ch.c_str());
    cairo_set_source_rgba(cr, 0, 0, 0, 0.5);
    cairo_set_line_width(cr, 2 * ow);
    cairo_stroke_preserve(cr);
    cairo_fill(cr);
  }
  cairo_move_to(cr, x, y);
  cairo_text_path(cr, ch.c_str());
  SetColor(cr, ParamColor(pc, "outline", "ink"));
  cairo_set_line_width(cr, 2 * ow);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke_preserve(cr);
  const double top = y + z.y_bearing, height = z.height;
  FillVertical(cr, top, height, ParamColor(pc, "top", "white"), ParamColor(pc, "bottom", "white"));
  cairo_new_path(cr);
}

// arrow — a chunky arrow for buttons and pointers.
//   dir ("right", "left", "up", "down"), color (fill), material (a plate
//   behind it, "none" by default), size (fraction of the shorter side),
//   disabled (bool: greyed and dull).
ZURUZA_PAINTER(arrow) {
  const std::string material = ParamStr(pc, "material", "none");
  if (material != "none") {
    DrawPlate(pc.cr, 0, 0, pc.w, pc.h, std::min(pc.w, pc.h) * 0.25, MaterialByName(material), 1.5);
  }
  const bool disabled = ParamBool(pc, "disabled", false);
  const Rgba c = disabled ? PaletteColor("#6a645c") : ParamColor(pc, "color", "gold");
  DrawSymbol(pc.cr, "arrow_" + ParamStr(pc, "dir", "right"), pc.w / 2.0, pc.h / 2.0,
             std::min(pc.w, pc.h) * ParamNum(pc, "size", 0.92), c);
  if (disabled) {
    cairo_rectangle(pc.cr, 0, 0, pc.w, pc.h);
    cairo_set_operator(pc.cr, CAIRO_OPERATOR_ATOP);
    cairo_set_source_rgba(pc.cr, 0.2, 0.2, 0.2, 0.35);
    cairo_fill(pc.cr);
  }
}

// ribbon — a red cloth banner with a text, for captions and warnings.
//   text, material (default "red"), size (px), color, tails (bool: forked
//   ends).
ZURUZA_PAINTER(ribbon) {
  cairo_t* cr = pc.cr;
  const Material m = MaterialByName(ParamStr(pc, "material", "red"));
  const double t = ParamBool(pc, "tails", true) ? pc.h * 0.45 : 0;
  cairo_move_to(cr, 0, 2);
  cairo_line_to(cr, pc.w, 2);
  cairo_line_to(cr, pc.w - t, pc.h / 2.0);
  cairo_line_to(cr, pc.w, pc.h - 2);
  cairo_line_to(cr, 0, pc.h - 2);
  cairo_line_to(cr, t, pc.h / 2.0);
  cairo_close_path(cr);
  SetColor(cr, m.edge);
  cairo_set_line_width(cr, 2);
  cairo_stroke_preserve(cr);
  FillVertical(cr, 2, pc.h - 4, m.light, m.dark);
  cairo_new_path(cr);
  cairo_set_source_rgba(cr, 1, 0.85, 0.5, 0.7);
  cairo_set_line_width(cr, 1);
  cairo_move_to(cr, t * 0.5, 5);
  cairo_line_to(cr, pc.w - t * 0.5, 5);
  cairo_move_to(cr, t * 0.5, pc.h - 5);
  cairo_line_to(cr, pc.w - t * 0.5, pc.h - 5);
  cairo_stroke(cr);
  DrawLabel(cr, ParamStr(pc, "text", ""), pc.w / 2.0, pc.h / 2.0, "serif-bold", ParamNum(pc, "size", pc.h * 0.5),
            ParamColor(pc, "color", "parchment_light"), PaletteColor("ink"), 1.5, pc.w - 2 * t - 8, true);
}

// cover — a flat rounded shape, for overlays the game tints or fades.
//   color, radius (px), alpha (0..1), ring (px: only an outline of that width).
ZURUZA_PAINTER(cover) {
  const double ring = ParamNum(pc, "ring", 0);
  RoundedRect(pc.cr, ring / 2, ring / 2, pc.w - ring, pc.h - ring, ParamNum(pc, "radius", 0));
  SetColor(pc.cr, WithAlpha(ParamColor(pc, "color", "black"), ParamNum(pc, "alpha", 1.0)));
  if (ring > 0) {
    cairo_set_line_width(pc.cr, ring);
    cairo_stroke(pc.cr);
  } else {
    cairo_fill(pc.cr);
  }
}
