// hud_panels.cpp — the top of the HUD: the gate and boss warnings, the
// champion panel with its health, the eagle-eye face button and the spirit
// gauge, and the minimap of eagle-eye view.
#include "art/pictures.h"
#include "avatar/avatar.h"
#include "battle/battle.h"
#include "battle/hud.h"
#include "battle/hud_kit.h"
#include "player/champion.h"
#include "player/flags.h"
#include "render/button_keys.h"
#include "render/render.h"
#include "resources/image.h"
#include "render/screen.h"
#include "render/touch.h"
#include "units/units.h"
#include "world/world.h"

namespace {

// The champion panel at the top left, right of the pause button.
constexpr int kPanelX = 42, kPanelY = 2;
constexpr int kFaceX = 44, kFaceY = 3, kFaceW = 38, kFaceH = 35;
constexpr int kHpX = 88, kHpY = 12, kHpW = 62, kHpH = 11;
constexpr int kSpiritW = 100, kSpiritH = 12, kSpiritY = 6;
constexpr int kSpiritDigits = 4;       // small white digits inside the gauge
constexpr int kSlash = 2;
constexpr int kAlignCentre = 1;

// The home gate's gauge, under the panel.
constexpr int kGateGaugeX = 16, kGateGaugeY = 42, kGateGaugeW = 60, kGateGaugeH = 11;

constexpr int kArrowFromEdge = 22;
constexpr int kCameraAtHome = 96;
constexpr int kBannerRise = 120;
constexpr int kBannerShake = 8;

// Minimap.
constexpr int kMapTop = 38;
constexpr int kMapInner = 40;
constexpr int kDot = 4;

using Rgb = HudRgb;
constexpr Rgb kMissing = kHudMissing;
constexpr Rgb kHealth{214, 44, 30};
constexpr Rgb kHealthDown{40, 34, 30};
constexpr Rgb kSpirit{46, 128, 236};
constexpr Rgb kGate{226, 160, 40};
constexpr Rgb kChampionDot{0, 246, 255};
constexpr Rgb kAllyDot{255, 252, 0};
constexpr Rgb kEnemyDot{255, 0, 0};
constexpr Rgb kMapFrame{200, 200, 200};

void SetColor(const Rgb& c) { SetHudColor(c); }

// A full bar with its missing part darkened from the right.
void DrawHealthBar(int x, int y, int w, int h, int value, int max, const Rgb& full) {
  SetColor(full);
  FillRect(static_cast<float>(x), static_cast<float>(y), static_cast<float>(w), static_cast<float>(h));
  if (max <= 0) return;
  const int shown = value < 0 ? 0 : value;
  SetColor(kMissing);
  DrawBattleUIBar(x, y, w, h, max - (shown < max ? shown : max), max, 1);
}

void DrawHomeArrow() {
  const int pulse = swFrame % 6;
  const float x = static_cast<float>(kArrowFromEdge - pulse);
  const float y = static_cast<float>(scrCy);
  HudAlphaKeep keepAlpha;
  SetAlpha(96);
  SetImageFX(1.0f);
  const float glow = 1.0f + 0.15f * static_cast<float>(swFrame % 4);
  M_CopyImageEx(x, y, IMG_ARGS(imgPlay[pic::play::kArrowFlash]), 0, 0.0f, glow, glow);
  SetImageFX(0.0f);
  M_CopyImage(x, y, IMG_ARGS(imgPlay[pic::play::kHomeArrow]));
}

void DrawBossBanner() {
  const float x = static_cast<float>(scrCx + Rand(-kBannerShake, kBannerShake + 1));
  const float y = static_cast<float>(scrCy - kBannerRise + Rand(-kBannerShake, kBannerShake + 1));
  M_CopyImage(x, y, IMG_ARGS(imgPlay[pic::play::kBannerLeft]));
  M_CopyImage(x, y, IMG_ARGS(imgPlay[pic::play::kBannerRight]));
}

// Sparkles wander round the face while the view is zoomed out.
void DrawFaceSparkles(int x, int y) {
  static const int kSpots[4][2] = {{6, 6}, {30, 10}, {10, 28}, {32, 30}};
  const int i = (swFrame / 2) % 4;
  const float scale = 0.5f + 0.15f * static_cast<float>(swFrame % 4);
  SetImageFX(1.0f);
  M_CopyImageEx(static_cast<float>(x + kSpots[i][0]), static_cast<float>(y + kSpots[i][1]),
                IMG_ARGS(imgPlay[pic::play::kSparkle]), 0, 0.0f, scale, scale);
  SetImageFX(0.0f);
}

void DrawMiniMapFrame(int left, int top, int w, int h) {
  SetColorRGB(0, 0, 0);
  {
    HudAlphaKeep keepAlpha;
    SetAlpha(96);
    FillRect(static_cast<float>(left), static_cast<float>(top), static_cast<float>(w), static_cast<float>(h));
  }
  SetColor(kMapFrame);
  FillRect(static_cast<float>(left), static_cast<float>(top), static_cast<float>(w), 1.0f);
  FillRect(static_cast<float>(left), static_cast<float>(top + h - 1), static_cast<float>(w), 1.0f);
  FillRect(static_cast<float>(left), static_cast<float>(top), 1.0f, static_cast<float>(h));
  FillRect(static_cast<float>(left + w - 1), static_cast<float>(top), 1.0f, static_cast<float>(h));
}

// Gates and flags; spots, boxes and ruins stay off the map.
void DrawMiniMapTowers(int left) {
  for (int i = 0; i < kMaxTowers; ++i) {
    const _TOWER& t = stTower[i];
    if (!t.inUse || t.db.type == TOWER_SPOT || t.db.type == TOWER_BOX || IsTowerRuin(&t)) continue;
    int icon = pic::play::kMapPlayerStructure;
    if (t.side == kSideEnemy) icon = t.isBase ? pic::play::kMapEnemyGate : pic::play::kMapEnemyFlag;
    M_CopyImage(static_cast<float>(left + static_cast<int>(t.object.x) / 10),
                static_cast<float>(kMapInner + static_cast<int>(t.object.z) / 8), IMG_ARGS(imgPlay[icon]));
  }
}

void DrawMiniMapUnits(int left, int top, int w, int h) {
  const _AVATAR* champion = GetChampionAvt();
  for (int i = 0; i < kMaxUnits; ++i) {
    const _UNIT& u = stUnit[i];
    if (!u.inUse) continue;
    const int x = left + static_cast<int>(u.avt.obj.x) / 10 - kDot;
    const int y = kMapInner + static_cast<int>(u.avt.obj.z) / 8 - kDot / 2;
    if (x < left || x + kDot > left + w || y < top || y + kDot > top + h) continue;
    if (&u.avt == champion) {
      SetColor(kChampionDot);
    } else if (u.avt.team == kTeamPlayer) {
      SetColor(kAllyDot);
    } else {
      SetColor(kEnemyDot);
    }
    FillRect(static_cast<float>(x), static_cast<float>(y), static_cast<float>(kDot), static_cast<float>(kDot));
  }
}

}  // namespace

