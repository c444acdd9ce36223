// flow_fixture.cpp — see flow_fixture.h.
#include "flow/flow_fixture.h"

#include <unistd.h>

#include <cstring>
#include <filesystem>

#include "battle/battle.h"
#include "menus/menus.h"
#include "player/champion.h"
#include "progress/progress.h"
#include "render/render.h"
#include "shell/engine/engine.h"
#include "shell/shell.h"
#include "shell/touch.h"
#include "units/units.h"
#include "world/world.h"

void FlowTest::SetUp() {
  std::string pattern = (std::filesystem::temp_directory_path() / "zuruza-flow-XXXXXX").string();
  ASSERT_NE(mkdtemp(pattern.data()), nullptr);
  tempDir = pattern;
  const std::string dataDir = UseBuiltData() ? std::string(ZURUZA_TEST_DATA_DIR) : tempDir;

  EngineConfig config;
  config.headless = true;
  config.mute = true;
  config.pixelW = 480;
  config.pixelH = 320;
  config.dataDir = dataDir.c_str();
  config.saveDir = tempDir.c_str();
  ASSERT_EQ(Eng_Init(config), 0);

  scrWidth = 480;
  scrHeight = 320;
  scrCx = 240;
  scrCy = 160;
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
  for (int i = 0; i < 16; ++i) {
    gm.skillSlot[i] = -1;
    gm.troopSlot[i] = -1;
  }
  champion = _AVATAR{};
  champion.hp = champion.maxHp = 100.0f;
}

void FlowTest::TearDown() {
  SetChampionAvt(nullptr);
  InitUnitAll();
  Eng_Shutdown();
  std::filesystem::remove_all(tempDir);
}

void FlowTest::Press(int key) {
  swKey = key;
  GameKeyPress();
}

void FlowTest::LoadGameData() {
  InitHeroInfo();
  InitAvtMotDB();
}
