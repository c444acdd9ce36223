// magic_fixture.cpp — the shared set-up of the magic tests.
#include "magic_fixture.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "battle/battle.h"
#include "player/champion.h"
#include "render/render.h"
#include "shell/engine/engine.h"
#include "shell/shell.h"
#include "world/world.h"

namespace {

std::string g_saveDir;

// The build's own data directory: the tests that play real skills read the
// avatar files from it.
class HeadlessEngine : public ::testing::Environment {
 public:
  void SetUp() override {
    char saveTemplate[] = "/tmp/zuruza-magic-save-XXXXXX";
    g_saveDir = mkdtemp(saveTemplate);
    EngineConfig config;
    config.headless = true;
    config.pixelW = 480;
    config.pixelH = 320;
    config.dataDir = ZURUZA_TEST_DATA_DIR;
    config.saveDir = g_saveDir.c_str();
    ASSERT_EQ(Eng_Init(config), 0);
    Eng_SetDesignResolution(480, 320);
    InitGraphic();
  }
  void TearDown() override {
    Eng_Shutdown();
    std::error_code ignored;
    std::filesystem::remove_all(g_saveDir, ignored);
  }
};

const ::testing::Environment* const g_engine = ::testing::AddGlobalTestEnvironment(new HeadlessEngine);

using Bytes = std::vector<uint8_t>;

// A table: one unread byte, a 16-bit offset per record, the records.
Bytes Table(const std::vector<Bytes>& records) {
  Bytes out(1 + 2 * records.size(), 0);
  for (size_t i = 0; i < records.size(); ++i) {
    const size_t at = out.size();
    out[1 + 2 * i] = static_cast<uint8_t>(at & 0xff);
    out[2 + 2 * i] = static_cast<uint8_t>(at >> 8);
    out.insert(out.end(), records[i].begin(), records[i].end());
  }
  return out;
}

// Boxes as x, y, w, h, z, d.
const Bytes kQuietSprite = {1, static_cast<uint8_t>(-10), static_cast<uint8_t>(-20), 20, 20,
                            static_cast<uint8_t>(-4), 8, 0, 0};
const Bytes kStrikingSprite = {1, static_cast<uint8_t>(-10), static_cast<uint8_t>(-20), 20, 20,
                               static_cast<uint8_t>(-4), 8,
                               1, static_cast<uint8_t>(-30), static_cast<uint8_t>(-60), 60, 60,
                               static_cast<uint8_t>(-30), 60, 0};

Bytes Action(int frames, int sprite, int next) {
  Bytes a = {static_cast<uint8_t>(frames), 0, static_cast<uint8_t>(next)};
  for (int f = 0; f < frames; ++f) {
    a.push_back(static_cast<uint8_t>(sprite));
    a.push_back(0);
  }
  return a;
}

Bytes g_sprites;
Bytes g_actions;
_AVTMOT g_motion;

}  // namespace

_AVTMOT* MagicTest::Motion() { return &g_motion; }

