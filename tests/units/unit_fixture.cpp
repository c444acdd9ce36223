// unit_fixture.cpp — the shared set-up of the unit tests.
#include "unit_fixture.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "battle/battle.h"
#include "player/champion.h"
#include "render/render.h"
#include "shell/engine/engine.h"
#include "shell/shell.h"
#include "units/units_internal.h"
#include "world/world.h"

int UnitTest::frame_ = 0;

namespace {

std::vector<std::string> g_log;
void CaptureLog(const char* line) { g_log.emplace_back(line); }
std::string g_dataDir;

class HeadlessEngine : public ::testing::Environment {
 public:
  void SetUp() override {
    char dataTemplate[] = "/tmp/zuruza-units-data-XXXXXX";
    char saveTemplate[] = "/tmp/zuruza-units-save-XXXXXX";
    g_dataDir = mkdtemp(dataTemplate);
    save_ = mkdtemp(saveTemplate);
    Eng_SetLogSink(CaptureLog);
    EngineConfig config;
    config.headless = true;
    config.pixelW = 480;
    config.pixelH = 320;
    config.dataDir = g_dataDir.c_str();
    config.saveDir = save_.c_str();
    ASSERT_EQ(Eng_Init(config), 0);
    Eng_SetDesignResolution(480, 320);
    InitGraphic();
  }
  void TearDown() override {
    Eng_Shutdown();
    Eng_SetLogSink(nullptr);
    std::error_code ignored;
    std::filesystem::remove_all(g_dataDir, ignored);
    std::filesystem::remove_all(save_, ignored);
  }

 private:
  std::string save_;
};

const ::testing::Environment* const g_engine = ::testing::AddGlobalTestEnvironment(new HeadlessEngine);

Bytes OffsetTable(const std::vector<Bytes>& records) {
  Bytes out(1 + 2 * records.size(), 0);
  for (size_t i = 0; i < records.size(); ++i) {
    PutU16(&out, 1 + 2 * i, static_cast<uint16_t>(out.size()));
    out.insert(out.end(), records[i].begin(), records[i].end());
  }
  return out;
}

// x, y, w, h, z, d
void AppendBox(Bytes* rec, int x, int y, int w, int h, int z, int d) {
  for (int v : {x, y, w, h, z, d}) rec->push_back(static_cast<uint8_t>(v));
}

Bytes Skill(int skillKind, int selector, int radius, int buffSec, int order, int base, int victimLimit, int abnCode,
            int abnSec) {
  Bytes rec(kSkillRecordBytes, 0);
  PutI16(&rec, 26, static_cast<int16_t>(skillKind));
  PutI16(&rec, 28, static_cast<int16_t>(selector));
  PutI16(&rec, 30, static_cast<int16_t>(radius));
  PutI16(&rec, 32, 27);
  PutI16(&rec, 34, static_cast<int16_t>(buffSec));
  PutI32(&rec, 36, order);
  PutI32(&rec, 40, base);
  PutI32(&rec, 64, victimLimit);
  PutI32(&rec, 68, abnCode);
  PutI32(&rec, 72, abnSec);
  return rec;
}

// Sprite 0 a plain body, sprite 1 the body with an attack box in front.
// Every action one frame of sprite 0, except the attack (two frames with
// the box, then standing) and dying (three frames).
Bytes PlainUnitMotion() {
  std::vector<Bytes> sprites;
  for (int s = 0; s < 2; ++s) {
    Bytes rec;
    rec.push_back(1);
    AppendBox(&rec, -10, -50, 20, 50, -8, 16);
    if (s == 1) {
      rec.push_back(1);
      AppendBox(&rec, -40, -40, 40, 30, -12, 24);
    } else {
      rec.push_back(0);
    }
    rec.push_back(1);
    for (int v : {2, 0, 0, 0, 0, 0}) rec.push_back(static_cast<uint8_t>(v));
    sprites.push_back(rec);
  }
  std::vector<Bytes> actions;
  for (int a = 0; a < 45; ++a) {
    Bytes rec;
    if (a >= 27) {
      rec = {2, 0, 0, 1, 0, 1, 0};
    } else if (a == 10) {
      rec = {3, 0, 10, 0, 0, 0, 0, 0, 0};
    } else {
      const bool once = a == 6 || a == 13;
      rec = {1, 0, static_cast<uint8_t>(once ? 0 : a), 0, 0};
    }
    actions.push_back(rec);
  }
  ImageSlot slot;
  slot.present = true;
  slot.entry = ImageEntry{0, 0, 8, 8, 4, 4};
  std::vector<Bytes> sets;
  for (int p = 0; p < 3; ++p) {
    Bytes set;
    std::vector<ImageSlot> slots{p == 2 ? slot : ImageSlot{}};
    EXPECT_TRUE(WriteImageSet(slots, &set));
    sets.push_back(set);
  }
  MotContents mot;
  mot.anim0 = OffsetTable(sprites);
  mot.anim1 = OffsetTable(actions);
  EXPECT_TRUE(WriteImageDir(sets, &mot.imageDir));
  mot.info = Bytes{0};
  const std::vector<Bytes> skills{
      Skill(0, 0, 0, 0, 0, 0, 0, 0, 0),
      Skill(kSkillKindAura, 0, 100, 3, kOrderAttackUp, 5, 0, 0, 0),
      Skill(0, 0, 0, 0, 0, 0, 2, 0, 0),
      Skill(0, 0, 0, 0, 0, 0, 0, ABN_CHARM, 5),
      Skill(kSkillKindChannelled, 0, 0, 3, 0, 0, 0, 0, 0),
  };
  EXPECT_TRUE(WriteRecordTable(skills, kSkillRecordBytes, &mot.table));
  Bytes out;
  EXPECT_TRUE(WriteMotFile(mot, &out));
  return out;
}

}  // namespace

