// world_map.cpp — screen state 15, the world map: entering it (the stage
// table, the always-open first stage and the endless stage once stage 30
// is cleared, the selected spot centred), its frame, its keys and where
// they lead (the title, the champion menu, the shop, the fortune chest,
// the enemy-info popup), and the state it keeps between frames.
//
// Drawing is world_map_draw.cpp, the stage bar and its roster
// world_map_roster.cpp, the enemy-info popup world_map_enemy.cpp.
#include "battle/battle.h"
#include "menus/menus.h"
#include "menus/world_map_internal.h"
#include "progress/progress.h"
#include "render/button_keys.h"
#include "render/render.h"
#include "render/screen.h"
#include "render/sound_ids.h"
#include "resources/image.h"
#include "resources/resources.h"
#include "shell/host/host.h"

int g_SelectStageFrame = 0;
float g_worldMapScollX = 0.0f;
float g_worldMapMoveX = 0.0f;
float g_worldMapMoveScrollX = 0.0f;
bool g_worldMapDragging = false;
bool g_isSelectEnemySlot = false;
int g_SelectEnemySlot = 0;
int g_SelectEnemySlotFrame = 0;
bool g_isOpenDailyBonus = false;
int sortEnemy[kStageRosterSize];

namespace {
constexpr int kMapMusic = 2;
constexpr int kFirstCampaign = 1;
constexpr int kLastCampaignStage = 30;   // clearing it opens the endless stage
constexpr float kArrowPush = 60.0f;      // momentum of one tap on a scroll arrow
constexpr int kHeroSlideFrames = 4;
constexpr const char* kFortuneQuestion = "Get Fortune!!\nValue 50 Gold.";

HeroPageDrawer g_heroPageDrawer = nullptr;
int g_heroSlide = 0;

int ClampSpot(int spot) {
  if (spot < 1) return 1;
  return spot > kWorldMapSpots ? kWorldMapSpots : spot;
}

// The campaign's stage 1 is always open; clearing stage 30 of the first
// campaign opens the endless stage 31. A score already there is kept.
void OpenFixedStages() {
  UnlockStage(kFirstCampaign, 1);
  if (gm.stageScore[kFirstCampaign][kLastCampaignStage] > 1) UnlockStage(kFirstCampaign, kInfinitySpot);
}

void ClearVisit() {
  CloseEnemyInfo();
  g_isOpenDailyBonus = false;
  g_SelectStageFrame = 0;
  g_worldMapMoveScrollX = 0.0f;
  g_worldMapMoveX = 0.0f;
  g_worldMapDragging = false;
}

/*
==============
EnterWorldMap

The stage table of the campaign, the fixed openings, the selected spot
(the current stage, or 1) scrolled to the screen centre, a fresh popup and
daily-bonus check.
==============
*/
void EnterWorldMap() {
  if (gm.campaign < kFirstCampaign) SetStagePosition(kFirstCampaign, gm.stage);
  LoadStageInfo(gm.campaign);
  EnsureWorldMapPictures();
  ClearVisit();
  OpenFixedStages();
  SetMenuCursor(ClampSpot(gm.stage == 0 ? 1 : gm.stage));
  g_worldMapScollX = WorldMapScrollFor(g.cursor);
  Banner_Hide(0);
  SetGameStep(MAP_RUN);
}

// The champion page leaving to the right over the first frames of the map.
void DrawHeroSlideOut() {
  if (g_heroSlide <= 0 || g_heroPageDrawer == nullptr) return;
  g_heroPageDrawer(scrCx - 120 * g_heroSlide + 240, 16 * (kHeroSlideFrames - g_heroSlide));
  --g_heroSlide;
}

// Offered once a visit, and only on a visit that follows a continued game.
void CheckDailyBonus() {
  if (g_isOpenDailyBonus || g.dailyBonusDue == 0) return;
  if (ChekcDailyBonus() != 0) {
    OpenDailyBonus();
    g_isOpenDailyBonus = true;
  } else {
    SetDailyBonusDue(0);
  }
}

void RunWorldMap() {
  SetZoom(1.0f);
  SetZoomLock(true);
  DrawWorldMap(g_SelectStageFrame, 1);
  if (g_SelectStageFrame < kWorldMapEntryFrames) ++g_SelectStageFrame;
  DrawHeroSlideOut();
  if (g.goldDialog != 0) {
    DrawStoreMenu(0, 0);
    return;
  }
  if (gm.bonusClaimedDay != gm.bonusDay) DrawDailyBonus();
  if (g.rewardOpen != 0) DrawReward();
  DrawSelect();
  DrawBlind(1);
  CheckDailyBonus();
  PlayBGM(kMapMusic);
}

void LeaveForTitle() {
  SetZoomLock(false);
  DrawWorldMap(g_SelectStageFrame, 0);
  if (DrawBlind(0) != 0) SetGameState(GS_TITLE);
}

void LeaveForHeroMenu() {
  SetZoomLock(false);
  DrawWorldMap(g_SelectStageFrame, 0);
  SetGameState(GS_HERO);
}

bool IsSpotOpen(int spot) {
  if (gm.campaign < 0 || gm.campaign >= kCampaigns || spot < 1 || spot > kWorldMapSpots) return false;
  return gm.stageScore[gm.campaign][spot] > 0;
}

// The popups over the map see every key first; the first that takes it
// ends the handling. While the shop is open it has the keys to itself.
bool KeyTakenByPopups() {
  if (KeySelect() != 0) return true;
  if (KeyReward() != 0) return true;
  if (KeyBuyGold() != 0) return true;
  if (KeyDailyBonus() != 0) return true;
  if (stBattle.shopOpen != 0) {
    KeyStoreMenu();
    return true;
  }
  return false;
}

void PickEnemy(int entry) {
  if (entry < 0 || entry >= kStageRosterShown) return;
  const int kind = sortEnemy[entry];
  if (kind < 0 || kind > kMapEnemyKindMax) return;
  OpenEnemyInfo(entry);
  PlayFXSound(kSoundClick);
}
}  // namespace

