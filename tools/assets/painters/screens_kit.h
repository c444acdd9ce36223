// screens_kit.h — shared drawing pieces of the screen art (title, story,
// clear, defeat, ending, tutorial, world map and the icon sheets).
//
// One palette and one set of figures keep every screen in the same look: an
// ancient Mediterranean war of bronze, red cloth, stone and parchment against
// the bone-white and violet legions of darkness. Everything is plain Cairo;
// the only font is the classical serif "Linux Libertine O" through Cairo's
// toy text API, so nothing beyond Cairo and fontconfig is needed.
#pragma once

#include <cairo.h>

#include <cstdint>

#include <nlohmann/json.hpp>

#include "colour.h"

// Everything lives in its own namespace: all painters link into one program.
namespace screens {

// ---------------------------------------------------------------------------
// Colours
// ---------------------------------------------------------------------------

using ::Rgb;   // the tools' one colour type (colour.h)

constexpr Rgb kBronze{0.80, 0.55, 0.24};
constexpr Rgb kBronzeLight{1.00, 0.84, 0.48};
constexpr Rgb kBronzeDark{0.38, 0.22, 0.08};
constexpr Rgb kGold{1.00, 0.82, 0.22};
constexpr Rgb kCrimson{0.66, 0.07, 0.06};
constexpr Rgb kCrimsonDark{0.30, 0.02, 0.03};
constexpr Rgb kParchment{0.93, 0.85, 0.66};
constexpr Rgb kParchmentDark{0.72, 0.58, 0.38};
constexpr Rgb kInk{0.20, 0.12, 0.07};
constexpr Rgb kStone{0.62, 0.58, 0.52};
constexpr Rgb kStoneDark{0.30, 0.28, 0.26};
constexpr Rgb kBone{0.92, 0.90, 0.80};
constexpr Rgb kBoneShade{0.55, 0.52, 0.45};
constexpr Rgb kShadow{0.12, 0.05, 0.14};
constexpr Rgb kDarkViolet{0.30, 0.10, 0.38};
constexpr Rgb kSea{0.16, 0.40, 0.55};
constexpr Rgb kOlive{0.42, 0.48, 0.22};

Rgb RgbFromJson(const nlohmann::json& params, const char* key, Rgb fallback);

// ---------------------------------------------------------------------------
// Deterministic noise: the same seed paints the same picture on every build
// ---------------------------------------------------------------------------

struct KitRng {
  uint32_t s;
  explicit KitRng(uint32_t seed) : s(seed * 2654435761u + 1u) {}
  uint32_t Next();
  double Unit();                       // 0..1
  double Range(double a, double b);    // a..b
};

// ---------------------------------------------------------------------------
// Paths and fills
// ---------------------------------------------------------------------------

void RoundRectPath(cairo_t* cr, double x, double y, double w, double h, double r);
void FillVertical(cairo_t* cr, double x, double y, double w, double h, Rgb top, Rgb bottom,
                  double alpha = 1.0);
// Fills the current path with a vertical gradient over y .. y + h.
void FillPathVertical(cairo_t* cr, double y, double h, Rgb top, Rgb bottom, double alpha = 1.0);
void FillRadial(cairo_t* cr, double cx, double cy, double r, Rgb inner, double innerAlpha, Rgb outer,
                double outerAlpha);
void Glow(cairo_t* cr, double cx, double cy, double r, Rgb c, double alpha);
void Vignette(cairo_t* cr, double w, double h, double strength);
void Speckle(cairo_t* cr, double x, double y, double w, double h, uint32_t seed, int count, Rgb c,
             double alpha, double maxR);
void Parchment(cairo_t* cr, double x, double y, double w, double h, uint32_t seed);
void BronzeFrame(cairo_t* cr, double x, double y, double w, double h, double r, double width);
void StonePanel(cairo_t* cr, double x, double y, double w, double h, double r, uint32_t seed);
void MeanderBand(cairo_t* cr, double x, double y, double w, double h, Rgb c);

// ---------------------------------------------------------------------------
// Lettering
// ---------------------------------------------------------------------------

// Draws text centred on (cx, cy): a dark outline, then a vertical gradient
// fill from top to bottom colour. Returns the text's width.
double Lettering(cairo_t* cr, const char* text, double cx, double cy, double size, bool bold,
                 Rgb top, Rgb bottom, Rgb outline, double outlineWidth);
// Fits the text into maxWidth by shrinking the size when needed.
double FitLettering(cairo_t* cr, const char* text, double cx, double cy, double size,
                    double maxWidth, bool bold, Rgb top, Rgb bottom, Rgb outline,
                    double outlineWidth);

// ---------------------------------------------------------------------------
// Scenery
// ---------------------------------------------------------------------------

void Sky(cairo_t* cr, double w, double h, Rgb top, Rgb horizon);
void MountainRange(cairo_t* cr, double x0, double x1, double baseY, double height, uint32_t seed,
                   Rgb c, double alpha = 1.0);
void Temple(cairo_t* cr, double x, double baseY, double w, double h, Rgb c, double alpha = 1.0);
void Clouds(cairo_t* cr, double x0, double x1, double y, double size, uint32_t seed, Rgb c,
            double alpha);
void Flames(cairo_t* cr, double x, double baseY, double w, double h, uint32_t seed);

// ---------------------------------------------------------------------------
// Figures (drawn standing on (x, baseY), height h, facing right when dir = 1)
// ---------------------------------------------------------------------------

void Hoplite(cairo_t* cr, double x, double baseY, double h, int dir, Rgb body, Rgb cloak,
             Rgb shield);
void HopliteSilhouette(cairo_t* cr, double x, double baseY, double h, int dir, Rgb c);
void Skeleton(cairo_t* cr, double x, double baseY, double h, int dir, Rgb bone, int weapon);
void SkeletonSilhouette(cairo_t* cr, double x, double baseY, double h, int dir, Rgb c);
void Skull(cairo_t* cr, double cx, double cy, double r, Rgb bone, Rgb eyes);
void RoundShield(cairo_t* cr, double cx, double cy, double r, Rgb face, Rgb rim, int emblem);
void Laurel(cairo_t* cr, double cx, double cy, double r, double spread, Rgb c);
void Coin(cairo_t* cr, double cx, double cy, double r);
void Spear(cairo_t* cr, double x0, double y0, double x1, double y1, double width);
void Sword(cairo_t* cr, double cx, double top, double length, double width);

// ---------------------------------------------------------------------------
// Scenes cut into tiles
// ---------------------------------------------------------------------------

// A scene painter draws a whole picture of sceneW x sceneH; a tile entry
// paints one piece of it. "part": [col, row] picks the piece and "tile":
// [w, h] its size (default: the entry's own size), so neighbouring pieces
// meet without a seam.
void BeginSceneTile(cairo_t* cr, const nlohmann::json& params, int w, int h);

}  // namespace screens
