// flag_fixture.cpp — the shared set-up of the flag and bullet tests.
#include "flag_fixture.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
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
#include "world/world.h"

namespace {

class HeadlessEngine : public ::testing::Environment {
 public:
  void SetUp() override {
    char dataTemplate[] = "/tmp/zuruza-flags-data-XXXXXX";
    char saveTemplate[] = "/tmp/zuruza-flags-save-XXXXXX";
    data_ = mkdtemp(dataTemplate);
    save_ = mkdtemp(saveTemplate);
    EngineConfig config;
    config.headless = true;
    config.pixelW = 480;
    config.pixelH = 320;
    config.dataDir = data_.c_str();
    config.saveDir = save_.c_str();
    ASSERT_EQ(Eng_Init(config), 0);
    Eng_SetDesignResolution(480, 320);
    InitGraphic();
  }
  void TearDown() override {
    Eng_Shutdown();
    std::error_code ignored;
    std::filesystem::remove_all(data_, ignored);
    std::filesystem::remove_all(save_, ignored);
  }

 private:
  std::string data_, save_;
};

const ::testing::Environment* const g_engine = ::testing::AddGlobalTestEnvironment(new HeadlessEngine);

constexpr int kEffectActions = 80;

void PutU16(std::vector<uint8_t>* out, size_t at, int v) {
  (*out)[at] = static_cast<uint8_t>(v & 0xFF);
  (*out)[at + 1] = static_cast<uint8_t>((v >> 8) & 0xFF);
}

// One unread byte, a 16-bit offset per record, then the records.
std::vector<uint8_t> Table(const std::vector<std::vector<uint8_t>>& records) {
  std::vector<uint8_t> out(1 + 2 * records.size(), 0);
  for (size_t i = 0; i < records.size(); ++i) {
    PutU16(&out, 1 + 2 * i, static_cast<int>(out.size()));
    out.insert(out.end(), records[i].begin(), records[i].end());
  }
  return out;
}

void Keep(MotRecord* mot, int res, const std::vector<uint8_t>& bytes) {
  mot->res[res] = static_cast<uint8_t*>(std::malloc(bytes.size()));
  std::memcpy(mot->res[res], bytes.data(), bytes.size());
  mot->resLen[res] = static_cast<int32_t>(bytes.size());
}

}  // namespace

void FlagTest::SetUp() {
  InitObjPtr();
  InitUnitAll();
  std::memset(&stBattle, 0, sizeof(stBattle));
  std::memset(&pm, 0, sizeof(pm));
  std::memset(&gm, 0, sizeof(gm));
  swTY = kGround;
  swTH = kDepth;
  swMapW = kMapW;
  stBattle.fieldTop = kGround;
  stBattle.fieldDepth = kDepth;
  stBattle.fieldWidth = kMapW - kBaseZone;
  stBattle.baseZone = kBaseZone;
  stBattle.frontier = kMapW - 96;
  stBattle.mode = Defense;
  stBattle.phase = Running;
  stBattle.pickedFlag = -1;
  SetChampionAvt(nullptr);
  InitTowerAll();
  InitBulletAll();
  LoadEffectMotion();
}

void FlagTest::TearDown() {
  InitTowerAll();
  InitBulletAll();
  UnloadEffectMotion();
  SetChampionAvt(nullptr);
  InitUnitAll();
  InitObjPtr();
}

_UNIT* FlagTest::PlaceUnit(int team, float x, float z, float hp) {
  for (_UNIT& u : stUnit) {
    if (u.inUse) continue;
    std::memset(&u, 0, sizeof(u));
    u.inUse = 1;
    u.active = 1;
    u.avt.team = team;
    u.avt.hp = u.avt.maxHp = hp;
    u.avt.obj.x = x;
    u.avt.obj.y = static_cast<float>(kGround);
    u.avt.obj.z = z;
    u.avt.obj.body = _BOX{-16, -80, -8, 16, 0, 8};
    u.avt.obj.owner = static_cast<int32_t>(&u - stUnit);
    return &u;
  }
  return nullptr;
}

_UNIT* FlagTest::PlaceChampion(float x, float z, float hp, float maxHp, float mp, float maxMp) {
  _UNIT* u = PlaceUnit(kTeamPlayer, x, z, maxHp);
  u->avt.hp = hp;
  u->avt.mp = mp;
  u->avt.maxMp = maxMp;
  pm.champion = u;
  return u;
}

void FlagTest::Frame(bool newSecond) {
  if (newSecond) ++stBattle.seconds;
  DoTowerAll();
}

void FlagTest::Seconds(int n) {
  for (int i = 0; i < n; ++i) Frame(true);
}

void FlagTest::LoadEffectMotion(int attackHalf) {
  UnloadEffectMotion();
  const auto h = static_cast<uint8_t>(attackHalf);
  const auto lo = static_cast<uint8_t>(-attackHalf);
  // Body box, then one attack box centred on the bullet, then no pieces.
  const std::vector<uint8_t> sprite{1, lo, lo, static_cast<uint8_t>(2 * h), static_cast<uint8_t>(2 * h), lo,
                                    static_cast<uint8_t>(2 * h), 1, lo, static_cast<uint8_t>(-2 * attackHalf),
                                    static_cast<uint8_t>(2 * h), static_cast<uint8_t>(4 * h), lo,
                                    static_cast<uint8_t>(2 * h), 0};
  std::vector<std::vector<uint8_t>> actions;
  for (int i = 0; i < kEffectActions; ++i) actions.push_back({1, 0, 0, 0, 0});
  Keep(&FXMot.mot, kMotSpriteTable, Table({sprite}));
  Keep(&FXMot.mot, kMotActionTable, Table(actions));
  FXMot.inUse = 1;
}

void FlagTest::UnloadEffectMotion() {
  FreeMotFile(&FXMot.mot);
  FXMot.inUse = 0;
}
