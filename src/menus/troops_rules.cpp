// troops_rules.cpp — what the troops page may do with the twelve troop kinds:
// prices, prerequisites, stats by level, buying a level, the troop slots and
// the level-up popup's open and close.
#include "menus/menus.h"
#include "player/player.h"
#include "progress/progress.h"
#include "render/screen.h"
#include "render/sound_ids.h"
#include "render/render.h"
#include "units/slots.h"
#include "units/units.h"

int8_t g_isTroopLevelInfo = 0;
int g_TroopLevelInfoFrame = 0;
int pPreUnit = kNoUnit;

namespace {
constexpr int kPopupSlideFrames = 2;
// Set from the moment the popup is told to close until it has left.
bool g_troopPopupClosing = false;

bool IsKind(int kind) { return kind >= 0 && kind < kTroopMenuKinds; }
}  // namespace

void ResetTroopsMenu() {
  g_isTroopLevelInfo = 0;
  g_TroopLevelInfoFrame = 0;
  g_troopPopupClosing = false;
  pPreUnit = kNoUnit;
  RestartTroopPreview();
}

int GetTroopState(int kind, int stat, int level) {
  switch (stat) {
    case 0: return Trunc(GetHeroMaxHP(kind, level));
    case 1: return Trunc(GetHeroAtt(kind, level));
    case 2: return GetHeroRange(kind);
    case 3: return Trunc(GetHeroSpd(kind));
    default: return 0;
  }
}

int GetTroopPrice(int kind) { return IsKind(kind) ? GetTroopGold(kind) : 0; }

int IsTroopLocked(int kind) {
  if (!IsKind(kind) || kind >= kFirstHeroKind) return 0;
  const int need = GetPreTroopLevel(kind);
  if (need <= 0) return 0;
  return GetTroopLevel(kind - kTroopPrerequisiteStep) < need ? 1 : 0;
}

int IsTroopMaxLevel(int kind) { return IsKind(kind) && GetTroopLevel(kind) >= GetTroopMaxLevel(kind) ? 1 : 0; }

void LevelUpTroop(int kind) {
  if (!IsKind(kind)) return;
  SetTroopLevel(kind, GetTroopLevel(kind) + 1);
}

/*
==============
BuyTroopLevel

The one way gold turns into a troop level: the price leaves the purse, the
level rises and the game is saved at once, so a level bought is never lost
to a crash.
==============
*/
int BuyTroopLevel(int kind) {
  if (!IsKind(kind) || IsTroopMaxLevel(kind)) return 0;
  const int price = GetTroopPrice(kind);
  if (GetGold() < price) return 0;
  AddGold(-price);
  LevelUpTroop(kind);
  Save(0);
  PlayFXSound(kSoundTroopLevelUp);
  return 1;
}

int PutTroopInSlot(int kind) {
  if (!IsKind(kind) || GetTroopLevel(kind) <= 0) return 0;
  if (IsTroopSlot(kind)) return 0;
  InsertTroopSlot(kind);
  return IsTroopSlot(kind);
}

void OpenTroopLevelUp() {
  g_isTroopLevelInfo = 1;
  g_troopPopupClosing = false;
  g_TroopLevelInfoFrame = -kPopupSlideFrames;
}

void CloseTroopLevelUp() {
  if (!g_isTroopLevelInfo) return;
  g_troopPopupClosing = true;
  g_TroopLevelInfoFrame = kPopupSlideFrames;
}

int IsTroopLevelUpSliding() { return g_isTroopLevelInfo && (g_troopPopupClosing || g_TroopLevelInfoFrame != 0) ? 1 : 0; }

// One drawn frame of the popup's slide; the popup is gone once its slide
// out has run. Returns the panel's offset below its rest position.
int StepTroopLevelUp() {
  if (!g_isTroopLevelInfo) return 0;
  if (g_troopPopupClosing) {
    const int offset = 48 * (kPopupSlideFrames - g_TroopLevelInfoFrame);
    if (g_TroopLevelInfoFrame <= 0) {
      g_isTroopLevelInfo = 0;
      g_troopPopupClosing = false;
      g_TroopLevelInfoFrame = 0;
    } else {
      --g_TroopLevelInfoFrame;
    }
    return offset;
  }
  const int offset = 48 * g_TroopLevelInfoFrame;
  if (g_TroopLevelInfoFrame < 0) ++g_TroopLevelInfoFrame;
  return offset;
}
