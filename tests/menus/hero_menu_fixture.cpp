// hero_menu_fixture.cpp — see hero_menu_fixture.h.
#include "menus/hero_menu_fixture.h"

#include "avatar/avatar.h"
#include "effects/effects.h"
#include "flow/flow.h"
#include "menus/menus.h"
#include "player/player.h"
#include "render/render.h"
#include "render/screen.h"
#include "render/touch.h"
#include "resources/image.h"
#include "resources/resources.h"
#include "shell/engine/engine.h"
#include "shell/fonts.h"
#include "support/game_reset.h"
#include "units/units.h"

namespace {

// Puts the champion menu into a known state and drives it by hand. SetUp builds on the base
// fixture, resets the game record, loads fonts, pictures and tables, and enters the champion state
// last. Frame draws one pass and Press feeds in one key, both through the globals swKey and MBtn
// that the menu code shares. TearDown closes popups before it resets the record.
void LoadSharedPictures() {
  M_LoadImageAllFromMotFile("play.mot", 0, imgNum, kImageSetCap);
  M_LoadImageAllFromMotFile("play.mot", 1, imgNumIcon, kImageSetCap);
  M_LoadImageAllFromMotFile("play.mot", 2, imgPlay, kImageSetCap);
  M_LoadImageAllFromMotFile("menu.mot", 0, imgMenu, kImageSetCap);
  M_LoadImageAllFromMotFile("menu.mot", 1, imgMenuIcon, kImageSetCap);
  M_LoadImageAllFromMotFile("menu.mot", 2, imgMenuIcon2, kImageSetCap);
}

}  // namespace

void HeroMenuTest::SetUp() {
  MenusTest::SetUp();
  ResetGameTo(RecordScope::Game);
  InitFonts(1);
  LoadSharedPictures();
  InitHeroInfo();
  InitAvtMotDB();
  InitFXDB();
  InitGame();
  SetBlind(0);
  SetGameState(GS_HERO);
}

void HeroMenuTest::TearDown() {
  CloseAlarm();
  InitSelect();
  ResetGameTo(RecordScope::Game);
  MenusTest::TearDown();
}

void HeroMenuTest::Frame() {
  Eng_RemoveAllChildren();
  InitMBtn();
  PlayChampMenu();
  ++swFrame;
}

void HeroMenuTest::Settle() {
  for (int i = 0; i < 12; ++i) Frame();
}

void HeroMenuTest::Press(int key) {
  swKey = key;
  KeyChampMenu();
  // Cleared so that the next Frame does not find an old key.
  swKey = 0;
}

void HeroMenuTest::SetGold(int gold) {
  // Emptying the purse first makes the result independent of it: 30 held and 1000 wanted becomes
  // -30, then +1000.
  AddGold(-GetGold());
  AddGold(gold);
}

bool HeroMenuTest::HasButton(int key) {
  for (const MBtnEntry& b : MBtn) {
    if (b.used && b.key == key) return true;
  }
  return false;
}
