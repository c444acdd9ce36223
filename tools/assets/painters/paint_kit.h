// paint_kit.h — the shared palette and drawing helpers every painter uses,
// so the whole game keeps one look: bronze, red cloth, stone and parchment
// against the purple-black of the legions of darkness.
//
// Colours in params are "#rrggbb", "#rrggbbaa" or a palette name ("bronze",
// "gold", "red", ...); PaletteColor lists the names.
#pragma once

#include <cairo.h>

#include <nlohmann/json.hpp>
#include <algorithm>
#include <string>

#include "colour.h"
#include "painter.h"

struct Rgba {
  double r, g, b, a;
};

// ---------------------------------------------------------------------------
// Colours and params
// ---------------------------------------------------------------------------

// A palette colour by name; unknown names give magenta so they stand out.
Rgba PaletteColor(const std::string& name);
Rgba Mix(Rgba a, Rgba b, double t);           // t = 0 gives a, 1 gives b
Rgba Lighter(Rgba c, double amount);          // towards white
Rgba Darker(Rgba c, double amount);           // towards black
Rgba WithAlpha(Rgba c, double a);

Rgba ParamColor(const PaintContext& pc, const char* key, const char* fallback);
double ParamNum(const PaintContext& pc, const char* key, double fallback);
std::string ParamStr(const PaintContext& pc, const char* key, const char* fallback);
bool ParamBool(const PaintContext& pc, const char* key, bool fallback);

// ---------------------------------------------------------------------------
// Paths and fills
// ---------------------------------------------------------------------------

void SetColor(cairo_t* cr, Rgba c);
// Strokes the current path in ink lineWidth wide, then fills it.
void InkOutlineAndFill(cairo_t* cr, double lineWidth, Rgba fill);
void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r);
// A vertical gradient from top to bottom colour over y .. y + h.
void FillVertical(cairo_t* cr, double y, double h, Rgba top, Rgba bottom);
// A radial gradient from the centre colour to the edge colour.
void FillRadial(cairo_t* cr, double cx, double cy, double radius, Rgba inner, Rgba outer);

// A material is the look of a surface: its base colours and how it shines.
struct Material {
  Rgba light, base, dark, edge;
};
// "bronze", "gold", "red", "stone", "parchment", "dark", "wood", "iron",
// "green", "blue", "purple"; unknown names give bronze.
Material MaterialByName(const std::string& name);

// A bevelled rounded plate filling the rectangle: edge line, gradient body,
// highlight along the top and a shade along the bottom.
void DrawPlate(cairo_t* cr, double x, double y, double w, double h, double radius, const Material& m,
               double edgeWidth);
// Fine grain over the current clip, seeded so the art stays the same each build.
void DrawGrain(cairo_t* cr, double x, double y, double w, double h, double strength, unsigned seed);

// ---------------------------------------------------------------------------
// Text
// ---------------------------------------------------------------------------

// Faces: "serif" (the classical display face, for titles and buttons),
// "serif-bold", "sans" (small labels), "sans-bold".
void SelectFace(cairo_t* cr, const std::string& face, double size);
// Draws text centred on (cx, cy) with an optional outline (width 0 = none)
// and a soft drop shadow when shadow is true. Shrinks the size until the
// text fits maxWidth (0 = no limit).
void DrawLabel(cairo_t* cr, const std::string& text, double cx, double cy, const std::string& face,
               double size, Rgba fill, Rgba outline, double outlineWidth, double maxWidth, bool shadow);

// ---------------------------------------------------------------------------
// Symbols
// ---------------------------------------------------------------------------

// Draws a symbol by name centred in a square of side s at (cx, cy). Names:
// sword, swords, shield, helmet, bow, spear, coin, coins, gem, heart, skull,
// star, sparkle, flag, tower, lock, scroll, potion, chest, chest_open, fire,
// ice, poison, drop, lightning, heal, plus, minus, check, cross, pause, play,
// speed, gear, sound, mute, home, hourglass, clock, crown, laurel, eye,
// arrow_right, arrow_down, arrow_left, arrow_up, question, exclamation,
// boot, fist, wing, trophy, bag, soldier. fill colours the symbols that take
// a colour (shield face, potion, gem, flag, heart, ...); the others keep
// their own. Every symbol carries its own dark outline.
void DrawSymbol(cairo_t* cr, const std::string& name, double cx, double cy, double s, Rgba fill);
// True when DrawSymbol knows the name (painters use it to refuse typos).
bool HasSymbol(const std::string& name);
