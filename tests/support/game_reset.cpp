// game_reset.cpp — the fixture reset through the record table.
#include "support/game_reset.h"

#include "battle/battle.h"
#include "render/record_scope.h"

void ResetGameTo(RecordScope scope) {
  SetRecordReset(ResetRecords);
  RegisterBattleHooks();
  ResetRecords(scope);
}
