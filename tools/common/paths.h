// paths.h — path pieces the painters of every tool share.
#pragma once

#include <cairo.h>

#include <cmath>

// Adds a circle of radius r about (cx, cy), squeezed by sx across and sy
// down, to the current path: an ellipse, a shadow, an eye, a drum head.
inline void OvalPath(cairo_t* cr, double cx, double cy, double sx, double sy, double r) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, sx, sy);
  cairo_arc(cr, 0, 0, r, 0, 2 * M_PI);
  cairo_restore(cr);
}
