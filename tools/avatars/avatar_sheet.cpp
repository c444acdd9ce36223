// avatar_sheet.cpp — zuruza-avatar-sheet FILE OUT.png [--data DIR] [--actions FIRST LAST]
//
// Draws every action of an avatar motion file frame by frame, one row per
// action, through the game's own loader and avatar drawing on a headless
// surface, so a cell shows exactly what the battle shows: each cell holds
// the body on its foot point (with the frame's fading or glow), its body box
// (blue) and, on the frames that strike, its attack box (red), with the
// action's number, next action, walking step and frame effect flags. A walk that slides, a swing that
// hits on the wrong frame or a limb that comes loose shows at a glance.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "avatar/avatar.h"
#include "avatar/motion_tables.h"
#include "render/render.h"
#include "resources/image.h"
#include "resources/resources.h"
#include "shell/engine/engine.h"
#include "shell/fonts.h"
#include "shell/shell.h"
#include "sheet_kit.h"
#include "world/camera.h"

namespace {

constexpr int kLabelWidth = 78;
constexpr int kMaxActions = 128;
constexpr int kFirstBodyPart = 2;
constexpr int kLastBodyPart = 12;

_AVTMOT g_sheetMot;

int Usage() {
  std::fprintf(stderr, "usage: zuruza-avatar-sheet FILE OUT.png [--data DIR] [--actions FIRST LAST]\n");
  return 2;
}

// The number of records of a sprite or action table: a table opens with one
// byte and a run of 16-bit offsets, and its earliest record starts where the
// offsets end. Counting them keeps the sheet from asking for a record past
// the end, which the game would log as an asset error.
int TableRecords(const MotRecord& mot, int entry) {
  const uint8_t* table = mot.res[entry];
  const int length = mot.resLen[entry];
  int end = length, n = 0;
  for (int at = 1; at + 2 <= end; at += 2, n++) {
    const int offset = table[at] | (table[at + 1] << 8);
    if (offset < end) end = offset;
  }
  return n;
}

// True when some sprite of the action shows a body part (2 to 12): the
// battle draws such an action on a body, which skips the magic pictures;
// any other action (projectiles, bursts) is drawn as a magic is.
bool IsBodyAction(const _AVTMOT* rec, const MotActionView& action) {
  for (int f = 0; f < action.frameCount; f++) {
    MotSpriteView sprite;
    if (!GetMotSpriteView(&rec->mot, GetMotFrame(action, f).sprite, &sprite)) continue;
    for (int i = 0; i < sprite.nPiece; i++) {
      const int part = int8_t(sprite.pieces[i * kPieceBytes]);
      if (part >= kFirstBodyPart && part <= kLastBodyPart) return true;
    }
  }
  return false;
}

// One frame as the battle shows it, with the foot point at (x, y). A body
// is an avatar standing there on the frame, so the game's own animation
// read picks the sprite, mirror and effect flags and DrawAvt draws it; a
// magic goes through DrawAvtMotion, which also applies its displacement.
void DrawCell(const _AVTMOT* rec, int action, int frame, bool body, float x, float y) {
  if (!body) {
    DrawAvtMotion(rec, x, y, action, frame, 0, 0.0f, 1.0f, 1.0f);
    return;
  }
  _AVATAR a{};
  a.avtMot = const_cast<_AVTMOT*>(rec);
  a.hp = a.maxHp = 1.0f;
  a.action = int8_t(action);
  a.frame = int8_t(frame);
  a.obj.x = x + float(GetCamX());
  a.obj.y = y + float(GetCamY());
  UpdateAvtCol(&a);
  DrawAvt(&a, a.sprite, 0, 1.0f, 1.0f);
}

void DrawBoxOutline(float x, float y, const uint8_t* box, int r, int g, int b) {
  const float x0 = x + int8_t(box[0]), y0 = y + int8_t(box[1]);
  const float w = box[2], h = box[3];
  SetColorRGB(r, g, b);
  FillRect(x0, y0, w, 1);
  FillRect(x0, y0 + h - 1, w, 1);
  FillRect(x0, y0, 1, h);
  FillRect(x0 + w - 1, y0, 1, h);
}

// The extent of every piece of every sprite around the foot point, so the
// cells fit the largest pose.
struct Extent {
  int left = 40, top = 70, right = 40, bottom = 12;
};

Extent MeasureSprites(const _AVTMOT* rec) {
  Extent e;
  const int sprites = TableRecords(rec->mot, kMotSpriteTable);
  for (int s = 0; s < sprites; s++) {
    MotSpriteView view;
    if (!GetMotSpriteView(&rec->mot, s, &view)) break;
    for (int i = 0; i < view.nPiece; i++) {
      const uint8_t* p = view.pieces + i * kPieceBytes;
      const int slot = kAvtPartPictures * int8_t(p[0]) + p[1];
      if (slot < 0 || slot >= kAvtMotImages) continue;
      const _IMAGE& img = rec->img[slot];
      const int r = std::max(img.w, img.h);
      e.left = std::max(e.left, -int8_t(p[2]) + r);
      e.right = std::max(e.right, int8_t(p[2]) + r);
      e.top = std::max(e.top, -int8_t(p[3]) + r);
      e.bottom = std::max(e.bottom, int8_t(p[3]) + r / 2);
    }
  }
  e.left = std::min(e.left, 120);
  e.right = std::min(e.right, 120);
  e.top = std::min(e.top, 150);
  e.bottom = std::min(e.bottom, 40);
  return e;
}

bool LoadSheetMot(const char* file) {
  InitAvtMot(&g_sheetMot);
  // Every part: a sheet shows the magic pictures a body never draws.
  return LoadAvtMotFromFile(&g_sheetMot, file, 0) == 1;
}

struct SheetArgs {
  const char* file;
  const char* out;
  std::string dataDir = ".";
  int first = 0, last = kMaxActions - 1;
};

bool ParseArgs(int argc, char** argv, SheetArgs* args) {
  if (argc < 3) return false;
  args->file = argv[1];
  args->out = argv[2];
  for (int i = 3; i < argc; i++) {
    if (std::strcmp(argv[i], "--data") == 0 && i + 1 < argc) {
      args->dataDir = argv[++i];
    } else if (std::strcmp(argv[i], "--actions") == 0 && i + 2 < argc) {
      args->first = std::max(0, std::atoi(argv[++i]));
      args->last = std::min(kMaxActions - 1, std::atoi(argv[++i]));
    } else {
      return false;
    }
  }
  return true;
}

// The sheet's layout, measured on a first small surface: one row per
// action, as many cells as the longest action, each cell the sprites' extent.
struct SheetLayout {
  int actions = 0, widest = 1, rows = 1;
  Extent e;
  int cellW = 0, cellH = 0, sheetW = 0;
};

bool MeasureSheet(SheetArgs* args, SheetLayout* layout) {
  if (!OpenHeadlessSurface(args->dataDir.c_str(), 480, 320)) return false;
  if (!LoadSheetMot(args->file)) {
    std::fprintf(stderr, "zuruza-avatar-sheet: %s does not load\n", args->file);
    Eng_Shutdown();
    return false;
  }
  layout->actions = std::min(kMaxActions, TableRecords(g_sheetMot.mot, kMotActionTable));
  for (int a = args->first; a <= args->last && a < layout->actions; a++) {
    MotActionView view;
    if (GetMotActionView(&g_sheetMot.mot, a, &view)) layout->widest = std::max(layout->widest, view.frameCount);
  }
  args->last = std::min(args->last, layout->actions - 1);
  layout->rows = std::max(1, args->last - args->first + 1);
  layout->e = MeasureSprites(&g_sheetMot);
  layout->cellW = layout->e.left + layout->e.right;
  layout->cellH = layout->e.top + layout->e.bottom;
  layout->sheetW = kLabelWidth + layout->widest * layout->cellW;
  FreeAvtMot(&g_sheetMot);
  Eng_Shutdown();
  return true;
}

// One frame of action a: ground line, body boxes, the sprite, attack boxes
// and a label of its sprite number, step and effect.
void DrawFrameCell(const SheetLayout& l, const MotActionView& view, int a, int f, bool body, float rowY) {
  const Extent& e = l.e;
  const MotFrame frame = GetMotFrame(view, f);
  const float fx = float(kLabelWidth + f * l.cellW + e.left);
  const float fy = rowY + float(e.top);
  SetColorRGB(90, 80, 60);
  FillRect(fx - float(e.left) + 4, fy, float(l.cellW - 8), 1);
  MotSpriteView sprite;
  if (!GetMotSpriteView(&g_sheetMot.mot, frame.sprite, &sprite)) return;
  for (int b = 0; b < sprite.nBody; b++) DrawBoxOutline(fx, fy, sprite.body + b * kBoxBytes, 70, 120, 255);
  DrawCell(&g_sheetMot, a, f, body, fx, fy);
  for (int b = 0; b < sprite.nAtt; b++) DrawBoxOutline(fx, fy, sprite.att + b * kBoxBytes, 255, 60, 60);
  char label[32];
  int used = std::snprintf(label, sizeof label, "s%d", frame.sprite);
  if (frame.x != 0) used += std::snprintf(label + used, sizeof label - used, " x%d", frame.x);
  if (frame.fx != 0) std::snprintf(label + used, sizeof label - used, " fx%d", frame.fx);
  SetFontColorRGB(0.7f, 0.7f, 0.7f);
  DrawStr(fx - float(e.left) + 3, rowY + 2, label, 0);
}

// One action's row: a banded background, its frames and "a  (frames) -> next".
void DrawActionRow(const SheetLayout& l, int a, int first) {
  MotActionView view;
  if (!GetMotActionView(&g_sheetMot.mot, a, &view)) return;
  const bool body = IsBodyAction(&g_sheetMot, view);
  const float rowY = float((a - first) * l.cellH);
  SetColorRGB(a % 2 ? 46 : 58, a % 2 ? 46 : 58, a % 2 ? 52 : 66);
  FillRect(0, rowY, float(l.sheetW), float(l.cellH));
  for (int f = 0; f < view.frameCount; f++) DrawFrameCell(l, view, a, f, body, rowY);
  char label[40];
  std::snprintf(label, sizeof label, "%d  (%d) -> %d", a, view.frameCount, view.nextAction);
  SetFontColorRGB(1.0f, 1.0f, 1.0f);
  DrawStr(4, rowY + float(l.cellH) / 2 - 6, label, 0);
}

}  // namespace

int main(int argc, char** argv) {
  SheetArgs args;
  if (!ParseArgs(argc, argv, &args)) return Usage();
  SheetLayout layout;
  if (!MeasureSheet(&args, &layout)) return 1;

  if (!OpenHeadlessSurface(args.dataDir.c_str(), layout.sheetW, layout.rows * layout.cellH)) return 1;
  InitFonts(0);
  InitCam();
  LoadSheetMot(args.file);
  Eng_RemoveAllChildren();
  Eng_SetClearColor(0.16f, 0.16f, 0.18f, 1.0f);
  for (int a = args.first; a <= args.last; a++) DrawActionRow(layout, a, args.first);

  const int rc = Eng_SaveScreenshot(args.out);
  FreeAvtMot(&g_sheetMot);
  Eng_Shutdown();
  if (rc != 0) {
    std::fprintf(stderr, "zuruza-avatar-sheet: cannot write %s\n", args.out);
    return 1;
  }
  std::printf("%s: %s, %d actions\n", args.out, args.file, layout.actions);
  return 0;
}
