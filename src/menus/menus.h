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
// The world map (world_map*.cpp): the scrolling campaign map with its 31
// spots, the stage bar with the stage's enemies, the enemy-info popup with
// its live preview body, the ways to the shop and the fortune chest.
// ---------------------------------------------------------------------------

constexpr int kWorldMapSpots = 31;      // spot n stands for stage n of the campaign
constexpr int kInfinitySpot = 31;       // the endless stage, opened by clearing stage 30
constexpr int kWorldMapWidth = 1020;
constexpr int kWorldMapHeight = 320;
constexpr int kWorldMapEntryFrames = 8; // the map drops into place over these frames
constexpr int kStageRosterSize = 10;
constexpr int kStageRosterShown = 8;
constexpr int kMapEnemyKindMax = 38;    // the popup shows kinds 0..38

// Sub-states of the world map (g.step).
enum WorldMapStep : int { MAP_ENTER = 0, MAP_RUN = 1, MAP_LEAVE_TITLE = 2, MAP_LEAVE_HERO = 3 };

// The spots in map pixels, spot 1 first.
struct MapPoint {
  int x, y;
};
extern const MapPoint WorldMapSpot[kWorldMapSpots];

// The world map's own state; cleared with a new game (ResetWorldMap) and on
// every entry of the map.
extern int g_SelectStageFrame;          // 0..8, the entry counter
extern float g_worldMapScollX;          // 0 at the left edge, down to screen width - 1020
extern float g_worldMapMoveX;           // the dragging finger's last x
extern float g_worldMapMoveScrollX;     // scroll momentum
extern bool g_worldMapDragging;         // a finger is on the map
extern bool g_isSelectEnemySlot;        // the enemy-info popup is open
extern int g_SelectEnemySlot;           // its roster entry 0..7
extern int g_SelectEnemySlotFrame;      // its slide counter
extern bool g_isOpenDailyBonus;         // the daily-bonus check has run this visit
extern int sortEnemy[kStageRosterSize]; // the selected stage's enemy kinds, -1 empty
void ResetWorldMap();

// State 15: per-frame and key functions (Gp_WorldMap / Gp_WorldMap_KeyPress
// in flow.h call these).
void PlayWorldMap();
void KeyWorldMap();
// The map, spots, stage bar, buttons and panels; interactive 0 freezes the
// scroll (the map as the champion menu's background).
void DrawWorldMap(int entryFrame, int interactive);
void DrawStageTail(int x, int y, int spot);
void DrawEnemyInfo(int x, int y, int kind);
void SortStageEnemyInfo(int stageRow);
void InsertStageEnemyInfo(int kind);
// The scroll that puts a spot at the screen centre, inside the map's range.
float WorldMapScrollFor(int spot);
// The scroll range of the map on this screen: [screen width - 1020, 0]
// (both 0 on a screen 1020 wide or wider).
float WorldMapMinScroll();
// The champion page sliding out over the map after the champion menu's back
// arrow: the champion menu hands the map how to draw its page, and the map
// draws it at x = screen centre - 120 x counter + 240 with a y offset of
// 16 x (4 - counter), for counter 4 down to 1.
using HeroPageDrawer = void (*)(int x, int yOffset);
void SlideHeroPageOverMap(HeroPageDrawer draw);

// Stand-ins until the shop issue builds them (battle_menus_placeholder.cpp).
int KeyBuyGold();               // non-zero when the gold dialog took the key
int ChekcDailyBonus();          // 1 when a daily gift is due
void OpenDailyBonus();
void DrawDailyBonus();
int KeyDailyBonus();            // non-zero when the daily bonus took the key
void SelectYes_ValueBonus(int answer);   // yes to the fortune chest's prompt
