// world_map_draw.cpp — drawing the world map: the flick scroll with its
// arrows, the eight map tiles and the drifting mist, the 31 stage spots by
// their scores, the fortune chest, the stage bar, the title bar, the shop
// button and the enemy-info popup over them.
#include "battle/battle.h"
#include "art/pictures.h"
#include "menus/menus.h"
#include "menus/world_map_internal.h"
#include "progress/progress.h"
#include "render/button_keys.h"
#include "render/render.h"
#include "render/screen.h"
#include "render/touch.h"
#include "resources/image.h"
#include "resources/resources.h"

namespace {
constexpr int kTiles = 8;
constexpr int kTileW = 255;
constexpr int kTileH = 160;
constexpr int kSpotButtonW = 38;
constexpr int kSpotButtonH = 32;
constexpr int kArrowTransparency = 96;
constexpr int kArrowButtonW = 44;
constexpr int kArrowButtonH = 60;
constexpr int kChestX = 92, kChestY = 42;   // top-left of the chest's button on the map
constexpr int kChestW = 52, kChestH = 84;
constexpr float kChestPressedScale = 1.2f;
constexpr int kShopButtonW = 55, kShopButtonH = 54;
constexpr int kStageBarH = 44;
constexpr int kPopupHalfW = 128;
constexpr int kMistTransparency = 70;
constexpr int kMistY = 96;            // the mist band's top on the map

int MapTop(int entryFrame) { return 8 * entryFrame - 17; }

int SpotScore(int spot) {
  if (gm.campaign < 0 || gm.campaign >= kCampaigns || spot < 0 || spot >= kStagesPerCampaign) return 0;
  return gm.stageScore[gm.campaign][spot];
}

void Picture(float x, float y, const _IMAGE& img) { M_CopyImage(x, y, IMG_ARGS(img)); }

void PictureScaled(float x, float y, const _IMAGE& img, float angle, float scale) {
  M_CopyImageEx(x, y, IMG_ARGS(img), 0, angle, scale, scale);
}

/*
==============
StepMapScroll

The map follows a dragging finger, glides on after release and stays inside
[screen width - 1020, 0]; the arrows' pushes glide the same way.
==============
*/
void StepMapScroll() {
  FlickScroll list{g_worldMapScollX, g_worldMapMoveX, g_worldMapMoveScrollX, g_worldMapDragging};
  const bool fingerDown = mTouch.state == TOUCH_BEGAN || mTouch.state == TOUCH_MOVED;
  if (fingerDown || list.dragging) FlickDrag(&list, mTouch.x, fingerDown);
  FlickStep(&list, WorldMapMinScroll(), 0.0f);
  g_worldMapScollX = list.pos;
  g_worldMapMoveX = list.lastX;
  g_worldMapMoveScrollX = list.momentum;
  g_worldMapDragging = list.dragging;
}

void DrawTiles(float left, float top) {
  for (int i = 0; i < kTiles; ++i) {
    Picture(left + static_cast<float>(kTileW * (i / 2)), top + static_cast<float>(kTileH * (i % 2)), imgWorld[pic::world::kTileFirst + i]);
  }
}

// Mist drifting east over the middle of the map, a band tiled side by side.
void DrawMist(float left, float top) {
  const int prev = CurrentTransparency();
  SetAlpha(kMistTransparency);
  const float drift = static_cast<float>(swFrame % kTileW);
  for (int i = -1; i < kWorldMapWidth / kTileW + 1; ++i) {
    Picture(left + drift + static_cast<float>(kTileW * i), top + kMistY, imgWorld[pic::world::kMist]);
  }
  SetAlpha(prev);
}

// The marker of a battle mode beside a spot: Champion, Attack, endless.
void DrawModeMarker(float x, float y, int mode) {
  int picture = -1;
  if (mode == Champion) picture = pic::world::kModeChampion;
  if (mode == Attack) picture = pic::world::kModeAttack;
  if (mode == Infinity) picture = pic::world::kModeInfinity;
  if (picture >= 0) Picture(x + 13.0f, y - 8.0f, imgWorld[picture]);
}

int BadgeOf(int mode) {
  switch (mode) {
    case Champion: return pic::world::kBadgeChampion;
    case Attack: return pic::world::kBadgeAttack;
    case Infinity: return pic::world::kBadgeInfinity;
    default: return pic::world::kBadgeDefense;
  }
}

/*
==============
DrawSpot

One spot: its button, the stone base and its look by score — 0 locked
(a lock, and the mode marker of a Champion, Attack or endless stage), 1
open (a bobbing flag and the marker), above 1 cleared (the mode's badge).
The selected spot glows and has a bobbing pointer over it.
==============
*/
void DrawSpot(int index, float left, float top) {
  const int spot = index + 1;
  const float x = left + static_cast<float>(WorldMapSpot[index].x);
  const float y = top + static_cast<float>(WorldMapSpot[index].y);
  MakeMBtn(static_cast<int>(x) - kSpotButtonW / 2, static_cast<int>(y) - kSpotButtonH / 2, kSpotButtonW,
           kSpotButtonH, KEY_MAP_SPOT + index, nullptr, nullptr);

  const bool selected = g.cursor == spot;
  if (selected) {
    PictureScaled(x, y, imgWorld[pic::world::kSpotHighlight], static_cast<float>(swFrame * 4 % 360),
                  1.0f + 0.05f * static_cast<float>(swFrame % 4));
  }
  Picture(x, y + 4.0f, imgWorld[pic::world::kSpotBase]);

  const int mode = GetStageBattleType(spot);
  const int score = SpotScore(spot);
  if (score <= 0) {
    Picture(x, y - 4.0f, imgWorld[pic::world::kSpotLock]);
    DrawModeMarker(x, y, mode);
  } else if (score == 1) {
    const float bob = static_cast<float>((swFrame + index) % 4 < 2 ? 0 : -2);
    Picture(x, y + 6.0f + bob, imgWorld[pic::world::kSpotFlag]);
    DrawModeMarker(x, y, mode);
  } else {
    Picture(x, y - 2.0f, imgWorld[BadgeOf(mode)]);
  }

  if (selected) {
    const float bob = static_cast<float>(swFrame % 5);
    Picture(x, y - 18.0f - bob, imgWorld[pic::world::kSpotPointer]);
  }
}

void DrawChest(float left, float top) {
  const int bx = static_cast<int>(left) + kChestX;
  const int by = static_cast<int>(top) + kChestY;
  MakeMBtn(bx, by, kChestW, kChestH, KEY_MAP_CHEST, nullptr, nullptr);
  const float cx = static_cast<float>(bx + kChestW / 2);
  const float cy = static_cast<float>(by + kChestH / 2);
  const int prev = CurrentTransparency();
  SetAlpha(160);
  PictureScaled(cx, cy, imgWorld[pic::world::kChestGlow], static_cast<float>(swFrame % 720) * 0.5f, 1.0f);
  SetAlpha(prev);
  const float scale = ClickMBtnKey == KEY_MAP_CHEST ? kChestPressedScale : 1.0f;
  PictureScaled(cx, cy + 8.0f, imgWorld[pic::world::kChest], 0.0f, scale);
}

// The scroll arrows, shown only while the map can still move that way.
void DrawScrollArrows(float top) {
  const int prev = CurrentTransparency();
  SetAlpha(kArrowTransparency);
  const int bob = swFrame % 5;
  const int y = static_cast<int>(top) + kTileH - kArrowButtonH / 2;
  if (g_worldMapScollX < 0.0f) {
    MakeMBtn(0, y, kArrowButtonW, kArrowButtonH, KEY_MAP_SCROLL_LEFT, nullptr, nullptr);
    Picture(static_cast<float>(kArrowButtonW / 2 - bob), static_cast<float>(y + kArrowButtonH / 2),
            imgMenu[pic::menu::kArrowLeft]);
  }
  if (g_worldMapScollX > WorldMapMinScroll()) {
    const int x = scrWidth - kArrowButtonW;
    MakeMBtn(x, y, kArrowButtonW, kArrowButtonH, KEY_MAP_SCROLL_RIGHT, nullptr, nullptr);
    Picture(static_cast<float>(x + kArrowButtonW / 2 + bob), static_cast<float>(y + kArrowButtonH / 2),
            imgMenu[pic::menu::kArrowRight]);
  }
  SetAlpha(prev);
}
}  // namespace

