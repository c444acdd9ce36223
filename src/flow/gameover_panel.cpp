// gameover_panel.cpp — what the defeat panel says: how the battle was
// lost, the stage, and how long it was fought.
#include "battle/battle.h"
#include "flow/flow.h"
#include "progress/progress.h"
#include "render/render.h"

namespace {

// The tablet has a fallen shield in its middle: the reason is written
// above it, the stage to its left and the time to its right.
constexpr int kPanelW = 360;
constexpr int kReasonRow = 52;
constexpr int kLeftColumn = 74;
constexpr int kRightColumn = 286;
constexpr int kStageRow = 92;
constexpr int kTimeRow = 84;
constexpr int kTimeDigitsTop = 96;
constexpr int kTimeFont = 1;       // white digits
constexpr int kCentredOnColon = 1;   // DrawTimeEx: the colon at x
constexpr int kCentred = 1;        // DrawStr: translated and centred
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
  DrawStr(static_cast<float>(x + kLeftColumn), static_cast<float>(y + kStageRow), stage, kCentred);

  DrawStr(static_cast<float>(x + kRightColumn), static_cast<float>(y + kTimeRow), "Battle time", kCentred);
  DrawTimeEx(x + kRightColumn, y + kTimeDigitsTop, stBattle.seconds, kTimeFont, kCentredOnColon, 1.0f);
}