const MapPoint WorldMapSpot[kWorldMapSpots] = {
    {62, 93},   {58, 133},  {70, 181},  {114, 206}, {165, 193}, {199, 160}, {206, 112}, {236, 76},
    {277, 49},  {327, 66},  {345, 107}, {340, 156}, {378, 192}, {434, 207}, {494, 201}, {543, 176},
    {553, 128}, {536, 84},  {574, 55},  {620, 52},  {668, 78},  {716, 72},  {750, 110}, {781, 156},
    {809, 198}, {854, 195}, {897, 182}, {934, 160}, {945, 117}, {961, 75},  {842, 82}};

float WorldMapMinScroll() {
  const float min = static_cast<float>(scrWidth - kWorldMapWidth);
  return min < 0.0f ? min : 0.0f;
}

float WorldMapScrollFor(int spot) {
  const MapPoint& p = WorldMapSpot[ClampSpot(spot) - 1];
  float scroll = static_cast<float>(scrCx - p.x);
  if (scroll < WorldMapMinScroll()) scroll = WorldMapMinScroll();
  if (scroll > 0.0f) scroll = 0.0f;
  return scroll;
}

void ResetWorldMap() {
  ClearVisit();
  g_worldMapScollX = 0.0f;
  for (int& kind : sortEnemy) kind = -1;
  g_heroSlide = 0;
  g_heroPageDrawer = nullptr;
}

void SlideHeroPageOverMap(HeroPageDrawer draw) {
  g_heroPageDrawer = draw;
  g_heroSlide = draw != nullptr ? kHeroSlideFrames : 0;
}

/*
==============
FreeWorldMap

A battle left for the title: the map forgets its visit and lets go of its
preview body; its pictures are loaded again when it is next entered.
==============
*/
void FreeWorldMap() {
  ClearVisit();
  g_heroSlide = 0;
}

void PlayWorldMap() {
  if (g.step == MAP_ENTER) EnterWorldMap();
  switch (g.step) {
    case MAP_RUN: RunWorldMap(); break;
    case MAP_LEAVE_TITLE: LeaveForTitle(); break;
    case MAP_LEAVE_HERO: LeaveForHeroMenu(); break;
    default: break;
  }
}

/*
==============
KeyWorldMap
==============
*/
void KeyWorldMap() {
  if (KeyTakenByPopups()) return;
  if (g.step != MAP_RUN) return;

  const int key = swKey;
  if (key >= KEY_MAP_SPOT && key < KEY_MAP_SPOT + kWorldMapSpots) {
    SetMenuCursor(key - KEY_MAP_SPOT + 1);
    PlayFXSound(kSoundSpotPick);
    return;
  }
  if (key >= KEY_MAP_ENEMY && key < KEY_MAP_ENEMY + kStageRosterShown) {
    PickEnemy(key - KEY_MAP_ENEMY);
    return;
  }
  switch (key) {
    case KEY_GO:
      if (!IsSpotOpen(g.cursor)) return;
      SetStagePosition(gm.campaign, g.cursor);
      SetGameStep(MAP_LEAVE_HERO);
      PlayFXSound(kSoundMapGo);
      break;
    case KEY_BACK:
      // The back key first closes the enemy popup a player is reading.
      if (g_isSelectEnemySlot) {
        StartClosingEnemyInfo();
      } else {
        SetGameStep(MAP_LEAVE_TITLE);
      }
      PlayFXSound(kSoundClick);
      break;
    case KEY_INFO_CLOSE:
      StartClosingEnemyInfo();
      PlayFXSound(kSoundClick);
      break;
    case KEY_MAP_SCROLL_LEFT: g_worldMapMoveScrollX += kArrowPush; break;
    case KEY_MAP_SCROLL_RIGHT: g_worldMapMoveScrollX -= kArrowPush; break;
    case KEY_MAP_SHOP:
      SetStagePosition(gm.campaign, g.cursor);
      OpenShopMenu();
      PlayFXSound(kSoundClick);
      break;
    case KEY_MAP_CHEST:
      OpenSelect(kFortuneQuestion, SelectYes_ValueBonus, CloseSelect);
      PlayFXSound(kSoundClick);
      break;
    default: break;
  }
}

void Gp_WorldMap() { PlayWorldMap(); }
void Gp_WorldMap_KeyPress() { KeyWorldMap(); }
