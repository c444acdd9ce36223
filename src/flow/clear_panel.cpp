// clear_panel.cpp — the clear screen's result panel: the parchment, the
// four sums beside their labels, the total score, and the two buttons
// under it.
#include "art/pictures.h"
#include "battle/battle.h"
#include "flow/flow.h"
#include "progress/progress.h"
#include "render/render.h"
#include "render/screen.h"
#include "render/touch.h"
#include "resources/image.h"

namespace {

constexpr int kPieceW = 160, kPieceH = 100;
constexpr int kLabelRight = 176;   // labels end here, numbers start a little after
constexpr int kNumberGap = 12;
constexpr int kFirstRow = 58;
constexpr int kRowGap = 25;
constexpr int kTotalRow = 164;
constexpr int kTotalNumberTop = 149;
constexpr int kInkFont = 8;        // dark digits for parchment
constexpr int kScoreFont = 10;     // large gold digits
constexpr int kInkDigitHalf = 6;
constexpr int kPointsPerLeader = 100;

constexpr int kButtonTop = 204;
constexpr int kButtonW = 99, kButtonH = 53;
constexpr int kButtonGap = 22;

constexpr int kFirstCampaign = 1;

void DrawPiece(int index, float x, float y) { M_CopyImage(x, y, IMG_ARGS(imgClear[index])); }

void DrawRow(int x, int y, int label, int value) {
  M_CopyImage(static_cast<float>(x + kLabelRight), static_cast<float>(y), IMG_ARGS(imgClear[label]));
  DrawNum(x + kLabelRight + kNumberGap, y - kInkDigitHalf, value, kInkFont, 0);
}

void DrawButton(int x, int y, int picture, int key) {
  MakeMBtn(x, y, kButtonW, kButtonH, key, &imgClear[picture], nullptr);
}

}  // namespace

/*
==============
DrawClear_Result

The panel with its top-left corner at (x, y) and the buttons under it.
==============
*/
void DrawClear_Result(int x, int y) {
  const float fx = static_cast<float>(x), fy = static_cast<float>(y);
  DrawPiece(pic::clear::kResultPanel, fx, fy);
  DrawPiece(pic::clear::kResultPanel + 1, fx + kPieceW, fy);
  DrawPiece(pic::clear::kResultPanel + 2, fx, fy + kPieceH);
  DrawPiece(pic::clear::kResultPanel + 3, fx + kPieceW, fy + kPieceH);

  DrawRow(x, y + kFirstRow, pic::clear::kLabelSpirit, stBattle.spiritPicked);
  DrawRow(x, y + kFirstRow + kRowGap, pic::clear::kLabelGold, stBattle.goldPicked);
  DrawRow(x, y + kFirstRow + 2 * kRowGap, pic::clear::kLabelReward, g_RewardGold);
  DrawRow(x, y + kFirstRow + 3 * kRowGap, pic::clear::kLabelLeaders, kPointsPerLeader * stBattle.leadersKilled);

  M_CopyImage(static_cast<float>(x + kLabelRight), static_cast<float>(y + kTotalRow),
              IMG_ARGS(imgClear[pic::clear::kLabelTotal]));
  DrawNum(x + kLabelRight + kNumberGap, y + kTotalNumberTop, g_totalScore, kScoreFont, 0);

  // The first battle of all has no way to the champion menu yet.
  const int buttonY = y + kButtonTop;
  const int centre = x + kPieceW;
  if (!(gm.campaign == kFirstCampaign && gm.stage == 0)) {
    DrawButton(centre - kButtonGap / 2 - kButtonW, buttonY, pic::clear::kButtonHero, KEY_CLEAR_HERO);
  }
  DrawButton(centre + kButtonGap / 2, buttonY, pic::clear::kButtonNext, KEY_CLEAR_NEXT);
}
