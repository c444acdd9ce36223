// battle_field.cpp — see battle_field.h.
#include "support/battle_field.h"

#include "battle/battle.h"
#include "world/world.h"

void ResetBattleField(const TestField& field) {
  stBattle = BattleRecord{};
  stBattle.fieldDepth = field.fieldDepth;
  stBattle.fieldTop = field.fieldTop;
  stBattle.frontier = field.frontier;
  stBattle.baseZone = field.baseZone;
  stBattle.colWidth = field.colWidth;
  stBattle.laneHeight = field.laneHeight;
  swTY = 266;
  swTH = 240;
  swMapW = field.mapW;
}
