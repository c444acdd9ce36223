// stage_fuzz.cpp — feeds arbitrary bytes as a campaign's stage file and
// reads back every record the table kept, as the battle set-up and the
// world map do.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "battle/battle.h"
#include "fuzz_kit.h"
#include "progress/progress.h"
#include "shell/shell.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  FuzzOpenEngine();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (!FuzzWriteDataFile("world1_1.mot", data, size)) return 0;
  std::memset(g_dbStage, 0, sizeof(g_dbStage));
  gm.campaign = 1;
  gm.stage = size > 0 ? data[0] % kMaxStages : 0;
  if (LoadStageInfo(1) != 0) return 0;
  long sum = 0;
  for (int i = -1; i <= kMaxStages; ++i) sum += GetStageBattleType(i);
  // A kept record holds only values in their ranges, so these sums cannot
  // overflow.
  const StageRecord& s = stBattle.stage;
  sum += static_cast<long>(s.waveTotal) - s.bossCount + s.bossMarker + s.mapWidth / 240;
  return sum == 0x7fffffff ? 1 : 0;
}
