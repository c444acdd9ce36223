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

  // A first pass, on a small surface, only to learn the pictures' sizes.
  if (!OpenHeadlessSurface(dataDir.c_str(), 480, 320)) return 1;
  M_LoadImageAllFromMotFile(file, set, g_sheetImages, kImageSetCap);

  int last = -1;
  Extent cell;
  for (int i = 0; i < kImageSetCap; i++) {
    if (g_sheetImages[i].tex == 0) continue;
    last = i;
    const Extent e = ExtentOf(g_sheetImages[i]);
    cell.left = std::max(cell.left, e.left);
    cell.top = std::max(cell.top, e.top);
    cell.right = std::max(cell.right, e.right);
    cell.bottom = std::max(cell.bottom, e.bottom);
  }
  if (last < 0) {
    std::fprintf(stderr, "zuruza-assets sheet: %s set %d holds no images\n", file, set);
    Eng_Shutdown();
    return 1;
  }

  const int cellW = std::max(48, cell.left + cell.right) + 2 * kCellPad;
  const int cellH = cell.top + cell.bottom + 2 * kCellPad + kLabelHeight;
  const int cols = std::max(1, std::min(last + 1, kMaxSheetWidth / cellW));
  const int rows = (last + 1 + cols - 1) / cols;
  Eng_Shutdown();

  // The real pass: one design unit per pixel, so the sheet shows texels.
  if (!OpenHeadlessSurface(dataDir.c_str(), cols * cellW, rows * cellH)) return 1;
  InitFonts(1);
  std::memset(g_sheetImages, 0, sizeof g_sheetImages);
  M_LoadImageAllFromMotFile(file, set, g_sheetImages, kImageSetCap);

  Eng_RemoveAllChildren();
  Eng_SetClearColor(0.16f, 0.16f, 0.18f, 1.0f);
  for (int i = 0; i <= last; i++) {
    const float cx = float((i % cols) * cellW);
    const float cy = float((i / cols) * cellH);

    // Alternate cell shades so neighbouring pictures are easy to tell apart.
    SetColorRGB((i + i / cols) % 2 ? 52 : 64, (i + i / cols) % 2 ? 52 : 64, (i + i / cols) % 2 ? 58 : 70);
    FillRect(cx, cy, float(cellW), float(cellH));

    const float px = cx + kCellPad + cell.left;
    const float py = cy + kCellPad + cell.top;
    if (g_sheetImages[i].tex != 0) {
      M_CopyImage(px, py, IMG_ARGS(g_sheetImages[i]));
      DrawPivotMark(px, py);
    }

    char label[32];
    if (g_sheetImages[i].tex != 0) {
      std::snprintf(label, sizeof label, "%d  %dx%d", i, g_sheetImages[i].w, g_sheetImages[i].h);
      SetFontColorRGB(1.0f, 1.0f, 1.0f);
    } else {
      std::snprintf(label, sizeof label, "%d  -", i);
      SetFontColorRGB(0.55f, 0.55f, 0.55f);
    }
    DrawStr(cx + 3, cy + cellH - kLabelHeight, label, 0);
  }

  const int rc = Eng_SaveScreenshot(out);
  Eng_Shutdown();
  if (rc != 0) {
    std::fprintf(stderr, "zuruza-assets sheet: cannot write %s\n", out);
    return 1;
  }
  std::printf("%s: %s set %d, %d indices\n", out, file, set, last + 1);
  return 0;
}
