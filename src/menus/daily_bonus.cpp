// daily_bonus.cpp — the seven-day cycle of daily gifts offered on the world
// map after a continued game: the check against the host's clock, the
// dialog with its day strip, and claiming a day's gift.
//
// A day's gift stays offered until it is claimed: the cycle moves on one day
// per claim (the check 24 to 48 hours after a claim offers the next day), and
// a gap of 48 hours or more since the day's gift was offered or claimed
// starts the cycle again at day 1. While a gift waits, the claim time holds
// the moment its day was first offered, so coming back the next day still
// finds it and a long absence is still measured from the last visit.
#include <algorithm>
#include <climits>

#include "battle/battle.h"
#include "art/pictures.h"
#include "items/items.h"
#include "menus/menus.h"
#include "menus/shop_internal.h"
#include "progress/progress.h"
#include "render/button_keys.h"
#include "render/render.h"
#include "render/screen.h"
#include "render/sound_ids.h"
#include "render/touch.h"
#include "resources/image.h"
#include "shell/host/host.h"

int g_itemMenuPointer = 0;
int g_itemIndex = 0;
float g_dailyListScrollX = 0.0f;
float g_dailyListMoveX = 0.0f;
float g_dailyListMoveScrollX = 0.0f;
bool g_dailyListDragging = false;

namespace {

constexpr int kDays = 7;
constexpr int kFirstGiftRow = 32;         // day d gives row 32 + d
constexpr int kOneDay = 86400;            // seconds
constexpr int kTwoDays = 172800;
constexpr int kDailyTitleType = 7;
constexpr int kDimTransparency = 96;
constexpr int kStripTop = 64;
constexpr int kCheckAlphaLevel = 2;

// The host's clock in whole seconds, kept in the main record.
int ReadClock() {
  const long long ms = GetCurrentTime1970();
  const long long s = ms <= 0 ? 0 : std::min<long long>(ms / 1000, INT_MAX);
  SetNowTime(static_cast<int32_t>(s));
  return static_cast<int>(s);
}

bool Due() { return gm.bonusClaimedDay != gm.bonusDay; }

}  // namespace

float DailyListMinScroll() { return static_cast<float>(scrWidth / 2 - 1019); }
float DailyListCentre(int pointer) { return static_cast<float>(scrWidth / 2 - 239 - 130 * pointer); }

/*
==============
ChekcDailyBonus

1 when a daily gift is due. A state the check changes is saved, so the gift
still waits after the game is left without claiming it.
==============
*/
int ChekcDailyBonus() {
  const int now = ReadClock();
  if (now == 0) return 0;
  const ProgressRecord before = gm;

  int due = 0;
  if (gm.bonusClaimTime == 0) {
    SetDailyBonus(1, 0, 0);
    due = 1;
  } else if (gm.bonusDay < 0 || gm.bonusDay > kDays) {
    SetDailyBonus(1, 0, now);
    due = 1;
  } else if (gm.bonusDay == 0) {
    SetDailyBonus(1, gm.bonusClaimedDay, gm.bonusClaimTime);
    due = gm.bonusClaimedDay != 1;
  } else {
    const long long elapsed = static_cast<long long>(now) - gm.bonusClaimTime;
    if (elapsed >= kTwoDays) {
      SetDailyBonus(1, 0, now);
      due = 1;
    } else if (elapsed < kOneDay) {
      due = Due();
    } else if (!Due()) {
      // The day's gift was taken a day or more ago: the next day is offered
      // from now on.
      if (gm.bonusDay + 1 > kDays) {
        SetDailyBonus(1, 0, now);
      } else {
        SetDailyBonus(gm.bonusDay + 1, gm.bonusClaimedDay, now);
      }
      due = 1;
    } else {
      due = 1;   // the day's gift still waits: offered again, the day kept
    }
  }
  if ((before.bonusDay != gm.bonusDay || before.bonusClaimedDay != gm.bonusClaimedDay ||
       before.bonusClaimTime != gm.bonusClaimTime) &&
      LessonShowing() == 0) {
    Save(0);
  }
  return due;
}

void OpenDailyBonus() {
  SetDailyBonusDue(1);
  const int day = std::clamp(gm.bonusDay, 1, kDays);
  g_itemMenuPointer = day - 1;
  g_itemIndex = day + kFirstGiftRow;
  g_dailyListScrollX = DailyListCentre(g_itemMenuPointer);
  g_dailyListMoveScrollX = 0.0f;
  g_dailyListDragging = false;
}

