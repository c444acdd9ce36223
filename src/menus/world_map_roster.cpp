// world_map_roster.cpp — the stage bar at the foot of the world map: the
// stage number, its high score (or the endless stage's last floor), and the
// stage's enemies, one of each family at the strongest rank the stage sends.
#include <cstdint>

#include "art/pictures.h"
#include "battle/battle.h"
#include "menus/menus.h"
#include "menus/world_map_internal.h"
#include "progress/progress.h"
#include "render/button_keys.h"
#include "render/render.h"
#include "render/screen.h"
#include "render/touch.h"
#include "resources/image.h"
#include "units/units.h"

namespace {
constexpr int kBarH = 44;
constexpr int kBarTransparency = 128;
constexpr int kShownScoreFloor = 100;   // scores up to this one are shown as 0
constexpr int kRosterX = 180;
constexpr int kRosterStep = 30;
constexpr int kRosterButton = 30;
constexpr float kRosterScale = 0.7f;
constexpr int kFamilySize = 3;

void InsertList(const int8_t* list, int32_t count, int cap) {
  if (count > cap) count = cap;
  for (int32_t i = 0; i < count; ++i) {
    if (list[i] >= 0) InsertStageEnemyInfo(list[i]);
  }
}

int Filled() {
  int n = 0;
  while (n < kStageRosterSize && sortEnemy[n] >= 0) ++n;
  return n;
}

// Another kind of the same family, one of the three ranks around kind.
bool IsFamilyMember(int kind, int other) {
  if (other == kind || other < 0) return false;
  const int rank = GetEnemyRank(kind);
  const int first = kind - rank;
  if (other < first || other >= first + kFamilySize) return false;
  return GetEnemyFamily(other) == GetEnemyFamily(kind) && GetEnemyRank(other) != kNoRank;
}
}  // namespace

/*
==============
InsertStageEnemyInfo

A kind already listed is kept once. A kind of a ranked family takes the
place of a weaker member already listed, and is left out when a stronger
one is there; any other kind takes the first empty entry, if any is left.
==============
*/
void InsertStageEnemyInfo(int kind) {
  if (kind < 0) return;
  for (const int listed : sortEnemy) {
    if (listed == kind) return;
  }
  const bool ranked = GetEnemyRank(kind) != kNoRank && GetEnemyFamily(kind) != EnemyFamily::None;
  if (ranked) {
    for (int& listed : sortEnemy) {
      if (!IsFamilyMember(kind, listed)) continue;
      if (listed < kind) listed = kind;
      return;
    }
  }
  for (int& listed : sortEnemy) {
    if (listed < 0) {
      listed = kind;
      return;
    }
  }
}

/*
==============
SortStageEnemyInfo

The roster of one stage row: its three lists, sorted by kind, then its
leader (which may stand in for a weaker member of its family).
==============
*/
void SortStageEnemyInfo(int stageRow) {
  for (int& listed : sortEnemy) listed = -1;
  if (stageRow < 0 || stageRow >= kMaxStages) return;
  const StageRecord& s = g_dbStage[stageRow];
  InsertList(s.list0, s.list0Count, kStageList0);
  InsertList(s.list1, s.list1Count, kStageList1);
  InsertList(s.bossList, s.bossCount, kStageBossList);

  const int n = Filled();
  for (int pass = 0; pass + 1 < n; ++pass) {
    for (int i = 0; i + 1 < n - pass; ++i) {
      if (sortEnemy[i] > sortEnemy[i + 1]) {
        const int t = sortEnemy[i];
        sortEnemy[i] = sortEnemy[i + 1];
        sortEnemy[i + 1] = t;
      }
    }
  }
  if (s.leaderKind > 0) InsertStageEnemyInfo(s.leaderKind);
}

/*
==============
DrawStageTail
==============
*/
void DrawStageTail(int x, int y, int spot) {
  const int prev = CurrentTransparency();
  SetColorRGB(0, 0, 0);
  SetAlpha(kBarTransparency);
  FillRect(0.0f, static_cast<float>(y), static_cast<float>(scrWidth), static_cast<float>(kBarH));
  SetAlpha(prev);

  // Texts are drawn above every picture, so they stay hidden while the
  // shop, the gold dialog, the reward popup or the daily gift covers the bar.
  const bool covered = stBattle.shopOpen != 0 || g.goldDialog != 0 || g.rewardOpen != 0 || g.dailyBonusDue != 0;
  char line[64];
  SetFontColorRGB(255, 255, 255);
  FormatLocalNumber(line, sizeof(line), "Stage %d", spot);
  if (!covered) DrawStr(static_cast<float>(x + 12), static_cast<float>(y + 12), line, 0);

  int score = 0;
  if (gm.campaign >= 0 && gm.campaign < kCampaigns && spot >= 0 && spot < kStagesPerCampaign) {
    score = gm.stageScore[gm.campaign][spot];
  }
  if (spot == kInfinitySpot) {
    FormatLocalNumber(line, sizeof(line), "Last Floor: %d", gm.infinityFloor);
  } else if (score > kShownScoreFloor) {
    FormatLocalNumber(line, sizeof(line), "High Score: %d", score);
  } else {
    FormatLocalNumber(line, sizeof(line), "High Score: 0", 0);
  }
  SetFontColorRGB(255, 222, 140);
  if (!covered) DrawStr(static_cast<float>(x + 12), static_cast<float>(y + 31), line, 0);

  SortStageEnemyInfo(spot);
  const float cy = static_cast<float>(y + kBarH / 2);
  for (int i = 0; i < kStageRosterShown; ++i) {
    const int cx = x + kRosterX + kRosterStep * i + kRosterStep / 2;
    M_CopyImageEx(static_cast<float>(cx), cy, IMG_ARGS(imgMenu[pic::menu::kRosterFrame]), 0, 0.0f, kRosterScale,
                  kRosterScale);
    const int kind = sortEnemy[i];
    if (kind < 0) continue;
    MakeMBtn(cx - kRosterButton / 2, static_cast<int>(cy) - kRosterButton / 2, kRosterButton, kRosterButton,
             KEY_MAP_ENEMY + i, nullptr, nullptr);
    if (kind < kImageSetCap) {
      M_CopyImageEx(static_cast<float>(cx), cy, IMG_ARGS(imgEnemyIcon[kind]), 0, 0.0f, kRosterScale, kRosterScale);
    }
  }
}
