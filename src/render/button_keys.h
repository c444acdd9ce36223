// button_keys.h — the keys of the buttons the screens register.
#pragma once

enum PlayKey : int {
  KEY_CLOSE = 4,
  KEY_PAUSE = 3,
  KEY_RESUME = 3,
  KEY_SHOP = 26,
  KEY_PLANT_FLAG = 25,
  KEY_EAGLE_EYE = 27,
  KEY_BUILD = 28,
  KEY_SPEED = 30,
  KEY_GIVE_UP = 33,
  KEY_RESTART = 33,
  KEY_REVIVE = 34,
  KEY_EXIT = 35,
  KEY_ITEM_SLOT = 48,     // 48..50
  KEY_TROOP_SLOT = 54,    // 54..58
  KEY_SKILL_SLOT = 59,    // 59..63
  KEY_FLAG_KIND = 64,     // 64..76
};
constexpr int kItemSlotKeys = 3;
constexpr int kTroopSlotKeys = 5;
constexpr int kSkillSlotKeys = 5;
constexpr int kFlagKindKeys = 13;
constexpr int kHudStrip = 54;      // the bottom strip of the screen belongs to the HUD
