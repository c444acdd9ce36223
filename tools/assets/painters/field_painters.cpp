// field_painters.cpp — pictures that stand on the battlefield: flags,
// gates, flag spots, chests, barricade carts, clouds of the fog and the
// soft shadow under every body. All stand on their pivot at the foot.
#include <cmath>

#include "paint_kit.h"
#include "paths.h"

namespace {

unsigned Seed(const PaintContext& pc) { return unsigned(ParamNum(pc, "seed", 7)); }

// A stone base the flags stand on.
void Plinth(cairo_t* cr, double cx, double bottom, double w, double h) {
  DrawPlate(cr, cx - w / 2, bottom - h, w, h, 2, MaterialByName("stone"), 1);
}

}  // namespace

namespace {

// The banner pole from its top down to the plinth, and its gold crest.
void FlagPole(const PaintContext& pc, double poleX, double poleTop, double baseH) {
  cairo_t* cr = pc.cr;
  const double w = pc.w, h = pc.h;
  const Rgba poleColor = ParamStr(pc, "pole", "wood") == "iron" ? PaletteColor("iron_dark") : PaletteColor("wood");
  cairo_rectangle(cr, poleX - 2, poleTop, 4, h - baseH - poleTop);
  InkOutlineAndFill(cr, 1.5, poleColor);

  if (ParamStr(pc, "crest", "spear") == "crescent") {
    cairo_arc(cr, poleX, poleTop, w * 0.09, M_PI * 0.1, M_PI * 0.9);
    cairo_arc_negative(cr, poleX, poleTop - w * 0.03, w * 0.07, M_PI * 0.85, M_PI * 0.15);
    cairo_close_path(cr);
  } else {
    cairo_move_to(cr, poleX, poleTop - h * 0.06);
    cairo_line_to(cr, poleX + w * 0.05, poleTop + 2);
    cairo_line_to(cr, poleX - w * 0.05, poleTop + 2);
    cairo_close_path(cr);
  }
  InkOutlineAndFill(cr, 1.2, PaletteColor("gold"));
}

// The cloth's outline: it hangs from a crossbar and waves a little; the
// legions of darkness fly it with a ragged lower edge.
void FlagClothPath(cairo_t* cr, double cx0, double cx1, double cy0, double cy1, double h, bool ragged) {
  cairo_move_to(cr, cx0, cy0);
  cairo_curve_to(cr, cx0 + (cx1 - cx0) * 0.4, cy0 - 3, cx0 + (cx1 - cx0) * 0.6, cy0 + 4, cx1, cy0);
  cairo_curve_to(cr, cx1 - 3, cy0 + (cy1 - cy0) * 0.4, cx1 + 2, cy0 + (cy1 - cy0) * 0.7, cx1 - 2, cy1);
  if (ragged) {
    for (int i = 1; i <= 6; i++) {
      const double t = i / 6.0;
      cairo_line_to(cr, cx1 - (cx1 - cx0) * (t - 1.0 / 12), cy1 + (i % 2 ? -h * 0.05 : h * 0.03));
      cairo_line_to(cr, cx1 - (cx1 - cx0) * t, cy1 - (i % 2 ? h * 0.01 : 0));
    }
  } else {
    cairo_line_to(cr, (cx0 + cx1) / 2, cy1 - h * 0.08);
    cairo_line_to(cr, cx0, cy1);
  }
  cairo_close_path(cr);
}

// The cloth in folds of light and shade, its trim and its emblem.
void FlagCloth(const PaintContext& pc, double cx0, double cx1, double cy0, double cy1) {
  cairo_t* cr = pc.cr;
  FlagClothPath(cr, cx0, cx1, cy0, cy1, pc.h, ParamBool(pc, "tattered", false));
  const Rgba cloth = ParamColor(pc, "cloth", "red");
  SetColor(cr, PaletteColor("ink"));
  cairo_set_line_width(cr, 2);
  cairo_stroke_preserve(cr);
  cairo_pattern_t* p = cairo_pattern_create_linear(cx0, 0, cx1, 0);
  for (int i = 0; i <= 4; i++) {
    const Rgba c = i % 2 ? Darker(cloth, 0.25) : Lighter(cloth, 0.1);
    cairo_pattern_add_color_stop_rgba(p, i / 4.0, c.r, c.g, c.b, 1);
  }
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);