/*
==============
DrawBattleUIBar
==============
*/
void DrawBattleUIBar(int x, int y, int w, int h, int value, int max, int fromRight) {
  int width = w;
  if (max > 0) {
    const int shown = value < 0 ? 0 : (value < max ? value : max);
    width = static_cast<int>(static_cast<int64_t>(w) * shown / max);
  }
  const int left = fromRight ? x + w - width : x;
  FillRect(static_cast<float>(left), static_cast<float>(y), static_cast<float>(width), static_cast<float>(h));
}

/*
==============
DrawTowerHP

The home gate's label and its gauge, emptying from the left as it falls.
==============
*/
void DrawTowerHP() {
  HudColorKeep keepColor;
  M_CopyImage(static_cast<float>(kGateGaugeX - 8), static_cast<float>(kGateGaugeY + kGateGaugeH / 2),
              IMG_ARGS(imgPlay[pic::play::kGateLabel]));
  SetColor(kMissing);
  FillRect(static_cast<float>(kGateGaugeX), static_cast<float>(kGateGaugeY), static_cast<float>(kGateGaugeW),
           static_cast<float>(kGateGaugeH));
  SetColor(kGate);
  DrawBattleUIBar(kGateGaugeX, kGateGaugeY, kGateGaugeW, kGateGaugeH, static_cast<int>(stBattle.homeGateHP),
                  static_cast<int>(stBattle.homeGateMaxHP), 1);
}

