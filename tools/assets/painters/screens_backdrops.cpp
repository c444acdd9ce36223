// screens_backdrops.cpp — the full-screen backdrops cut into 240 x 160
// quarters: the title, the blood backdrop, the story parchment and the
// loading picture.
//
// Every backdrop is painted as one 480 x 320 scene and each quarter paints
// its piece of it (params "part": [col, row]). The game fills windows wider
// than 480 with mirrored copies of the outer quarters, so nothing may touch
// the left or right edge that would look wrong reflected (no frame, no text).
#include <cmath>

#include "painter.h"
#include "screens_kit.h"

using namespace screens;

namespace {

constexpr double kSceneW = 480;
constexpr double kSceneH = 320;
constexpr double kPi = 3.14159265358979323846;

// The setting sun behind the name, clouds and two ranges of mountains.
void DuskOverThePass(cairo_t* cr) {
  Glow(cr, 240, 150, 150, Rgb{1.0, 0.55, 0.18}, 0.55);
  FillRadial(cr, 240, 150, 46, Rgb{1.0, 0.93, 0.62}, 1.0, Rgb{1.0, 0.55, 0.2}, 1.0);
  Clouds(cr, -20, 500, 118, 40, 11, Rgb{0.35, 0.08, 0.12}, 0.55);
  Clouds(cr, -30, 510, 60, 56, 12, Rgb{0.18, 0.04, 0.14}, 0.6);
  MountainRange(cr, -10, 490, 205, 70, 21, Rgb{0.32, 0.10, 0.14});
  MountainRange(cr, -10, 490, 222, 48, 22, Rgb{0.18, 0.05, 0.09});

}

// The dark legions on the right ridge: rows of skeleton silhouettes.
void DarkLegionsRidge(cairo_t* cr) {
  KitRng rng(5);
  cairo_move_to(cr, 250, 320);
  cairo_curve_to(cr, 300, 228, 400, 222, 490, 226);
  cairo_line_to(cr, 490, 320);
  cairo_close_path(cr);
  SetRgb(cr, Rgb{0.10, 0.03, 0.08});
  cairo_fill(cr);
  for (int i = 0; i < 26; ++i) {
    const double x = 290 + i * 7.5 + rng.Range(-2, 2);
    const double base = 236 - (x - 290) * 0.06 + rng.Range(-2, 2);
    SkeletonSilhouette(cr, x, base, rng.Range(20, 26), -1, Rgb{0.07, 0.02, 0.07});
  }
  for (int i = 0; i < 26; ++i) {
    const double x = 296 + i * 7.5 + rng.Range(-2, 2);
    const double base = 236 - (x - 290) * 0.06 - 14;
    Glow(cr, x - 1, base - 21, 2.2, Rgb{0.85, 0.25, 1.0}, 0.9);
  }

}

// The home hill on the left with the temple of Zuruza, the champion and
// his spearmen in the foreground.
void HomeHill(cairo_t* cr) {
  cairo_move_to(cr, -10, 320);
  cairo_line_to(cr, -10, 200);
  cairo_curve_to(cr, 60, 190, 150, 205, 250, 320);
  cairo_close_path(cr);
  SetRgb(cr, Rgb{0.16, 0.06, 0.06});
  cairo_fill(cr);
  Temple(cr, 30, 202, 70, 44, Rgb{0.22, 0.09, 0.08});
  // Champion and spearmen in the foreground.
  for (int i = 0; i < 5; ++i)
    HopliteSilhouette(cr, 40 + i * 22, 262 + i * 3, 40, 1, Rgb{0.09, 0.03, 0.03});
  Hoplite(cr, 176, 300, 120, 1, Rgb{0.78, 0.55, 0.40}, kCrimson, kBronze);

}

// Ground shade so the start label on the right reads well.
void GroundShade(cairo_t* cr) {
  FillVertical(cr, 0, 240, kSceneW, 80, Rgb{0, 0, 0}, Rgb{0, 0, 0}, 0.0);
  cairo_pattern_t* p = cairo_pattern_create_linear(0, 240, 0, 320);
  cairo_pattern_add_color_stop_rgba(p, 0, 0, 0, 0, 0);
  cairo_pattern_add_color_stop_rgba(p, 1, 0, 0, 0, 0.55);
  cairo_rectangle(cr, 0, 240, kSceneW, 80);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);

}

