// game_setup.cpp — starting and loading a game, and setting up one battle:
// the stage table, the field, the motions, the mode, the camera, the
// player's side, the structures and leaders, and the first-battle gifts.
#include <cstring>

#include "battle/battle.h"
#include "flow/flow.h"
#include "player/army.h"
#include "player/bullets.h"
#include "player/champion.h"
#include "player/flags.h"
#include "player/player.h"
#include "progress/progress.h"
#include "render/render.h"
#include "shell/host/host.h"
#include "shell/shell.h"
#include "battle/fog.h"
#include "units/slots.h"
#include "units/units.h"
#include "world/world.h"

namespace {

constexpr int kFirstCampaign = 1;
constexpr int kFirstMap = 1;
constexpr int kStartingSkills = 4;       // Health, Attack, Spirit Power, Troop Commander
constexpr int kFirstBattleSkill = 4;
constexpr int kFirstTroopKind = 0;

// The gifts of the first battles: the first skill beyond the starting four
// on stage 0, the first troop kind on stage 1.
void GiveFirstBattleGifts() {
  if (gm.stage == 0 && gm.skillLevel[kFirstBattleSkill] == 0) {
    gm.skillLevel[kFirstBattleSkill] = 1;
    InsertSkillSlot(kFirstBattleSkill);
  }
  if (gm.stage == 1 && gm.troopLevel[kFirstTroopKind] == 0) {
    gm.troopLevel[kFirstTroopKind] = 1;
    InsertTroopSlot(kFirstTroopKind);
  }
}

}  // namespace

/*
==============
InitGame

Everything a game keeps is cleared to a fresh start on the first stage of
the first campaign.
==============
*/
void InitGame() {
  // The screen being shown stays: only the screen that called knows where
  // the game goes next.
  const int32_t state = g.state;
  const int32_t step = g.step;
  std::memset(&g, 0, sizeof(g));
  g.state = state;
  g.step = step;
  std::memset(&gm, 0, sizeof(gm));
  ClearBattleRecord();
  InitHeroSlotAll();
  InitPlayer();
  InitTowerAll();
  InitFogAll();

  gm.campaign = kFirstCampaign;
  gm.stage = 0;
  for (int i = 0; i < kStartingSkills; ++i) gm.skillLevel[i] = 1;
  g.mapIndex = kFirstMap;
  g.loadedMap = kFirstMap;
  SyncGold();
}

void NewGame() {
  InitGame();
  SetGame();
}

void LoadGame() {
  InitGame();
  Load();
  SyncGold();   // the gold guard trusts what the save file holds
}

/*
==============
SetGame

Sets up the battle of the current stage and enters the play screen.
==============
*/
void SetGame() {
  InitBattle();
  LoadStageInfo(gm.campaign);
  LoadField(0, stBattle.stage.mapWidth);
  LoadHeroAvtMot();
  SetBattleType(stBattle.stage.battleMode, Ready);

  SetCamLock(0);
  SetCam(nullptr, scrWidth, scrHeight, 0, 0, swMapW, swMapH);

  InitPlayer();
  SetPlayer();
  InitTowerAll();
  SetTower();
  SetTroops();
  InitBulletAll();

  SetGameState(GS_PLAY);
  UploadGS(0, gm.stage, 0, GetGold(), 0, 0, 0, 0, "StartStage", gm.stage, nullptr);

  GiveFirstBattleGifts();

  SetTouchScroll(0);
  SetZoom(1.0f);
  StopZoomInOut();
}

/*
==============
MoveNextMap

Requests a map and goes to the set-up screen, which runs SetGame.
==============
*/
void MoveNextMap(int mapIndex, int subIndex, int, int) {
  SetMapIndex(mapIndex, subIndex);
  SetGameState(GS_LOAD);
}
