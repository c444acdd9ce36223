// stage.cpp — the stage table: one 168-byte record per stage of the current
// campaign, read from resource 4 of "world1_N.mot", and the step to the
// next stage after a clear.
//
// Depends on the motion-file reader (resources), the shell record (last
// stage index, screen state) and the progress record (campaign, stage).
#include <cstdio>
#include <cstring>

#include "battle/battle.h"
#include "progress/progress.h"
#include "resources/resources.h"
#include "shell/engine/engine.h"
#include "render/screen.h"
#include "units/units.h"

StageRecord g_dbStage[kMaxStages];

void ResetStageTable() { std::memset(g_dbStage, 0, sizeof(g_dbStage)); }

namespace {

// Reads one record from the file's bytes: fields are little-endian and the
// record's layout is exactly the structure's.
void ReadStageRecord(const uint8_t* bytes, StageRecord* out) {
  std::memset(out, 0, sizeof(*out));
  std::memcpy(out, bytes, kStageRecordSize);
}

void CopyCurrentStage() {
  const int stage = gm.stage;
  if (stage < 0 || stage >= kMaxStages) {
    std::memset(&stBattle.stage, 0, sizeof(stBattle.stage));
    return;
  }
  stBattle.stage = g_dbStage[stage];
}

}  // namespace

/*
==============
LoadStageInfo

Loads the campaign's stage file into the table and copies the current
stage into the battle record. A file that does not open leaves the table
as it was.
==============
*/
int LoadStageInfo(int campaign) {
  char fileName[32];
  std::snprintf(fileName, sizeof(fileName), "world1_%d.mot", campaign);

  MotRecord mot;
  InitMotFile(&mot);
  const int err = LoadTableMotFile(&mot, fileName);
  if (err != 0) {
    Eng_Log("stage file %s not loaded", fileName);
    return err;
  }

  g.stageCount = 0;
  const uint8_t* table = mot.res[kStageResource];
  const int records = table != nullptr ? mot.resLen[kStageResource] / kStageRecordSize : 0;
  for (int i = 0; i < records && i < kMaxStages; ++i) {
    ReadStageRecord(table + static_cast<size_t>(i) * kStageRecordSize, &g_dbStage[i]);
    if (i >= 1) g.stageCount += 1;
  }
  FreeMotFile(&mot);

  CopyCurrentStage();
  return 0;
}

int GetStageBattleType(int stage) {
  if (stage < 0 || stage >= kMaxStages) return Defense;
  return g_dbStage[stage].battleMode;
}

/*
==============
GoNextStage

After a clear: the next stage, never past the last one of the campaign,
then the world map.
==============
*/
void GoNextStage() {
  if (gm.stage < g.stageCount) gm.stage += 1;
  LoadStageInfo(gm.campaign);
  SetGameState(GS_WORLDMAP);
}

/*
==============
LoadHeroAvtMot
==============
*/
void LoadHeroAvtMot() {
  PreloadHeroMotions();
  const StageRecord& s = stBattle.stage;
  PreloadEnemyMotions(s.list0, kStageList0);
  PreloadEnemyMotions(s.list1, kStageList1);
  PreloadEnemyMotions(s.bossList, kStageBossList);
}
