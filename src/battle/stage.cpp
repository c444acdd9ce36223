// stage.cpp — the stage table: one 168-byte record per stage of the current
// campaign, read from resource 4 of "world1_N.mot", and the step to the
// next stage after a clear.
//
// Depends on the motion-file reader (resources), the shell record (last
// stage index, screen state) and the progress record (campaign, stage).
#include <cstddef>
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

// What a stage record may hold. The shipped campaigns stay well inside these
// (widths up to 2880, 30 waves, gates of 4200); the limits leave modders
// room while keeping every sum and product the battle makes of them far
// from the int limits, and the background's per-frame mosaic short.
constexpr int32_t kStageMapWidthMax = 11520;      // 12 map repeats; every spawn spot still fits
constexpr int32_t kStageFlagKindsMax = 12;        // enemy flags of kinds 0..12
constexpr int32_t kStageHitPointsMax = 1000000;   // the enemy gate
constexpr int32_t kStageCountMax = 10000;         // waves, section kills, live enemies
constexpr int32_t kStageSecondsMax = 36000;       // clocks and wave intervals: ten hours
constexpr int32_t kStageBossModeMax = 2;
constexpr int32_t kStageMarkerMax = 10000;        // boss marker position on the wave bar
constexpr int32_t kStageKindMax = 127;            // enemy kinds, as the lists store them
constexpr int32_t kStageGoldMax = 1000000;        // drop budget and clear reward

struct StageFieldRange {
  const char* name;
  size_t offset;
  int32_t min, max;
};

#define STAGE_FIELD(field, lo, hi) {#field, offsetof(StageRecord, field), lo, hi}
const StageFieldRange kStageFieldRanges[] = {
    STAGE_FIELD(battleMode, Defense, Infinity),
    STAGE_FIELD(mapWidth, 0, kStageMapWidthMax),
    STAGE_FIELD(enemyFlagKinds, 0, kStageFlagKindsMax),
    STAGE_FIELD(gateHP, 0, kStageHitPointsMax),
    STAGE_FIELD(sectionBase, 0, kStageCountMax),
    STAGE_FIELD(timeLimit, 0, kStageSecondsMax),
    STAGE_FIELD(waveTotal, 0, kStageCountMax),
    STAGE_FIELD(openingWaves, 0, kStageCountMax),
    STAGE_FIELD(sectionStep, 0, kStageCountMax),
    STAGE_FIELD(list0Count, 0, kStageList0),
    STAGE_FIELD(laterInterval, 0, kStageSecondsMax),
    STAGE_FIELD(list1Count, 0, kStageList1),
    STAGE_FIELD(bossWaveMode, 0, kStageBossModeMax),
    STAGE_FIELD(bossMarker, 0, kStageMarkerMax),
    STAGE_FIELD(bossInterval, 0, kStageSecondsMax),
    STAGE_FIELD(bossCount, 0, kStageBossList),
    STAGE_FIELD(leaderKind, 0, kStageKindMax),
    STAGE_FIELD(goldBudget, 0, kStageGoldMax),
    STAGE_FIELD(clearGold, 0, kStageGoldMax),
};
#undef STAGE_FIELD

int32_t FieldAt(const StageRecord& r, size_t offset) {
  int32_t v = 0;
  std::memcpy(&v, reinterpret_cast<const uint8_t*>(&r) + offset, sizeof(v));
  return v;
}

// The used entries of a kind list must name kinds (a negative one names none).
bool ListKindsFit(const int8_t* list, int32_t count, int* entry) {
  for (int32_t i = 0; i < count; ++i) {
    if (list[i] < 0) {
      *entry = static_cast<int>(i);
      return false;
    }
  }
  return true;
}

// A refused record is reported once per run for each fault, though every
// battle set-up reads the stage file again.
constexpr int kReportedFaultsMax = 64;
struct ReportedFault {
  char file[32];
  int record;
  const char* field;
  int32_t value;
};
ReportedFault g_reported[kReportedFaultsMax];
int g_reportedCount = 0;

bool FirstReport(const char* fileName, int record, const char* field, int32_t value) {
  for (int i = 0; i < g_reportedCount; ++i) {
    const ReportedFault& r = g_reported[i];
    if (r.record == record && r.field == field && r.value == value && std::strcmp(r.file, fileName) == 0) {
      return false;
    }
  }
  ReportedFault& r = g_reported[g_reportedCount < kReportedFaultsMax ? g_reportedCount++ : kReportedFaultsMax - 1];
  std::snprintf(r.file, sizeof(r.file), "%s", fileName);
  r.record = record;
  r.field = field;
  r.value = value;
  return true;
}

/*
==============
CheckStageRecord

True when every field the game reads lies in its range. Otherwise logs one
line naming the file, the record and the first field out of range (once a
run for each record).
==============
*/
bool CheckStageRecord(const StageRecord& r, const char* fileName, int record) {
  for (const StageFieldRange& f : kStageFieldRanges) {
    const int32_t v = FieldAt(r, f.offset);
    if (v < f.min || v > f.max) {
      if (FirstReport(fileName, record, f.name, v))
        Eng_Log("stage file %s: record %d refused: %s %d is outside %d..%d", fileName, record, f.name, v, f.min,
              f.max);
      return false;
    }
  }
  struct List {
    const char* name;
    const int8_t* kinds;
    int32_t count;
  };
  const List lists[] = {{"list0", r.list0, r.list0Count}, {"list1", r.list1, r.list1Count},
                        {"bossList", r.bossList, r.bossCount}};
  for (const List& l : lists) {
    int entry = 0;
    if (!ListKindsFit(l.kinds, l.count, &entry)) {
      if (FirstReport(fileName, record, l.name, entry * 256 + l.kinds[entry]))
        Eng_Log("stage file %s: record %d refused: %s[%d] %d is not an enemy kind", fileName, record, l.name, entry,
              l.kinds[entry]);
      return false;
    }
  }
  return true;
}

// Reads one record from the file's bytes: fields are little-endian and the
// record's layout is exactly the structure's. A record that fails its
// checks is kept empty, as a stage the file never had.
void ReadStageRecord(const uint8_t* bytes, StageRecord* out, const char* fileName, int record) {
  std::memset(out, 0, sizeof(*out));
  std::memcpy(out, bytes, kStageRecordSize);
  if (!CheckStageRecord(*out, fileName, record)) std::memset(out, 0, sizeof(*out));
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

  stMap.stageCount = 0;
  const uint8_t* table = mot.res[kStageResource];
  const int records = table != nullptr ? mot.resLen[kStageResource] / kStageRecordSize : 0;
  for (int i = 0; i < records && i < kMaxStages; ++i) {
    ReadStageRecord(table + static_cast<size_t>(i) * kStageRecordSize, &g_dbStage[i], fileName, i);
    if (i >= 1) stMap.stageCount += 1;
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
  if (gm.stage < stMap.stageCount) SetStagePosition(gm.campaign, gm.stage + 1);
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
