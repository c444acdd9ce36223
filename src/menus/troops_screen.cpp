// troops_screen.cpp — the troops page's frame function, which the champion
// menu runs as its second page, and screen state 12, where the page runs on
// its own: entering it, its frames, its keys and the way into the battle.
#include "battle/battle.h"
#include "menus/menus.h"
#include "progress/progress.h"
#include "render/button_keys.h"
#include "render/popup.h"
#include "render/render.h"
#include "render/screen.h"
#include "shell/host/host.h"
#include "units/units.h"

namespace {
constexpr int kMenuMusic = 2;
constexpr int kMenuFrameInterval = 4;
constexpr int kStepEnter = 0;
constexpr int kStepRunning = 1;
constexpr int kStepToBattle = 3;

int PageRestX() { return scrCx - 240; }

// Screen state 12's first frame: the menu's pace, no body left on the
// field, the page fresh with its cursor on the first kind, no banner.
void EnterTroopsScreen() {
  SetGameFrame(kMenuFrameInterval);
  FreeUnitAll();
  ResetTroopsMenu();
  InitSelect();
  SetGameStep(kStepRunning);
  SetMenuCursor(0);
  SetMenuTab(1);
  SetTroopCursor(0);
  Banner_Hide(0);
}

void DrawBackdrop() {
  SetColorRGB(46, 34, 26);
  Clear();
  SetColorRGB(255, 255, 255);
}
}  // namespace

/*
==============
PlayTroopsMenu

One frame of the page at x. Outside its running sub-state only the music
is asked for.
==============
*/
void PlayTroopsMenu(int x) {
  if (g.state == GS_TROOPS && g.step == kStepEnter) EnterTroopsScreen();
  if (g.step != kStepRunning) {
    PlayBGM(kMenuMusic);
    return;
  }
  // As the champion menu's second page the champion menu runs the lessons.
  if (g.state == GS_TROOPS) LessonPlay();
  DrawTroopMenu(x);
  DrawTroopLevelUp();
  if (g.goldDialog) {
    DrawStoreMenu(0, 0);
    return;
  }
  LessonDraw();
  PlayBGM(kMenuMusic);
}

/*
==============
Gp_TroopsMenu

Screen state 12. Its right arrow closes the curtain over the page, saves
and sets the battle up; its left arrow opens the champion menu.
==============
*/
void Gp_TroopsMenu() {
  SetZoom(1.0f);
  DrawBackdrop();
  if (g.step == kStepToBattle) {
    DrawTroopMenu(PageRestX());
    if (DrawBlind(0)) {
      Save(0);
      MoveNextMap(stMap.mapIndex, stMap.mapSubIndex, 0, 0);
    }
    return;
  }
  PlayTroopsMenu(PageRestX());
  DrawSelect();
  DrawBlind(1);
}

void Gp_TroopsMenu_KeyPress() {
  if (LessonTakesKey()) return;
  if (KeySelect()) return;
  if (g.step != kStepRunning) return;
  if (g.goldDialog && KeyStoreMenu()) return;
  if (KeyTroopsMenu() == kTroopsKeyPageBack) SetGameState(GS_HERO);
}
