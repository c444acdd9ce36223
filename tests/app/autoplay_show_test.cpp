// autoplay_show_test.cpp — what an autoplayed battle puts on the screen. The
// built-in player plays a loaded-out battle headless in this process, and
// every frame the field is looked at as the last frame drew it: the
// champion's magic in flight, troops fighting beside the champion, the
// player's planted flag close by, and the HUD's skill and troop slots.
#include <gtest/gtest.h>

#include <cmath>

#include "app/app.h"
#include "battle/battle.h"
#include "flow/flow.h"
#include "magic/magic.h"
#include "player/flags.h"
#include "shell/engine/engine.h"
#include "shell/layer.h"
#include "shell/shell.h"
#include "shell/touch.h"
#include "support/headless_engine.h"
#include "units/units.h"

namespace apptest {
namespace {

constexpr int kStage = 3;
constexpr long kFrameLimit = 15 * 600;   // ten minutes of battle frames at most
constexpr float kBesideReach = 240.0f;   // this near the champion is beside it, in the same picture
constexpr int kSlots = 5;                // the loadout fills every skill and troop slot

// How many battle frames showed each thing, and how many showed it all at
// once: the champion's magic flying, a troop beside it and one of the
// player's flags within reach, with every slot button on the HUD.
struct Seen {
  long battleFrames = 0;
  long championMagic = 0;
  long troopsBeside = 0;
  long flagBeside = 0;
  long slotButtons = 0;
  long allAtOnce = 0;
  float frontFlagX = 0.0f;   // the frontmost flag of the player's ever planted
};
Seen g_seen;

bool IsPlayersFlag(const _TOWER& t) {
  return t.inUse && !t.isBase && t.side == kSidePlayer && t.hp > 0.0f && t.row >= kRowFirstPlantable &&
         t.row < kRowFirstPlantable + kPlantableKinds;
}

bool ChampionMagicInFlight(const _AVATAR* champion) {
  for (const _MAGIC& m : Magic) {
    if (m.inUse && m.team == kTeamPlayer && m.delay <= 0 && m.caster == &champion->obj) return true;
  }
  return false;
}

bool TroopBeside(const _AVATAR* champion) {
  for (const _UNIT& u : stUnit) {
    if (!u.inUse || !u.active || u.avt.team != kTeamPlayer || &u.avt == champion || u.avt.hp <= 0.0f) continue;
    if (std::fabs(u.avt.obj.x - champion->obj.x) <= kBesideReach) return true;
  }
  return false;
}

bool FlagBeside(const _AVATAR* champion) {
  bool beside = false;
  for (const _TOWER& t : stTower) {
    if (!IsPlayersFlag(t)) continue;
    if (t.object.x > g_seen.frontFlagX) g_seen.frontFlagX = t.object.x;
    if (std::fabs(t.object.x - champion->obj.x) <= kBesideReach) beside = true;
  }
  return beside;
}

bool HasButton(int key) {
  for (const MBtnEntry& b : MBtn) {
    if (b.used && b.key == key) return true;
  }
  return false;
}

bool AllSlotButtons() {
  for (int slot = 0; slot < kSlots; ++slot) {
    if (!HasButton(KEY_SKILL_SLOT + slot) || !HasButton(KEY_TROOP_SLOT + slot)) return false;
  }
  return true;
}

// At the start of a frame the field and the buttons are as the last frame
// drew them: the picture a screenshot taken then shows.
void LookAtTheField() {
  if (g.state != GS_PLAY || stBattle.phase != Running) return;
  const _AVATAR* champion = GetChampionAvt();
  if (champion == nullptr || champion->hp <= 0.0f) return;
  ++g_seen.battleFrames;

  const bool magic = ChampionMagicInFlight(champion);
  const bool troop = TroopBeside(champion);
  const bool flag = FlagBeside(champion);
  const bool buttons = AllSlotButtons();
  g_seen.championMagic += magic;
  g_seen.troopsBeside += troop;
  g_seen.flagBeside += flag;
  g_seen.slotButtons += buttons;
  g_seen.allAtOnce += magic && troop && flag && buttons;
}

void LookThenPlay(long framesRun) {
  LookAtTheField();
  Autoplay_Frame(framesRun);
}

// The battle as `zuruza --headless --stage 3 --loadout --autoplay` plays it.
Seen PlayLoadedOutBattle(AutoplayResult* result) {
  g_seen = Seen{};
  TestEngine engine;
  if (!engine.Open({.tag = "autoshow", .builtData = true, .pixelW = 960, .pixelH = 640, .designW = 0, .designH = 0,
                    .mute = true, .initGraphic = false, .log = TestLogSink::Quiet})) {
    return g_seen;
  }
  StartAppShell(LookThenPlay);
  Autoplay_Start();
  if (StartStageBattle(kStage, true) == 0) Eng_Run(kFrameLimit);
  *result = Autoplay_Result();
  ExitShell();
  engine.Close();
  return g_seen;
}

TEST(AutoplayShow, ALoadedOutBattleShowsMagicTroopsAndAFlagTogether) {
  AutoplayResult result;
  const Seen s = PlayLoadedOutBattle(&result);
  ASSERT_GT(s.battleFrames, 0);
  EXPECT_EQ(result.result, AUTOPLAY_CLEARED);

  // Every slot's button is on the HUD for the whole fight.
  EXPECT_EQ(s.slotButtons, s.battleFrames);
  EXPECT_GT(s.championMagic, 0);
  EXPECT_GT(s.troopsBeside, 0);
  // The player fights by its flag rather than running out of its reach.
  EXPECT_GT(s.frontFlagX, 0.0f) << "no flag was planted";
  EXPECT_GT(s.flagBeside, s.battleFrames / 2);
  EXPECT_GT(s.allAtOnce, 0) << "magic " << s.championMagic << ", troops " << s.troopsBeside << ", flag "
                            << s.flagBeside << " of " << s.battleFrames << " frames";
}

}  // namespace
}  // namespace apptest
