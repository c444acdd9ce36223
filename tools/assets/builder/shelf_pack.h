// shelf_pack.h — places rectangles on an atlas in rows ("shelves").
#pragma once

#include <vector>

constexpr int kMaxAtlasWidth = 2048;
constexpr int kAtlasGap = 2;   // texels between pictures: each picture's edge ring (atlas_pad.h) meets the next one's

struct PackRect {
  int w = 0, h = 0;    // in
  int x = 0, y = 0;    // out
};

// Packs every rectangle (tallest first, rows left to right) into an atlas
// at most kMaxAtlasWidth wide, choosing the width that keeps the atlas
// closest to square. Sets each x/y and the atlas size; returns false when a
// rectangle is wider than the widest atlas.
bool ShelfPack(std::vector<PackRect>* rects, int* atlasW, int* atlasH);
