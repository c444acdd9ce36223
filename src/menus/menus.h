// menus.h — world map, champion and troops menus, the shop and the reward
// window.
#pragma once

#include <cstdint>

#include "render/popup.h"   // the confirmation popup and the guide's speech box

void DrawStoreMenu(int a, int b);
void OpenBuyGold();             // the gold dialog of the shop

// The shop over a battle and the reward window.
void OpenShopMenu();
int KeyStoreMenu();     // non-zero when the shop took the key
int KeyReward();        // non-zero when the reward window took the key
void DrawReward();

// Releases the world map's pictures when a battle is left for the title.
void FreeWorldMap();

// The skill the champion menu's preview body demonstrates.
int GetPreviewSkillPointer();

// ---------------------------------------------------------------------------
// The troops page: recruiting and raising the twelve troop kinds, the five
// troop slots, and the way into the battle. It is the champion menu's second
// page (state 11) and also runs on its own as screen state 12.
//   troops_rules.cpp    prices, prerequisites, buying a level, the slots
//   troops_keys.cpp     the page's keys and its level-up popup's keys
//   troops_draw.cpp     the grid, the info panel, the stats and the page
//   troops_levelup.cpp  the level-up popup
//   troops_preview.cpp  the selected kind's standing body in the info panel
//   troops_screen.cpp   the page's frame function and screen state 12
// ---------------------------------------------------------------------------

constexpr int kTroopMenuKinds = 12;       // kinds shown in the 4 x 3 grid
constexpr int kTroopGridColumns = 4;
constexpr int kFirstHeroKind = 8;         // kinds 8..11 are the heroes
constexpr int kTroopPrerequisiteStep = 4; // kind k needs kind k - 4

// The level-up popup: open flag and slide counter (-2 sliding in .. 0 at
// rest .. 2 sliding out).
extern int8_t g_isTroopLevelInfo;
extern int g_TroopLevelInfoFrame;
// The unit that shows the selected kind's standing body; kNoUnit between
// frames (it is made, drawn and freed again in the frame that shows it).
extern int pPreUnit;

// The page's own state (popup, preview, cursor) back to a fresh page.
void ResetTroopsMenu();

// Rules.
int GetTroopState(int kind, int stat, int level);   // 0 max HP, 1 attack, 2 range, 3 speed
int GetTroopPrice(int kind);                         // gold for the next level, or to recruit
int IsTroopLocked(int kind);                         // 1 while kind 4..7 waits for kind - 4 at level 6
int IsTroopMaxLevel(int kind);                       // 1 at the kind's maximum level
void LevelUpTroop(int kind);                         // the level + 1, nothing else
// Takes the price, raises the level and saves; 0 when the gold is short or
// the kind is at its maximum (nothing changes then).
int BuyTroopLevel(int kind);
// The kind into the first free troop slot when it is recruited; 1 when it
// went in.
int PutTroopInSlot(int kind);
void OpenTroopLevelUp();
void CloseTroopLevelUp();
int IsTroopLevelUpSliding();

// What KeyTroopsMenu asks of the screen it runs in.
enum TroopsKeyResult : int {
  kTroopsKeyDone = 0,       // handled (or ignored) on the page
  kTroopsKeyPageBack = 1,   // the left arrow: back to the champion page (page 0, slide -4)
};
// The page's key function (swKey); the champion menu calls it on page 1.
int KeyTroopsMenu();

// Drawing; x is the page's left edge (screen centre - 240 at rest).
void PlayTroopsMenu(int x);
void DrawTroopMenu(int x);
void DrawTroopsList(int x);
void DrawTroopInfo(int x);
void DrawTroopState(int x, int y, int kind, int level);
void DrawTroopNextState(int x, int y, int kind, int level);
void DrawTroopLevelUp();
// The selected kind's standing body with its feet at (x, y).
void DrawTroopPreview(int x, int y, int kind);
// Restarts the standing animation (a new kind was selected).
void RestartTroopPreview();
// One drawn frame of the popup's slide: the panel's offset from its rest
// position (negative above); the popup closes once its slide out has run.
int StepTroopLevelUp();
