// revival.cpp — the yes-answer of the revival offer made while the
// champion is down: 200 gold brings the champion back at once.
#include "flow/flow.h"

#include "menus/menus.h"
#include "player/champion.h"
#include "player/player.h"
#include "render/render.h"
#include "render/sound_ids.h"

namespace {
}  // namespace

/*
==============
SelectRevival

Closes the offer; without the gold the player is pointed at the gold
dialog instead.
==============
*/
void SelectRevival(int) {
  InitSelect();
  if (GetGold() < kRevivalPrice) {
    OpenNoFunds();
    return;
  }
  AddGold(-kRevivalPrice);
  PlayFXSound(kSoundRevival);
  PlayFXSound(kSoundTroopCall);
  RevivalPlayer();
}
