// hooks.cpp — the battle handing the layers below it what they read of the
// battle and the functions they call above themselves.
#include "avatar/avatar.h"
#include "battle/battle.h"
#include "effects/effects.h"
#include "magic/magic.h"
#include "player/towers.h"
#include "units/units.h"

namespace {

void RegisterAvatarHooks() {
  AvatarHooks h{};
  h.setFX = SetFX;
  h.setFXData = SetFXData;
  h.setFXLive = SetFXLive;
  h.getFXLive = GetFXLive;
  h.drawFX = DrawFX;
  h.setUIFX = SetUIFX;
  h.setAvtUIFX = SetAvtUIFX;
  h.playSoundAt = PlayFXSoundRound;
  h.makeMagic = MakeAvtMagic;
  h.searchAttackAvt = SearchAttackUnitAvt;
  h.closeStructure = GetCloseTower;
  h.championAvt = GetChampionAvt;
  h.pictureShift = GetUnitPictureShift;
  SetAvatarHooks(h);
}

}  // namespace

/*
==============
RegisterBattleHooks
==============
*/
void RegisterBattleHooks() {
  SetFieldContext(&stBattle);
  RegisterAvatarHooks();
}