// The name and its subtitle.
void TitleName(cairo_t* cr) {
  Glow(cr, 240, 72, 120, Rgb{0.1, 0.0, 0.0}, 0.45);
  Lettering(cr, "ZURUZA", 240, 64, 66, true, kBronzeLight, kBronzeDark, Rgb{0.12, 0.03, 0.02}, 3);
  Lettering(cr, "LEGIONS OF DARKNESS", 240, 110, 17, true, kParchment, kParchmentDark,
            Rgb{0.2, 0.02, 0.02}, 2);
  SetRgb(cr, kBronze, 0.9);
  cairo_set_line_width(cr, 1.5);
  cairo_move_to(cr, 130, 96);
  cairo_line_to(cr, 350, 96);
  cairo_stroke(cr);
}

// The title: a crimson dusk over the pass, the champion's army on the
// left hill, the legions on the right ridge and the game's name in bronze.
void PaintTitleScene(cairo_t* cr) {
  Sky(cr, kSceneW, kSceneH, Rgb{0.10, 0.03, 0.14}, Rgb{0.85, 0.30, 0.10});
  FillVertical(cr, 0, 150, kSceneW, 70, Rgb{0.85, 0.30, 0.10}, Rgb{1.0, 0.62, 0.25}, 0.6);
  DuskOverThePass(cr);
  DarkLegionsRidge(cr);
  HomeHill(cr);
  GroundShade(cr);
  TitleName(cr);
}

// The blood backdrop lies over battles and menus: opaque gore at the
// edges, a see-through dark red middle.
void PaintBloodScene(cairo_t* cr) {
  const double r = std::hypot(kSceneW, kSceneH) / 2;
  cairo_pattern_t* p = cairo_pattern_create_radial(240, 160, 60, 240, 160, r);
  cairo_pattern_add_color_stop_rgba(p, 0, 0.25, 0.0, 0.0, 0.45);
  cairo_pattern_add_color_stop_rgba(p, 0.7, 0.32, 0.01, 0.01, 0.8);
  cairo_pattern_add_color_stop_rgba(p, 1, 0.16, 0.0, 0.0, 1.0);
  cairo_rectangle(cr, 0, 0, kSceneW, kSceneH);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);

  // Splatters and drips along the top and bottom (never on the side edges,
  // which are mirrored).
  KitRng rng(77);
  for (int i = 0; i < 70; ++i) {
    const bool top = i % 2 == 0;
    const double x = rng.Range(10, 470);
    const double y = top ? rng.Range(-10, 40) : rng.Range(280, 330);
    const double rad = rng.Range(3, 16);
    SetRgb(cr, Rgb{rng.Range(0.35, 0.55), 0.0, 0.02}, rng.Range(0.5, 0.9));
    cairo_arc(cr, x, y, rad, 0, 2 * kPi);
    cairo_fill(cr);
    if (top && rng.Unit() < 0.5) {
      const double len = rng.Range(20, 70);
      cairo_move_to(cr, x - rad * 0.4, y);
      cairo_line_to(cr, x - 1.5, y + len);
      cairo_arc(cr, x, y + len, 1.8, kPi, 2 * kPi);
      cairo_line_to(cr, x + rad * 0.4, y);
      cairo_close_path(cr);
      cairo_fill(cr);
    }
  }
  Speckle(cr, 0, 0, kSceneW, kSceneH, 78, 500, Rgb{0.5, 0.02, 0.02}, 0.5, 1.8);
}

