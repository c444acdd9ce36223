// flag_fixture.cpp — the shared set-up of the flag and bullet tests.
#include "flag_fixture.h"
#include "support/game_reset.h"

#include <cstring>
#include <vector>

#include "avatar/avatar.h"
#include "battle/battle.h"
#include "player/bullets.h"
#include "player/champion.h"
#include "player/flags.h"
#include "progress/progress.h"
#include "render/render.h"
#include "shell/engine/engine.h"
#include "shell/shell.h"
#include "support/headless_engine.h"
#include "support/motion_builder.h"
#include "world/world.h"

namespace {

// Set up during static initialisation, so the engine environment is registered before the test run
// starts.
const TestEngine& g_engine = AddHeadlessEnvironment({.tag = "flags"});

// Every action in the table is built alike, so any effect number below 80 gives the same single
// frame and the same boxes.
constexpr int kEffectActions = 80;

}  // namespace

void FlagTest::SetUp() {
  // The reset comes first, since it would wipe the field and battle values set below.
  ResetGameTo(RecordScope::Startup);
  swTY = kGround;
  swTH = kDepth;
  swMapW = kMapW;
  stBattle.fieldTop = kGround;
  stBattle.fieldDepth = kDepth;
  // The width of the battlefield leaves out the base zone, while swMapW above covers the whole
  // map.
  stBattle.fieldWidth = kMapW - kBaseZone;
  stBattle.baseZone = kBaseZone;
  stBattle.frontier = kMapW - 96;
  stBattle.mode = Defense;
  stBattle.phase = Running;
  stBattle.pickedFlag = -1;
  SetChampionAvt(nullptr);
  LoadEffectMotion();
}

void FlagTest::TearDown() {
  // Each SetUp builds its own motion tables, so they are released after every test.
  UnloadEffectMotion();
  SetChampionAvt(nullptr);
  ResetGameTo(RecordScope::Battle);
}

_UNIT* FlagTest::PlaceUnit(int team, float x, float z, float hp) {
  for (_UNIT& u : stUnit) {
    if (u.inUse) continue;
    // Takes the first free record and clears it, so nothing of an earlier unit is left behind. The
    // result is null when the roster is full.
    std::memset(&u, 0, sizeof(u));
    u.inUse = 1;
    u.active = 1;
    u.avt.team = team;
    u.avt.hp = u.avt.maxHp = hp;
    u.avt.obj.x = x;
    u.avt.obj.y = static_cast<float>(kGround);
    u.avt.obj.z = z;
    u.avt.obj.body = _BOX{-16, -80, -8, 16, 0, 8};
    // The body carries its index in the roster, so code that holds only the object can find its
    // unit.
    u.avt.obj.owner = static_cast<int32_t>(&u - stUnit);
    return &u;
  }
  return nullptr;
}

_UNIT* FlagTest::PlaceChampion(float x, float z, float hp, float maxHp, float mp, float maxMp) {
  // The unit is made with the maximum as its health, then the current health is lowered
  // separately. That keeps maxHp right for a wounded champion.
  _UNIT* u = PlaceUnit(kTeamPlayer, x, z, maxHp);
  u->avt.hp = hp;
  u->avt.mp = mp;
  u->avt.maxMp = maxMp;
  pm.champion = u;
  return u;
}

void FlagTest::Frame(bool newSecond) {
  // The clock moves before the step, so the structures see the new second in this very frame.
  if (newSecond) ++stBattle.seconds;
  DoTowerAll();
}

void FlagTest::Seconds(int n) {
  // Each second gets just one frame, so effects counted in frames move far less here than in a
  // real battle second.
  for (int i = 0; i < n; ++i) Frame(true);
}

void FlagTest::LoadEffectMotion(int attackHalf) {
  // Frees the tables of an earlier load, as a test may load again with another size. The default
  // half size of 8 gives an attack box 16 wide, 32 high and 16 deep.
  UnloadEffectMotion();
  const int h = attackHalf;
  // Body box, then one attack box centred on the bullet, then no pieces.
  const SpriteDesc sprite{{{-h, -h, 2 * h, 2 * h, -h, 2 * h}}, {{-h, -2 * h, 2 * h, 4 * h, -h, 2 * h}}, {}};
  const std::vector<ActionDesc> actions(kEffectActions, ActionDesc{0, 0, {{0}}});
  HoldMotionTables(&FXMot.mot, BuildSpriteTable({sprite}), BuildActionTable(actions));
  FXMot.inUse = 1;
}

void FlagTest::UnloadEffectMotion() {
  FreeMotFile(&FXMot.mot);
  FXMot.inUse = 0;
}
