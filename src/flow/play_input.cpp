// play_input.cpp — the play screen's buttons and the touches on the field:
// pause, shop, speed, eagle eye, flags, troop, skill and item slots, the
// revival offer while the champion is down; taps and drags that order the
// champion about.
#include "avatar/avatar.h"
#include "battle/battle.h"
#include "flow/flow.h"
#include "items/items.h"
#include "menus/menus.h"
#include "player/army.h"
#include "player/champion.h"
#include "player/flags.h"
#include "progress/progress.h"
#include "render/render.h"
#include "render/screen.h"
#include "render/touch.h"
#include "render/sound_ids.h"
#include "units/units.h"
#include "world/world.h"

namespace {

constexpr int kNormalFrame = 4;       // sixtieths of a second: 15 frames a second
constexpr int kFastFrame = 2;
constexpr float kEagleEyeZoom = 0.5f;
constexpr int kNoFlag = -1;
constexpr int kItemKinds = static_cast<int>(sizeof(gm.itemCount) / sizeof(gm.itemCount[0]));
constexpr const char* kReviveQuestion = "Instant resurrection costs 200 Gold. Resurrect?";
constexpr const char* kFogEagleEye = "Cannot use Eagle Eyes mode due to the fog of war.";

bool InRange(int key, int first, int count) { return key >= first && key < first + count; }

// A button of the last drawn frame lies under the point.
bool IsButtonAt(float x, float y) {
  for (const MBtnEntry& b : MBtn) {
    if (b.used && b.x <= x && x <= b.x + b.w && b.y <= y && y <= b.y + b.h) return true;
  }
  return false;
}

float ChampionHP() {
  const _AVATAR* a = GetChampionAvt();
  return a != nullptr ? a->hp : 0.0f;
}

void ToggleEagleEye() {
  if (stBattle.mode == Champion) {
    OpenAlarm(kFogEagleEye);
    return;
  }
  if (IsTouchScroll()) {
    SetTouchScroll(0);
    SetZoomOut(1.0f);
  } else {
    SetTouchScroll(1);
    SetZoomIn(kEagleEyeZoom);
  }
}

void PickFlag(int kind) {
  if (stBattle.flagPicked && stBattle.pickedFlag == kind) {
    SetFlagPick(0, kNoFlag);
    return;
  }
  SetFlagPick(1, kind);
}

void UseItemSlot(int slot) {
  const int item = gm.itemSlot[slot] - 1;
  if (item >= 0 && item < kItemKinds && CanUseItem(item) != 0) {
    UseItem(item);
    if (gm.itemCount[item] < 1) SetItemSlot(slot, 0);
  }
  DelPlayerMovTar();
}

// While the champion is down only the revival offer and giving up work.
void KeyChampionDown(int key) {
  if (key == KEY_REVIVE) {
    OpenSelect(kReviveQuestion, SelectRevival, CloseSelect);
    PlayFXSound(kSoundClick);
  } else if (key == KEY_GIVE_UP) {
    LoadGame();
    SetGameState(GS_HERO);
    PlayFXSound(kSoundClick);
  }
}

void KeyBattleButton(int key) {
  if (key == KEY_SPEED) {
    SetGameFrame(static_cast<float>(GetGameFrame() == kNormalFrame ? kFastFrame : kNormalFrame));
    PlayFXSound(kSoundClick);
  } else if (key == KEY_PLANT_FLAG) {
    if (ChampionHP() > 0.0f) {
      SetFlagBarOpen(1);
      PlayFXSound(kSoundClick);
    }
  } else if (key == KEY_EAGLE_EYE) {
    ToggleEagleEye();
    PlayFXSound(kSoundClick);
  } else if (InRange(key, KEY_TROOP_SLOT, kTroopSlotKeys)) {
    // The call checks the slot, the cooldown, the troop places and the
    // spirit, pays for it and plays its own sound.
    CallTroopSlot(key - KEY_TROOP_SLOT);
  } else if (InRange(key, KEY_SKILL_SLOT, kSkillSlotKeys)) {
    DelPlayerMovTar();
    if (GetChampionAvt() != nullptr && gm.skillSlot[key - KEY_SKILL_SLOT] >= 0) {
      UsePlayerSlotSkill(key - KEY_SKILL_SLOT);
    }
  } else if (InRange(key, KEY_FLAG_KIND, kFlagKindKeys)) {
    PickFlag(key - KEY_FLAG_KIND);
    PlayFXSound(kSoundClick);
  } else if (key == KEY_BUILD) {
    if (stBattle.flagPicked) BuildTower(stBattle.pickedFlag);
    PlayFXSound(kSoundClick);
  } else if (InRange(key, KEY_ITEM_SLOT, kItemSlotKeys)) {
    UseItemSlot(key - KEY_ITEM_SLOT);
    PlayFXSound(kSoundClick);
  }
}

}  // namespace