void MagicTest::SetUp() {
  g_sprites = Table({kQuietSprite, kStrikingSprite});
  g_actions = Table({Action(1, 0, 0), Action(kFlyFrames, 1, kActFlyHit), Action(kFlyFrames, 0, kActFlyQuiet),
                     Action(kImpactFrames, 1, 0), Action(3, 1, 0), Action(2, 1, kActTrapWait), Action(3, 1, 0)});
  std::memset(&g_motion, 0, sizeof(g_motion));
  g_motion.inUse = 1;
  g_motion.id = 900;
  std::strcpy(g_motion.mot.name, "magic test motion");
  g_motion.mot.res[kMotSpriteTable] = g_sprites.data();
  g_motion.mot.resLen[kMotSpriteTable] = static_cast<int32_t>(g_sprites.size());
  g_motion.mot.res[kMotActionTable] = g_actions.data();
  g_motion.mot.resLen[kMotActionTable] = static_cast<int32_t>(g_actions.size());

  Eng_RemoveAllChildren();
  std::memset(&mg, 0, sizeof(mg));
  mg.screenW = 480.0f;
  mg.screenH = 320.0f;
  mg.opacity = 255;
  mg.zoom = 1.0f;
  swFrame = 0;
  InitCam();
  stBattle = BattleRecord{};
  stBattle.fieldDepth = 240;
  stBattle.fieldTop = 266;
  stBattle.frontier = 2000;
  stBattle.baseZone = 128;
  stBattle.colWidth = 48;
  stBattle.laneHeight = 60;
  swTY = 266;
  swTH = 240;
  swMapW = 2000;
  std::memset(&pm, 0, sizeof(pm));
  SetChampionAvt(nullptr);
  InitObjPtr();
  InitUnitAll();
  InitMagicAll();
  ResetAvtMotDB();
  InitAvtMotDB();
}

void MagicTest::TearDown() {
  InitMagicAll();
  InitUnitAll();
  InitObjPtr();
  SetChampionAvt(nullptr);
  ResetAvtMotDB();
}

_SKILL MagicTest::Skill(int magicType, int action, int step, int lifetime) {
  _SKILL s{};
  s.level = 1;
  s.selector = 1;
  s.order = kOrderPercentDamage;
  s.base = 100;
  s.magicType = static_cast<uint8_t>(magicType);
  s.magicAction = static_cast<uint8_t>(action);
  s.step = static_cast<uint8_t>(step);
  s.lifetime = lifetime;
  return s;
}

_UNIT* MagicTest::Body(int index, int team, float x, float z, float hp) {
  _UNIT* u = &stUnit[index];
  std::memset(u, 0, sizeof(*u));
  u->inUse = 1;
  u->active = 1;
  _AVATAR& a = u->avt;
  a.team = team;
  a.kind = 1;
  a.hp = hp;
  a.maxHp = 100.0f;
  a.obj.owner = index;
  a.obj.x = x;
  a.obj.y = static_cast<float>(swTY);
  a.obj.z = z;
  a.obj.body = _BOX{-10, -50, -4, 10, 0, 4};
  a.obj.dir = team == kTeamPlayer ? 2.0f : -2.0f;
  a.obj.flip = team == kTeamPlayer ? 1 : 0;
  return u;
}

_OBJECT MagicTest::Caster(float x, float z, bool facingRight) {
  _OBJECT o{};
  o.x = x;
  o.y = static_cast<float>(swTY);
  o.z = z;
  o.dir = facingRight ? 2.0f : -2.0f;
  o.flip = facingRight ? 1 : 0;
  return o;
}

_MAGIC* MagicTest::Launch(int team, _OBJECT* caster, const _SKILL& skill, float damage, _OBJECT* target) {
  _SKILL copy = skill;
  _MAGIC* m = MakeMagicSkill(team, caster, Motion(), &copy, 0, target, 1.0f);
  if (m != nullptr) m->damage = damage;
  return m;
}

int MagicTest::LiveMagic() {
  int n = 0;
  for (const _MAGIC& m : Magic) n += m.inUse ? 1 : 0;
  return n;
}

bool MagicTest::IsRegistered(const _OBJECT* obj) {
  for (const _OBJECT* p : pObject) {
    if (p == obj) return true;
  }
  return false;
}

void MagicTest::Frames(int n) {
  for (int f = 0; f < n; ++f) {
    MoveMagicAll();
    DarwObjPtr();
    DrawMagicAurora();
    // Bodies count their blink down as they are drawn.
    for (_UNIT& u : stUnit) {
      if (!u.inUse) continue;
      if (u.avt.blinkFrames > 0) --u.avt.blinkFrames;
      else if (u.avt.blinkFrames2 > 0) --u.avt.blinkFrames2;
    }
    ++swFrame;
  }
}
