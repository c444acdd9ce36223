// stage_extremes_test.cpp — one stage record of the built campaign with a
// single field set to an extreme value, loaded through the stage file and
// played for a few hundred frames: whatever the loader lets through must
// play without a sanitizer report or a hang, and what it refuses plays as
// an empty stage.
#include <cctype>
#include <climits>
#include <cstddef>
#include <cstring>
#include <filesystem>
#include <string>

#include "battle/battle_fixture.h"
#include "support/game_reset.h"
#include "flow/flow.h"
#include "progress/progress.h"
#include "render/render.h"
#include "resources/resources.h"
#include "shell/engine/engine.h"
#include "shell/shell.h"
#include "shell/touch.h"
#include "support/test_log.h"
#include "effects/effects.h"
#include "units/units.h"
#include "support/battle_field.h"

namespace {

namespace fs = std::filesystem;

constexpr long kFramesPlayed = 300;

struct Field {
  const char* name;
  size_t offset;
  size_t width;   // 4 for the counts and values, 1 for a list entry
};

#define I32(f) {#f, offsetof(StageRecord, f), 4}
#define I8(f, i) {#f "[" #i "]", offsetof(StageRecord, f) + (i), 1}
const Field kFields[] = {
    I32(battleMode),   I32(mapWidth),     I32(enemyFlagKinds), I32(gateHP),        I32(sectionBase),
    I32(timeLimit),    I32(waveTotal),    I32(openingWaves),   I32(sectionStep),   I32(list0Count),
    I8(list0, 0),      I32(laterInterval), I32(list1Count),    I8(list1, 0),       I32(bossWaveMode),
    I32(bossMarker),   I32(bossInterval), I32(bossCount),      I8(bossList, 0),    I32(leaderKind),
    I32(goldBudget),   I32(clearGold),
};
#undef I32
#undef I8

constexpr int32_t kExtremes[] = {0, -1, INT32_MIN, INT32_MAX, 1000000};

// The stages the fields are tried on: a Champion hunt (sections, clock,
// leader), an Attack with boss phases (waves, gate, flags) and the endless
// floors.
constexpr int kBaseStages[] = {4, 6, 31};

class StageExtremesTest : public BattleTest, public ::testing::WithParamInterface<Field> {
 protected:
  void SetUp() override {
    BattleTest::SetUp();
    if (HasFatalFailure()) return;
    InitGraphic();   // the battle's pictures are loaded and drawn as in the game
    // The built data, except the stage file, which each case writes.
    for (const fs::directory_entry& e : fs::directory_iterator(ZURUZA_TEST_DATA_DIR)) {
      if (e.path().filename() == "world1_1.mot") continue;
      fs::create_symlink(e.path(), fs::path(dataDir) / e.path().filename());
    }
    std::error_code ec;
    fs::copy_file(fs::path(ZURUZA_TEST_DATA_DIR) / "world1_1.mot", fs::path(dataDir) / "world1_1.mot", ec);
    ASSERT_FALSE(ec) << ec.message();
    MotRecord mot;
    InitMotFile(&mot);
    ASSERT_EQ(LoadTableMotFile(&mot, "world1_1.mot"), 0);
    ASSERT_NE(mot.res[kStageResource], nullptr);
    builtTable.assign(mot.res[kStageResource], mot.res[kStageResource] + mot.resLen[kStageResource]);
    FreeMotFile(&mot);
    InitHeroInfo();   // the unit tables and the effect file, as the game's start loads them
    InitFXDB();
    savedUnitNum = UnitNum;
  }
  void TearDown() override {
    ResetGameTo(RecordScope::Battle);
    FreeMap();
    FreeAvtMot(&FXMot);
    BattleTest::TearDown();
  }

  static void Frame(long frame) { PlayBattleFrame(frame); }

  Bytes builtTable;
};

TEST_P(StageExtremesTest, PlaysOrIsRefusedWithoutFault) {
  const Field& f = GetParam();
  for (const int stage : kBaseStages) {
    for (const int32_t value : kExtremes) {
      SCOPED_TRACE("stage " + std::to_string(stage) + " " + f.name + " = " + std::to_string(value));
      Bytes table = builtTable;
      ASSERT_GE(table.size(), static_cast<size_t>(stage + 1) * kStageRecordSize);
      uint8_t* rec = table.data() + static_cast<size_t>(stage) * kStageRecordSize;
      std::memcpy(rec + f.offset, &value, f.width);   // little-endian: a list entry takes the low byte
      WriteStageFile(1, table);

      ClearCapturedLog();
      ResetProgress();
      gm.campaign = 1;
      ASSERT_EQ(StartStageBattle(stage), 0);
      stBattle.phase = Running;
      const StageRecord empty{};
      const bool refused = std::memcmp(&stBattle.stage, &empty, sizeof(empty)) == 0;
      if (refused) {
        // Once per run for each fault: a value refused before is not told again.
        EXPECT_LE(LogLinesWith(std::string("record ") + std::to_string(stage) + " refused: "), 1);
      } else {
        EXPECT_EQ(std::memcmp(reinterpret_cast<const uint8_t*>(&stBattle.stage) + f.offset, rec + f.offset, f.width), 0)
            << "a value in range is played as written";
        EXPECT_EQ(LogLinesWith("refused"), 0);
      }
      for (long frame = 1; frame <= kFramesPlayed && g.state == GS_PLAY; ++frame) Frame(frame);
      ResetGameTo(RecordScope::Battle);
      FreeMap();
    }
  }
}

std::string FieldName(const ::testing::TestParamInfo<Field>& info) {
  std::string name;
  for (const char* c = info.param.name; *c != '\0'; ++c) {
    if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
  }
  return name;
}

INSTANTIATE_TEST_SUITE_P(EveryField, StageExtremesTest, ::testing::ValuesIn(kFields), FieldName);

}  // namespace
