// battle_field.cpp — see battle_field.h.
#include "support/battle_field.h"

#include "battle/battle.h"
#include "flow/flow.h"
#include "render/render.h"
#include "render/touch.h"
#include "shell/engine/engine.h"
#include "world/world.h"

// Resets the shared battle globals to a hand-made field and then steps them a frame at a time;
// assigning a whole new record first keeps values of an earlier test from leaking into the next.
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

void PlayBattleFrame(long frame) {
  Eng_RemoveAllChildren();
  InitMBtn();
  if (IsAlarm()) CloseAlarm();
  PlayGame();
  RenderGame();
  PlayBattle();
  // Frame 15 is a multiple of both 15 and 3, so both beats run there, the one-second beat first.
  if (frame % 15 == 0) PlayBattleSec();
  if (frame % 3 == 0) PlayBattleSysSec();
}
