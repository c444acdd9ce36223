// battle.h — the stage table, the battle record, waves, the battle clock,
// clear and defeat, and the HUD.
#pragma once

#include <cstdint>

enum BattleMode : int32_t { Defense = 0, Champion = 1, Attack = 2, Infinity = 3 };
enum BattlePhase : int32_t { Ready = 0, Running = 1, Finishing = 2 };

// The battle in progress. One static instance, cleared at battle set-up.
// Fields join as the battle is built.
struct BattleRecord {
  int32_t mode;
  int32_t phase;
  int32_t championDown;
  int32_t floorState;
  int32_t shopOpen;
  int32_t seconds;      // battle seconds
  int32_t ticks;        // 0.2-second ticks
  int32_t frontier;     // x limit of the open part of the field
  int32_t fieldDepth;   // depth of the walkable ground
  int32_t baseZone;     // width of the home zone at the left end
  int32_t colWidth;
};
extern BattleRecord stBattle;

void SetMapIndex(int mapIndex, int subIndex);
void PlayBattle();          // the end test, once a frame
void PlayBattleSec();       // the one-second battle beat
void PlayBattleSysSec();    // the 0.2-second battle beat
