// troops_fixture.cpp — see troops_fixture.h.
#include "troops_fixture.h"

#include "flow/flow.h"
#include "menus/menus.h"
#include "player/player.h"
#include "progress/progress.h"
#include "render/render.h"
#include "render/screen.h"
#include "render/touch.h"
#include "resources/image.h"
#include "resources/resources.h"
#include "shell/fonts.h"
#include "shell/shell.h"
#include "support/game_reset.h"
#include "units/units.h"

// The base setup and the reset come first, then the pictures, and GS_TROOPS is entered near the
// end, so a test's first Frame() finds them loaded.
void TroopsTest::SetUp() {
  MenusTest::SetUp();
  ResetGameTo(RecordScope::Game);
  M_LoadImageAllFromMotFile("play.mot", 0, imgNum, kImageSetCap);
  M_LoadImageAllFromMotFile("menu.mot", 2, imgMenuIcon2, kImageSetCap);
  InitFonts(1);
  InitHeroInfo();
  InitAvtMotDB();
  InitAlarm();
  InitSelect();
  SetBlind(1);
  InitGameState(GS_TROOPS);
  SetStagePosition(1, 3);
}

void TroopsTest::TearDown() {
  ResetGameTo(RecordScope::Battle);
  MenusTest::TearDown();
}

void TroopsTest::SetGold(int amount) { AddGold(amount - GetGold()); }

// The key goes straight to the handler without consulting the button registry, so a test can press
// a key whose button is not drawn.
void TroopsTest::Press(int key) {
  InitPlayFXFrame();
  swKey = key;
  GameKeyPress();
}

void TroopsTest::Frame() {
  Eng_RemoveAllChildren();
  InitMBtn();
  InitPlayFXFrame();
  // With no page to run, the registry stays emptied, HasButton() answers false and swFrame does
  // not advance.
  if (g.state < 0 || g.state >= kGameStateCount || pGamePlay[g.state] == nullptr) return;
  pGamePlay[g.state]();
  ++swFrame;
}

bool TroopsTest::HasButton(int key) {
  for (const MBtnEntry& b : MBtn) {
    if (b.used && b.key == key) return true;
  }
  return false;
}
