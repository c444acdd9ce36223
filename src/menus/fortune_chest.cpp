// fortune_chest.cpp — the fortune chest: the draw of a chest kind (with its
// draw history in the play record), the world map's prompt that sells one
// for 50 gold, and the chest animation of the reward popup: the closed chest
// with its strip of 12 candidates, the candidates gathering into it, a light
// rising and spinning while a bar fills, the shaking, and the prize.
#include <algorithm>

#include "art/pictures.h"
#include "items/items.h"
#include "menus/menus.h"
#include "menus/shop_internal.h"
#include "player/player.h"
#include "progress/progress.h"
#include "render/button_keys.h"
#include "render/popup.h"
#include "render/render.h"
#include "render/screen.h"
#include "render/sound_ids.h"
#include "render/touch.h"
#include "resources/image.h"

int g_RandomBoxState = 0;
int g_RandomBoxFrame = 0;
RandItem g_RandBoxItem[kChestCandidates];
float g_rewardScrollX = 0.0f;
float g_rewardMoveX = 0.0f;
float g_rewardMoveScrollX = 0.0f;
bool g_rewardDragging = false;
int g_randBoxPointer = 0;

namespace {

constexpr int kChestKinds = 4;
constexpr int kHistoryFull = 100;
constexpr int kGatherFrames = 12;
constexpr int kRiseFrames = 24;
constexpr int kSpinFrames = 96;
constexpr int kShakeFrames = 24;
constexpr int kSoundEvery = 12;
constexpr int kRiseFrom = 266;
constexpr int kRiseStep = 12;
constexpr int kStripGap = 70;
constexpr float kStripScale = 0.8f;
constexpr int kStripDy = 70;          // the strip's centre below the chest
constexpr int kLightAbove = 36;

enum BoxState : int { BOX_CLOSED = 0, BOX_GATHER = 1, BOX_RISE = 2, BOX_SPIN = 3, BOX_SHAKE = 4, BOX_OPEN = 5 };

void EnterBoxState(int state) {
  g_RandomBoxState = state;
  g_RandomBoxFrame = 0;
}

void DrawStripIcon(int i, int x, int y) {
  const RandItem& c = g_RandBoxItem[i];
  DrawItemIcon(c.item, x, y, kStripScale);
  if (c.count > 1 && GetItemType(c.item) != ITEM_GOLD) {
    CopyAt(x + 12, y + 14, imgMenu[pic::menu::kCountBadge]);
    DrawNum(x + 12, y + 8, c.count, 1, 1);
  }
}

}  // namespace

float ChestListMinScroll() { return static_cast<float>(scrWidth / 2 - 900); }
float ChestListCentre(int pointer) { return static_cast<float>(scrWidth / 2 - 130 - kStripGap * pointer); }

/*
==============
DrawChestItem

A row of the kind's table, every row equally likely, and a count of 1 up to
the row's most. Kinds above 2 draw from the fortune table. The kind's draw
history starts over when it is empty or full.
==============
*/
RandItem DrawChestItem(int kind) {
  const int table = std::clamp(kind, 0, kChestKinds - 1);
  if (playRec.chestHistory[table][0] <= 0 || playRec.chestHistory[table][0] >= kHistoryFull) {
    ResetChestHistory(table);
  }
  RandItem out{kFreeGoldRow, 0};
  if (GetRandomItem(&out, table) == 0 || !IsItemRow(out.item) || out.count < 1) {
    out = RandItem{1, 1};   // the tables always give a row; never show garbage if one does not
  }
  return out;
}

/*
==============
SelectYes_ValueBonus

Yes to "Get Fortune!!": 50 gold for a chest of the fortune table, saved at
once; too little gold asks for more instead.
==============
*/
void SelectYes_ValueBonus(int) {
  if (GetGold() < kFortunePrice) {
    InitSelect();
    OpenNoFunds();
    return;
  }
  AddGold(-kFortunePrice);
  const RandItem prize = DrawChestItem(kFortuneKind);
  OpenReward(prize.item, prize.count, 1, kFortuneKind);
  Save(0);
  InitSelect();
}

void ResetRandomBox() {
  EnterBoxState(BOX_CLOSED);
  g_rewardScrollX = 0.0f;
  g_rewardMoveScrollX = 0.0f;
  g_rewardDragging = false;
  g_randBoxPointer = 0;
}

// The 12 candidates: independent draws of the kind, one of them the prize.
void FillRandomBox(int kind, int prizeRow, int prizeCount) {
  for (RandItem& c : g_RandBoxItem) c = DrawChestItem(kind);
  g_RandBoxItem[Rand(0, kChestCandidates)] = RandItem{prizeRow, prizeCount};
  g_randBoxPointer = 3;
  g_rewardScrollX = ChestListCentre(g_randBoxPointer);
}

void StartRandomBoxOpening() {
  if (g_RandomBoxState == BOX_CLOSED) EnterBoxState(BOX_GATHER);
}

