// sheet.cpp — zuruza-assets-sheet FILE SET OUT.png [--data DIR]
//
// Draws every image of one set through the game's own loaders and drawing
// layer on a headless surface: one cell per index, the picture placed by
// its pivot, a cross-hair on the pivot and the index under it. An author
// sees at a glance what the game will see: wrong pivots, clipped edges,
// empty indices.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "render/render.h"
#include "resources/image.h"
#include "resources/resources.h"
#include "shell/engine/engine.h"
#include "shell/fonts.h"
#include "shell/shell.h"
#include "sheet_kit.h"

namespace {

constexpr int kCellPad = 10;
constexpr int kLabelHeight = 14;
constexpr int kMaxSheetWidth = 1600;

_IMAGE g_sheetImages[kImageSetCap];

int Usage() {
  std::fprintf(stderr, "usage: zuruza-assets sheet FILE SET OUT.png [--data DIR]\n");
  return 2;
}

// The box a picture covers relative to its pivot, so each cell can hold
// the largest picture wherever its pivot lies.
struct Extent {
  int left = 0, top = 0, right = 0, bottom = 0;
};

Extent ExtentOf(const _IMAGE& img) {
  const float px = img.ax * img.w;
  const float py = (1.0f - img.ay) * img.h;
  Extent e;
  e.left = int(std::max(0.0f, px));
  e.top = int(std::max(0.0f, py));
  e.right = int(std::max(0.0f, img.w - px));
  e.bottom = int(std::max(0.0f, img.h - py));
  return e;
}

void DrawPivotMark(float x, float y) {
  SetColorRGB(255, 40, 200);
  FillRect(x - 5, y, 11, 1);
  FillRect(x, y - 5, 1, 11);
}

// The grid of cells: each cell holds the largest picture around its pivot.
struct SheetGrid {
  int last = -1;   // the highest index holding a picture
  Extent cell;
  int cellW = 0, cellH = 0, cols = 1, rows = 1;
};

// A first pass, on a small surface, only to learn the pictures' sizes.
bool MeasureSet(const std::string& dataDir, const char* file, int set, SheetGrid* g) {
  if (!OpenHeadlessSurface(dataDir.c_str(), 480, 320)) return false;
  M_LoadImageAllFromMotFile(file, set, g_sheetImages, kImageSetCap);
  for (int i = 0; i < kImageSetCap; i++) {
    if (g_sheetImages[i].tex == 0) continue;
    g->last = i;
    const Extent e = ExtentOf(g_sheetImages[i]);
    g->cell.left = std::max(g->cell.left, e.left);
    g->cell.top = std::max(g->cell.top, e.top);
    g->cell.right = std::max(g->cell.right, e.right);
    g->cell.bottom = std::max(g->cell.bottom, e.bottom);
  }
  Eng_Shutdown();
  if (g->last < 0) {
    std::fprintf(stderr, "zuruza-assets sheet: %s set %d holds no images\n", file, set);
    return false;
  }
  g->cellW = std::max(48, g->cell.left + g->cell.right) + 2 * kCellPad;
  g->cellH = g->cell.top + g->cell.bottom + 2 * kCellPad + kLabelHeight;
  g->cols = std::max(1, std::min(g->last + 1, kMaxSheetWidth / g->cellW));
  g->rows = (g->last + 1 + g->cols - 1) / g->cols;
  return true;
}

// Cell i: a shade alternating with its neighbours, the picture on its pivot
// with a cross-hair, and "index  w x h" (or "index  -" when empty) under it.
void DrawSheetCell(const SheetGrid& g, int i) {
  const float cx = float((i % g.cols) * g.cellW);
  const float cy = float((i / g.cols) * g.cellH);
  const bool odd = (i + i / g.cols) % 2;
  SetColorRGB(odd ? 52 : 64, odd ? 52 : 64, odd ? 58 : 70);
  FillRect(cx, cy, float(g.cellW), float(g.cellH));

  const _IMAGE& img = g_sheetImages[i];
  const float px = cx + kCellPad + g.cell.left;
  const float py = cy + kCellPad + g.cell.top;
  if (img.tex != 0) {
    M_CopyImage(px, py, IMG_ARGS(img));
    DrawPivotMark(px, py);
  }
  char label[32];
  if (img.tex != 0) {
    std::snprintf(label, sizeof label, "%d  %dx%d", i, img.w, img.h);
    SetFontColorRGB(1.0f, 1.0f, 1.0f);
  } else {
    std::snprintf(label, sizeof label, "%d  -", i);
    SetFontColorRGB(0.55f, 0.55f, 0.55f);
  }
  DrawStr(cx + 3, cy + g.cellH - kLabelHeight, label, 0);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) return Usage();
  const char* file = argv[1];
  const int set = std::atoi(argv[2]);
  const char* out = argv[3];
  std::string dataDir = ".";
  for (int i = 4; i < argc; i++) {
    if (std::strcmp(argv[i], "--data") == 0 && i + 1 < argc) {
      dataDir = argv[++i];
    } else {
      return Usage();
    }
  }
  SheetGrid grid;
  if (!MeasureSet(dataDir, file, set, &grid)) return 1;

  // The real pass: one design unit per pixel, so the sheet shows texels.
  if (!OpenHeadlessSurface(dataDir.c_str(), grid.cols * grid.cellW, grid.rows * grid.cellH)) return 1;
  InitFonts(1);
  std::memset(g_sheetImages, 0, sizeof g_sheetImages);
  M_LoadImageAllFromMotFile(file, set, g_sheetImages, kImageSetCap);
  Eng_RemoveAllChildren();
  Eng_SetClearColor(0.16f, 0.16f, 0.18f, 1.0f);
  for (int i = 0; i <= grid.last; i++) DrawSheetCell(grid, i);

  const int rc = Eng_SaveScreenshot(out);
  Eng_Shutdown();
  if (rc != 0) {
    std::fprintf(stderr, "zuruza-assets sheet: cannot write %s\n", out);
    return 1;
  }
  std::printf("%s: %s set %d, %d indices\n", out, file, set, grid.last + 1);
  return 0;
}
