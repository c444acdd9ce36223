// flow_placeholder.cpp — stands in for the battle flow and the menu screens
// until they are built. Nothing here draws or plays anything, except that
// the loading screen says "Loading..." and SetGame still enters the battle
// screen, so the screens before the first battle lead somewhere.
#include "flow/flow.h"

#include "render/render.h"
#include "shell/shell.h"

void NewGame() {}
void LoadGame() {}
void MoveNextMap(int, int, int, int) {}
void SetGame() { SetGameState(GS_PLAY); }
void PlayGame() {}
void RenderGame() {}
void TouchGame() {}
void KeyGame() {}
void PlayGameOverSec() {}

/*
==============
DrawLoading

A black window with the word in the middle.
==============
*/
void DrawLoading() {
  SetColorRGB(0, 0, 0);
  Clear();
  SetFontColorRGB(255, 255, 255);
  DrawStr(static_cast<float>(scrCx), static_cast<float>(scrCy), "Loading...", 1);
}

void Gp_Ending() {}
void Gp_Ending_KeyPress() {}
void Gp_PlayMenu() {}
void Gp_PlayMenu_KeyPress() {}
void Gp_PlayClear() {}
void Gp_PlayClear_KeyPress() {}
void Gp_HeroMenu() {}
void Gp_HeroMenu_KeyPress() {}
void Gp_TroopsMenu() {}
void Gp_TroopsMenu_KeyPress() {}
void Gp_WorldMap() {}
void Gp_WorldMap_KeyPress() {}
void Gp_GameOver() {}
void Gp_GameOver_KeyPress() {}
