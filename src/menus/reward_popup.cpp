// reward_popup.cpp — the popup that shows what the player just received: a
// reward box picked up on the field, a daily gift, a chest prize. The reward
// is given when the popup opens; a chest first plays its opening, during
// which the popup takes every key and offers no way out.
#include "art/pictures.h"
#include "items/items.h"
#include "menus/menus.h"
#include "menus/shop_internal.h"
#include "render/button_keys.h"
#include "render/render.h"
#include "render/screen.h"
#include "render/sound_ids.h"
#include "render/touch.h"
#include "resources/image.h"
#include "world/camera.h"

int g_RewardItem = 0;
int g_RewardItemNum = 0;
int g_RewardFrame = 0;
bool g_isRewardRandomBox = false;

namespace {

constexpr int kChestTitleType = 8;
constexpr int kDimTransparency = 96;
constexpr int kBandTransparency = 128;
constexpr int kBandH = 60;
constexpr int kIconY = 148;
constexpr int kGlowRays = 8;
constexpr float kPopScales[] = {0.2f, 0.65f, 1.1f, 1.55f};
constexpr int kPopFrames = 4;

// A reward box picked up on the field.
void OpenFieldReward(int item, int count) { OpenReward(item, count, 0, 0); }

void DrawPrize() {
  const float scale = g_RewardFrame < kPopFrames ? kPopScales[g_RewardFrame] : 1.0f;
  if (g_RewardFrame < kPopFrames) ++g_RewardFrame;
  CopyAt(scrCx, 26, imgMenu[pic::menu::kRewardBanner]);
  CopyAt(scrCx - 126, 26, imgMenu[pic::menu::kRewardSparkle]);
  CopyAt(scrCx + 126, 26, imgMenu[pic::menu::kRewardSparkle]);

  const int turn = (swFrame / 2) % 360;
  for (int i = 0; i < kGlowRays; ++i) {
    CopyScaled(scrCx - 1, kIconY, imgMenu[pic::menu::kGlowRay], scale, static_cast<float>(turn + 45 * i));
  }
  DrawItemIcon(g_RewardItem, scrCx - 1, kIconY, 1.6f * scale);
  if (GetItemType(g_RewardItem) != ITEM_GOLD && g_RewardFrame >= kPopFrames) {
    CopyAt(scrCx + 26, kIconY + 30, imgMenu[pic::menu::kCountBadge]);
    DrawNum(scrCx + 26, kIconY + 24, g_RewardItemNum, 1, 1);
  }
  DrawItemInfo(scrCx - 236, scrHeight - 70, g_RewardItem, g_RewardItemNum);
  MakeMBtn(scrCx + 126, scrHeight - 73, kShopButtonW, kShopButtonH, KEY_REWARD_OK,
           &imgMenu[pic::menu::kRewardOkButton], nullptr);
}

}  // namespace

void RegisterRewardHooks() {
  ItemHooks h = ItemHk();
  h.openReward = OpenFieldReward;
  SetItemHooks(h);
}

/*
==============
OpenReward

The reward is given at once (gold rows pay count x worth); a chest fills
its 12 candidates, one of them the real prize.
==============
*/
void OpenReward(int row, int count, int chest, int kind) {
  if (!CheckItemRow(row, "OpenReward") || count < 1) return;
  AddItem(row, count);
  SetRewardOpen(1);
  g_RewardFrame = 0;
  ResetRandomBox();
  g_RewardItem = row;
  g_RewardItemNum = count;
  g_isRewardRandomBox = chest != 0;
  if (g_isRewardRandomBox) FillRandomBox(kind, row, count);
}

void CloseReward() {
  SetRewardOpen(0);
  g_isRewardRandomBox = false;
  SetCamLock(0);
}

void FinishRandomBox() {
  g_isRewardRandomBox = false;
  g_RewardFrame = 0;
}

/*
==============
KeyReward

While the popup is open it takes every key; OK and close only once the
prize shows.
==============
*/
int KeyReward() {
  if (g.rewardOpen == 0) return 0;
  const int key = swKey;
  if (g_isRewardRandomBox) {
    if (key == KEY_CHEST_OPEN) {
      StartRandomBoxOpening();
      PlayFXSound(kSoundBuy);
    }
    return 1;
  }
  if (key == KEY_REWARD_OK) {
    CloseReward();
    PlayFXSound(kSoundBuy);
  } else if (key == KEY_REWARD_CLOSE) {
    CloseReward();
    PlayFXSound(kSoundClick);
  }
  return 1;
}

/*
==============
DrawReward
==============
*/
void DrawReward() {
  if (g.rewardOpen == 0) return;
  InitMBtn();
  DimScreen(kDimTransparency);
  if (g_isRewardRandomBox) {
    DrawMenuTitle(scrCx - 240, 0, kChestTitleType);
    const int keep = 255 - GetAlpha();
    SetColorRGB(0, 0, 0);
    SetAlpha(kBandTransparency);
    FillRect(0.0f, ToF(scrCy + 40), ToF(scrWidth), ToF(kBandH));
    SetAlpha(keep);
    DrawRandomBox(scrCx, scrCy);
    return;
  }
  DrawPrize();
}
