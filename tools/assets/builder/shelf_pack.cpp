// shelf_pack.cpp — the shelf packer of the atlases.
#include "shelf_pack.h"

#include <algorithm>
#include <numeric>

// Lays the rectangles out in the given order at one width; returns the
// height used.
static int PackAtWidth(std::vector<PackRect>* rects, const std::vector<int>& order, int width) {
  int x = kAtlasGap, y = kAtlasGap, shelfH = 0;
  for (int i : order) {
    PackRect& r = (*rects)[i];
    if (x + r.w + kAtlasGap > width && x > kAtlasGap) {
      y += shelfH + kAtlasGap;
      x = kAtlasGap;
      shelfH = 0;
    }
    r.x = x;
    r.y = y;
    x += r.w + kAtlasGap;
    shelfH = std::max(shelfH, r.h);
  }
  return y + shelfH + kAtlasGap;
}

bool ShelfPack(std::vector<PackRect>* rects, int* atlasW, int* atlasH) {
  int widest = 0;
  for (const PackRect& r : *rects) widest = std::max(widest, r.w);
  if (widest + 2 * kAtlasGap > kMaxAtlasWidth) return false;

  // Tallest first keeps shelves full; ties by width then by input order,
  // so the same source always packs the same way.
  std::vector<int> order(rects->size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
    const PackRect &ra = (*rects)[a], &rb = (*rects)[b];
    if (ra.h != rb.h) return ra.h > rb.h;
    return ra.w > rb.w;
  });

  int bestW = 0, bestSide = 0;
  for (int width = 128; width <= kMaxAtlasWidth; width *= 2) {
    if (widest + 2 * kAtlasGap > width) continue;
    const int height = PackAtWidth(rects, order, width);
    const int side = std::max(width, height);
    if (bestW == 0 || side < bestSide) {
      bestW = width;
      bestSide = side;
    }
  }
  *atlasW = bestW;
  *atlasH = PackAtWidth(rects, order, bestW);
  return true;
}
