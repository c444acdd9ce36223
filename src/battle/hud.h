// hud.h — the battle HUD: everything drawn over the field in the play
// screen, in the order DrawBattleUI draws it, and the buttons it registers
// for KeyGame.
//
//   hud.cpp          the whole HUD in its drawing order, the fallen-champion
//                    countdown, the flag information box's slide, the gold
//                    counter
//   hud_ready.cpp    the start overlay that slides the HUD in
//   hud_panels.cpp   the gauge, warnings, the champion panel, the minimap
//   hud_flagbar.cpp  the plant-flag button and the flag bar's slide
//   hud_mode.cpp     the mode's progress gauge and the bottom slot bars
//   hud_items.cpp    the three item slots down the left edge
//   hud_kit.h        colours the HUD files share
#pragma once

#include <cstdint>

// Where the HUD stands this frame. The start overlay sets the shifts every
// frame: 96 while the battle is announced, sliding to 0 as it begins. Top
// pieces move up by shiftY, bottom pieces down by it, side pieces outward
// by shiftX.
struct HudRecord {
  int32_t shiftX, shiftY;
  int32_t goldShowFrames;   // frames the gold counter still shows after a change
};
extern HudRecord g_hud;

constexpr int kHudOffScreen = 96;

void DrawBattleUI();
// The start overlay; when it has played, the battle phase becomes Running.
void DrawBattleUI_Ready();
void DrawBattleUI_Warning();
void DrawBattleUI_Player();
void DrawBattleUI_MiniMap();
void DrawBattleUI_TowerMenu();
void DrawBattleUI_Mode();      // the mode's gauge at the top
void DrawBattleUI_Slots();     // troop counter, skill and troop bars at the bottom
void DrawBattleUI_Items();     // the item slots holding items, buttons 48..50

// A gauge filled to value / max of w in the current colour (max 0 or less
// fills it whole); fromRight fills it from its right end.
void DrawBattleUIBar(int x, int y, int w, int h, int value, int max, int fromRight);
// The home gate's label and gauge.
void DrawTowerHP();