// The story backdrop: one wide parchment sheet with friezes top and bottom.
void PaintStoryScene(cairo_t* cr) {
  FillVertical(cr, 0, 0, kSceneW, kSceneH, kParchment, Mix(kParchment, kParchmentDark, 0.5));
  Speckle(cr, 0, 0, kSceneW, kSceneH, 31, 2600, kParchmentDark, 0.22, 1.7);
  Speckle(cr, 0, 0, kSceneW, kSceneH, 32, 900, Rgb{1, 0.97, 0.85}, 0.25, 1.2);
  // Darker toward top and bottom only, so the mirrored sides meet cleanly.
  cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, kSceneH);
  cairo_pattern_add_color_stop_rgba(p, 0, 0.42, 0.25, 0.10, 0.55);
  cairo_pattern_add_color_stop_rgba(p, 0.14, 0.42, 0.25, 0.10, 0.0);
  cairo_pattern_add_color_stop_rgba(p, 0.86, 0.42, 0.25, 0.10, 0.0);
  cairo_pattern_add_color_stop_rgba(p, 1, 0.42, 0.25, 0.10, 0.55);
  cairo_rectangle(cr, 0, 0, kSceneW, kSceneH);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  MeanderBand(cr, 0, 4, kSceneW, 10, Rgb{0.55, 0.22, 0.14});
  MeanderBand(cr, 0, 306, kSceneW, 10, Rgb{0.55, 0.22, 0.14});
}

// The loading picture: the pass by torchlight and the word "Loading".
void PaintLoadingScene(cairo_t* cr) {
  Sky(cr, kSceneW, kSceneH, Rgb{0.03, 0.02, 0.07}, Rgb{0.20, 0.07, 0.12});
  Speckle(cr, 0, 0, kSceneW, 150, 41, 160, Rgb{1, 1, 0.9}, 0.8, 0.9);
  FillRadial(cr, 330, 60, 20, Rgb{0.98, 0.95, 0.85}, 1.0, Rgb{0.8, 0.78, 0.7}, 1.0);
  Glow(cr, 330, 60, 60, Rgb{0.9, 0.9, 1.0}, 0.25);
  MountainRange(cr, -10, 490, 200, 80, 42, Rgb{0.10, 0.05, 0.10});
  // Cliffs of the pass left, sea right.
  cairo_move_to(cr, -10, 320);
  cairo_line_to(cr, -10, 90);
  cairo_curve_to(cr, 80, 110, 120, 180, 170, 320);
  cairo_close_path(cr);
  SetRgb(cr, Rgb{0.06, 0.03, 0.05});
  cairo_fill(cr);
  FillVertical(cr, 0, 220, kSceneW, 100, Rgb{0.08, 0.10, 0.18}, Rgb{0.03, 0.04, 0.08});
  cairo_move_to(cr, 120, 320);
  cairo_curve_to(cr, 200, 236, 330, 228, 490, 232);
  cairo_line_to(cr, 490, 320);
  cairo_close_path(cr);
  SetRgb(cr, Rgb{0.07, 0.04, 0.05});
  cairo_fill(cr);
  // Camp fires of the defenders along the wall.
  for (int i = 0; i < 6; ++i) {
    const double x = 170 + i * 46;
    const double y = 246 - i * 1.5;
    Flames(cr, x - 6, y, 12, 16, 50 + i);
  }
  for (int i = 0; i < 8; ++i) HopliteSilhouette(cr, 160 + i * 38, 268, 30, i % 2 ? 1 : -1, Rgb{0.03, 0.01, 0.02});
  Lettering(cr, "Loading...", 240, 296, 22, true, kParchment, kParchmentDark, Rgb{0.1, 0.02, 0.02}, 2);
}

// One tile of a backdrop painted as a whole scene: the tile's part of it.
void PaintSceneTile(const PaintContext& pc, void (*scene)(cairo_t* cr)) {
  BeginSceneTile(pc.cr, pc.params, pc.w, pc.h);
  scene(pc.cr);
}

}  // namespace

// Each backdrop is cut into tiles. params: "part": [col, row] of the tile
// (a 240 x 160 quarter of the title).
ZURUZA_PAINTER(screens_title_backdrop) { PaintSceneTile(pc, PaintTitleScene); }

ZURUZA_PAINTER(screens_blood_backdrop) { PaintSceneTile(pc, PaintBloodScene); }

ZURUZA_PAINTER(screens_story_backdrop) { PaintSceneTile(pc, PaintStoryScene); }

ZURUZA_PAINTER(screens_loading_backdrop) { PaintSceneTile(pc, PaintLoadingScene); }
