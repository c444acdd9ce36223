// revival.cpp — the yes-answer of the revival offer made while the
// champion is down: 200 gold brings the champion back at once.
#include "flow/flow.h"

#include "menus/menus.h"
#include "player/champion.h"
#include "player/player.h"
#include "render/render.h"

namespace {
constexpr int kRevivalPrice = 200;
constexpr int kRevivalSound = 22;
constexpr int kRevivalCallSound = 103;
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
  PlayFXSound(kRevivalSound);
  PlayFXSound(kRevivalCallSound);
  RevivalPlayer();
}