/*
==============
DrawRandomBoxList

The strip of candidates under the chest; it can be flicked only while the
chest is still closed.
==============
*/
void DrawRandomBoxList(int x, int y) {
  if (g_RandomBoxState == BOX_CLOSED) {
    StepStripScroll(&g_rewardScrollX, &g_rewardMoveX, &g_rewardMoveScrollX, &g_rewardDragging, y - 40, y + 40,
                    ChestListMinScroll(), 0.0f);
  }
  const int left = static_cast<int>(g_rewardScrollX) + 130 + (x - scrWidth / 2);
  for (int i = 0; i < kChestCandidates; ++i) {
    const int ix = left + kStripGap * i;
    if (ix < -40 || ix > scrWidth + 40) continue;
    DrawStripIcon(i, ix, y);
  }
}

// The strip fading while each candidate slides to the chest.
void DrawGather(int x, int y) {
  const int f = std::min(g_RandomBoxFrame, kGatherFrames);
  const int keep = 255 - GetAlpha();
  SetAlpha(std::min(255, 12 * f));
  const int left = static_cast<int>(g_rewardScrollX) + 130 + (x - scrWidth / 2);
  for (int i = 0; i < kChestCandidates; ++i) {
    const int sx = left + kStripGap * i;
    const int ix = sx + (x - sx) * f / kGatherFrames;
    const int iy = y + kStripDy - kStripDy * f / kGatherFrames;
    DrawItemIcon(g_RandBoxItem[i].item, ix, iy, kStripScale);
  }
  SetAlpha(keep);
}

// The bar that fills while the light spins.
void DrawRandomBoxLock(int x, int y) {
  const int left = x - 48;
  CopyAt(left, y, imgMenu[pic::menu::kChestBarTrough]);
  const int fill = std::clamp(g_RandomBoxFrame, 0, kSpinFrames);
  const _IMAGE& bar = imgMenu[pic::menu::kChestBarFill];
  M_CopyImage(ToF(left), ToF(y + 2), bar.x, bar.y, bar.w * fill / kSpinFrames, bar.h, bar.ax, bar.ay, bar.tex);
}

/*
==============
DrawRandomBox

One frame of the chest at (x, y), the screen centre; each state's frame
counter starts at 0 when it is entered.
==============
*/
void DrawRandomBox(int x, int y) {
  const _IMAGE& body = imgMenu[pic::menu::kChestBody];
  const _IMAGE& lid = imgMenu[pic::menu::kChestLid];
  const _IMAGE& light = imgMenu[pic::menu::kChestLight];
  const int lidY = y - body.h / 2 + 4;
  const int f = g_RandomBoxFrame;

  switch (g_RandomBoxState) {
    case BOX_CLOSED:
      CopyAt(x, y, body);
      CopyAt(x, lidY, lid);
      DrawRandomBoxList(x, y + kStripDy);
      MakeMBtn(x - 50, scrHeight - 60, 100, 54, KEY_CHEST_OPEN, &imgMenu[pic::menu::kChestOpenButton], nullptr);
      break;
    case BOX_GATHER:
      CopyAt(x, y, body);
      CopyAt(x, lidY, lid);
      DrawGather(x, y);
      if (++g_RandomBoxFrame >= kGatherFrames) {
        PlayFXSound(kSoundChestStep);
        EnterBoxState(BOX_RISE);
      }
      break;
    case BOX_RISE: {
      CopyAt(x, y, body);
      CopyAt(x, lidY, lid);
      const int ly = std::max(y - kLightAbove, y + kRiseFrom - kRiseStep * f);
      const float scale = 2.4f - (2.4f - 1.25f) * static_cast<float>(f) / kRiseFrames;
      CopyScaled(x, ly, light, scale, 0.0f);
      if (++g_RandomBoxFrame >= kRiseFrames) {
        PlayFXSound(kSoundChestStep);
        EnterBoxState(BOX_SPIN);
      }
      break;
    }
    case BOX_SPIN:
      CopyAt(x, y, body);
      CopyAt(x, lidY, lid);
      CopyScaled(x, y - kLightAbove, light, 1.2f, static_cast<float>((15 * f) % 360));
      DrawRandomBoxLock(x, y + body.h / 2 + 8);
      if (f % kSoundEvery == 0) PlayFXSound(kSoundChestTick);
      if (++g_RandomBoxFrame >= kSpinFrames) EnterBoxState(BOX_SHAKE);
      break;
    case BOX_SHAKE: {
      const float scale = 1.0f + 0.02f * static_cast<float>(Rand(0, std::max(f, 1)));
      const float angle = static_cast<float>(Rand(-20, 20));
      CopyScaled(x, y, body, scale, angle);
      CopyScaled(x, lidY, lid, scale, angle);
      CopyScaled(x, y - kLightAbove, light, scale, angle);
      if (f % kSoundEvery == 0) PlayFXSound(kSoundChestRattle);
      if (++g_RandomBoxFrame >= kShakeFrames) {
        PlayFXSound(kSoundChestOpen);
        EnterBoxState(BOX_OPEN);
        FinishRandomBox();
      }
      break;
    }
    default:
      CopyAt(x, y, body);
      break;
  }
}
