// flag_build.cpp — planting a flag the player buys on the spot the champion
// stands on; a flag already there gives way to the new one.
#include "player/battle_context.h"
#include "render/popup.h"
#include "player/champion.h"
#include "player/flags.h"
#include "player/player.h"
#include "render/render.h"
#include "render/sound_ids.h"

namespace {


bool IsPlantableKind(int kind) { return kind >= 0 && kind < kPlantableKinds; }

// A spot the player may plant on: free, or holding one of the player's
// flags (an enemy flag, standing or in ruins, keeps its spot).
bool IsSpotOpen(const _TOWER* spot) {
  const _TOWER* held = GetTower(spot->spotFlag);
  return held == nullptr || !held->inUse || held->side == kSidePlayer;
}

void ClosePick() {
  BattleHk().setFlagPick(0, kNoTower);
  BattleHk().setFlagBarOpen(0);
}

}  // namespace

/*
==============
BuildTower

Kinds name the plantable rows only, so neither a key nor a stored pick can
read past the flag table.
==============
*/
int BuildTower(int kind) {
  if (!IsPlantableKind(kind)) return 0;
  const int row = kind + kRowFirstPlantable;
  const int price = GetTowerDBGold(row);
  if (price > 0 && GetGold() < price) {
    OpenNoFunds();
    return 0;
  }

  _TOWER* spot = pm.spotUnderChampion;
  if (spot == nullptr || !spot->inUse || spot->db.type != TOWER_SPOT || !IsSpotOpen(spot)) return 0;
  const int spotIndex = spot->index;
  const int oldFlag = spot->spotFlag;

  _TOWER* flag = MakeTower(kSidePlayer, row, static_cast<int>(spot->object.x),
                           Battle().fieldTop + static_cast<int>(spot->object.z), 0);
  if (flag == nullptr) return 0;

  DelTower(GetTower(oldFlag));
  stTower[spotIndex].spotFlag = flag->index;
  AddGold(-price);
  PlayFXSound(kSoundPlantFlag);
  ClosePick();
  return 1;
}
