// button_keys.h — the key of every button the screens and popups register
// with MakeMBtn, grouped by the screen that draws it. A key is what a
// release on the button puts in swKey; the same small number may mean
// different buttons on different screens, so a key is named for its
// screen and role, and each is defined here only.
//
// Header only and without includes: every layer may use it.
#pragma once

// ---------------------------------------------------------------------------
// The button registry and the back key (every screen)
// ---------------------------------------------------------------------------
constexpr int KEY_NONE = 0;          // swKey: no button released
constexpr int KEY_HELD = -1;         // swKey: the touch is on a button, not yet released
constexpr int KEY_BACK_BUTTON = 1;   // an on-screen back button: handled as the back key
constexpr int KEY_BACK = 3;          // the back key, as the frame sends it to the screens

// ---------------------------------------------------------------------------
// Front screens: story, title, options and terms
// ---------------------------------------------------------------------------
constexpr int KEY_INTRO_TAP = 2;        // the story: a tap anywhere turns the page
constexpr int KEY_TITLE_START = 29;     // the title's start button
constexpr int KEY_OPTIONS = 40;         // opens or closes the options panel
constexpr int KEY_OPTIONS_RESET = 41;   // asks to delete the saved game
constexpr int KEY_OPTIONS_SOUND = 42;   // sound on or off (also in the pause menu)
constexpr int KEY_TERMS = 47;           // the hot spot that shows the terms

// ---------------------------------------------------------------------------
// The confirmation popup, the terms box and every yes/no question
// ---------------------------------------------------------------------------
constexpr int KEY_NO = 5;    // the left button: no, refuse
constexpr int KEY_YES = 6;   // the right button: yes, accept

// ---------------------------------------------------------------------------
// The menu frame's title bar and bottom bar
// ---------------------------------------------------------------------------
constexpr int KEY_GO = 2;            // "go" to the selected stage
constexpr int KEY_MENU_LEFT = 31;    // the left arrow; the champion menu's back on its first pages
constexpr int KEY_MENU_RIGHT = 32;   // the right arrow
constexpr int KEY_GOLD = 14;         // the gold button: opens the shop's gold page

// ---------------------------------------------------------------------------
// The world map
// ---------------------------------------------------------------------------
constexpr int KEY_MAP_SCROLL_LEFT = 7;
constexpr int KEY_MAP_SCROLL_RIGHT = 8;
constexpr int KEY_MAP_SHOP = 16;
constexpr int KEY_MAP_CHEST = 18;       // the fortune chest
constexpr int KEY_MAP_ENEMY = 48;       // 48 + entry: an enemy of the stage bar
constexpr int KEY_MAP_SPOT = 1000;      // 1000 + spot index
constexpr int KEY_INFO_CLOSE = 4;       // closes an information panel (enemy, level-up, flag box)

// ---------------------------------------------------------------------------
// The champion menu and the troops menu
// ---------------------------------------------------------------------------
constexpr int KEY_UPGRADE = 12;      // the level-up button, and buy in its popup
constexpr int KEY_MENU_CELL = 64;    // 64 + cell: a skill or a troop kind of the page

// ---------------------------------------------------------------------------
// The champion page: the learn / upgrade button (also buy in the level-up
// popup), the 16 skill cells, the popup's close button (and the screen-wide
// button behind it); the arrows are KEY_MENU_LEFT and KEY_MENU_RIGHT, the
// slots KEY_SKILL_SLOT
// ---------------------------------------------------------------------------
constexpr int KEY_CHAMP_LEARN = KEY_UPGRADE;
constexpr int KEY_CHAMP_CELL = KEY_MENU_CELL;    // 64..79
constexpr int kChampCellKeys = 16;
constexpr int KEY_CHAMP_POPUP_CLOSE = KEY_INFO_CLOSE;

