// hero_menu.cpp — the champion menu's page flow (state 11): entering it,
// the page sliding in, the popups drawn over it, leaving for the world map,
// the troops page or the battle; and the page's keys.
#include <cstring>

#include "battle/battle.h"
#include "menus/menus.h"
#include "player/player.h"
#include "progress/progress.h"
#include "render/button_keys.h"
#include "render/popup.h"
#include "render/render.h"
#include "render/screen.h"
#include "render/sound_ids.h"
#include "shell/host/host.h"
#include "units/slots.h"
#include "units/units.h"

ChampMenuRecord gsChamp;

namespace {

constexpr int kStepEntering = 0;
constexpr int kStepRunning = 1;
constexpr int kStepLeaving = 3;
constexpr int kPageChampion = 0;
constexpr int kPageTroops = 1;
constexpr int kMenuFrameInterval = 4;
constexpr int kPageSlideX = 120;    // pixels a page lies away per slide frame
constexpr int kPageSlideY = 16;     // and how far it drops while sliding in
constexpr int kMenuMusic = 2;
constexpr int kAlarmTextBytes = 136;

int PageX() { return scrCx - 240; }

void EnterChampMenu() {
  SetGameFrame(kMenuFrameInterval);
  FreeUnitAll();
  SetPreviewScreen();
  InitSelect();
  SetGameStep(kStepRunning);
  SetMenuCursor(0);
  SetMenuTab(kPageChampion);
  SetSkillCursor(0);
  SetTroopCursor(0);
  gsChamp.scrollFrame = kChampPageSlide;
  gsChamp.levelUpOpen = 0;
  gsChamp.levelUpFrame = 0;
  InitPreviewSkill();
  Banner_Hide(0);
}

// The page at rest, or on its way in from the right (dropping a little) or
// back from the troops page on the left; one slide step a frame.
void DrawSlidingPage() {
  if (gsChamp.scrollFrame == 0 && !g.goldDialog && IsChampActiveSkill(g.skillCursor)) {
    DrawPreviewSkill(g.skillCursor);
  }
  DrawPreviewField();
  const int slide = gsChamp.scrollFrame;
  const int dropY = slide > 0 ? kPageSlideY * slide : 0;
  DrawChampMenu(PageX() + kPageSlideX * slide, dropY);
  if (slide > 0) --gsChamp.scrollFrame;
  if (slide < 0) ++gsChamp.scrollFrame;
}

// The troops page's right arrow: the curtain shuts over the page, then the
// game is saved and the battle set up.
void LeaveForBattle() {
  DrawPreviewField();
  DrawChampMenu(PageX(), 0);
  if (DrawBlind(0) == 0) return;
  Save(0);
  SetGameState(GS_LOAD);
}

void ShowLockedAlarm(int skill) {
  char text[kAlarmTextBytes];
  const char* format = GetLocalString("You must first upgrade %s to level %d.");
  const int level = GetChampPreSkillLevel(skill);
  const char* name = GetChampPreSkillName(skill);
  FormatSkillText(text, sizeof(text), format != nullptr ? format : "You must first upgrade %s to level %d.", &level,
                  1, &name, 1);
  OpenAlarm(text);
  PlayFXSound(kSoundClick);
}

// The info panel's button: locked, raise in the popup, or learn at once.
void PressLearnButton() {
  const int skill = g.skillCursor;
  if (IsChampSkillLock(skill)) {
    ShowLockedAlarm(skill);
    return;
  }
  if (GetChampSkillLevel(skill) > 0) {
    OpenChampSkillLevelUp();
    PlayFXSound(kSoundClick);
    return;
  }
  if (GetGold() < GetChampSkillPrice(skill)) {
    OpenNoFunds();
    PlayFXSound(kSoundClick);
    return;
  }
  if (LevelUpChampSkill(skill)) Save(0);
  PlayFXSound(kSoundSkillLearnt);
}

// A learnt active skill goes into the first free slot; anything else is
// ignored without a word.
void PutSelectedIntoSlots() {
  const int skill = g.skillCursor;
  if (!IsChampActiveSkill(skill) || GetChampSkillLevel(skill) <= 0) return;
  InsertSkillSlot(skill);
}

void PressSkillSlot(int slot) {
  if (gm.skillSlot[slot] == kEmptySlot) {
    PutSelectedIntoSlots();
  } else {
    DelSkillSlot(slot);
  }
  PlayFXSound(kSoundClick);
}

void PressSkillCell(int cell) {
  if (cell == g.skillCursor) {
    PutSelectedIntoSlots();
  } else {
    SetSkillCursor(cell);
    InitPreviewSkill();
  }
  PlayFXSound(kSoundClick);
}

void KeyChampPage(int key) {
  if (key == KEY_CHAMP_LEARN) {
    PressLearnButton();
  } else if (key == KEY_MENU_LEFT) {
    gsChamp.scrollFrame = kChampPageSlide;
    PlayFXSound(kSoundPageSlide);
    SetGameState(GS_WORLDMAP);
  } else if (key == KEY_MENU_RIGHT) {
    SetMenuTab(kPageTroops);
    gsChamp.scrollFrame = kChampPageSlide;
    InitPreviewSkill();
    PlayFXSound(kSoundPageSlide);
    SetGameState(GS_TROOPS);
  } else if (key >= KEY_SKILL_SLOT && key < KEY_SKILL_SLOT + kSkillSlotKeys) {
    PressSkillSlot(key - KEY_SKILL_SLOT);
  } else if (key >= KEY_CHAMP_CELL && key < KEY_CHAMP_CELL + kChampCellKeys) {
    PressSkillCell(key - KEY_CHAMP_CELL);
  }
}

}  // namespace

void ResetChampMenu() { std::memset(&gsChamp, 0, sizeof(gsChamp)); }

/*
==============
PlayChampMenu

One frame of state 11: the page, then over it the level-up popup, the gold
dialog (which stops the frame), the confirmation popup, the lesson and the
opening curtain.
==============
*/
void PlayChampMenu() {
  if (g.step == kStepEntering) EnterChampMenu();
  if (g.step == kStepLeaving) {
    LeaveForBattle();
    return;
  }
  SetZoom(1.0f);
  LessonPlay();
  DrawSlidingPage();
  DrawChampSkillLevelUp();
  if (g.goldDialog) {
    DrawStoreMenu(0, 0);
    return;
  }
  DrawSelect();
  LessonDraw();
  DrawBlind(1);
  PlayBGM(kMenuMusic);
}

/*
==============
KeyChampMenu

The lesson and the popups come first; the page answers only while it runs.
==============
*/
void KeyChampMenu() {
  if (LessonTakesKey()) return;
  if (KeySelect()) return;
  if (g.step != kStepRunning) return;
  if (g.goldDialog) {
    KeyStoreMenu();
    return;
  }
  if (g.menuTab == kPageTroops) return;
  if (KeyChampSkillLevelUp()) return;
  KeyChampPage(swKey);
}

void Gp_HeroMenu() { PlayChampMenu(); }
void Gp_HeroMenu_KeyPress() { KeyChampMenu(); }
