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
#include "render/record_scope.h"
#include "render/screen.h"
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
    SetSkillLevel(kFirstBattleSkill, 1);
    InsertSkillSlot(kFirstBattleSkill);
  }
  if (gm.stage == 1 && gm.troopLevel[kFirstTroopKind] == 0) {
    SetTroopLevel(kFirstTroopKind, 1);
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
  // The screen being shown stays (the shell record keeps it): only the
  // screen that called knows where the game goes next.
  ResetRecordsTo(RecordScope::Game);

  SetStagePosition(kFirstCampaign, 0);
  for (int i = 0; i < kStartingSkills; ++i) SetSkillLevel(i, 1);
  StartMapRequest(kFirstMap);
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
  ResetRecordsTo(RecordScope::Battle);
  LoadStageInfo(gm.campaign);
  LoadField(0, stBattle.stage.mapWidth);
  LoadHeroAvtMot();
  SetBattleType(stBattle.stage.battleMode, Ready);

  SetCamLock(0);
  SetCam(nullptr, scrWidth, scrHeight, 0, 0, swMapW, swMapH);

  SetPlayer();
  SetTower();
  SetTroops();

  SetGameState(GS_PLAY);
  UploadGS(0, gm.stage, 0, GetGold(), 0, 0, 0, 0, "StartStage", gm.stage, nullptr);

  GiveFirstBattleGifts();

  SetTouchScroll(0);
  SetZoom(1.0f);
  StopZoomInOut();
}

