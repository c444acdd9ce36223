// gameover_panel.cpp — what the defeat panel says: how the battle was
// lost, the stage, and how long it was fought.
#include "battle/battle.h"
#include "flow/flow.h"
#include "progress/progress.h"
#include "render/render.h"

namespace {

constexpr int kPanelW = 360;
constexpr int kReasonRow = 62;
constexpr int kStageRow = 88;
constexpr int kTimeRow = 112;
constexpr int kTimeDigitsTop = 106;
constexpr int kTimeFont = 8;        // dark digits
constexpr int kCentred = 1;     // DrawStr modes: translated, centred or ending at x
constexpr int kRightAligned = 2;
constexpr int kLabelGap = 8;
constexpr int kTextCap = 64;

const char* const kReasons[] = {"Your champion has fallen.", "Time ran out.", "The gate has fallen."};

}  // namespace

/*
==============
DrawDefeatDetails

The lines inside the defeat panel whose top-left corner is at (x, y).
==============
*/
void DrawDefeatDetails(int x, int y) {
  const float centre = static_cast<float>(x + kPanelW / 2);
  const int type = g_gameOverType >= DEFEAT_CHAMPION_FELL && g_gameOverType <= DEFEAT_GATE_FELL ? g_gameOverType
                                                                                                  : DEFEAT_GATE_FELL;
  SetFontColorRGB(255, 214, 170);
  DrawStr(centre, static_cast<float>(y + kReasonRow), kReasons[type], kCentred);

  char stage[kTextCap];
  FormatLocalNumber(stage, kTextCap, "Stage %d", gm.stage);
  SetFontColorRGB(236, 220, 196);
  DrawStr(centre, static_cast<float>(y + kStageRow), stage, kCentred);

  DrawStr(centre - kLabelGap, static_cast<float>(y + kTimeRow), "Battle time", kRightAligned);
  DrawTimeEx(static_cast<int>(centre) + kLabelGap, y + kTimeDigitsTop, stBattle.seconds, kTimeFont, 0, 1.0f);
}
