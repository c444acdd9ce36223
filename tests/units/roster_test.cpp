// roster_test.cpp — making units from their rows, a full roster, removal
// with its rewards, and the lookups.
#include "battle/battle.h"
#include "player/champion.h"
#include "progress/progress.h"
#include "shell/shell.h"
#include "unit_fixture.h"
#include "units/units.h"

namespace {

// Makes units from their table rows, removes them again, and checks the records and the battle's
// counters after each. MakeUnit returns an index into the fixed table stUnit, or kNoUnit when it
// refuses, and a freed index is handed out again. Creation reads the mode, floor and clock from
// stBattle and gm, so these are set before the unit is made. Removal goes through DestroyUnit,
// FreeUnit or a whole Frame, and also touches troop room, the section count and the player's
// targets.
class RosterTest : public UnitTest {};

TEST_F(RosterTest, AnEnemyStandsOnItsLaneFacingLeftWithWidenedReach) {
  const int i = MakeUnit(kTeamEnemy, 2, 1500, 266 + 100, 0, 0, 0);
  ASSERT_EQ(i, 0);
  const _UNIT& u = stUnit[i];
  EXPECT_EQ(u.inUse, 1);
  EXPECT_FLOAT_EQ(u.avt.obj.x, 1500.0f);
  EXPECT_FLOAT_EQ(u.avt.obj.z, 100.0f) << "depth from the lane's y";
  EXPECT_FLOAT_EQ(u.avt.obj.dir, -2.0f);
  EXPECT_EQ(u.avt.obj.flip, 0);
  EXPECT_FLOAT_EQ(u.avt.range, 60.0f);
  EXPECT_FLOAT_EQ(u.avt.hp, 200.0f);
  // The owner number leads from a drawn object back to its unit, so it must equal the index in the
  // table.
  EXPECT_EQ(u.avt.obj.owner, i);
  EXPECT_EQ(stBattle.enemiesMade, 1);
  EXPECT_NE(u.avt.obj.body.x0, 0) << "the body box comes from the first standing sprite";
}

TEST_F(RosterTest, ModesChangeLevelsLeadersAndLateAttackers) {
  stBattle.mode = Infinity;
  gm.infinityFloor = 12;
  _UNIT* e = Make(kTeamEnemy, 0, 900, 100);
  ASSERT_NE(e, nullptr);
  // Each level above the first adds a tenth of the base health: level 4 gives 200 + 3 * 20 = 260.
  EXPECT_FLOAT_EQ(e->avt.maxHp, 200.0f + 200.0f * 3 * 0.1f) << "floor 12 fights at level 4";

  stBattle.mode = Defense;
  _UNIT* boss = Make(kTeamEnemy, 39, 1900, 100, true);
  EXPECT_FLOAT_EQ(boss->avt.range, 80.0f);
  EXPECT_EQ(stBattle.leaderUnit, boss);

  stBattle.mode = Attack;
  // 640 seconds hold two whole spans of 300; the remaining 40 add nothing.
  stBattle.seconds = 640;
  _UNIT* late = Make(kTeamEnemy, 0, 900, 100);
  EXPECT_FLOAT_EQ(late->avt.attMax, 20.0f) << "two whole spans of 300 seconds";
}

TEST_F(RosterTest, PlayerSideFacesRightAtItsClassScale) {
  _UNIT* soldier = Make(kTeamPlayer, 0, 100, 50);
  _UNIT* hero = Make(kTeamPlayer, 8, 100, 50);
  EXPECT_FLOAT_EQ(soldier->avt.obj.dir, 2.0f);
  EXPECT_EQ(soldier->avt.obj.flip, 1);
  EXPECT_FLOAT_EQ(soldier->avt.scale, 0.7f);
  EXPECT_FLOAT_EQ(hero->avt.scale, 0.8f);
  EXPECT_FLOAT_EQ(hero->avt.def, 0.0f) << "only the champion keeps a defence";
  EXPECT_EQ(hero->aiParam, 1);
}

TEST_F(RosterTest, RowsThatCannotBeMadeGiveNone) {
  EXPECT_EQ(MakeUnit(kTeamPlayer, kFixtureDisabled, 100, 266, 0, 0, 0), kNoUnit);
  EXPECT_EQ(MakeUnit(kTeamEnemy, kFixtureNoMotion, 100, 266, 0, 0, 0), kNoUnit);
  EXPECT_EQ(MakeUnit(kTeamEnemy, 99, 100, 266, 0, 0, 0), kNoUnit);
  // The table loader refuses a row naming an impossible motion; put one in
  // the table by hand to reach the guard of creation itself.
  EXPECT_EQ(dbEnemy[kFixtureBadMotion].motion, 0) << "refused when the table was loaded";
  // The row has to be enabled as well, since a disabled row is refused whatever its motion is.
  dbEnemy[kFixtureBadMotion].enabled = 1;
  dbEnemy[kFixtureBadMotion].motion = -7;
  EXPECT_EQ(MakeUnit(kTeamEnemy, kFixtureBadMotion, 100, 266, 0, 0, 0), kNoUnit);
  // The second refusal repeats the first, so that the count of one log line below means once for
  // the row and not once for each try.
  EXPECT_EQ(MakeUnit(kTeamEnemy, kFixtureBadMotion, 100, 266, 0, 0, 0), kNoUnit);
  EXPECT_EQ(LogLinesWith("asset error"), 1) << "an impossible motion number is logged once";
  // None of the refused calls may leave a record in use.
  EXPECT_EQ(IsNoUnit(), 1);
}

TEST_F(RosterTest, CreationTakesTheFirstFreeRecordAndAFullRosterRefuses) {
  for (int i = 0; i < kMaxUnits; ++i) ASSERT_EQ(MakeUnit(kTeamEnemy, 0, 900, 300, 0, 0, 0), i);
  // The count is kept before the refused call, because a refusal must not be counted as an enemy
  // made.
  const int made = stBattle.enemiesMade;
  EXPECT_EQ(MakeUnit(kTeamEnemy, 0, 900, 300, 0, 0, 0), kNoUnit);
  EXPECT_EQ(stBattle.enemiesMade, made) << "nothing else changes";

  // Record 7 is now the only free one, and a unit of the other team gets it: both sides share one
  // table.
  FreeUnit(&stUnit[7]);
  EXPECT_EQ(stUnit[7].inUse, 0);
  EXPECT_EQ(MakeUnit(kTeamPlayer, 0, 100, 300, 0, 0, 0), 7);
}

TEST_F(RosterTest, ABeatenLeaderOfADefenseBattleReturnsAtTheEnemyEnd) {
  stBattle.mode = Defense;
  _UNIT* boss = Make(kTeamEnemy, 39, 700, 30, true);
  boss->avt.hp = 0.0f;
  // A single frame with no health carries out the whole defeat: the kill is counted, the leader is
  // moved to the enemy end with full health, and the wait of 45 seconds begins.
  Frame();
  ASSERT_EQ(boss->inUse, 1);
  EXPECT_EQ(stBattle.leadersKilled, 1);
  EXPECT_EQ(boss->reviveSec, 45);
  EXPECT_FLOAT_EQ(boss->avt.obj.x, 2000.0f - 64.0f);
  EXPECT_FLOAT_EQ(boss->avt.obj.z, 120.0f);
  EXPECT_FLOAT_EQ(boss->avt.hp, boss->avt.maxHp);
  // The battle runs 15 frames to the second, so 45 seconds take 675 frames. The leader becomes
  // active within two frames more, not necessarily on the frame where the wait reaches 0.
  Frames(45 * 15);
  EXPECT_EQ(boss->reviveSec, 0);
  Frames(2);
  EXPECT_EQ(boss->active, 1) << "back in the fight";

  // The same leader is used again: the mode is read when it dies, not when it was made, so
  // changing it here is enough.
  stBattle.mode = Champion;
  boss->avt.hp = 0.0f;
  Frame();
  EXPECT_EQ(boss->inUse, 0) << "a Champion leader stays dead";
  EXPECT_EQ(stBattle.leaderHP, 0);
}

TEST_F(RosterTest, ASoldierGivesItsPlaceBackUpToTheLimit) {
  stBattle.troopLimit = 3;
  // One place given back would make 3.9, which is cut to the limit of 3. From 1.0 the next one
  // gives a plain 2.0.
  stBattle.troopRoom = 2.9f;
  _UNIT* a = Make(kTeamPlayer, 0, 300, 50);
  _UNIT* b = Make(kTeamPlayer, 8, 300, 50);
  DestroyUnit(a);
  EXPECT_FLOAT_EQ(stBattle.troopRoom, 3.0f);
  stBattle.troopRoom = 1.0f;
  DestroyUnit(b);
  EXPECT_FLOAT_EQ(stBattle.troopRoom, 2.0f);
  EXPECT_EQ(stBattle.troopsLost, 2);

  _UNIT* caster = Make(kTeamPlayer, 1, 300, 50);
  caster->castOnce = 1;
  DestroyUnit(caster);
  EXPECT_EQ(stBattle.troopsLost, 2) << "a one-shot caster is simply freed";
  EXPECT_EQ(caster->inUse, 0);
}

TEST_F(RosterTest, AKilledEnemyClearsThePlayersTargetAndCountsForTheSection) {
  stBattle.championMode = 1;
  stBattle.sectionLeft = 5;
  _UNIT* e = Make(kTeamEnemy, 0, 700, 50);
  // Both pointers must be dropped along with the unit, because its record can be given to another
  // unit and the player would then be aiming at that one.
  pm.target = e;
  pm.skillTarget = e;
  DestroyUnit(e);
  EXPECT_EQ(pm.target, nullptr);
  EXPECT_EQ(pm.skillTarget, nullptr);
  EXPECT_EQ(stBattle.sectionLeft, 4);
  EXPECT_EQ(e->inUse, 0);
}

TEST_F(RosterTest, TheRecentDropHistoryCountsAndStartsOverWhenFull) {
  SetDropItemRand(11);
  SetDropItemRand(2);
  SetDropItemRand(11);
  EXPECT_EQ(GetDropItemRand(11), 2);
  EXPECT_EQ(GetDropItemRand(2), 1);
  // The loop runs from 3 to 99, adding 97 entries to the three above, which fills the history at
  // exactly 100.
  for (int i = 3; i < 100; ++i) SetDropItemRand(1);
  EXPECT_EQ(GetDropItemRand(1), 97);
  // The entry that finds the history full is not recorded either, so even its own count reads 0.
  SetDropItemRand(1);
  EXPECT_EQ(GetDropItemRand(1), 0) << "the 101st entry clears the history";
  EXPECT_EQ(GetDropItemRand(11), 0);
}

TEST_F(RosterTest, EndingATeamFreesTheWaitingAndFellsTheRest) {
  _UNIT* waiting = Make(kTeamEnemy, 0, 700, 50);
  // A delay still running marks a unit that has yet to appear. It is freed at once, while the one
  // already fighting has its health brought to 0.
  waiting->appearDelay = 5;
  _UNIT* fighting = Make(kTeamEnemy, 0, 700, 50);
  _UNIT* ally = Make(kTeamPlayer, 0, 300, 50);
  DestroyUnitAll(kTeamEnemy);
  EXPECT_EQ(waiting->inUse, 0);
  EXPECT_FLOAT_EQ(fighting->avt.hp, 0.0f);
  EXPECT_GT(ally->avt.hp, 0.0f);
}

TEST_F(RosterTest, Lookups) {
  _UNIT* e = Make(kTeamEnemy, 5, 700, 50);
  _UNIT* boss = Make(kTeamEnemy, 39, 1700, 50, true);
  Make(kTeamPlayer, 9, 300, 50);
  EXPECT_EQ(GetUnitFromAvt(&e->avt), e);
  EXPECT_EQ(GetAvtFromObj(&boss->avt.obj), &boss->avt);
  EXPECT_EQ(IsEnemyBoss(), 1);
  EXPECT_EQ(IsUnitInBattle(kTeamPlayer, 9), 1);
  EXPECT_EQ(IsUnitInBattle(kTeamPlayer, 8), 0);
  EXPECT_EQ(GetTotalLiveEnemy(), 2);
  // The link is set through the drawn object, so the unit that owns it has to be found first.
  SetUnitLinkAvtObj(&e->avt.obj, &boss->avt);
  EXPECT_EQ(e->linkAvt, &boss->avt);
  // Health, attack and scale come from the caller instead of the row, and the depth 30 is passed
  // as it is, not as a screen y like the one MakeUnit takes.
  const int preview = MakeUnitPos(kTeamPlayer, 2, 240, 30, 500, 44, 1.25f);
  ASSERT_NE(preview, kNoUnit);
  EXPECT_FLOAT_EQ(stUnit[preview].avt.maxHp, 500.0f);
  EXPECT_FLOAT_EQ(stUnit[preview].avt.attMin, 44.0f);
  EXPECT_FLOAT_EQ(stUnit[preview].avt.scale, 1.25f);
  EXPECT_FLOAT_EQ(stUnit[preview].avt.obj.z, 30.0f);
}

}  // namespace
