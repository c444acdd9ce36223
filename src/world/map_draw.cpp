// map_draw.cpp — the battle background: the 4 x 4 mosaic of 240 x 180
// pictures repeated along the field with the sky strip above it, and the
// plain tile-layer drawing.
#include "render/render.h"
#include "resources/image.h"
#include "world/camera.h"
#include "world/map.h"

/*
==============
DrawMapFreeSize

Runs the camera's frame step first, so everything drawn after it in the
frame sees the same camera. The mosaic repeats every 960 pixels, in step
with the collision grid.
==============
*/
void DrawMapFreeSize(int width) {
  PlayCam();
  const float camX = static_cast<float>(GetCamX());
  const float camY = static_cast<float>(GetCamY());
  const int columns = width / kMosaicPieceW + 1;

  for (int q = 0; q < kMosaicRows; q++) {
    for (int j = 0; j < columns; j++) {
      const _IMAGE& piece = imgTile[kMosaicColumns * q + j % kMosaicColumns];
      M_CopyImage(static_cast<float>(kMosaicPieceW * j) - camX, static_cast<float>(kMosaicPieceH * q) - camY,
                  IMG_ARGS(piece));
    }
  }
  for (int j = 0; j < columns; j++) {
    const _IMAGE& sky = imgTile[kSkyStripFirst + j % kMosaicColumns];
    M_CopyImage(static_cast<float>(kMosaicPieceW * j) - camX, static_cast<float>(kSkyStripY) - camY, IMG_ARGS(sky));
  }
}

// Each non-empty tile t of the tile layer as picture t - 1 at its cell.
void DrawMap() {
  if (mm.tiles == nullptr) return;
  const float camX = static_cast<float>(GetCamX());
  const float camY = static_cast<float>(GetCamY());
  for (int r = 0; r < mm.rowN; r++) {
    for (int c = 0; c < mm.colN; c++) {
      const int t = mm.tiles[4 + r * mm.colN + c];
      if (t == 0) continue;
      M_CopyImage(static_cast<float>(kMapCell * c) - camX, static_cast<float>(kMapCell * r) - camY,
                  IMG_ARGS(imgTile[t - 1]));
    }
  }
}
