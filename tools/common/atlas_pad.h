// atlas_pad.h — the ring of edge texels around each picture of an atlas.
//
// With linear filtering a quad samples half a texel past its source
// rectangle. Were the texels around a picture clear, two pieces drawn edge
// to edge (the quarters of a backdrop, the tiles of a field) would each
// fade out at their shared edge and a dark seam would show between them at
// any scale but one. Copying each edge texel one texel outwards makes the
// sample there the picture's own colour; the picture's rectangle, and so
// every image entry, stays as it was.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <cstring>

constexpr int kAtlasPad = 1;   // texels of edge copied around each picture

// Extrudes the w x h picture at (x, y) of an ARGB32 atlas by kAtlasPad
// texels on every side (corners from the corner texels), as far as the
// atlas reaches. Call after the pictures are copied in and the surface is
// flushed; marks the surface dirty.
inline void ExtrudeEdges(cairo_surface_t* atlas, int x, int y, int w, int h) {
  if (w <= 0 || h <= 0) return;
  unsigned char* data = cairo_image_surface_get_data(atlas);
  const int stride = cairo_image_surface_get_stride(atlas);
  const int aw = cairo_image_surface_get_width(atlas), ah = cairo_image_surface_get_height(atlas);
  auto texel = [&](int tx, int ty) { return reinterpret_cast<uint32_t*>(data + ty * stride) + tx; };
  auto clampTo = [](int v, int lo, int hi) { return v < lo ? lo : v > hi ? hi : v; };
  for (int ty = y - kAtlasPad; ty < y + h + kAtlasPad; ++ty) {
    if (ty < 0 || ty >= ah) continue;
    const int sy = clampTo(ty, y, y + h - 1);
    for (int tx = x - kAtlasPad; tx < x + w + kAtlasPad; ++tx) {
      if (tx < 0 || tx >= aw) continue;
      const bool inside = tx >= x && tx < x + w && ty >= y && ty < y + h;
      if (!inside) *texel(tx, ty) = *texel(clampTo(tx, x, x + w - 1), sy);
    }
  }
  cairo_surface_mark_dirty(atlas);
}
