// painter.h — one picture of the game's art, drawn by code at build time.
//
// Each painter draws into a Cairo context sized to the picture (w x h
// pixels, origin top-left) from the parameters its source entry gives. The
// asset builder looks painters up by name; a painter file registers its
// painters with ZURUZA_PAINTER, and is compiled straight into the builder
// (not through a static library, whose unused objects the linker drops).
#pragma once

#include <cairo.h>

#include <nlohmann/json.hpp>
#include <string>

struct PaintContext {
  cairo_t* cr;
  int w, h;
  const nlohmann::json& params;   // the entry's "params" object (may be empty)
};

using PainterFn = void (*)(const PaintContext& pc);

// Returns nullptr when no painter has that name.
PainterFn FindPainter(const char* name);
void RegisterPainter(const char* name, PainterFn fn);

// A painter that cannot draw its picture from what it was given (a kind
// missing from the enemy table, say) says why here; the builder then fails
// the build naming the entry instead of packing a wrong picture.
void PaintFail(const std::string& why);
// The first failure since the last call, cleared; false when none.
bool TakePaintFailure(std::string* why);

struct PainterRegistration {
  PainterRegistration(const char* name, PainterFn fn) { RegisterPainter(name, fn); }
};

#define ZURUZA_PAINTER(name)                                                    \
  static void Paint_##name(const PaintContext& pc);                            \
  static PainterRegistration paintReg_##name(#name, Paint_##name);             \
  static void Paint_##name(const PaintContext& pc)
