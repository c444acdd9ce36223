// troops_draw.cpp — the troops page: the 4 x 3 grid of kinds, the info panel
// of the selected kind with its body, stats and buy button, the title bar,
// the bottom bar and the troop slot bar.
#include "art/pictures.h"
#include "menus/menus.h"
#include "player/player.h"
#include "progress/progress.h"
#include "render/button_keys.h"
#include "render/render.h"
#include "render/screen.h"
#include "render/touch.h"
#include "resources/image.h"
#include "units/slots.h"
#include "units/units.h"

namespace {

constexpr int kPageTop = 30;
constexpr int kCellSize = 40;
constexpr int kCellDx = 27, kCellStepX = 53;
constexpr int kCellTop = 68, kCellStepY = 62;
constexpr int kButtonW = 99, kButtonH = 53;
constexpr int kStatRows = 4;
constexpr int kStatRowStep = 14;
constexpr int kTroopTitleType = 1;
constexpr int kBottomBarRise = 64;
constexpr int kSlotBarRise = 54;

// Digit fonts: white for levels and plain stats, blue for spirit costs,
// gold for prices, the bright style for the next level's gains.
constexpr int kLevelFont = 1;
constexpr int kCostFont = 6;
constexpr int kPriceFont = 7;
constexpr int kBrightFont = 4;
constexpr int kAlignCentre = 1;
constexpr int kHalfAlpha = 2;
constexpr int kFaintAlpha = 3;

int SelectedKind() {
  const int kind = g.troopCursor;
  return kind >= 0 && kind < kTroopMenuKinds ? kind : 0;
}

float F(int v) { return static_cast<float>(v); }

void CopyAt(int x, int y, const _IMAGE& img) { M_CopyImage(F(x), F(y), IMG_ARGS(img)); }

void CopyFaint(int x, int y, const _IMAGE& img, int alphaLevel) {
  const int keep = GetImageAlpha();
  SetImageAlpha(alphaLevel);
  CopyAt(x, y, img);
  SetImageAlpha(keep);
}

// Texts are hidden while a page slides in or out, or while the gold dialog
// covers the page.
bool TextsShown(int x) { return x == scrCx - 240 && !g.goldDialog && !g_isTroopLevelInfo; }

void DrawCell(int i, int cx, int cy) {
  const int level = GetTroopLevel(i);
  const bool recruited = level > 0;
  const bool locked = IsTroopLocked(i) != 0;
  const int key = KEY_TROOP_CELL + i;
  const int mid = kCellSize / 2;

  if (recruited) {
    const int p = MakeMBtn(cx, cy, kCellSize, kCellSize, key, &imgMenu[pic::menu::kTroopCellFrame], nullptr);
    CopyAt(cx + mid, cy + mid + p, imgMenuIcon2[i]);
    CopyAt(cx + 9, cy + kCellSize - 5 + p, imgMenu[pic::menu::kTroopLevelBadge]);
    DrawNum(cx + 9, cy + kCellSize - 10 + p, level, kLevelFont, kAlignCentre);
  } else if (locked) {
    MakeMBtn(cx, cy, kCellSize, kCellSize, key, &imgMenu[pic::menu::kEmptyFrame], nullptr);
    CopyFaint(cx + mid, cy + mid, imgMenuIcon2[i], kFaintAlpha);
    CopyAt(cx + mid, cy + mid, imgMenu[pic::menu::kTroopLock]);
  } else {
    const int p = MakeMBtn(cx, cy, kCellSize, kCellSize, key, &imgMenu[pic::menu::kTroopCellAvailable], nullptr);
    CopyFaint(cx + mid, cy + mid + p, imgMenuIcon2[i], kHalfAlpha);
  }

  // The spirit a call of this kind costs, under the cell.
  CopyAt(cx + 8, cy + kCellSize + 9, imgMenu[pic::menu::kTroopMpIcon]);
  DrawNum(cx + 16, cy + kCellSize + 3, GetTroopUseMP(i), kCostFont, 0);

  // Every kind from 4 on shows whether the kind four places before it has
  // the level that opens it (heroes too, though they need not wait for it).
  if (i >= kTroopPrerequisiteStep) {
    const bool met = GetTroopLevel(i - kTroopPrerequisiteStep) >= GetPreTroopLevel(i);
    CopyAt(cx + kCellSize - 3, cy + 3,
           imgMenu[met ? pic::menu::kTroopPrereqMet : pic::menu::kTroopPrereqUnmet]);
  }
}

void DrawSelection(int i, int cx, int cy) {
  const int mid = kCellSize / 2;
  CopyAt(cx + mid, cy + mid, imgMenu[pic::menu::kTroopCellHighlight]);
  if (GetTroopLevel(i) > 0) CopyAt(cx + mid, cy + mid, imgMenuIcon2[i]);
  CopyAt(cx + mid, cy - 2 - swFrame % 5, imgMenu[pic::menu::kTroopPointer]);
}

void DrawBuyButton(int px, int py, int kind) {
  const int level = GetTroopLevel(kind);
  if (IsTroopMaxLevel(kind)) {
    CopyAt(px, py, imgMenu[pic::menu::kTroopButtonDisabled]);
    SetFontColorRGB(190, 180, 160);
    DrawText(F(px), F(py + 14), F(kButtonW), 24.0f, "maximum", 16.0f, 1);
    return;
  }
  const int p = MakeMBtn(px, py, kButtonW, kButtonH, KEY_TROOP_BUY, &imgMenu[pic::menu::kTroopButton], nullptr);
  if (IsTroopLocked(kind)) {
    CopyAt(px + kButtonW / 2, py + kButtonH / 2 + p, imgMenu[pic::menu::kTroopLock]);
    return;
  }
  const int price = GetTroopPrice(kind);
  const int width = GetNumWidth(price, kPriceFont);
  const int left = px + (kButtonW - width - 16) / 2;
  CopyAt(left + 14, py + 14 + p, imgMenu[pic::menu::kGoldIcon]);
  DrawNum(left + 16, py + 7 + p, price, kPriceFont, 0);
  SetFontColorRGB(255, 244, 214);
  DrawText(F(px), F(py + 26 + p), F(kButtonW), 22.0f, level > 0 ? "upgrade" : "recruit", 15.0f, 1);
}

}  // namespace

