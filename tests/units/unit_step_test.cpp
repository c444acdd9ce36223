// unit_step_test.cpp — the per-frame update: appearance, death, dying and
// revival, edges of the field, channelled skills and the counts the battle
// reads back.
#include "battle/battle.h"
#include "player/champion.h"
#include "shell/shell.h"
#include "unit_fixture.h"
#include "units/units.h"

namespace {

// Runs the whole roster step through Frame and checks what it leaves in the bodies and in the
// battle record. Tests set a body or the battle into the state just before an event, then step as
// many frames as the event needs; 15 frames make a second, which is how waits given in seconds
// become frame counts. Because a freed body's slot stays readable, its removal is checked through
// inUse.
class UnitStepTest : public UnitTest {};

// The delay reaches zero on the tenth frame, but the body is still inactive at the end of it; only
// the next step makes it active.
TEST_F(UnitStepTest, AUnitWithAnAppearanceDelayOfTenActsOnTheEleventhFrame) {
  _UNIT* u = Make(kTeamEnemy, 0, 1500, 100);
  u->appearDelay = 10;
  for (int f = 1; f <= 10; ++f) {
    Frame();
    EXPECT_EQ(u->active, 0) << "frame " << f;
  }
  EXPECT_EQ(u->appearDelay, 0);
  Frame();
  EXPECT_EQ(u->active, 1);
}

TEST_F(UnitStepTest, AnEnemyVanishesAtOnceWhileATroopPlaysItsDyingAction) {
  _UNIT* e = Make(kTeamEnemy, 0, 1500, 100);
  _UNIT* t = Make(kTeamPlayer, 0, 300, 100);
  e->avt.hp = 0.0f;
  t->avt.hp = 0.0f;
  Frame();
  EXPECT_EQ(e->inUse, 0);
  ASSERT_EQ(t->inUse, 1) << "state " << int(t->avt.state) << " count " << int(t->avt.stateCount) << " of "
                         << int(t->avt.frameCount);
  EXPECT_EQ(t->avt.state, AVT_DYING);
  // The fixture's dying action has three frames. The troop is still there after three steps in all
  // and gone after five.
  Frames(2);
  EXPECT_EQ(t->inUse, 1) << "still dying";
  Frames(2);
  EXPECT_EQ(t->inUse, 0);
}

TEST_F(UnitStepTest, TheChampionFallingASecondTimeInDefenseWaitsTwentySeconds) {
  stBattle.mode = Defense;
  _UNIT* c = Make(kTeamPlayer, kChampionKind, 200, 100);
  pm.champion = c;
  // The count and the flag are set by hand because life is zeroed directly, with no blow struck.
  stBattle.deaths = 2;
  stBattle.championDown = 1;
  c->avt.hp = 0.0f;
  // Five frames let the dying action run out, after which the champion is waiting instead of being
  // freed as a troop would be.
  Frames(5);
  ASSERT_EQ(c->inUse, 1);
  EXPECT_EQ(c->reviveSec, 20);
  EXPECT_EQ(c->reviveMax, 20);
  EXPECT_EQ(c->avt.action, AVT_REVIVE_WAIT);
  // The clock runs from frame 5 to 305, crossing the seconds at frames 15 to 300, exactly twenty
  // of them.
  Frames(20 * 15);
  EXPECT_EQ(stBattle.championDown, 0);
  EXPECT_EQ(c->avt.blinkFrames, 48);

  stBattle.mode = Infinity;
  c->reviveSec = 1;
  // Any 15 frames in a row cross one second, here at frame 315, which uses up the wait of 1.
  Frames(15);
  EXPECT_EQ(stBattle.floorState, FloorLost) << "an endless run ends when the wait runs out";
}

TEST_F(UnitStepTest, AnEnemyWalkingLeftStopsExactlyAtTheBaseZone) {
  // One step of 5 from 131 would end at 126, so the body has to be stopped at 128 and stay there
  // for the remaining frames.
  _UNIT* e = Make(kTeamEnemy, 0, 131, 100);
  e->avt.obj.vx = -5.0f;
  e->avt.speed = 5.0f;
  Frames(4);
  EXPECT_FLOAT_EQ(e->avt.obj.x, 128.0f);

  _UNIT* r = Make(kTeamEnemy, 0, 1990, 100);
  r->avt.aiMode = 2;
  r->avt.obj.vx = 6.0f;
  stBattle.phase = Finishing;
  Frames(3);
  EXPECT_EQ(r->inUse, 0) << "a retreating enemy leaves at the right edge";
}

TEST_F(UnitStepTest, TheRosterRecountsTheBattleEveryFrame) {
  Make(kTeamPlayer, 0, 300, 50);
  Make(kTeamPlayer, 1, 300, 110);
  Make(kTeamPlayer, 8, 320, 80);
  Make(kTeamEnemy, 0, 1600, 80);
  Make(kTeamEnemy, 39, 1900, 80, true);
  // A wrong count put in beforehand shows that the step counts from nothing instead of adding to
  // the old value.
  stBattle.liveEnemies = 99;
  Frame();
  EXPECT_EQ(stBattle.liveAllies, 3);
  EXPECT_EQ(stBattle.liveEnemies, 2);
  // Kinds 0 and 1 are of class 0 and take a quarter place each, kind 8 is of class 1 and takes a
  // whole one: 0.25 + 0.25 + 1. Only the latter appears in heroOnField, so kind 0 stays at zero
  // there.
  EXPECT_FLOAT_EQ(stBattle.troopsInUse, 1.5f);
  EXPECT_EQ(stBattle.heroOnField[8], 1);
  EXPECT_EQ(stBattle.heroOnField[0], 0);
  EXPECT_EQ(stBattle.leaderMaxHP, 200);
  EXPECT_EQ(stBattle.leadersMaxHP, 200);
}

// Squads called without taking a place take none while they march, so they
// never hold back another call.
TEST_F(UnitStepTest, MarchingSoldiersTakeNoTroopPlace) {
  for (int lane = 0; lane < 4; ++lane) Make(kTeamPlayer, kFixtureMarcher, 300, 50 + 30 * lane);
  Make(kTeamPlayer, 0, 300, 50);
  Frame();
  EXPECT_EQ(stBattle.liveAllies, 5);
  EXPECT_FLOAT_EQ(stBattle.troopsInUse, 0.25f) << "only the soldier of class 0 takes a quarter place";
}

TEST_F(UnitStepTest, AMarchingCasterAtTheFrontierIsFreed) {
  stBattle.frontier = 600;
  _UNIT* m = Make(kTeamPlayer, kFixtureMarcher, 560, 100);
  m->avt.speed = 8.0f;
  Frames(30);
  EXPECT_EQ(m->inUse, 0);
}

// A hunt's section is finished only by killing its enemies; one knocked
// into the clouds past the open field would stand there hidden and
// untargetable for ever, so it is held at the frontier where the champion
// can reach it.
TEST_F(UnitStepTest, AChampionModeEnemyPastTheFrontierIsHeldAtIt) {
  stBattle.mode = Champion;
  stBattle.frontier = 600;
  _UNIT* e = Make(kTeamEnemy, 0, 680, 100);
  _UNIT* inside = Make(kTeamEnemy, 0, 420, 100);
  Frame();
  EXPECT_LE(e->avt.obj.x, 600.0f);
  // The margin of 10 leaves room for a step to the left taken in the same frame as the hold.
  EXPECT_GE(e->avt.obj.x, 590.0f);
  EXPECT_LT(inside->avt.obj.x, 440.0f) << "a body inside the open field is left where it walks";
  _UNIT* leader = Make(kTeamEnemy, 0, 1500, 100);
  leader->isBoss = 1;
  Frame();
  EXPECT_FLOAT_EQ(leader->avt.obj.x, 1500.0f) << "the leader waits at the far end";
  stBattle.mode = Defense;
  _UNIT* d = Make(kTeamEnemy, 0, 700, 100);
  Frame();
  EXPECT_GT(d->avt.obj.x, 600.0f) << "Defense waves enter from beyond the frontier";
}

TEST_F(UnitStepTest, ASelfDestructorBurstsOnItsFrameWithoutRewards) {
  stBattle.mode = Infinity;
  stBattle.floorEnemiesLeft = 3;
  _UNIT* b = Make(kTeamEnemy, 22, 900, 100);
  SetAction(&b->avt, AVT_SKILL);
  // Frame and length are set by hand after SetAction, since no action in the fixture's motion file
  // has more than three frames and playing it would never reach frame 18.
  b->avt.frame = 18;
  b->avt.frameCount = 20;
  Frame();
  EXPECT_EQ(b->inUse, 0);
  EXPECT_EQ(stBattle.floorEnemiesLeft, 2);
  EXPECT_EQ(stBattle.leadersKilled, 0);
}

TEST_F(UnitStepTest, AChannelledSkillHoldsTheBodyForItsSeconds) {
  _UNIT* c = Make(kTeamPlayer, kChampionKind, 300, 100);
  pm.champion = c;
  Frame();
  ASSERT_NE(UseUnitSkill(c, kSkillChannel, 1), nullptr);
  // A speed given in the middle of the channel must be gone after one step, while the skill goes
  // on.
  c->avt.obj.vx = 3.0f;
  Frame();
  EXPECT_EQ(c->avt.state, AVT_SKILL);
  EXPECT_FLOAT_EQ(c->avt.obj.vx, 0.0f);
  // Three seconds for the channel and one to spare, as it does not begin on a whole second.
  Frames(3 * 15 + 15);
  EXPECT_NE(c->avt.state, AVT_SKILL) << "the channel ends after its seconds";
  EXPECT_EQ(c->channelSec, 0);
}

}  // namespace
