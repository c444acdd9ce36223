// fog.cpp — the cloud records and the fog grid: laying clouds out for a
// mode, the test that says whether a body stands in fog, and the clearing
// of a cloud as the champion walks up to it.
//
// Depends on the map (its width and ground line), the screen width, the
// battle record (mode, frontier) and the champion's body. Nothing here
// allocates: the records and the grid are fixed tables.
#include "battle/fog.h"

#include <cmath>
#include <cstring>

#include "art/pictures.h"
#include "avatar/avatar.h"
#include "battle/battle.h"
#include "units/units.h"
#include "render/screen.h"
#include "shell/engine/engine.h"
#include "world/world.h"

_FOG stFog[kMaxFog];
PoolMarks FogUsed;
uint8_t FogMap[kFogCols][kFogRowBytes];

namespace {

constexpr int kNarrowMap = 960;       // maps this narrow are widened to two screens
constexpr int kCloudRise = 32;        // row 0 sits this far above the ground line
constexpr int kAutoClearX = 480;      // Champion mode: the first screen clears at once
constexpr int kNearX = 48 + 128;      // the champion's reach to either side of a cloud
constexpr int kNearAbove = 64;        // how far above a cloud's middle the champion's foot may be
constexpr int kReturnAbove = 80;      // the same, for a returning cloud to stay open
constexpr int kNearBelow = 104;       // how far below it
constexpr int kFadeTransparency = 4;  // transparency per fade step

// The width the clouds are laid over: a narrow map is drawn two screens
// wide, and its clouds follow.
int FogWidth() { return swMapW <= kNarrowMap ? scrWidth * 2 : swMapW; }

bool InGrid(int col, int row) { return col >= 0 && col < kFogCols && row >= 0 && row < kFogRows; }

void SetCell(const _FOG& fog, uint8_t value) {
  if (InGrid(fog.gridCol, fog.gridRow)) FogMap[fog.gridCol][fog.gridRow] = value;
}

void FreeFog(_FOG* fog) { *fog = _FOG{}; }

int Transparency(const _FOG& fog) { return (fog.fade % kFogFadeSteps) * kFadeTransparency; }

// A solid cloud starts clearing: in Champion mode where the open part of
// the field reaches it and it lies on the first screen or the champion
// comes near; elsewhere (an edge cloud never) when the champion comes near.
bool StartsClearing(const _FOG& fog) {
  if (stBattle.championMode) {
    if (fog.x > static_cast<float>(stBattle.frontier)) return false;
    return fog.x <= static_cast<float>(kAutoClearX) || IsChampionNearFog(fog, kNearAbove);
  }
  return fog.kind != FOG_EDGE && IsChampionNearFog(fog, kNearAbove);
}

void StepClearing(_FOG* fog) {
  if (fog->fade < kFogFadeSteps) ++fog->fade;
  if (fog->fade >= kFogClearedAt) SetCell(*fog, 0);
  if (fog->kind == FOG_RETURNING) {
    // A returning cloud stays faint while the champion is near, and
    // gathers again once it walks off.
    if (fog->fade >= kFogFadeSteps) fog->fade = kFogFadeSteps - 1;
    if (!IsChampionNearFog(*fog, kReturnAbove)) fog->fadeState = FOG_COMING_BACK;
    return;
  }
  if (fog->fade >= kFogFadeSteps) FreeFog(fog);
}

void StepComingBack(_FOG* fog) {
  if (fog->fade > 0) --fog->fade;
  if (fog->fade < kFogClearedAt) SetCell(*fog, 1);
  if (fog->fade == 0) fog->fadeState = FOG_SOLID;
}

}  // namespace

/*
==============
InitFogAll
==============
*/
void InitFogAll() {
  std::memset(stFog, 0, sizeof(stFog));
  std::memset(FogMap, 0, sizeof(FogMap));
  FogUsed = {};
}