/*
==============
DrawBattleUI_Warning

The gate alarm points home unless the view is already there; the boss
banner shakes while its timer runs.
==============
*/
void DrawBattleUI_Warning() {
  if (stBattle.gateAlarm > 0) {
    stBattle.gateAlarm -= 1;
    if (GetCamX() > kCameraAtHome) DrawHomeArrow();
    DrawTowerHP();
  } else if (stBattle.championAtHome) {
    DrawTowerHP();
  }
  if (stBattle.warningTimer > 0) {
    stBattle.warningTimer -= 1;
    DrawBossBanner();
  }
}

/*
==============
DrawBattleUI_Player

The panel follows the HUD's slide up and out of the screen.
==============
*/
void DrawBattleUI_Player() {
  HudColorKeep keepColor;
  const int dy = -g_hud.shiftY;
  const _AVATAR* champion = GetChampionAvt();
  const int hp = champion != nullptr ? static_cast<int>(champion->hp) : 0;
  const int maxHp = champion != nullptr ? static_cast<int>(champion->maxHp) : 0;

  M_CopyImage(static_cast<float>(kPanelX), static_cast<float>(kPanelY + dy), IMG_ARGS(imgPlay[pic::play::kPanel]));
  if (stBattle.championDown) {
    SetColor(kHealthDown);
    FillRect(static_cast<float>(kHpX), static_cast<float>(kHpY + dy), static_cast<float>(kHpW),
             static_cast<float>(kHpH));
  } else {
    DrawHealthBar(kHpX, kHpY + dy, kHpW, kHpH, hp, maxHp, kHealth);
  }
  MakeMBtn(kFaceX, kFaceY + dy, kFaceW, kFaceH, KEY_EAGLE_EYE, &imgPlay[pic::play::kFaceButton], nullptr);
  if (IsTouchScroll()) DrawFaceSparkles(kFaceX, kFaceY + dy);

  const int mp = champion != nullptr ? static_cast<int>(champion->mp) : 0;
  const int maxMp = champion != nullptr ? static_cast<int>(champion->maxMp) : 0;
  const int left = scrCx - kSpiritW / 2;
  const int top = kSpiritY + dy;
  const bool full = maxMp > 0 && mp >= maxMp;
  M_CopyImage(static_cast<float>(left), static_cast<float>(top),
              IMG_ARGS(imgPlay[full ? pic::play::kSpiritFrameFull : pic::play::kSpiritFrame]));
  SetColor(kSpirit);
  DrawBattleUIBar(left, top, kSpiritW, kSpiritH, mp, maxMp > 0 ? maxMp : 1, 0);
  DrawNumSlot(scrCx, top + 1, mp, maxMp, kSlash, kSpiritDigits, kAlignCentre);

  if (IsTouchScroll()) DrawBattleUI_MiniMap();
}

/*
==============
DrawBattleUI_MiniMap

The whole field at a tenth of its length and an eighth of its depth.
==============
*/
void DrawBattleUI_MiniMap() {
  HudColorKeep keepColor;
  const int w = swMapW / 10;
  // Four rows taller than an eighth of the depth: a unit's 4-pixel dot has
  // its top at 38 + depth / 8, so without them the units in the deepest 32
  // pixels of the field (where bodies walk and bounce) would fall outside
  // the box and vanish from the map.
  const int h = stBattle.fieldDepth / 8 + kDot;
  const int left = scrCx - w / 2;
  DrawMiniMapFrame(left, kMapTop, w, h);
  DrawMiniMapTowers(left);
  DrawMiniMapUnits(left, kMapTop, w, h);
}
