// effects_fixture.cpp — the shared set-up of the effect tests.
#include "effects_fixture.h"

#include <cstring>

#include "avatar/avatar.h"
#include "battle/battle.h"
#include "effects/effects.h"
#include "render/render.h"
#include "shell/engine/engine.h"
#include "support/drawing_state.h"
#include "units/units.h"
#include "world/world.h"

namespace {

// Registers one headless engine whose set-up loads the effect file. Before each test the fixture
// empties the shared pools and display list, zeroes the battle record and sets the field's size;
// afterwards it empties the pools and list again. Tests draw, then read the result through
// TakeSprites.
void LoadEffectFile() { InitFXDB(); }

const TestEngine& g_engine =
    AddHeadlessEnvironment({.tag = "effects", .builtData = true, .log = TestLogSink::Quiet}, LoadEffectFile);

}  // namespace

void EffectsTest::SetUp() {
  RegisterBattleHooks();
  ResetScreenRecord();
  ResetScreenMetrics();
  ResetDrawingLayer();
  InitObjPtr();
  InitUnitAll();
  InitFXAll();
  InitParticleAll();
  InitUIFX();
  CloseAlarm();
  std::memset(&stBattle, 0, sizeof(stBattle));
  swTY = kGround;
  swTH = kDepth;
  swMapW = kMapW;
  SetCamPos(0, 0);
  Eng_RemoveAllChildren();
}

void EffectsTest::TearDown() {
  InitFXAll();
  InitParticleAll();
  InitUIFX();
  CloseAlarm();
  InitUnitAll();
  InitObjPtr();
  Eng_RemoveAllChildren();
}

std::vector<EngSprite> EffectsTest::TakeSprites() {
  std::vector<EngSprite> out;
  for (int i = 0; i < Eng_DisplayCount(); ++i) {
    const EngDisplayItem* item = Eng_DisplayItem(i);
    if (!item->isLabel) out.push_back(item->sprite);
  }
  // Labels are skipped above but removed here too, so a second call without new drawing returns
  // nothing.
  Eng_RemoveAllChildren();
  return out;
}
