// player.h — the player's side of the battle, in the order a frame uses it:
//   battle_context.h  what the player reads of the battle and asks of it
//   champion.h   the player record `pm`, the champion, its orders and skills
//   army.h       troop places, troop calls and the per-second player step
//   flags.h      flag spots, flags, gates, boxes and the endless chest
//   bullets.h    the shots of attack flags
// and the player's gold, kept here because every screen spends or earns it.
#pragma once

#include "player/army.h"
#include "player/champion.h"

constexpr int kMaxGold = 199999999;

int GetGold();
const char* GetGoldText();   // the gold as text, as of its last change
void AddGold(int amount);   // every gold change goes through here; clamped to 0..kMaxGold
// The once-a-frame guard against gold edited in memory: a changed amount is
// put back unless it came through AddGold, SyncGold or a record replaced
// whole (a loaded save, a new game).
void CheckGold();
// Trusts the gold now in the progress record (after a save was read or the
// record was reset) and refreshes its text.
void SyncGold();
