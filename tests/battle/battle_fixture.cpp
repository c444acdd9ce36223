// battle_fixture.cpp — see battle_fixture.h.
#include "battle/battle_fixture.h"

#include <cstring>

#include "player/champion.h"
#include "progress/progress.h"
#include "render/render.h"
#include "shell/engine/engine.h"
#include "shell/shell.h"
#include "support/drawing_state.h"
#include "support/test_log.h"
#include "units/units.h"
#include "world/world.h"

// The stage tool and the game must agree on the record they share.
static_assert(kStageRecordBytes == kStageRecordSize, "one stage record");

Bytes StageBytes(const StageFields& s) { return StageRecordBytes(s); }

// The record is copied out of the byte buffer instead of being read in place, so the result
// outlives the buffer. The copy takes sizeof(StageRecord) bytes, so the writer's record must never
// be shorter than the game's; the assertion above ties the two sizes together.
StageRecord StageOf(const StageFields& s) {
  const Bytes rec = StageBytes(s);
  StageRecord out;
  std::memcpy(&out, rec.data(), sizeof(out));
  return out;
}

void BattleTest::SetUp() {
  ASSERT_TRUE(engine.Open({.tag = "battle",
                           .builtData = UseBuiltData(),
                           .designW = 0,
                           .designH = 0,
                           .mute = true,
                           .initGraphic = false,
                           .log = TestLogSink::Capture}));
  tempDir = engine.Root();
  dataDir = engine.DataDir();

  ResetScreenMetrics();
  InitCam();
  SetZoom(1.0f);
  // These globals outlive a single test, so they are wiped before the Init calls and the defaults
  // below. A memset placed any later would erase those defaults.
  std::memset(&g, 0, sizeof(g));
  std::memset(&gm, 0, sizeof(gm));
  std::memset(&pm, 0, sizeof(pm));
  std::memset(g_dbStage, 0, sizeof(g_dbStage));
  InitBattle();
  InitUnitAll();
  InitAlarm();
  SetChampionAvt(nullptr);
  for (int i = 0; i < 16; ++i) {
    // The wipe left 0 here, which is a usable index, so -1 marks the slot as holding nothing.
    gm.skillSlot[i] = -1;
    gm.troopSlot[i] = -1;
  }
  gm.campaign = 1;
  g.state = GS_PLAY;
  // No map is loaded, so the field's measures are set by hand. The map type must not be 0, because
  // PlayBattle decides no ending without a map.
  swMapW = 1920;
  swMapH = 720;
  swTY = 266;
  swTH = 240;
  swMapType = 1;
  champion = _AVATAR{};
  savedUnitNum = UnitNum;
}

void BattleTest::TearDown() {
  UnitNum = savedUnitNum;
  // The champion is a member of this fixture, so the game's pointer to it has to be dropped before
  // the fixture is destroyed.
  SetChampionAvt(nullptr);
  InitUnitAll();
  ResetAvtMotDB();   // the motions a test's battle loaded go with it
  engine.Close();
}

void BattleTest::WriteStageFile(int campaign, const Bytes& table) const {
  MotContents contents;
  contents.table = table;
  Bytes mot;
  ASSERT_TRUE(WriteMotFile(contents, &mot));
  ASSERT_TRUE(WriteFileBytes(dataDir + "/world1_" + std::to_string(campaign) + ".mot", mot));
}

// Records are joined end to end with no header, so a stage's number is its position in the vector:
// the third entry becomes stage 2.
void BattleTest::WriteStages(int campaign, const std::vector<StageFields>& stages) const {
  Bytes table;
  for (const StageFields& s : stages) {
    const Bytes rec = StageBytes(s);
    table.insert(table.end(), rec.begin(), rec.end());
  }
  WriteStageFile(campaign, table);
}

void BattleTest::StartRunning(const StageFields& s) {
  stBattle.stage = StageOf(s);
  SetBattleType(s.mode, Running);
  g.state = GS_PLAY;
}

int BattleTest::LogLinesWith(const std::string& text) { return CapturedLinesWith(text); }
