// fx_paint.h — the pictures of the effect file: soft glows, rings, stars,
// flames, smoke, ice, missiles and small icons, each painted once with
// Cairo around its pivot.
#pragma once

#include <cairo.h>

#include <string>

#include "cairo_owned.h"
#include "colour.h"

// One painted picture. The pivot (in texels from the top-left corner) is the
// point the effect places; most pictures are centred on it.
struct FxPicture {
  std::string key;
  CairoSurface pixels;
  int w = 0, h = 0, pivotX = 0, pivotY = 0;
};

// Every painter fills a fresh picture of the given size and pivot.
FxPicture PaintGlow(double radius, Rgb c);
FxPicture PaintRing(double radius, double width, Rgb c, double squash = 1.0);   // squash < 1: a ring on the ground
FxPicture PaintStar(double radius, int points, Rgb c);          // a sharp sparkle with a soft core
FxPicture PaintRays(double radius, int rays, double turn, Rgb c);  // hit spark: thin rays from a hot point
FxPicture PaintFlame(double height, Rgb outer, Rgb inner);      // pivot at the flame's foot
FxPicture PaintPuff(double radius, Rgb c, int seed);            // a lumpy cloud of smoke or gas
FxPicture PaintShard(double height, Rgb c, int seed);           // a cluster of ice crystals, pivot at its foot
FxPicture PaintArrow(double length);                            // points toward smaller x
FxPicture PaintBolt(double radius, Rgb outer, Rgb inner);       // a burning ball with its tail toward larger x
FxPicture PaintZigzag(double length, Rgb c, int seed);          // a lightning stroke, vertical
FxPicture PaintHeart(double size, Rgb c);
FxPicture PaintReticle(double radius, Rgb c);
FxPicture PaintCoin(double radius, double squash);              // squash 0..1 of its width: the spin
FxPicture PaintShield(double size);
FxPicture PaintSwirl(double size);                              // the whiff of a blow that did nothing
FxPicture PaintMound(double width, double height, Rgb c);       // pivot at the mound's foot
FxPicture PaintPillar(double width, double height, Rgb c);      // a rising light, pivot at its foot
