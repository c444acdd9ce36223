// screens_placeholder.cpp — stands in for the screens around the battles
// until they are built: the clear and defeat screens, the ending, the
// champion and troops menus and the world map draw nothing and take no
// key. The loading screen says "Loading..." so the screens before the
// first battle lead somewhere.
#include "flow/flow.h"

#include "menus/menus.h"
#include "render/render.h"
#include "render/screen.h"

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
