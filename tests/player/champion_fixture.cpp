// champion_fixture.cpp — see champion_fixture.h.
#include "player/champion_fixture.h"

#include <cstring>

#include "avatar/avatar.h"
#include "battle/battle.h"
#include "magic/magic.h"
#include "player/player.h"
#include "progress/progress.h"
#include "render/render.h"
#include "shell/engine/engine.h"
#include "shell/shell.h"
#include "support/game_reset.h"
#include "units/slots.h"
#include "world/world.h"

// Builds a running defense battle over the built data and gives tests a champion, enemies and
// adjustable skills to step through it. SetUp opens the engine first, then resets the game, loads
// the hero and motion data and fills the map, camera and battle globals; TearDown undoes this with
// the engine closed last. Tests place units, set skills through SlotSkill, then advance with
// Frame. This flag tells SlotSkill whether its file-level overrides already belong to the current
// test.
bool ChampionTest::g_slotsFresh = false;

void ChampionTest::SetUp() {
  g_slotsFresh = false;
  ASSERT_TRUE(engine_.Open({.tag = "player", .builtData = true, .designW = 0, .designH = 0, .mute = true,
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
  SetZoom(1.0f);
  SetTouchScroll(0);

  swMapW = kMapW;
  swMapH = kMapH;
  swTY = kGround;
  swTH = kDepth;
  InitCam();
  SetCam(nullptr, 480, 320, 0, 0, kMapW, kMapH);
  SetCamPos(0, 0);

  g.state = GS_PLAY;
  stBattle.mode = Defense;
  stBattle.phase = Running;
  stBattle.entranceDone = 1;
  stBattle.baseZone = kBaseZone;
  stBattle.colWidth = kColWidth;
  stBattle.laneHeight = kLaneHeight;
  stBattle.fieldTop = kGround;
  stBattle.lanes = kDepth / kLaneHeight;
  // The lane count is a whole-number division, so multiplying back drops any leftover: a depth of
  // 250 with lanes of 48 would give 5 lanes and 240. The columns below work the same way.
  stBattle.fieldDepth = stBattle.lanes * kLaneHeight;
  stBattle.cols = (kMapW - kBaseZone) / kColWidth;
  stBattle.fieldWidth = stBattle.cols * kColWidth;
  stBattle.frontier = kMapW - 96;
  stBattle.pickedFlag = -1;

  for (int i = 0; i < 16; ++i) {
    gm.skillSlot[i] = -1;
    gm.troopSlot[i] = -1;
  }
  for (int s = 0; s < 4; ++s) gm.skillLevel[s] = 1;
  gm.campaign = 1;
}

void ChampionTest::TearDown() {
  ResetPlayer();
  SetChampionAvt(nullptr);
  ResetGameTo(RecordScope::Battle);
  engine_.Close();
}

_UNIT* ChampionTest::PlaceChampion(float mp) {
  SetPlayer();
  _UNIT* u = GetChampionUnit();
  if (u == nullptr) return nullptr;
  u->active = 1;
  u->avt.mp = mp;
  return u;
}

_UNIT* ChampionTest::PlaceEnemy(float x, float z, int kind, bool still) {
  const int index = MakeUnit(kTeamEnemy, kind, static_cast<int>(x), kGround, static_cast<int>(z), 0, 0);
  if (index == kNoUnit) return nullptr;
  _UNIT* u = &stUnit[index];
  u->active = 1;
  // MakeUnit receives whole numbers, so 600.5 is passed as 600; the exact position is written back
  // here.
  u->avt.obj.x = x;
  u->avt.obj.y = static_cast<float>(kGround);
  u->avt.obj.z = z;
  if (still) {
    u->avt.abnKind = ABN_STUN;
    u->avt.abnEnd = 1 << 30;
  }
  return u;
}

void ChampionTest::Frame() {
  // The player goes first, so whatever this changes on a unit is seen by that unit's step in the
  // same frame.
  DoPlayer();
  DoUnitAll();
}

void ChampionTest::Frames(int n) {
  for (int i = 0; i < n; ++i) Frame();
}

namespace {
struct SlotOverride {
  bool set;
  int mpCost, cooldown, kind;
};
SlotOverride g_overrides[kActiveSlots];
}  // namespace

// Refreshing the slots reads every record from the file again, so the
// changes of earlier calls are put back each time.
void ChampionTest::SlotSkill(int slot, int skill, int mpCost, int cooldown, int kind) {
  ASSERT_GE(slot, 0);
  ASSERT_LT(slot, kActiveSlots);
  if (!g_slotsFresh) {
    for (SlotOverride& o : g_overrides) o = SlotOverride{};
    g_slotsFresh = true;
  }
  gm.skillSlot[slot] = skill;
  gm.skillLevel[skill] = 1;
  g_overrides[slot] = SlotOverride{true, mpCost, cooldown, kind};
  UpdateSkillSlot();
  // Every overridden slot is rewritten, not just the one passed in: setting slot 1 after slot 0
  // refreshes both, and slot 0 would otherwise fall back to the file's cost and cooldown.
  for (int i = 0; i < kActiveSlots; ++i) {
    if (!g_overrides[i].set) continue;
    _SKILL* s = GetSKillSlot(i);
    ASSERT_NE(s, nullptr);
    ASSERT_NE(s->action, 0) << "the champion's motion file holds skill " << gm.skillSlot[i];
    s->mpCost = g_overrides[i].mpCost;
    s->cooldown = g_overrides[i].cooldown;
    s->skillKind = static_cast<int16_t>(g_overrides[i].kind);
  }
}
