// stage_record.cpp — writing one stage record.
#include "stage_record.h"

namespace {

// A kind list is its count (an int32) followed by one byte per kind.
void PutKindList(Bytes* rec, size_t countAt, size_t listAt, const std::vector<int>& kinds) {
  // Slots past the count keep the zeros the record was filled with.
  PutI32(rec, countAt, static_cast<int32_t>(kinds.size()));
  for (size_t i = 0; i < kinds.size(); ++i) PutU8(rec, listAt + i, static_cast<uint8_t>(kinds[i]));
}

}  // namespace

Bytes StageRecordBytes(const StageRecordFields& s) {
  Bytes rec(kStageRecordBytes, 0);
  // The cut is in bytes and leaves at most 63, so a zero still ends the name inside its 64-byte
  // head.
  PutStr(&rec, 0, kStageNameBytes, s.name.substr(0, kStageNameBytes - 1));
  PutI32(&rec, 64, s.mode);
  PutI32(&rec, 68, s.mapWidth);
  PutI32(&rec, 72, s.enemyFlagKinds);
  PutI32(&rec, 76, s.gateHP);
  PutI32(&rec, 80, s.sectionBase);
  PutI32(&rec, 84, s.timeLimit);
  PutI32(&rec, 88, s.waveTotal);
  PutI32(&rec, 92, s.openingWaves);
  PutI32(&rec, 96, s.sectionStep);
  // Twelve one-byte slots fill 104 to 115, right up to laterInterval at 116; the other two lists
  // have eight slots each and are just as tight.
  PutKindList(&rec, 100, 104, s.list0);
  PutI32(&rec, 116, s.laterInterval);
  PutKindList(&rec, 120, 124, s.list1);
  PutI32(&rec, 132, s.bossWaveMode);
  PutI32(&rec, 136, s.bossMarker);
  PutI32(&rec, 140, s.bossInterval);
  PutKindList(&rec, 144, 148, s.bossList);
  PutI32(&rec, 156, s.leaderKind);
  PutI32(&rec, 160, s.goldBudget);
  PutI32(&rec, 164, s.clearGold);
  return rec;
}