Bytes FixtureHeroRow(int kind) {
  Bytes rec(kHeroRowBytes, 0);
  PutU8(&rec, 0, kind == kFixtureDisabled ? 0 : 1);
  PutStr(&rec, 1, 95, "Troop name " + std::to_string(kind));
  PutI32(&rec, 96, 10 + kind);
  const int unitClass = kind == kFixtureMarcher ? 3 : (kind >= 8 ? 1 : 0);
  PutI32(&rec, 104, unitClass);
  PutI32(&rec, 112, 100);   // hpBase
  PutI32(&rec, 116, 10);    // hpPerLevel
  PutI32(&rec, 120, 10);    // attBase
  PutI32(&rec, 124, 10);    // attGrowth
  PutI32(&rec, 128, 1);     // defBase
  PutI32(&rec, 132, kind == 3 ? 60 : 40);
  PutI32(&rec, 136, 12);    // attSpd
  PutI32(&rec, 140, 2);     // speed
  PutI32(&rec, 144, 200);   // gold
  PutI32(&rec, 148, 100);   // mp
  PutI32(&rec, 152, 5);     // delay
  return rec;
}

Bytes FixtureEnemyRow(int kind) {
  Bytes rec(kEnemyRowBytes, 0);
  PutU8(&rec, 0, 1);
  int motion = 100 + kind;
  if (kind == kFixtureNoMotion) motion = 0;
  if (kind == kFixtureBadMotion) motion = -7;
  PutI32(&rec, 52, motion);
  PutI32(&rec, 64, 1);     // goldDrop
  PutI32(&rec, 72, 200);   // hp
  PutI32(&rec, 76, 40);    // range
  PutI32(&rec, 80, 10);    // att
  PutI32(&rec, 84, 4);     // attSpd
  PutI32(&rec, 88, 2);     // speed
  PutI32(&rec, 104, 301);
  PutI32(&rec, 108, 171);
  return rec;
}

Bytes TableMot(const std::vector<Bytes>& rows, size_t rowSize) {
  MotContents mot;
  EXPECT_TRUE(WriteRecordTable(rows, rowSize, &mot.table));
  Bytes out;
  EXPECT_TRUE(WriteMotFile(mot, &out));
  return out;
}

void UnitTest::SetUp() {
  static bool written = false;
  if (!written) {
    std::vector<Bytes> heroes, enemies;
    for (int k = 0; k < 15; ++k) heroes.push_back(FixtureHeroRow(k));
    for (int k = 0; k < 42; ++k) enemies.push_back(FixtureEnemyRow(k));
    WriteData("play.mot", TableMot(heroes, kHeroRowBytes));
    WriteData("menu.mot", TableMot(enemies, kEnemyRowBytes));
    const Bytes motion = PlainUnitMotion();
    for (int id = 10; id < 25; ++id) WriteData("avt_" + std::to_string(id) + ".mot", motion);
    for (int id = 100; id < 140; ++id) WriteData("avt_" + std::to_string(id) + ".mot", motion);
    written = true;
  }
  g_log.clear();
  ResetAssetErrorLog();
  InitHeroInfo();
  ResetAvtMotDB();
  InitAvtMotDB();
  InitObjPtr();
  InitUnitAll();
  InitPlayer();
  Eng_RemoveAllChildren();
  std::memset(&g, 0, sizeof(g));
  g.state = GS_PLAY;
  InitCam();
  stBattle = BattleRecord{};
  stBattle.phase = Running;
  stBattle.fieldDepth = 240;
  stBattle.fieldTop = 266;
  stBattle.frontier = 1800;
  stBattle.baseZone = 128;
  stBattle.colWidth = 48;
  stBattle.laneHeight = 60;
  stBattle.troopLimit = 5;
  swTY = 266;
  swTH = 240;
  swMapW = 2000;
  frame_ = 0;
  SetChampionAvt(nullptr);
}

void UnitTest::TearDown() {
  InitUnitAll();
  ResetAvtMotDB();
  SetChampionAvt(nullptr);
}

void UnitTest::WriteData(const std::string& name, const Bytes& bytes) {
  std::ofstream out(g_dataDir + "/" + name, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

void UnitTest::CaptureLogs(bool on) { Eng_SetLogSink(on ? CaptureLog : nullptr); }

std::vector<std::string>& UnitTest::Log() { return g_log; }

int UnitTest::LogLinesWith(const std::string& text) {
  int n = 0;
  for (const std::string& line : g_log) {
    if (line.find(text) != std::string::npos) ++n;
  }
  return n;
}

_UNIT* UnitTest::Make(int team, int kind, float x, float z, bool boss) {
  const int i = MakeUnit(team, kind, 0, 266, 0, 0, boss ? 1 : 0);
  if (i < 0) return nullptr;
  _UNIT* u = &stUnit[i];
  u->avt.obj.x = x;
  u->avt.obj.y = 266.0f;
  u->avt.obj.z = z;
  u->active = 1;
  u->lastSecond = stBattle.seconds;
  return u;
}

void UnitTest::Frame() {
  ++frame_;
  stBattle.ticks = frame_ / 3;
  stBattle.seconds = frame_ / 15;
  DoUnitAll();
}

void UnitTest::Frames(int n) {
  for (int i = 0; i < n; ++i) Frame();
}