  cairo_move_to(cr, cx0, cy0 + 3);
  cairo_line_to(cr, cx1 - 1, cy0 + 3);
  SetColor(cr, ParamColor(pc, "trim", "gold"));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);

  const std::string emblem = ParamStr(pc, "emblem", "");
  if (!emblem.empty())
    DrawSymbol(cr, emblem, (cx0 + cx1) / 2, (cy0 + cy1) / 2, std::min(cx1 - cx0, cy1 - cy0) * 0.62,
               ParamColor(pc, "emblem_color", "gold"));
}

}  // namespace

// flag — a war banner on a pole over a stone plinth.
//   cloth (colour: red for the player's side, "dark" purple for the enemy),
//   trim (colour of the cloth's edge), emblem (a symbol on the cloth),
//   emblem_color, pole ("wood" or "iron"), crest ("spear", "crescent"),
//   tattered (bool: a ragged lower edge, for the legions of darkness).
ZURUZA_PAINTER(flag) {
  const double w = pc.w, h = pc.h;
  const double poleX = w * 0.3, poleTop = h * 0.06, baseH = h * 0.1;
  Plinth(pc.cr, poleX, h, w * 0.5, baseH);
  FlagPole(pc, poleX, poleTop, baseH);
  FlagCloth(pc, poleX + 2, w * 0.95, poleTop + h * 0.05, h * 0.62);
}

namespace {

// One tower of the gate at tx: its battlements, block joints and banner.
void GateTower(const PaintContext& pc, double tx, double towerW, const Material& stone, bool dark) {
  cairo_t* cr = pc.cr;
  const double h = pc.h;
  DrawPlate(cr, tx, h * 0.12, towerW, h * 0.88, 2, stone, 1.5);
  for (int i = 0; i < 3; i++) {
    const double bw = towerW / 5;
    DrawPlate(cr, tx + bw * (0.0 + 2 * i), h * 0.04, bw, h * 0.1, 1, stone, 1);
  }
  // Block joints.
  cairo_set_source_rgba(cr, 0, 0, 0, 0.3);
  cairo_set_line_width(cr, 1);
  for (double y = h * 0.22; y < h - 2; y += h * 0.1) {
    cairo_move_to(cr, tx + 2, y);
    cairo_line_to(cr, tx + towerW - 2, y);
  }
  cairo_stroke(cr);
  // A banner hangs from each tower.
  const Rgba banner = ParamColor(pc, "banner", dark ? "purple" : "red");
  cairo_move_to(cr, tx + towerW * 0.3, h * 0.22);
  cairo_line_to(cr, tx + towerW * 0.7, h * 0.22);
  cairo_line_to(cr, tx + towerW * 0.7, h * 0.55);
  cairo_line_to(cr, tx + towerW * 0.5, h * 0.48);
  cairo_line_to(cr, tx + towerW * 0.3, h * 0.55);
  cairo_close_path(cr);
  SetColor(cr, PaletteColor("ink"));
  cairo_stroke_preserve(cr);
  FillVertical(cr, h * 0.22, h * 0.33, Lighter(banner, 0.15), Darker(banner, 0.3));
  cairo_new_path(cr);
  DrawSymbol(cr, dark ? "skull" : "helmet", tx + towerW / 2, h * 0.34, towerW * 0.3,
             dark ? PaletteColor("#d8d0c0") : PaletteColor("gold"));
}

// The arched door with its planks.
void GateDoor(const PaintContext& pc, bool dark) {
  cairo_t* cr = pc.cr;
  const double w = pc.w, h = pc.h;
  const double dw = w * 0.3, dx = (w - dw) / 2, dTop = h * 0.48;
  cairo_move_to(cr, dx, h);
  cairo_line_to(cr, dx, dTop + dw / 2);
  cairo_arc(cr, w / 2, dTop + dw / 2, dw / 2, M_PI, 2 * M_PI);
  cairo_line_to(cr, dx + dw, h);
  cairo_close_path(cr);
  SetColor(cr, PaletteColor("ink"));
  cairo_set_line_width(cr, 2);
  cairo_stroke_preserve(cr);
  const Material door = MaterialByName(ParamStr(pc, "door", dark ? "iron" : "bronze"));
  FillVertical(cr, dTop, h - dTop, door.light, door.dark);
  cairo_new_path(cr);
  cairo_set_source_rgba(cr, 0, 0, 0, 0.4);
  for (int i = 1; i < 4; i++) {
    cairo_move_to(cr, dx + dw * i / 4, dTop + 4);
    cairo_line_to(cr, dx + dw * i / 4, h);
  }
  cairo_stroke(cr);
}

// The iron spikes along the top of the enemy's wall.
void GateSpikes(const PaintContext& pc, double towerW, double wallTop) {
  cairo_t* cr = pc.cr;
  const double w = pc.w, h = pc.h;
  for (int i = 0; i < 5; i++) {
    const double sx = towerW * 0.6 + (w - towerW * 1.2) * (i + 0.5) / 5;
    cairo_move_to(cr, sx - 3, wallTop);
    cairo_line_to(cr, sx, wallTop - h * 0.08);
    cairo_line_to(cr, sx + 3, wallTop);
    cairo_close_path(cr);
  }
  SetColor(cr, PaletteColor("iron"));
  cairo_fill(cr);
}

}  // namespace

