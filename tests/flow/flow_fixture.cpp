// flow_fixture.cpp — see flow_fixture.h.
#include "flow/flow_fixture.h"

#include <cstring>

#include "battle/battle.h"
#include "menus/menus.h"
#include "player/champion.h"
#include "progress/progress.h"
#include "render/render.h"
#include "shell/engine/engine.h"
#include "shell/shell.h"
#include "shell/touch.h"
#include "support/drawing_state.h"
#include "units/units.h"
#include "world/world.h"

// Gives each test the same starting point: a muted engine without graphics, then the camera,
// battle, units, popups and buttons reset one after another. The game's records are globals that
// outlive a test, so they are cleared here and the units and motions are dropped again in
// TearDown. Tests then act through Press and call LoadGameData when they need real units.
void FlowTest::SetUp() {
  ASSERT_TRUE(engine.Open(
      {.tag = "flow", .builtData = UseBuiltData(), .designW = 0, .designH = 0, .mute = true, .initGraphic = false}));
  tempDir = engine.Root();

  ResetScreenMetrics();
  InitCam();
  SetZoom(1.0f);
  mg.screenW = 480.0f;
  mg.screenH = 320.0f;
  std::memset(&g, 0, sizeof(g));
  std::memset(&gm, 0, sizeof(gm));
  std::memset(&pm, 0, sizeof(pm));
  InitGameState(GS_PLAY);
  InitBattle();
  InitUnitAll();
  InitAlarm();
  InitSelect();
  InitMBtn();
  SetGameFrame(4.0f);
  SetTouchScroll(0);
  SetChampionAvt(nullptr);
  // Empty slots hold -1, because the 0 left by memset would mean troop 0.
  for (int i = 0; i < 16; ++i) {
    gm.skillSlot[i] = -1;
    gm.troopSlot[i] = -1;
  }
  champion = _AVATAR{};
  champion.hp = champion.maxHp = 100.0f;
}

void FlowTest::TearDown() {
  // The global points into this fixture, so it must be cleared before the fixture is destroyed.
  SetChampionAvt(nullptr);
  InitUnitAll();
  ResetAvtMotDB();   // the motions a test's battle loaded go with it
  engine.Close();
}

void FlowTest::Press(int key) {
  swKey = key;
  GameKeyPress();
}

void FlowTest::LoadGameData() {
  InitHeroInfo();
  InitAvtMotDB();
}
