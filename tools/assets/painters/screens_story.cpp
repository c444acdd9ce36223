// screens_story.cpp — the pictures of the intro story: the legions of
// darkness and their lord Zaharoth, the alliance of Greece and Zuruza, the
// pass of Thermopylae, and the sword stroke that sets the two sides against
// each other.
//
// Story pictures sit on the parchment backdrop, so each is a painted panel
// in a thin bronze frame with a darkened edge.
#include <cmath>
#include <string>

#include "painter.h"
#include "screens_kit.h"

using namespace screens;

namespace {

constexpr double kPi = 3.14159265358979323846;

void PanelFrame(cairo_t* cr, int w, int h) {
  Vignette(cr, w, h, 0.55);
  BronzeFrame(cr, 0, 0, w, h, 4, 3);
}

// The skeleton horde marching out of a violet night.
void PaintHorde(cairo_t* cr, int w, int h) {
  Sky(cr, w, h, Rgb{0.08, 0.02, 0.12}, Rgb{0.40, 0.12, 0.35});
  Glow(cr, w * 0.5, h * 0.3, w * 0.9, Rgb{0.6, 0.2, 0.8}, 0.3);
  MountainRange(cr, -5, w + 5, h * 0.55, h * 0.2, 71, Rgb{0.14, 0.04, 0.16});
  KitRng rng(72);
  // Ranks from far (small, faint) to near (big, bright).
  for (int rank = 0; rank < 6; ++rank) {
    const double base = h * (0.58 + rank * 0.08);
    const double size = h * (0.07 + rank * 0.035);
    const Rgb c = Mix(Rgb{0.25, 0.1, 0.3}, kBone, rank / 5.0);
    for (double x = -size * 0.3 + rng.Range(0, size * 0.4); x < w + size * 0.3; x += size * 0.55) {
      if (rank < 4)
        SkeletonSilhouette(cr, x, base, size, -1, Mix(Rgb{0.1, 0.03, 0.12}, c, 0.4));
      else
        Skeleton(cr, x, base, size, -1, c, 1 + (int(x) % 3));
    }
  }
  PanelFrame(cr, w, h);
}

// A city of the old world burning under the tyrant.
void PaintBurningCity(cairo_t* cr, int w, int h) {
  Sky(cr, w, h, Rgb{0.12, 0.02, 0.02}, Rgb{0.85, 0.28, 0.05});
  Clouds(cr, -10, w + 10, h * 0.25, w * 0.5, 81, Rgb{0.15, 0.05, 0.05}, 0.7);
  for (int i = 0; i < 4; ++i) {
    const double x = w * (0.1 + 0.22 * i);
    Temple(cr, x - 10, h * 0.72, w * 0.36, h * 0.18, Rgb{0.18, 0.06, 0.04});
  }
  Flames(cr, -4, h * 0.74, w + 8, h * 0.22, 82);
  FillVertical(cr, 0, h * 0.72, w, h * 0.28, Rgb{0.2, 0.05, 0.02}, Rgb{0.05, 0.01, 0.01});
  Flames(cr, w * 0.2, h * 0.9, w * 0.6, h * 0.12, 83);
  // Smoke columns.
  KitRng rng(84);
  for (int i = 0; i < 12; ++i) {
    const double x = rng.Range(0, w), y = rng.Range(h * 0.1, h * 0.6);
    Glow(cr, x, y, rng.Range(10, 24), Rgb{0.08, 0.04, 0.04}, 0.6);
  }
  PanelFrame(cr, w, h);
}

// The citadel of darkness under a storm.
void PaintCitadel(cairo_t* cr, int w, int h) {
  Sky(cr, w, h, Rgb{0.04, 0.02, 0.08}, Rgb{0.22, 0.08, 0.25});
  SetRgb(cr, Rgb{0.85, 0.75, 1.0}, 0.9);
  cairo_set_line_width(cr, 1.6);
  cairo_move_to(cr, w * 0.2, 0);
  cairo_line_to(cr, w * 0.32, h * 0.12);
  cairo_line_to(cr, w * 0.25, h * 0.16);
  cairo_line_to(cr, w * 0.4, h * 0.3);
  cairo_stroke(cr);
  Glow(cr, w * 0.5, h * 0.35, w * 0.7, Rgb{0.55, 0.1, 0.7}, 0.35);
  // Towers with glowing windows.
  const Rgb stone{0.08, 0.03, 0.1};
  SetRgb(cr, stone);
  cairo_move_to(cr, w * 0.5, h * 0.14);
  cairo_line_to(cr, w * 0.62, h * 0.3);
  cairo_line_to(cr, w * 0.62, h * 0.9);
  cairo_line_to(cr, w * 0.38, h * 0.9);
  cairo_line_to(cr, w * 0.38, h * 0.3);
  cairo_close_path(cr);
  cairo_fill(cr);
  for (int s = -1; s <= 1; s += 2) {
    cairo_move_to(cr, w * 0.5 + s * w * 0.28, h * 0.3);
    cairo_line_to(cr, w * 0.5 + s * w * 0.36, h * 0.42);
    cairo_line_to(cr, w * 0.5 + s * w * 0.36, h * 0.9);
    cairo_line_to(cr, w * 0.5 + s * w * 0.2, h * 0.9);
    cairo_line_to(cr, w * 0.5 + s * w * 0.2, h * 0.42);
    cairo_close_path(cr);
    cairo_fill(cr);
  }
  for (int i = 0; i < 7; ++i) {
    const double wx = w * (0.44 + 0.12 * (i % 2)), wy = h * (0.36 + 0.08 * i);
    Glow(cr, wx, wy, 4, Rgb{0.9, 0.3, 1.0}, 0.95);
  }
  MountainRange(cr, -5, w + 5, h, h * 0.16, 91, Rgb{0.05, 0.02, 0.06});
  PanelFrame(cr, w, h);
}

// Cloak and shoulders.
void ZaharothCloak(cairo_t* cr, int w, int h) {
  const double cx = w * 0.5;
  SetRgb(cr, Rgb{0.07, 0.02, 0.08});
  cairo_move_to(cr, cx - w * 0.5, h);
  cairo_curve_to(cr, cx - w * 0.45, h * 0.6, cx - w * 0.3, h * 0.48, cx, h * 0.47);
  cairo_curve_to(cr, cx + w * 0.3, h * 0.48, cx + w * 0.45, h * 0.6, cx + w * 0.5, h);
  cairo_close_path(cr);
  cairo_fill(cr);
}

// Spiked pauldrons.
void ZaharothPauldrons(cairo_t* cr, int w, int h) {
  const double cx = w * 0.5;
  for (int s = -1; s <= 1; s += 2) {
    cairo_move_to(cr, cx + s * w * 0.12, h * 0.5);
    cairo_curve_to(cr, cx + s * w * 0.3, h * 0.44, cx + s * w * 0.42, h * 0.5, cx + s * w * 0.44, h * 0.62);
    cairo_line_to(cr, cx + s * w * 0.16, h * 0.62);
    cairo_close_path(cr);
    SetRgb(cr, Rgb{0.2, 0.16, 0.22});
    cairo_fill(cr);
    for (int k = 0; k < 3; ++k) {
      const double bx = cx + s * w * (0.22 + 0.07 * k);
      cairo_move_to(cr, bx - 4, h * 0.49);
      cairo_line_to(cr, bx + s * 4, h * (0.36 + 0.02 * k));
      cairo_line_to(cr, bx + 4, h * 0.5);
      cairo_close_path(cr);
      SetRgb(cr, kBone);
      cairo_fill(cr);
    }
  }
}

// Helmeted head with horns.
void ZaharothHead(cairo_t* cr, int w, int h) {
  const double cx = w * 0.5;
  SetRgb(cr, Rgb{0.14, 0.1, 0.16});
  cairo_move_to(cr, cx - w * 0.14, h * 0.5);
  cairo_curve_to(cr, cx - w * 0.16, h * 0.28, cx - w * 0.1, h * 0.2, cx, h * 0.2);
  cairo_curve_to(cr, cx + w * 0.1, h * 0.2, cx + w * 0.16, h * 0.28, cx + w * 0.14, h * 0.5);
  cairo_close_path(cr);
  cairo_fill(cr);
  for (int s = -1; s <= 1; s += 2) {
    cairo_move_to(cr, cx + s * w * 0.1, h * 0.27);
    cairo_curve_to(cr, cx + s * w * 0.3, h * 0.22, cx + s * w * 0.36, h * 0.12, cx + s * w * 0.3, h * 0.02);
    cairo_curve_to(cr, cx + s * w * 0.28, h * 0.12, cx + s * w * 0.22, h * 0.18, cx + s * w * 0.12, h * 0.22);
    cairo_close_path(cr);
    SetRgb(cr, kBone);
    cairo_fill_preserve(cr);
    SetRgb(cr, kBoneShade);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
  }
}

// The visor slit with burning eyes.
void ZaharothVisor(cairo_t* cr, int w, int h) {
  const double cx = w * 0.5;
  SetRgb(cr, Rgb{0.02, 0.0, 0.02});
  cairo_rectangle(cr, cx - w * 0.1, h * 0.32, w * 0.2, h * 0.035);
  cairo_fill(cr);
  for (int s = -1; s <= 1; s += 2) {
    Glow(cr, cx + s * w * 0.05, h * 0.337, w * 0.07, Rgb{1.0, 0.25, 0.1}, 0.9);
    Glow(cr, cx + s * w * 0.05, h * 0.337, w * 0.02, Rgb{1.0, 0.9, 0.5}, 1.0);
  }
  SetRgb(cr, Rgb{0.02, 0.0, 0.02});
  cairo_rectangle(cr, cx - w * 0.012, h * 0.35, w * 0.024, h * 0.1);
  cairo_fill(cr);
}

// A staff topped with a skull.
void ZaharothStaff(cairo_t* cr, int w, int h) {
  const double cx = w * 0.5;
  SetRgb(cr, Rgb{0.2, 0.12, 0.1});
  cairo_set_line_width(cr, 4);
  cairo_move_to(cr, cx + w * 0.36, h);
  cairo_line_to(cr, cx + w * 0.33, h * 0.5);
  cairo_stroke(cr);
  Glow(cr, cx + w * 0.33, h * 0.46, w * 0.12, Rgb{0.7, 0.2, 1.0}, 0.6);
  Skull(cr, cx + w * 0.33, h * 0.46, w * 0.06, kBone, Rgb{0.8, 0.3, 1.0});
}

// Zaharoth: a horned dark lord with burning eyes in a violet storm.
void PaintZaharoth(cairo_t* cr, int w, int h) {
  Sky(cr, w, h, Rgb{0.06, 0.01, 0.08}, Rgb{0.35, 0.05, 0.12});
  Glow(cr, w * 0.5, h * 0.4, w * 0.75, Rgb{0.7, 0.15, 0.85}, 0.45);
  ZaharothCloak(cr, w, h);
  ZaharothPauldrons(cr, w, h);
  ZaharothHead(cr, w, h);
  ZaharothVisor(cr, w, h);
  ZaharothStaff(cr, w, h);
  PanelFrame(cr, w, h);
}

// The alliance: a Greek and a Zuruzan warrior shield to shield before a
// sunlit temple.
void PaintAlliance(cairo_t* cr, int w, int h) {
  Sky(cr, w, h, Rgb{0.35, 0.55, 0.8}, Rgb{0.98, 0.85, 0.55});
  Glow(cr, w * 0.5, h * 0.42, w * 0.6, Rgb{1, 0.95, 0.7}, 0.8);
  MountainRange(cr, -5, w + 5, h * 0.6, h * 0.18, 101, Rgb{0.55, 0.55, 0.62});
  Temple(cr, w * 0.22, h * 0.62, w * 0.56, h * 0.3, Rgb{0.92, 0.88, 0.8});
  FillVertical(cr, 0, h * 0.62, w, h * 0.38, Rgb{0.62, 0.56, 0.3}, Rgb{0.35, 0.3, 0.15});
  Hoplite(cr, w * 0.32, h * 0.96, h * 0.62, 1, Rgb{0.8, 0.58, 0.42}, Rgb{0.2, 0.3, 0.65}, Rgb{0.75, 0.75, 0.8});
  Hoplite(cr, w * 0.68, h * 0.96, h * 0.62, -1, Rgb{0.72, 0.5, 0.35}, kCrimson, kBronze);
  PanelFrame(cr, w, h);
}

// The pass of Thermopylae, three narrow panels: the cliffs and the sea, the
// shield wall, the dark army filling the road.
void PaintPass(cairo_t* cr, int w, int h, int which) {
  if (which == 0) {
    Sky(cr, w, h, Rgb{0.45, 0.5, 0.7}, Rgb{0.95, 0.7, 0.45});
    FillVertical(cr, 0, h * 0.55, w, h * 0.45, kSea, Shade(kSea, 0.5));
    Speckle(cr, 0, h * 0.56, w, h * 0.4, 111, 60, Rgb{0.8, 0.9, 1.0}, 0.5, 1.0);
    cairo_move_to(cr, -2, 0);
    cairo_line_to(cr, w * 0.55, 0);
    cairo_curve_to(cr, w * 0.45, h * 0.3, w * 0.7, h * 0.5, w * 0.5, h);
    cairo_line_to(cr, -2, h);
    cairo_close_path(cr);
    FillPathVertical(cr, 0, h, Rgb{0.55, 0.42, 0.3}, Rgb{0.25, 0.17, 0.1});
    // The road along the cliff's foot.
    SetRgb(cr, Rgb{0.75, 0.62, 0.42});
    cairo_move_to(cr, w * 0.5, h);
    cairo_curve_to(cr, w * 0.62, h * 0.75, w * 0.55, h * 0.65, w * 0.62, h * 0.55);
    cairo_line_to(cr, w * 0.7, h * 0.55);
    cairo_curve_to(cr, w * 0.66, h * 0.65, w * 0.8, h * 0.8, w * 0.75, h);
    cairo_close_path(cr);
    cairo_fill(cr);
  } else if (which == 1) {
    Sky(cr, w, h, Rgb{0.5, 0.45, 0.55}, Rgb{0.95, 0.65, 0.4});
    FillVertical(cr, 0, h * 0.7, w, h * 0.3, Rgb{0.6, 0.48, 0.3}, Rgb{0.3, 0.22, 0.12});
    for (int row = 0; row < 3; ++row) {
      const double base = h * (0.74 + row * 0.1), size = h * (0.28 + row * 0.06);
      for (int i = -1; i < 4; ++i)
        Hoplite(cr, w * (0.18 + 0.3 * i) + row * 8, base, size, 1, Rgb{0.75, 0.52, 0.38}, kCrimson, kBronze);
    }
  } else {
    Sky(cr, w, h, Rgb{0.08, 0.02, 0.1}, Rgb{0.45, 0.12, 0.2});
    Glow(cr, w * 0.7, h * 0.5, w, Rgb{0.6, 0.1, 0.6}, 0.3);
    FillVertical(cr, 0, h * 0.6, w, h * 0.4, Rgb{0.2, 0.08, 0.12}, Rgb{0.05, 0.02, 0.04});
    KitRng rng(121);
    for (int rank = 0; rank < 7; ++rank) {
      const double base = h * (0.6 + rank * 0.06), size = h * (0.08 + rank * 0.03);
      for (double x = rng.Range(-4, 4); x < w + 10; x += size * 0.5) {
        if (rank < 5)
          SkeletonSilhouette(cr, x, base, size, -1, Mix(Rgb{0.1, 0.03, 0.1}, kBoneShade, rank / 8.0));
        else
          Skeleton(cr, x, base, size, -1, kBone, 2);
      }
    }
  }
  PanelFrame(cr, w, h);
}

// The stroke between the two sides: a bronze sword driven down through a
// lightning-lit seam, painted on 182 x 320 and cut into strips.
void PaintClash(cairo_t* cr, double w, double h) {
  cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, w, 0);
  cairo_pattern_add_color_stop_rgba(p, 0, 0.1, 0.0, 0.0, 0.0);
  cairo_pattern_add_color_stop_rgba(p, 0.35, 0.2, 0.02, 0.02, 0.7);
  cairo_pattern_add_color_stop_rgba(p, 0.5, 0.1, 0.0, 0.0, 0.9);
  cairo_pattern_add_color_stop_rgba(p, 0.65, 0.2, 0.02, 0.02, 0.7);
  cairo_pattern_add_color_stop_rgba(p, 1, 0.1, 0.0, 0.0, 0.0);
  cairo_rectangle(cr, 0, 0, w, h);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  // Lightning down the seam.
  KitRng rng(131);
  for (int pass = 0; pass < 2; ++pass) {
    SetRgb(cr, pass ? Rgb{1, 1, 1} : Rgb{0.7, 0.5, 1.0}, pass ? 0.95 : 0.6);
    cairo_set_line_width(cr, pass ? 2.0 : 7.0);
    cairo_move_to(cr, w / 2, 0);
    KitRng walk(132);
    for (double y = 16; y <= h; y += 16) cairo_line_to(cr, w / 2 + walk.Range(-18, 18), y);
    cairo_stroke(cr);
  }
  Glow(cr, w / 2, h * 0.5, w * 0.5, Rgb{1, 0.8, 0.5}, 0.5);
  Sword(cr, w / 2, 10, h * 0.92, 18);
  // Sparks where the blade bites.
  for (int i = 0; i < 40; ++i) {
    const double a = rng.Range(0, 2 * kPi), d = rng.Range(6, w * 0.45);
    SetRgb(cr, Rgb{1, rng.Range(0.6, 0.95), 0.3}, rng.Range(0.5, 1));
    cairo_arc(cr, w / 2 + std::cos(a) * d, h * 0.5 + std::sin(a) * d * 1.5, rng.Range(0.6, 2), 0, 2 * kPi);
    cairo_fill(cr);
  }
}

}  // namespace

// One picture of the story. params: "picture" (horde | city | citadel |
// zaharoth | alliance | pass-cliffs | pass-wall | pass-legion).
ZURUZA_PAINTER(screens_story_picture) {
  const std::string which = pc.params.value("picture", std::string("horde"));
  if (which == "horde") PaintHorde(pc.cr, pc.w, pc.h);
  else if (which == "city") PaintBurningCity(pc.cr, pc.w, pc.h);
  else if (which == "citadel") PaintCitadel(pc.cr, pc.w, pc.h);
  else if (which == "zaharoth") PaintZaharoth(pc.cr, pc.w, pc.h);
  else if (which == "alliance") PaintAlliance(pc.cr, pc.w, pc.h);
  else if (which == "pass-cliffs") PaintPass(pc.cr, pc.w, pc.h, 0);
  else if (which == "pass-wall") PaintPass(pc.cr, pc.w, pc.h, 1);
  else PaintPass(pc.cr, pc.w, pc.h, 2);
}

// One strip of the sword stroke. params: "part": [0, strip], "tile": [w, h].
ZURUZA_PAINTER(screens_story_clash) {
  BeginSceneTile(pc.cr, pc.params, pc.w, pc.h);
  PaintClash(pc.cr, 182, 320);
}