// gate — a fortified gate of stone blocks with a bronze door.
//   stone (material of the walls), door (material of the door), banner
//   (colour of the banners on the towers), dark (bool: the enemy's spiked,
//   black-purple gate).
ZURUZA_PAINTER(gate) {
  const double w = pc.w, h = pc.h;
  const bool dark = ParamBool(pc, "dark", false);
  const Material stone = MaterialByName(ParamStr(pc, "stone", dark ? "dark" : "stone"));
  const double towerW = w * 0.28, wallTop = h * 0.32;
  // Wall between the towers, then the two towers with battlements.
  DrawPlate(pc.cr, towerW * 0.6, wallTop, w - towerW * 1.2, h - wallTop, 2, stone, 1.5);
  for (int side = 0; side < 2; side++) GateTower(pc, side == 0 ? 0 : w - towerW, towerW, stone, dark);
  GateDoor(pc, dark);
  if (dark) GateSpikes(pc, towerW, wallTop);
}

// spot — the round stone footing where a flag can be planted.
//   glow (colour of the ring that marks it, default gold).
ZURUZA_PAINTER(spot) {
  cairo_t* cr = pc.cr;
  OvalPath(cr, pc.w / 2.0, pc.h / 2.0, pc.w / 2.0, pc.h / 2.0, 0.98);
  FillRadial(cr, pc.w / 2.0, pc.h / 2.0, pc.w / 2.0, PaletteColor("stone_light"), PaletteColor("stone_dark"));
  SetColor(cr, PaletteColor("ink"));
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  OvalPath(cr, pc.w / 2.0, pc.h / 2.0, pc.w * 0.36, pc.h * 0.36, 1);
  SetColor(cr, WithAlpha(ParamColor(pc, "glow", "gold"), 0.9));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
}

// shadow — the soft dark ellipse under bodies, bullets and drops.
//   alpha (darkness at the centre, default 0.6).
ZURUZA_PAINTER(shadow) {
  cairo_t* cr = pc.cr;
  cairo_save(cr);
  cairo_translate(cr, pc.w / 2.0, pc.h / 2.0);
  cairo_scale(cr, pc.w / 2.0, pc.h / 2.0);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
  cairo_pattern_add_color_stop_rgba(p, 0, 0, 0, 0, ParamNum(pc, "alpha", 0.6));
  cairo_pattern_add_color_stop_rgba(p, 0.6, 0, 0, 0, ParamNum(pc, "alpha", 0.6) * 0.6);
  cairo_pattern_add_color_stop_rgba(p, 1, 0, 0, 0, 0);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  cairo_restore(cr);
}

// cloud — a billow of the fog of war, soft-edged so neighbours blend.
//   color (body colour), shade (underside colour), seed (shape), alpha.
ZURUZA_PAINTER(cloud) {
  cairo_t* cr = pc.cr;
  unsigned state = Seed(pc) * 2654435761u + 1;
  auto rnd = [&state]() {
    state = state * 1664525u + 1013904223u;
    return (state >> 8) / double(1 << 24);
  };
  const Rgba body = ParamColor(pc, "color", "#8a8096");
  const Rgba shade = ParamColor(pc, "shade", "#3a3046");
  const double alpha = ParamNum(pc, "alpha", 0.95);
  for (int i = 0; i < 9; i++) {
    const double r = pc.h * (0.2 + 0.12 * rnd());
    const double x = pc.w * (0.22 + 0.56 * rnd());
    const double y = pc.h * (0.38 + 0.24 * rnd());
    cairo_arc(cr, x, y, r, 0, 2 * M_PI);
    cairo_pattern_t* p = cairo_pattern_create_radial(x - r * 0.3, y - r * 0.4, r * 0.1, x, y, r);
    const Rgba hi = Lighter(body, 0.25);
    cairo_pattern_add_color_stop_rgba(p, 0, hi.r, hi.g, hi.b, alpha);
    cairo_pattern_add_color_stop_rgba(p, 0.7, body.r, body.g, body.b, alpha * 0.9);
    cairo_pattern_add_color_stop_rgba(p, 1, shade.r, shade.g, shade.b, 0);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
  }
}

