// avatar_fixture.cpp — the shared set-up of the avatar tests.
#include "avatar_fixture.h"
#include "support/game_reset.h"

#include "battle/battle.h"
#include "render/render.h"
#include "shell/shell.h"
#include "support/battle_field.h"
#include "support/display_list.h"
#include "support/drawing_state.h"
#include "support/headless_engine.h"
#include "support/test_log.h"
#include "units/units.h"
#include "world/world.h"

namespace {

// Sets up one headless engine for the whole test program and gives each test a reset game on top
// of it. The engine is registered while globals are initialised, and its data directory is where
// the tests write their motion files before loading them. Its log is captured, so tests can count
// messages, and SetUp clears it so that they count only their own.
TestEngine& g_engine = AddHeadlessEnvironment({.tag = "avatar", .log = TestLogSink::Capture});

}  // namespace

Bytes BuildSkill(const SkillDesc& s) {
  // The record starts as zeros and each field goes to a fixed byte offset, so whatever SkillDesc
  // lacks reads as 0. Several fields are narrowed: a delay of 300 would be stored in its single
  // byte as 44.
  Bytes rec(kSkillRecordBytes, 0);
  PutI32(&rec, 16, s.sound);
  PutI16(&rec, 24, static_cast<int16_t>(s.maxLevel));
  PutI16(&rec, 26, static_cast<int16_t>(s.skillKind));
  PutI16(&rec, 32, static_cast<int16_t>(s.action));
  PutI16(&rec, 34, static_cast<int16_t>(s.buffSec));
  PutI32(&rec, 36, s.order);
  PutI32(&rec, 40, s.base);
  PutI32(&rec, 44, s.perLevel);
  PutI32(&rec, 68, s.abnCode);
  PutI32(&rec, 72, s.abnSec);
  PutU8(&rec, 76, static_cast<uint8_t>(s.delay));
  PutU8(&rec, 77, static_cast<uint8_t>(s.magicType));
  PutI32(&rec, 84, s.count);
  return rec;
}

MotionDesc PlainMotion(int actions) {
  MotionDesc desc;
  desc.sprites.push_back(SpriteDesc{{{-10, -50, 20, 50, -4, 8}}, {}, {{2, 0, 0, 0, 0, 0}}});
  // Stances and walks loop; a hit reaction, a stop and an attack hand back
  // to standing.
  for (int a = 0; a < actions; ++a) {
    const bool once = a == 6 || a == 13 || a >= 27;
    desc.actions.push_back(ActionDesc{0, once ? 0 : a, {{0}}});
  }
  desc.partPictures = {0, 0, 1};
  return desc;
}

void AvatarTest::SetUp() {
  ClearCapturedLog();
  ResetGameTo(RecordScope::Startup);
  InitAvtMotDB();
  Eng_RemoveAllChildren();
  ResetScreenRecord();
  swFrame = 0;
  ResetDrawingLayer();
  // The behaviour tests rely on this frontier: a range of 60 puts a troop's line at 900 - 60 =
  // 840.
  ResetBattleField({.frontier = 900});
  SetChampionAvt(nullptr);
}

void AvatarTest::TearDown() {
  // A champion is likely to be a local of the test body, which is gone by now, so the pointer must
  // not outlive it.
  SetChampionAvt(nullptr);
  ResetGameTo(RecordScope::Battle);
}

void AvatarTest::WriteData(const std::string& name, const Bytes& bytes) {
  // A failed assertion leaves only this helper, and the calling test carries on.
  ASSERT_TRUE(WriteFileBytes(g_engine.DataDir() + "/" + name, bytes));
}

void AvatarTest::WriteMotion(int id, const MotionDesc& desc) {
  WriteData("avt_" + std::to_string(id) + ".mot", BuildMotion(desc));
}

// The motion file must be written before this call. Team 0 faces right, with positive dir and flip
// 1. homeZ equals the starting z, so the body has no reason to drift in depth.
_AVATAR AvatarTest::MakeBody(int motId, int team) {
  _AVATAR a{};
  a.motId = motId;
  a.team = team;
  a.avtMot = LoadAvMot(motId);
  a.hp = a.maxHp = 100.0f;
  a.obj.x = 300.0f;
  a.obj.y = static_cast<float>(swTY);
  a.obj.z = 120.0f;
  a.obj.dir = team == 0 ? 2.0f : -2.0f;
  a.obj.flip = team == 0 ? 1 : 0;
  a.homeZ = 120;
  a.scale = 1.0f;
  return a;
}

const std::string& AvatarTest::DataDir() { return g_engine.DataDir(); }

std::vector<std::string>& AvatarTest::Log() { return CapturedLog(); }

int AvatarTest::LogLinesWith(const std::string& text) { return CapturedLinesWith(text); }

std::vector<EngDisplayItem> AvatarTest::Sprites() { return DisplayedSprites(); }
