// battle_placeholder.cpp — the battle record lives here; the stage table,
// waves and the clock come with the battle loop. Until then no battle ever
// runs, so the beats have nothing to count.
#include "battle/battle.h"

#include "shell/shell.h"

BattleRecord stBattle;

void SetMapIndex(int mapIndex, int subIndex) {
  g.mapIndex = mapIndex;
  g.mapSubIndex = subIndex;
}
void PlayBattle() {}
void PlayBattleSec() {}
void PlayBattleSysSec() {}
