// items_fixture.cpp — see items_fixture.h.
#include "items/items_fixture.h"

#include "avatar/avatar.h"
#include "battle/battle.h"
#include "items/items.h"
#include "player/player.h"
#include "progress/progress.h"
#include "render/render.h"
#include "render/screen.h"
#include "shell/engine/engine.h"
#include "support/game_reset.h"
#include "support/headless_engine.h"
#include "support/test_log.h"
#include "world/world.h"

// Builds a running Defense battle without loading a stage. The reset comes before the field,
// camera and battle values, because it would wipe them if it ran later.
void ItemsTest::SetUp() {
  ASSERT_TRUE(engine_.Open({.tag = "items", .builtData = true, .designW = 0, .designH = 0, .mute = true,
                           .initGraphic = false}));

  ResetGameTo(RecordScope::Startup);
  scrWidth = 480;
  scrHeight = 320;
  scrCx = 240;
  scrCy = 160;
  InitHeroInfo();
  ASSERT_NE(GetHeroRow(kChampionKind), nullptr) << "the built data holds the champion's row";
  InitAvtMotDB();
  SetChampionAvt(nullptr);

  swMapW = kMapW;
  swMapH = 720;
  swTY = kGround;
  swTH = kDepth;
  InitCam();
  SetCam(nullptr, 480, 320, 0, 0, kMapW, 720);
  SetCamPos(0, 0);

  SetGameState(GS_PLAY);
  stBattle.mode = Defense;
  stBattle.phase = Running;
  stBattle.entranceDone = 1;
  stBattle.baseZone = kBaseZone;
  stBattle.colWidth = kColWidth;
  stBattle.laneHeight = kLaneHeight;
  stBattle.fieldTop = kGround;
  stBattle.lanes = kDepth / kLaneHeight;
  // Only whole lanes count: the division rounds down, so a leftover strip narrower than a lane is
  // not part of the field depth.
  stBattle.fieldDepth = stBattle.lanes * kLaneHeight;
  stBattle.cols = (kMapW - kBaseZone) / kColWidth;
  stBattle.frontier = kMapW - 96;
  stBattle.pickedFlag = -1;
  for (int i = 0; i < 16; ++i) {
    gm.skillSlot[i] = -1;
    gm.troopSlot[i] = -1;
  }
  for (int s = 0; s < 4; ++s) gm.skillLevel[s] = 1;
  gm.campaign = 1;
  SyncGold();
}

void ItemsTest::TearDown() {
  // The log sink is taken off before the engine closes, in case a test left capturing on.
  Eng_SetLogSink(nullptr);
  ResetPlayer();
  SetChampionAvt(nullptr);
  ResetGameTo(RecordScope::Battle);
  engine_.Close();
}

// A negative hp or mp means the maximum, while 0 is kept as a real zero. Returns null if there is
// no champion unit.
_UNIT* ItemsTest::PlaceChampion(float x, float z, float hp, float mp) {
  SetPlayer();
  _UNIT* u = GetChampionUnit();
  if (u == nullptr) return nullptr;
  u->active = 1;
  u->avt.obj.x = x;
  u->avt.obj.y = static_cast<float>(kGround);
  u->avt.obj.z = z;
  u->avt.hp = hp < 0.0f ? u->avt.maxHp : hp;
  u->avt.mp = mp < 0.0f ? u->avt.maxMp : mp;
  return u;
}

// Stops the sideways drift, so the drop comes down at the x and z given. A refused drop returns -1
// and no record is touched.
int ItemsTest::PlaceDrop(int kind, int value, int x, int z) {
  const int i = MakeDropItem(kind, value, x, kGround, z);
  if (i >= 0) stDropItem[i].object.vx = stDropItem[i].object.vz = 0.0f;
  return i;
}

void ItemsTest::DropFrames(int n) {
  for (int i = 0; i < n; ++i) MoveDropItemAll();
}

// A result equal to the limit can mean that a drop is still there; an empty field gives 0.
int ItemsTest::FramesUntilNoDrop(int limit) {
  int frames = 0;
  while (IsAnyDropItem() >= 0 && frames < limit) {
    MoveDropItemAll();
    ++frames;
  }
  return frames;
}

void ItemsTest::CaptureLogs(bool on) {
  // Cleared on every call, so counts start from zero.
  ClearCapturedLog();
  Eng_SetLogSink(on ? CaptureLog : nullptr);
}

int ItemsTest::LogLinesWith(const std::string& text) { return CapturedLinesWith(text); }