bool IsWorldMapCovered() {
  return g_isSelectEnemySlot || stBattle.shopOpen != 0 || g.goldDialog != 0 || g.rewardOpen != 0 ||
         g.dailyBonusDue != 0;
}

void EnsureWorldMapPictures() {
  if (imgWorld[0].tex == 0) M_LoadImageAllFromMotFile("worldmap_00.mot", 0, imgWorld, kImageSetCap);
  if (imgEnemyIcon[0].tex == 0) M_LoadImageAllFromMotFile("iconui.mot", 0, imgEnemyIcon, kImageSetCap);
}

/*
==============
DrawWorldMap
==============
*/
void DrawWorldMap(int entryFrame, int interactive) {
  const int lookAt = mg.lookAt;
  SetLookAt(1);
  if (interactive != 0 && !IsWorldMapCovered()) {
    StepMapScroll();
  } else {
    g_worldMapDragging = false;
  }

  const float left = static_cast<float>(static_cast<int>(g_worldMapScollX));
  const float top = static_cast<float>(MapTop(entryFrame));
  DrawTiles(left, top);
  DrawMist(left, top);
  for (int i = 0; i < kWorldMapSpots; ++i) DrawSpot(i, left, top);
  DrawChest(left, top);
  if (interactive != 0) DrawScrollArrows(top);

  // The bar rests on the screen frame's bottom edge, which is drawn over it.
  const int barY = scrHeight - 6 * entryFrame + 4 - imgMenu[pic::menu::kFrameBottom].h;
  DrawStageTail(0, barY, g.cursor);
  DrawMenuTitle(scrCx - 240, 0, 5);
  MakeMBtn(scrWidth - kShopButtonW, barY + kStageBarH - kShopButtonH, kShopButtonW, kShopButtonH, KEY_MAP_SHOP,
           &imgMenu[pic::menu::kMapShopButton], nullptr);
  DrawScreenFrame();

  int popupY = 0;
  if (g_isSelectEnemySlot && StepEnemyInfoSlide(&popupY)) {
    DrawEnemyInfo(scrCx - kPopupHalfW, popupY, sortEnemy[g_SelectEnemySlot]);
  }
  if (stBattle.shopOpen != 0) DrawStoreMenu(0, 0);
  SetLookAt(lookAt);
}

int CurrentTransparency() { return 255 - GetAlpha(); }
