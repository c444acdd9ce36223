// unit_fixture.cpp — the shared set-up of the unit tests.
#include "unit_fixture.h"
#include "support/game_reset.h"

#include <cstring>
#include <fstream>

#include "battle/battle.h"
#include "player/champion.h"
#include "render/render.h"
#include "shell/engine/engine.h"
#include "shell/shell.h"
#include "support/battle_field.h"
#include "support/enemy_kinds.h"
#include "support/headless_engine.h"
#include "support/motion_builder.h"
#include "support/test_log.h"
#include "units/units_internal.h"
#include "world/world.h"

// Builds motion files and unit tables byte by byte, puts them in the headless engine's data
// directory once per run, and gives every test a fresh game and battle over them. SetUp writes the
// files on its first call and then resets the records, the tables and the battlefield, so tests
// share the files but not the roster. Tests place bodies with Make and advance them with Frame,
// which derives both battle clocks from this one counter before stepping the roster. Being static,
// the counter outlives a test and is set back to zero in SetUp.
int UnitTest::frame_ = 0;

namespace {

TestEngine& g_engine = AddHeadlessEnvironment({.tag = "units", .log = TestLogSink::Capture});

// Fills only the fields the tests need, at fixed byte offsets that must agree with the layout of
// the skill record; the rest stays zero.
Bytes Skill(int skillKind, int selector, int radius, int buffSec, int order, int base, int victimLimit, int abnCode,
            int abnSec) {
  Bytes rec(kSkillRecordBytes, 0);
  PutI16(&rec, 26, static_cast<int16_t>(skillKind));
  PutI16(&rec, 28, static_cast<int16_t>(selector));
  PutI16(&rec, 30, static_cast<int16_t>(radius));
  // Every fixture skill plays action 27, the first of those that PlainUnitMotion gives frames with
  // an attack box.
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
  const BoxDesc body{-10, -50, 20, 50, -8, 16};
  const PieceDesc piece{2, 0, 0, 0, 0, 0};
  const std::vector<SpriteDesc> sprites{{{body}, {}, {piece}}, {{body}, {{-40, -40, 40, 30, -12, 24}}, {piece}}};
  std::vector<ActionDesc> actions;
  for (int a = 0; a < 45; ++a) {
    if (a >= 27) {
      actions.push_back(ActionDesc{0, 0, {{1}, {1}}});
    } else if (a == 10) {
      actions.push_back(ActionDesc{0, 10, {{0}, {0}, {0}}});
    } else {
      // The second value is the action that follows. Actions 6 and 13 fall back to standing, while
      // the others here repeat themselves, so action 3 is followed by 3.
      const bool once = a == 6 || a == 13;
      actions.push_back(ActionDesc{0, once ? 0 : a, {{0}}});
    }
  }
  ImageSlot slot;
  slot.present = true;
  slot.entry = ImageEntry{0, 0, 8, 8, 4, 4};
  std::vector<Bytes> sets;
  for (int p = 0; p < 3; ++p) {
    Bytes set;
    // Only the third set carries an image; the first two hold one absent slot each, so the
    // directory still has three entries.
    std::vector<ImageSlot> slots{p == 2 ? slot : ImageSlot{}};
    EXPECT_TRUE(WriteImageSet(slots, &set));
    sets.push_back(set);
  }
  MotContents mot;
  mot.anim0 = BuildSpriteTable(sprites);
  mot.anim1 = BuildActionTable(actions);
  EXPECT_TRUE(WriteImageDir(sets, &mot.imageDir));
  mot.info = Bytes{0};
  // The position in this list is the skill number, so the order has to match FixtureSkill: the row
  // with a victim limit of 2 is third because kSkillTwoVictims is 2.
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
  // Kinds 0 to 14 give 10 to 24, the same numbers for which SetUp writes motion files.
  PutI32(&rec, 96, 10 + kind);
  // The marcher is tested first because its kind, 13, is also at least 8 and would otherwise land
  // in class 1.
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
  // Kinds 0 to 39 name motions 100 to 139, all of which SetUp writes. The last two rows are
  // overridden to name none and a negative one, for tests of bodies that cannot be loaded.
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
  const FixtureFamily family = StandardEnemyFamily(kind);
  PutI32(&rec, 60, static_cast<int32_t>(family.family));
  PutI32(&rec, 100, family.rank);
  return rec;
}

// Packs rows into a motion file that has nothing but its record table, the form in which both the
// hero and the enemy tables are stored.
Bytes TableMot(const std::vector<Bytes>& rows, size_t rowSize) {
  MotContents mot;
  EXPECT_TRUE(WriteRecordTable(rows, rowSize, &mot.table));
  Bytes out;
  EXPECT_TRUE(WriteMotFile(mot, &out));
  return out;
}

void UnitTest::SetUp() {
  static bool written = false;
  // The contents do not vary between tests, so the files are written by the first test that runs
  // and reused by the rest.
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
  ClearCapturedLog();
  ResetAssetErrorLog();
  ResetGameTo(RecordScope::Startup);
  InitHeroInfo();
  InitAvtMotDB();
  Eng_RemoveAllChildren();
  g.state = GS_PLAY;
  ResetBattleField({.fieldTop = 266, .frontier = 1800, .laneHeight = 60});
  stBattle.phase = Running;
  stBattle.troopLimit = 5;
  frame_ = 0;
  SetChampionAvt(nullptr);
}

// Clears the battle and drops the champion pointer, so a later test does not start with one that
// belongs to this test's roster.
void UnitTest::TearDown() {
  ResetGameTo(RecordScope::Battle);
  SetChampionAvt(nullptr);
}

void UnitTest::WriteData(const std::string& name, const Bytes& bytes) {
  // Binary mode keeps bytes that happen to equal a newline from being translated on platforms that
  // do so.
  std::ofstream out(g_engine.DataDir() + "/" + name, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

void UnitTest::CaptureLogs(bool on) { Eng_SetLogSink(on ? CaptureLog : nullptr); }

std::vector<std::string>& UnitTest::Log() { return CapturedLog(); }

int UnitTest::LogLinesWith(const std::string& text) { return CapturedLinesWith(text); }

// Creates the body at x 0 and then moves it, so the position is taken as given, even outside the
// field. Returns null when MakeUnit refuses with a negative index. The pointer leads into the
// roster table, so after the body is freed it still points at the slot, and tests read inUse
// through it.
_UNIT* UnitTest::Make(int team, int kind, float x, float z, bool boss) {
  const int i = MakeUnit(team, kind, 0, 266, 0, 0, boss ? 1 : 0);
  if (i < 0) return nullptr;
  _UNIT* u = &stUnit[i];
  u->avt.obj.x = x;
  u->avt.obj.y = 266.0f;
  u->avt.obj.z = z;
  u->active = 1;
  // Starts the body's own second count at the present, so a body made late in a test does not see
  // the time already gone as having passed for it.
  u->lastSecond = stBattle.seconds;
  return u;
}

void UnitTest::Frame() {
  ++frame_;
  // Whole-number division gives a tick every 3 frames and a second every 15: frame 14 is still
  // second 0, frame 15 is second 1. The clocks move before the roster steps, so the step sees the
  // new time.
  stBattle.ticks = frame_ / 3;
  stBattle.seconds = frame_ / 15;
  DoUnitAll();
}

void UnitTest::Frames(int n) {
  for (int i = 0; i < n; ++i) Frame();
}
