// cairo_owned.h — owning handles for Cairo's surfaces, contexts and
// patterns, so every early return of a tool frees what it made.
#pragma once

#include <cairo.h>

#include <memory>

struct CairoSurfaceFree {
  void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
struct CairoContextFree {
  void operator()(cairo_t* cr) const { cairo_destroy(cr); }
};
struct CairoPatternFree {
  void operator()(cairo_pattern_t* p) const { cairo_pattern_destroy(p); }
};

using CairoSurface = std::unique_ptr<cairo_surface_t, CairoSurfaceFree>;
using CairoContext = std::unique_ptr<cairo_t, CairoContextFree>;
using CairoPattern = std::unique_ptr<cairo_pattern_t, CairoPatternFree>;

// A clear ARGB32 picture of w x h texels.
inline CairoSurface NewImageSurface(int w, int h) {
  return CairoSurface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h));
}

inline CairoContext NewContext(cairo_surface_t* target) { return CairoContext(cairo_create(target)); }
