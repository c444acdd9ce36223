// screens_ending.cpp — the four pictures of the ending, each 480 x 320 and
// cut into 240 x 160 quarters: dawn over the held pass, the fall of the
// citadel of darkness, the triumph at the gate of Zuruza, and the last
// picture with the laurel of glory. The last one stays up while "Touch the
// screen." blinks near its bottom, so its lower middle is kept quiet.
#include <cmath>

#include "painter.h"
#include "screens_kit.h"

using namespace screens;

namespace {

constexpr double kW = 480;
constexpr double kH = 320;
constexpr double kPi = 3.14159265358979323846;

void Rays(cairo_t* cr, double cx, double cy, double r, Rgb c, double alpha, int count) {
  SetRgb(cr, c, alpha);
  for (int i = 0; i < count; ++i) {
    const double a = -kPi + kPi * (i + 0.5) / count;
    cairo_move_to(cr, cx, cy);
    cairo_line_to(cr, cx + std::cos(a - 0.05) * r, cy + std::sin(a - 0.05) * r);
    cairo_line_to(cr, cx + std::cos(a + 0.05) * r, cy + std::sin(a + 0.05) * r);
    cairo_close_path(cr);
    cairo_fill(cr);
  }
}

// Dawn over the held pass: the phalanx stands, the legion lies broken.
void PaintDawn(cairo_t* cr) {
  Sky(cr, kW, kH, Rgb{0.35, 0.45, 0.75}, Rgb{1.0, 0.75, 0.45});
  Rays(cr, 300, 190, 400, Rgb{1, 0.95, 0.75}, 0.18, 14);
  FillRadial(cr, 300, 190, 40, Rgb{1, 0.98, 0.85}, 1, Rgb{1, 0.8, 0.4}, 1);
  Glow(cr, 300, 190, 140, Rgb{1, 0.85, 0.5}, 0.5);
  MountainRange(cr, -10, 490, 200, 60, 401, Rgb{0.55, 0.45, 0.5});
  FillVertical(cr, 0, 196, kW, 124, Rgb{0.62, 0.5, 0.32}, Rgb{0.3, 0.2, 0.12});
  // Broken bones and helmets of the legion.
  KitRng rng(402);
  for (int i = 0; i < 30; ++i) {
    const double x = rng.Range(200, 480), y = rng.Range(250, 315);
    SetRgb(cr, kBone, 0.9);
    cairo_set_line_width(cr, 2.2);
    const double a = rng.Range(0, kPi);
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x + std::cos(a) * 9, y + std::sin(a) * 3);
    cairo_stroke(cr);
    if (i % 5 == 0) Skull(cr, x + 4, y - 3, 4, kBone, Rgb{0.2, 0.15, 0.2});
  }
  // The phalanx on the left with spears raised.
  for (int row = 0; row < 2; ++row)
    for (int i = 0; i < 6; ++i)
      Hoplite(cr, 20 + i * 34 + row * 14, 262 + row * 30, 80 + row * 14, 1, Rgb{0.82, 0.6, 0.45}, kCrimson, kBronze);
}

// The fall of the citadel: sunlight breaks through the storm and the towers
// crack apart.
void PaintCitadelFall(cairo_t* cr) {
  Sky(cr, kW, kH, Rgb{0.1, 0.05, 0.15}, Rgb{0.6, 0.3, 0.35});
  Rays(cr, 240, 0, 420, Rgb{1, 0.95, 0.75}, 0.12, 10);
  Clouds(cr, -20, 500, 40, 60, 411, Rgb{0.2, 0.1, 0.2}, 0.6);
  FillVertical(cr, 0, 240, kW, 80, Rgb{0.2, 0.1, 0.12}, Rgb{0.06, 0.03, 0.05});
  // Towers leaning, split by a bright crack.
  const Rgb stone{0.12, 0.05, 0.14};
  for (int i = 0; i < 3; ++i) {
    cairo_save(cr);
    const double bx = 150 + i * 90;
    cairo_translate(cr, bx, 250);
    cairo_rotate(cr, (i - 1) * 0.18);
    SetRgb(cr, stone);
    cairo_move_to(cr, -24, 0);
    cairo_line_to(cr, -18, -150 + std::abs(i - 1) * 40);
    cairo_line_to(cr, 0, -180 + std::abs(i - 1) * 40);
    cairo_line_to(cr, 18, -150 + std::abs(i - 1) * 40);
    cairo_line_to(cr, 24, 0);
    cairo_close_path(cr);
    cairo_fill(cr);
    SetRgb(cr, Rgb{1, 0.9, 0.6});
    cairo_set_line_width(cr, 2);
    cairo_move_to(cr, -4, -140 + std::abs(i - 1) * 40);
    cairo_line_to(cr, 6, -100);
    cairo_line_to(cr, -3, -60);
    cairo_line_to(cr, 5, -20);
    cairo_stroke(cr);
    cairo_restore(cr);
  }
  // Falling stones and dust.
  KitRng rng(412);
  for (int i = 0; i < 40; ++i) {
    SetRgb(cr, stone, 0.9);
    const double x = rng.Range(100, 380), y = rng.Range(80, 260), s = rng.Range(2, 7);
    cairo_rectangle(cr, x, y, s, s);
    cairo_fill(cr);
  }
  Glow(cr, 240, 262, 200, Rgb{0.5, 0.4, 0.35}, 0.35);
  // The tyrant's broken staff in the foreground.
  SetRgb(cr, Rgb{0.15, 0.08, 0.06});
  cairo_set_line_width(cr, 6);
  cairo_move_to(cr, 60, 310);
  cairo_line_to(cr, 130, 280);
  cairo_move_to(cr, 150, 300);
  cairo_line_to(cr, 200, 296);
  cairo_stroke(cr);
  Skull(cr, 210, 292, 12, kBoneShade, Rgb{0.3, 0.2, 0.3});
}