/*
==============
SetFog

Columns count leftward from beyond the right end of the field, rows
downward from just above the ground line; odd rows sit half a column left
so the clouds tile without gaps.
==============
*/
_FOG* SetFog(int kind, int col, int row) {
  if (col < 0 || row < 0) {
    Eng_Log("fog: cloud cell (%d, %d) refused", col, row);
    return nullptr;
  }
  for (int i = 0; i < kMaxFog; ++i) {
    _FOG& fog = stFog[i];
    if (fog.inUse) continue;
    fog = _FOG{};
    fog.inUse = 1;
    FogUsed.Taken(i);
    fog.index = i;
    fog.kind = static_cast<uint8_t>(kind == FOG_RETURNING ? FOG_RETURNING : (kind == FOG_EDGE ? FOG_EDGE : FOG_FIELD));
    fog.image = static_cast<uint8_t>(fog.kind == FOG_RETURNING ? pic::play::kFogCloudReturning : pic::play::kFogCloud);
    fog.fadeState = FOG_SOLID;
    fog.x = static_cast<float>(FogWidth() - kFogColStep * col - kFogOddRowShift * (row % 2) + kFogColStep);
    fog.y = static_cast<float>(swTY + kFogRowStep * row - kCloudRise);
    fog.gridCol = col;
    fog.gridRow = row;
    SetCell(fog, 1);
    return &fog;
  }
  return nullptr;
}

/*
==============
SetFogAll

Defense and Attack: one column of edge clouds beyond the right end.
Champion: field clouds over every cell up to the left end.
==============
*/
void SetFogAll(int kind) {
  InitFogAll();
  if (kind == kFogEdge) {
    for (int row = 0; row < kFogRows; ++row) SetFog(FOG_EDGE, 0, row);
    return;
  }
  const int lastCol = swMapW / kFogColStep - 2;
  for (int col = 0; col <= lastCol; ++col) {
    for (int row = 0; row < kFogRows; ++row) SetFog(FOG_FIELD, col, row);
  }
}

/*
==============
CheckFog

The grid cell under the body's foot. Once the open part of the field has
reached the right end nothing is left to hide.
==============
*/
int CheckFog(const _AVATAR* a) {
  if (a == nullptr || stBattle.frontier >= swMapW) return 0;
  const float height = static_cast<float>(swTY) + a->obj.z;
  const int row = static_cast<int>(std::floor((height - static_cast<float>(swTY - kCloudRise) + kFogOddRowShift) /
                                              static_cast<float>(kFogRowStep)));
  if (row < 0 || row >= kFogRowBytes) return 0;
  const int col = static_cast<int>(std::floor((static_cast<float>(swMapW + kFogColStep) - a->obj.x + kFogColStep / 2 -
                                               static_cast<float>(kFogOddRowShift * (row % 2))) /
                                              static_cast<float>(kFogColStep)));
  if (col < 0 || col >= kFogCols) return 0;
  return FogMap[col][row];
}

/*
==============
IsChampionNearFog
==============
*/
bool IsChampionNearFog(const _FOG& fog, int above) {
  const _AVATAR* c = GetChampionAvt();
  if (c == nullptr) return false;
  if (std::fabs(c->obj.x - fog.x) > static_cast<float>(kNearX)) return false;
  const float height = static_cast<float>(swTY) + c->obj.z;
  return height >= fog.y - static_cast<float>(above) && height <= fog.y + static_cast<float>(kNearBelow);
}

/*
==============
StepFog
==============
*/
int StepFog(_FOG* fog) {
  switch (fog->fadeState) {
    case FOG_SOLID:
      if (StartsClearing(*fog)) {
        fog->fadeState = FOG_CLEARING;
        fog->fade = 0;
      }
      return 0;
    case FOG_CLEARING: {
      const int t = Transparency(*fog);
      StepClearing(fog);
      return t;
    }
    default: {
      const int t = Transparency(*fog);
      StepComingBack(fog);
      return t;
    }
  }
}