// cart — the body of a barricade cart the legions push, its axle at the
// pivot. kind ("spikes", "shields", "ram"), wood (colour).
ZURUZA_PAINTER(cart) {
  cairo_t* cr = pc.cr;
  const double w = pc.w, h = pc.h;
  const std::string kind = ParamStr(pc, "kind", "spikes");
  const Rgba wood = ParamColor(pc, "wood", "wood");
  // Bed of the cart.
  DrawPlate(cr, w * 0.05, h * 0.55, w * 0.9, h * 0.22, 2, Material{Lighter(wood, 0.2), wood, Darker(wood, 0.4), PaletteColor("ink")}, 1.5);
  if (kind == "spikes") {
    for (int i = 0; i < 5; i++) {
      const double x = w * (0.15 + 0.17 * i);
      cairo_move_to(cr, x - 4, h * 0.56);
      cairo_line_to(cr, x + w * 0.12, h * 0.05 + (i % 2) * h * 0.1);
      cairo_line_to(cr, x + 4, h * 0.56);
      cairo_close_path(cr);
    }
    InkOutlineAndFill(cr, 1.5, PaletteColor("#c8bca8"));
  } else if (kind == "shields") {
    for (int i = 0; i < 3; i++) {
      const double x = w * (0.22 + 0.28 * i);
      DrawSymbol(cr, "shield", x, h * 0.36, h * 0.42, PaletteColor("purple"));
    }
  } else {
    DrawPlate(cr, w * 0.02, h * 0.2, w * 0.96, h * 0.2, h * 0.1, MaterialByName("wood"), 1.5);
    cairo_move_to(cr, w * 0.98, h * 0.12);
    cairo_line_to(cr, w, h * 0.3);
    cairo_line_to(cr, w * 0.98, h * 0.48);
    cairo_line_to(cr, w * 0.86, h * 0.3);
    cairo_close_path(cr);
    SetColor(cr, PaletteColor("iron"));
    cairo_fill(cr);
    DrawSymbol(cr, "skull", w * 0.5, h * 0.3, h * 0.22, PaletteColor("#d8d0c0"));
  }
}

// wheel — a spoked wheel that turns about its centre.
//   spokes (count), wood (colour), rim ("iron" or "wood").
ZURUZA_PAINTER(wheel) {
  cairo_t* cr = pc.cr;
  const double r = std::min(pc.w, pc.h) / 2.0 - 1;
  const double cx = pc.w / 2.0, cy = pc.h / 2.0;
  cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
  SetColor(cr, PaletteColor("ink"));
  cairo_fill(cr);
  cairo_arc(cr, cx, cy, r - 1.5, 0, 2 * M_PI);
  SetColor(cr, ParamStr(pc, "rim", "iron") == "iron" ? PaletteColor("iron") : PaletteColor("wood"));
  cairo_fill(cr);
  cairo_arc(cr, cx, cy, r * 0.72, 0, 2 * M_PI);
  SetColor(cr, PaletteColor("ink"));
  cairo_fill(cr);
  const int spokes = int(ParamNum(pc, "spokes", 6));
  SetColor(cr, ParamColor(pc, "wood", "#a87442"));
  cairo_set_line_width(cr, std::max(2.0, r * 0.18));
  for (int i = 0; i < spokes; i++) {
    const double a = i * 2 * M_PI / spokes;
    cairo_move_to(cr, cx, cy);
    cairo_line_to(cr, cx + r * 0.72 * std::cos(a), cy + r * 0.72 * std::sin(a));
  }
  cairo_stroke(cr);
  cairo_arc(cr, cx, cy, r * 0.2, 0, 2 * M_PI);
  SetColor(cr, PaletteColor("gold"));
  cairo_fill(cr);
}

// chest — a treasure chest standing on the ground.
//   open (bool), wood (colour), glow (bool: light rising from an open chest).
ZURUZA_PAINTER(chest) {
  cairo_t* cr = pc.cr;
  const bool open = ParamBool(pc, "open", false);
  if (open && ParamBool(pc, "glow", true)) {
    cairo_arc(cr, pc.w / 2.0, pc.h * 0.45, pc.w * 0.48, 0, 2 * M_PI);
    FillRadial(cr, pc.w / 2.0, pc.h * 0.45, pc.w * 0.48, {1, 0.9, 0.5, 0.8}, {1, 0.8, 0.3, 0});
    cairo_new_path(cr);
  }
  DrawSymbol(cr, open ? "chest_open" : "chest", pc.w / 2.0, pc.h * 0.55, std::min(pc.w, pc.h) * 0.9, PaletteColor("wood"));
}