// The triumph: the gate of Zuruza hung with red banners, the army returning
// under a shower of petals.
void PaintTriumph(cairo_t* cr) {
  Sky(cr, kW, kH, Rgb{0.3, 0.55, 0.85}, Rgb{0.95, 0.9, 0.75});
  MountainRange(cr, -10, 490, 170, 50, 421, Rgb{0.6, 0.62, 0.7});
  FillVertical(cr, 0, 210, kW, 110, Rgb{0.7, 0.62, 0.42}, Rgb{0.45, 0.36, 0.22});
  Temple(cr, 120, 212, 240, 130, Rgb{0.95, 0.92, 0.86});
  for (int i = 0; i < 5; ++i) {
    const double x = 150 + i * 45;
    SetRgb(cr, kCrimson);
    cairo_move_to(cr, x - 8, 112);
    cairo_line_to(cr, x + 8, 112);
    cairo_line_to(cr, x + 8, 160);
    cairo_line_to(cr, x, 152);
    cairo_line_to(cr, x - 8, 160);
    cairo_close_path(cr);
    cairo_fill(cr);
    SetRgb(cr, kGold);
    cairo_arc(cr, x, 128, 4, 0, 2 * kPi);
    cairo_fill(cr);
  }
  for (int i = 0; i < 9; ++i)
    Hoplite(cr, 30 + i * 52, 300 + (i % 2) * 8, 70, i < 5 ? 1 : -1, Rgb{0.82, 0.6, 0.45}, kCrimson, kBronze);
  KitRng rng(422);
  for (int i = 0; i < 120; ++i) {
    SetRgb(cr, i % 3 ? Rgb{0.95, 0.35, 0.4} : Rgb{1, 0.9, 0.95}, 0.9);
    cairo_save(cr);
    cairo_translate(cr, rng.Range(0, kW), rng.Range(0, 260));
    cairo_rotate(cr, rng.Range(0, kPi));
    cairo_scale(cr, 2.5, 1.2);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(cr);
    cairo_fill(cr);
  }
}

// The last picture: the champion's laurel over the crossed spear and sword.
void PaintGlory(cairo_t* cr) {
  FillVertical(cr, 0, 0, kW, kH, Rgb{0.3, 0.05, 0.04}, Rgb{0.08, 0.01, 0.01});
  Rays(cr, 240, 150, 420, Rgb{1, 0.8, 0.4}, 0.08, 18);
  Rays(cr, 240, 150, 420, Rgb{1, 0.8, 0.4}, 0.08, 18);
  cairo_save(cr);
  cairo_translate(cr, 240, 150);
  cairo_scale(cr, 1, -1);
  cairo_translate(cr, -240, -150);
  Rays(cr, 240, 150, 420, Rgb{1, 0.8, 0.4}, 0.08, 18);
  cairo_restore(cr);
  Glow(cr, 240, 140, 170, Rgb{1, 0.75, 0.3}, 0.45);
  Spear(cr, 150, 230, 330, 50, 5);
  Spear(cr, 330, 230, 150, 50, 5);
  RoundShield(cr, 240, 140, 62, kBronze, kBronzeDark, 1);
  Laurel(cr, 240, 138, 86, 2.5, Rgb{0.95, 0.78, 0.3});
  Lettering(cr, "GLORY TO ZURUZA", 240, 36, 34, true, Rgb{1.0, 0.96, 0.7}, Rgb{0.85, 0.55, 0.15},
            Rgb{0.15, 0.03, 0.02}, 3);
  Lettering(cr, "The legions of darkness are broken.", 240, 252, 16, false, kParchment,
            kParchmentDark, Rgb{0.15, 0.03, 0.02}, 1.5);
  MeanderBand(cr, 0, 4, kW, 10, kBronze);
  MeanderBand(cr, 0, 306, kW, 10, kBronze);
}

}  // namespace

// One quarter of an ending picture. params: "picture" (0..3),
// "part": [col, row].
ZURUZA_PAINTER(screens_ending_picture) {
  BeginSceneTile(pc.cr, pc.params, pc.w, pc.h);
  switch (pc.params.value("picture", 0)) {
    case 0: PaintDawn(pc.cr); break;
    case 1: PaintCitadelFall(pc.cr); break;
    case 2: PaintTriumph(pc.cr); break;
    default: PaintGlory(pc.cr); break;
  }
}