/*
==============
DrawTroopState

A frame and the four stat rows of a kind at a level: maximum HP, attack,
range and speed.
==============
*/
void DrawTroopState(int x, int y, int kind, int level) {
  CopyAt(x, y, imgMenu[pic::menu::kTroopStatFrame]);
  for (int i = 0; i < kStatRows; ++i) {
    const int rowY = y + 4 + i * kStatRowStep;
    CopyAt(x + 6, rowY, imgMenu[pic::menu::kStatIconFirst + i]);
    DrawNum(x + 24, rowY, GetTroopState(kind, i, level), kLevelFont, 0);
  }
}

/*
==============
DrawTroopNextState

The same four rows at the next level behind an arrow that bobs sideways:
the two that grow in the bright style, the two that do not at half
opacity.
==============
*/
void DrawTroopNextState(int x, int y, int kind, int level) {
  CopyAt(x - 10 + swFrame % 5, y + 30, imgMenu[pic::menu::kTroopNextArrow]);
  CopyAt(x, y, imgMenu[pic::menu::kTroopStatFrame]);
  const int keep = GetImageAlpha();
  for (int i = 0; i < kStatRows; ++i) {
    const int rowY = y + 4 + i * kStatRowStep;
    const bool grows = i < 2;
    SetImageAlpha(grows ? 0 : kHalfAlpha);
    CopyAt(x + 6, rowY, imgMenu[pic::menu::kStatIconFirst + i]);
    DrawNum(x + 24, rowY, GetTroopState(kind, i, level + 1), grows ? kBrightFont : kLevelFont, 0);
  }
  SetImageAlpha(keep);
}

/*
==============
DrawTroopsList

The grid at (x, 30): twelve 40 x 40 cells, one button each.
==============
*/
void DrawTroopsList(int x) {
  CopyAt(x, kPageTop, imgMenu[pic::menu::kTroopGridPanel]);
  const int selected = SelectedKind();
  for (int i = 0; i < kTroopMenuKinds; ++i) {
    const int cx = x + kCellDx + kCellStepX * (i % kTroopGridColumns);
    const int cy = kCellTop + kCellStepY * (i / kTroopGridColumns);
    DrawCell(i, cx, cy);
  }
  const int cx = x + kCellDx + kCellStepX * (selected % kTroopGridColumns);
  const int cy = kCellTop + kCellStepY * (selected / kTroopGridColumns);
  DrawSelection(selected, cx, cy);
}

/*
==============
DrawTroopInfo

The info panel at (x, 30): the selected kind's body, name, stats at its
level (level 1 before it is recruited), buy button and description.
==============
*/
void DrawTroopInfo(int x) {
  const int kind = SelectedKind();
  const int px = x, py = kPageTop;
  CopyAt(px, py, imgMenu[pic::menu::kTroopInfoPanel]);
  DrawTroopPreview(px + 66, py + 150, kind);

  const int level = GetTroopLevel(kind);
  DrawTroopState(px + 124, py + 46, kind, level > 0 ? level : 1);
  DrawBuyButton(px + 124, py + 104, kind);

  if (!TextsShown(x - 230)) return;
  SetFontColorRGB(86, 44, 18);
  DrawText(F(px + 24), F(py + 16), 200.0f, 22.0f, GetTroopName(kind), 16.0f, 0);
  if (level > 0) {
    char text[48];
    FormatLocalNumber(text, sizeof(text), "Level %d", level);
    SetFontColorRGB(110, 70, 36);
    DrawText(F(px + 124), F(py + 31), 100.0f, 16.0f, text, 12.0f, 0);
  }
  SetFontColorRGB(60, 40, 24);
  DrawTextView(F(px + 25), F(py + 166), 200.0f, 52.0f, GetHeroString(kind), 13.0f, 0);
}

/*
==============
DrawTroopMenu

The page at x: info panel, grid, title bar, bottom bar and the troop slot
bar with its label and remove marks.
==============
*/
void DrawTroopMenu(int x) {
  DrawTroopInfo(x + 230);
  DrawTroopsList(x - 4);
  DrawMenuTitle(x, 0, kTroopTitleType);
  DrawMenuTail(x, scrHeight - kBottomBarRise);
  const int barX = scrCx - 224 + (x - (scrCx - 240));
  const int barY = scrHeight - kSlotBarRise;
  DrawTroopSlot(barX, barY, 1);
  DrawTroopSlotCancel(barX, barY);
  if (TextsShown(x)) {
    SetFontColorRGB(255, 236, 190);
    DrawText(F(barX + 10), F(barY - 12), 120.0f, 14.0f, "Troop Slot", 10.0f, 0);
  }
}