// ---------------------------------------------------------------------------
// The shop, the daily gift and the fortune chest
// ---------------------------------------------------------------------------
constexpr int KEY_SHOP_BUY = 11;
constexpr int KEY_SHOP_USE = 17;
constexpr int KEY_SHOP_TAB = 19;      // 19..21: all, potions, troops
constexpr int kShopTabKeys = 3;
constexpr int KEY_SHOP_ENTRY = 64;    // 64 + entry
constexpr int KEY_GIFT_RECEIVE = 2;   // the daily gift's receive button and the reward's OK
constexpr int KEY_CHEST_OPEN = 6;
constexpr int KEY_SHOP_SLOT = 48;     // 48..50: the shop's item slot bar (kItemSlotKeys)
constexpr int KEY_GIFT_CLOSE = 4;     // the daily gift dismissed without taking it
constexpr int KEY_REWARD_OK = 2;      // the reward popup's OK
constexpr int KEY_REWARD_CLOSE = 4;   // the reward popup closed quietly
constexpr int KEY_OFFER_WALL = KEY_SHOP_BUY;   // the gold dialog's buy button opens the offer wall

// ---------------------------------------------------------------------------
// The battle screen: HUD, slot bars and flag bar
// ---------------------------------------------------------------------------
constexpr int KEY_PAUSE = KEY_BACK;   // the pause button is the back key
constexpr int KEY_CLOSE = KEY_INFO_CLOSE;   // closes the flag bar's information box
constexpr int KEY_PLANT_FLAG = 25;
constexpr int KEY_SHOP = 26;
constexpr int KEY_EAGLE_EYE = 27;
constexpr int KEY_BUILD = 28;
constexpr int KEY_SPEED = 30;
constexpr int KEY_GIVE_UP = 33;       // while the champion is down
constexpr int KEY_REVIVE = 34;        // the screen-wide revival offer
constexpr int KEY_ITEM_SLOT = 48;     // 48..50
constexpr int KEY_TROOP_SLOT = 54;    // 54..58
constexpr int KEY_SKILL_SLOT = 59;    // 59..63
constexpr int KEY_FLAG_KIND = 64;     // 64..76: the flag bar's kinds
constexpr int kItemSlotKeys = 3;
constexpr int kTroopSlotKeys = 5;
constexpr int kSkillSlotKeys = 5;
constexpr int kFlagKindKeys = 13;

// ---------------------------------------------------------------------------
// The pause menu (and KEY_OPTIONS_SOUND)
// ---------------------------------------------------------------------------
constexpr int KEY_RESUME = KEY_BACK;   // resume, and the back key
constexpr int KEY_RESTART = 33;
constexpr int KEY_EXIT = 35;

// ---------------------------------------------------------------------------
// The troops page (state 12, and the champion menu's second page)
// ---------------------------------------------------------------------------
constexpr int KEY_TROOP_BUY = KEY_UPGRADE;          // recruit / upgrade, and buy in the level-up popup
constexpr int KEY_TROOP_CELL = KEY_MENU_CELL;       // 64 + kind: a cell of the 4 x 3 grid
constexpr int kTroopCellKeys = 12;
constexpr int KEY_TROOP_POPUP_CLOSE = KEY_INFO_CLOSE;   // the level-up popup's close button and its backdrop
constexpr int KEY_TROOP_PAGE_BACK = KEY_MENU_LEFT;  // the title bar's left arrow: the champion page
constexpr int KEY_TROOP_BATTLE = KEY_MENU_RIGHT;    // the title bar's right arrow: into the battle

// ---------------------------------------------------------------------------
// The clear screen, the defeat screen and the ending
// ---------------------------------------------------------------------------
constexpr int KEY_CLEAR_NEXT = 32;     // the clear panel's next arrow; also goes on from the ending
constexpr int KEY_CLEAR_HERO = 33;     // the clear panel's way to the champion menu
constexpr int KEY_TOUCH_SCREEN = 2;    // the defeat screen and the ending: a tap anywhere goes on
