// troops_keys.cpp — the troops page's keys: recruiting and raising the
// selected kind, selecting in the grid, the troop slots, the gold button and
// the two title-bar arrows; and the keys of the level-up popup, which take
// every key while it is open.
#include <cstdio>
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
#include "resources/resources.h"
#include "shell/host/host.h"
#include "units/slots.h"
#include "units/units.h"

namespace {

int SelectedKind() {
  const int kind = g.troopCursor;
  return kind >= 0 && kind < kTroopMenuKinds ? kind : 0;
}

/*
==============
FormatPrerequisite

"You must first upgrade %s to level %d." in the player's language, filled
with a kind's name and a level. The translation is only searched for its
two marks, never used as a format, so a broken translation cannot reach
printf.
==============
*/
void FormatPrerequisite(char* out, int cap, const char* name, int level) {
  const char* text = GetLocalString("You must first upgrade %s to level %d.");
  char number[16];
  std::snprintf(number, sizeof(number), "%d", level);
  int n = 0;
  bool nameDone = false, levelDone = false;
  for (const char* c = text; *c != '\0' && n < cap - 1; ++c) {
    const char* insert = nullptr;
    if (c[0] == '%' && c[1] == 's' && !nameDone) {
      insert = name;
      nameDone = true;
    } else if (c[0] == '%' && c[1] == 'd' && !levelDone) {
      insert = number;
      levelDone = true;
    }
    if (insert == nullptr) {
      out[n++] = *c;
      continue;
    }
    for (const char* s = insert; *s != '\0' && n < cap - 1; ++s) out[n++] = *s;
    ++c;
  }
  out[n] = '\0';
}

void ShowPrerequisiteAlarm(int kind) {
  char text[sizeof(Alarm.text)];
  FormatPrerequisite(text, static_cast<int>(sizeof(text)), GetPreTroopName(kind), GetPreTroopLevel(kind));
  OpenAlarm(text);
}

// Key 12 on the page: the prerequisite, then the popup for a recruited
// kind, else recruiting at once.
void PressBuy() {
  const int kind = SelectedKind();
  if (IsTroopLocked(kind)) {
    ShowPrerequisiteAlarm(kind);
    PlayFXSound(kSoundClick);
    return;
  }
  if (GetTroopLevel(kind) > 0) {
    if (!IsTroopMaxLevel(kind)) {
      OpenTroopLevelUp();
      PlayFXSound(kSoundClick);
    }
    return;
  }
  if (GetGold() < GetTroopPrice(kind)) {
    OpenNoFunds();
    PlayFXSound(kSoundClick);
    return;
  }
  if (BuyTroopLevel(kind)) PlayFXSound(kSoundTroopBought);
}

// Key 12 in the popup: one level, once; a second press while the popup
// leaves buys nothing.
void ConfirmLevelUp() {
  const int kind = SelectedKind();
  if (GetGold() < GetTroopPrice(kind)) {
    OpenNoFunds();
    PlayFXSound(kSoundClick);
    return;
  }
  if (IsTroopLevelUpSliding()) return;
  CloseTroopLevelUp();
  if (!BuyTroopLevel(kind)) return;
  PlayFXSound(kSoundTroopBought);
  UploadGS(gm.campaign, gm.stage, stBattle.seconds, GetGold(), GetTroopPrice(kind), 0, 0, 0, "Troops Up.", kind,
           GetTroopName(kind));
}

int KeyLevelUpPopup() {
  if (swKey == KEY_TROOP_POPUP_CLOSE || swKey == KEY_BACK) {
    if (!IsTroopLevelUpSliding()) CloseTroopLevelUp();
    PlayFXSound(kSoundClick);
  } else if (swKey == KEY_TROOP_BUY) {
    ConfirmLevelUp();
  }
  return kTroopsKeyDone;
}

void PressSlot(int slot) {
  if (gm.troopSlot[slot] == kEmptySlot) {
    PutTroopInSlot(SelectedKind());
  } else {
    DelTroopSlot(slot);
  }
  PlayFXSound(kSoundClick);
}

void PressCell(int kind) {
  if (kind == g.troopCursor) {
    PutTroopInSlot(kind);
    PlayFXSound(kSoundClick);
    return;
  }
  SetTroopCursor(kind);
  RestartTroopPreview();
  PlayFXSound(kind >= kFirstHeroKind ? kSoundHeroSelect : kSoundTroopSelect);
}

}  // namespace

/*
==============
KeyTroopsMenu

The key of the last released button on the troops page. The left arrow
leaves the page; the screen the page runs in finishes the way back (the
champion menu slides its page in, screen state 12 opens the champion menu).
==============
*/
int KeyTroopsMenu() {
  if (g_isTroopLevelInfo) return KeyLevelUpPopup();

  const int key = swKey;
  if (key == KEY_TROOP_BUY) {
    PressBuy();
  } else if (key == KEY_TROOP_PAGE_BACK || key == KEY_BACK) {
    SetMenuTab(0);
    pPreUnit = kNoUnit;
    PlayFXSound(kSoundTroopPageBack);
    return kTroopsKeyPageBack;
  } else if (key == KEY_TROOP_BATTLE) {
    SetGameStep(3);
    PlayFXSound(kSoundTroopToBattle);
  } else if (key >= KEY_TROOP_SLOT && key < KEY_TROOP_SLOT + kTroopSlotKeys) {
    PressSlot(key - KEY_TROOP_SLOT);
  } else if (key >= KEY_TROOP_CELL && key < KEY_TROOP_CELL + kTroopCellKeys) {
    PressCell(key - KEY_TROOP_CELL);
  } else if (key == KEY_GOLD) {
    OpenBuyGold();
    PlayFXSound(kSoundClick);
  }
  return kTroopsKeyDone;
}