/*
==============
KeyGame

The lesson, the reward window and an open question take a button first.
==============
*/
void KeyGame() {
  if (LessonTakesKey() != 0 || KeyReward() != 0 || KeySelect() != 0) return;
  const int key = swKey;

  if (key == KEY_CLOSE && stBattle.infoBoxSlide > 0) {
    SetFlagPick(0, kNoFlag);
    return;
  }
  if (stBattle.shopOpen || g.rewardOpen || g.goldDialog) {
    KeyStoreMenu();
    return;
  }
  if (key == KEY_PAUSE) {
    if (LessonShowing() == 0) {
      SetGameState(GS_PAUSE);
      PlayFXSound(kSoundClick);
    }
    return;
  }
  if (key == KEY_SHOP) {
    if (ChampionHP() > 0.0f) {
      OpenShopMenu();
      PlayFXSound(kSoundClick);
    }
    return;
  }
  if (stBattle.championDown) {
    KeyChampionDown(key);
    return;
  }
  KeyBattleButton(key);
}

/*
==============
TouchGame

A tap on the field (above the HUD strip, on no button) sends the champion
there; a drag steers it while the finger moves; lifting the finger ends
the drag and stops a walking champion.
==============
*/
void TouchGame() {
  if (g.state != GS_PLAY || stBattle.phase == Ready) return;

  const bool twoFingers = mTouch.count >= 2 || mTouch.gesture == GESTURE_PINCH;
  const float stripTop = static_cast<float>(scrHeight - kHudStrip);
  const bool onButton = IsButtonAt(mTouch.x, mTouch.y);

  if (!twoFingers) {
    if (mTouch.state == TOUCH_ENDED && mTouch.gesture == GESTURE_TAB && mTouch.y < stripTop && !onButton) {
      DelPlayerMovTar();
      SetPlayerTar(GetMapScrX(mTouch.x), static_cast<float>(GetCamY()) + mTouch.y);
      return;
    }
    const bool dragGesture = mTouch.gesture == GESTURE_HORIZONTAL || mTouch.gesture == GESTURE_VERTICAL ||
                             mTouch.gesture == GESTURE_PAN_HORIZONTAL || mTouch.gesture == GESTURE_PAN_VERTICAL;
    if (mTouch.state != TOUCH_ENDED && dragGesture && !onButton) {
      if (pm.dragging || mTouch.startY < stripTop) SetPlayerMovTar(mTouch.x, mTouch.y);
      return;
    }
  }

  if ((mTouch.state == TOUCH_ENDED || twoFingers) && pm.dragging) {
    DelPlayerMovTar();
    _AVATAR* champion = GetChampionAvt();
    if (champion != nullptr && (champion->action == AVT_WALK || champion->action == AVT_RUN)) {
      SetAction(champion, AVT_STAND);
      champion->obj.vx = champion->obj.vy = champion->obj.vz = 0.0f;
    }
  }
}