void CloseDailyBonus() { SetDailyBonusDue(0); }

/*
==============
ClaimDailyBonus

A gold gift is shown and paid by the reward popup; a chest gift is drawn
from its chest and shown as that chest opening.
==============
*/
namespace {
void ClaimDailyBonus() {
  if (gm.bonusClaimedDay >= gm.bonusDay || gm.bonusDay < 1 || gm.bonusDay > kDays) return;
  const int row = gm.bonusDay + kFirstGiftRow;
  if (GetItemType(row) == ITEM_CHEST) {
    const int kind = GetItemArg(row);
    const RandItem prize = DrawChestItem(kind);
    OpenReward(prize.item, prize.count, 1, kind);
  } else {
    OpenReward(row, 1, 0, 0);
  }
  SetDailyBonus(gm.bonusDay, gm.bonusDay, mg.nowTime);
  Save(0);
}
}  // namespace

int KeyDailyBonus() {
  if (g.dailyBonusDue == 0) return 0;
  const int key = swKey;
  if (key == KEY_GIFT_RECEIVE) {
    CloseDailyBonus();
    ClaimDailyBonus();
    PlayFXSound(kSoundClick);
  } else if (key == KEY_GIFT_CLOSE) {
    CloseDailyBonus();
    PlayFXSound(kSoundClick);
  }
  return 1;
}

/*
==============
DrawDailyBonusList
==============
*/
void DrawDailyBonusList() {
  if (gm.bonusDay == 0) SetDailyBonus(1, gm.bonusClaimedDay, gm.bonusClaimTime);
  StepStripScroll(&g_dailyListScrollX, &g_dailyListMoveX, &g_dailyListMoveScrollX, &g_dailyListDragging, kStripTop,
                  kStripTop + kShopEntryH, DailyListMinScroll(), 0.0f);
  const int left = static_cast<int>(g_dailyListScrollX) + kShopEntryLeft;
  for (int i = 0; i < kDays; ++i) {
    const int x = left + kShopEntryStep * i;
    if (x + kShopEntryW < 0 || x > scrWidth) continue;
    const int day = i + 1;
    const bool today = day == gm.bonusDay;
    CopyAt(x, kStripTop, imgMenu[pic::menu::kShopCard]);
    if (i == g_itemMenuPointer) CopyAt(x, kStripTop, imgMenu[pic::menu::kShopCardSelected]);
    const int cx = x + kShopEntryW / 2;
    CopyAt(cx, kStripTop + 28, imgMenu[today ? pic::menu::kDayBadgeToday : pic::menu::kDayBadge]);
    DrawNum(cx, kStripTop + 22, day, today ? 4 : 1, 1);
    DrawItemIcon(day + kFirstGiftRow, cx, kStripTop + 92, today ? 1.4f : 1.1f);
    if (day <= gm.bonusClaimedDay) {
      const int keep = GetImageAlpha();
      SetImageAlpha(kCheckAlphaLevel);
      CopyAt(cx, kStripTop + 92, imgMenu[pic::menu::kDayCheck]);
      SetImageAlpha(keep);
    }
    if (today) CopyAt(cx, kStripTop - 2 + swFrame % 5, imgMenu[pic::menu::kTodayMarker]);
  }
}

/*
==============
DrawDailyBonus
==============
*/
void DrawDailyBonus() {
  if (g.dailyBonusDue == 0) return;
  InitMBtn();
  DimScreen(kDimTransparency);
  DrawMenuTitle(scrCx - 240, 0, kDailyTitleType);
  MakeMBtn(scrWidth - 52, 0, 48, 48, KEY_GIFT_CLOSE, &imgMenu[pic::menu::kGiftCloseButton], nullptr);
  DrawDailyBonusList();
  if (IsBlindOpen()) DrawItemInfo(scrCx - 236, scrHeight - 62, gm.bonusDay + kFirstGiftRow, 1);
  const int claimed = gm.bonusClaimedDay >= gm.bonusDay;
  if (!claimed) {
    MakeMBtn(scrCx + 126, scrHeight - 67, kShopButtonW, kShopButtonH, KEY_GIFT_RECEIVE,
             &imgMenu[pic::menu::kReceiveButton], nullptr);
  }
}
