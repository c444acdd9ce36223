// behaviour_test.cpp — each decision step's main rule: soldiers, heroes,
// the healer and marching casters; the common enemy rule with wolves,
// assassins and charmers; the leader; the under skeletons' travel.
#include "battle/battle.h"
#include "player/champion.h"
#include "unit_fixture.h"
#include "units/units.h"
#include "world/world.h"

namespace {

// Places a few units with Make, writes the fields a decision depends on, then calls AI_Unit,
// AI_Enemy or DrawUnit directly rather than running frames. One call stands for one decision, so
// the tests read the outcome from the unit itself: goalAvt, velocity, state, hideMove, aiParam.
// The battle mode, phase, frontier and clock come from the shared stBattle and the champion from
// pm, and both have to be set before the call that reads them. Tests that loop over cases call
// InitUnitAll first, so units of one case cannot become goals in the next.
class BehaviourTest : public UnitTest {};

TEST_F(BehaviourTest, ASoldierSeesAtLeast160AndAcrossTheFieldOnceTheWavesAreDone) {
  _UNIT* archer = Make(kTeamPlayer, 3, 500, 100);   // range 60
  // At 150 the foe is far outside the archer's own range of 60 but inside the least sight of 160,
  // so it becomes the goal.
  _UNIT* foe = Make(kTeamEnemy, 0, 500 + 150, 100);
  AI_Unit(archer);
  EXPECT_EQ(archer->goalAvt, &foe->avt);
  // At 200 the foe is out of sight, and the decision must also drop the goal that the previous
  // call set. The Finishing phase then brings the same foe back at the same distance.
  foe->avt.obj.x = 500 + 200;
  AI_Unit(archer);
  EXPECT_EQ(archer->goalAvt, nullptr);
  stBattle.phase = Finishing;
  AI_Unit(archer);
  EXPECT_EQ(archer->goalAvt, &foe->avt);
}

TEST_F(BehaviourTest, AStunnedSoldierTakesNoDecision) {
  _UNIT* s = Make(kTeamPlayer, 0, 500, 100);
  _UNIT* foe = Make(kTeamEnemy, 0, 560, 100);
  s->avt.abnKind = ABN_STUN;
  // The count of 5 is a marker: finding it unchanged shows that the stunned soldier left the step
  // before its counter moved, not merely that it found no goal.
  s->avt.aiCount = 5;
  AI_Unit(s);
  EXPECT_EQ(s->goalAvt, nullptr);
  EXPECT_EQ(s->avt.aiCount, 5);
  (void)foe;
}

TEST_F(BehaviourTest, ATauntDrawsASoldierAndAnEnemy) {
  _UNIT* s = Make(kTeamPlayer, 0, 500, 100);
  // The taunter stands 400 away, beyond the sight of 160, so only the taunt can make it the goal.
  _UNIT* taunter = Make(kTeamEnemy, 0, 900, 100);
  s->tauntAvt = &taunter->avt;
  AI_Unit(s);
  EXPECT_EQ(s->goalAvt, &taunter->avt);
  // A dead taunter must lose its hold at the next decision, or the soldier would keep a pointer to
  // a body that is gone. The soldier then faces its own way again, +2.
  taunter->avt.hp = 0.0f;
  AI_Unit(s);
  EXPECT_EQ(s->tauntAvt, nullptr);
  EXPECT_FLOAT_EQ(s->avt.obj.dir, 2.0f);
}

TEST_F(BehaviourTest, AWolfInDefenseLeapsOverSoldiersButBitesHeroes) {
  stBattle.mode = Defense;
  _UNIT* wolf = Make(kTeamEnemy, 27, 500, 100);
  _UNIT* soldier = Make(kTeamPlayer, 0, 470, 100);
  wolf->goalAvt = &soldier->avt;
  // Engaged mode, a goal and a high attack count are written by hand so that a single call reaches
  // the choice between leaping and biting.
  wolf->avt.aiMode = 1;
  wolf->avt.attTarget = &soldier->avt.obj;
  wolf->avt.attCount = 100;
  wolf->avt.newTick = 1;
  SetAction(&wolf->avt, AVT_STAND);
  AI_Enemy(wolf);
  EXPECT_EQ(wolf->hideMove, 1);
  EXPECT_EQ(wolf->leapCooldown, 128);
  EXPECT_FLOAT_EQ(wolf->avt.obj.vx, -24.0f) << "12 per frame, the way it faces (dir -2)";
  EXPECT_FLOAT_EQ(wolf->avt.obj.vy, -24.0f);

  // The second pair repeats the 30 pixel gap but stands 1000 further on, away from the first
  // soldier. Its goal comes from row 8, a hero, and that turns the leap into a bite.
  _UNIT* wolf2 = Make(kTeamEnemy, 28, 1500, 100);
  _UNIT* hero = Make(kTeamPlayer, 8, 1470, 100);
  wolf2->goalAvt = &hero->avt;
  wolf2->avt.aiMode = 1;
  wolf2->avt.attCount = 100;
  wolf2->avt.newTick = 1;
  AI_Enemy(wolf2);
  EXPECT_EQ(wolf2->hideMove, 0);
  EXPECT_EQ(wolf2->avt.state, AVT_SKILL) << "it bites the hero";
}

TEST_F(BehaviourTest, AWolfOfTheEndlessFloorsLeapsAtABodyClose) {
  stBattle.mode = Infinity;
  _UNIT* wolf = Make(kTeamEnemy, 27, 500, 100);
  _UNIT* soldier = Make(kTeamPlayer, 0, 400, 100);
  // No goal or mode is prepared here: the wolf has to find the soldier 100 away and leap within
  // the same decision.
  AI_Enemy(wolf);
  EXPECT_EQ(wolf->hideMove, 1);
  EXPECT_LT(wolf->avt.obj.vx, -11.0f) << "straight at the soldier";
  EXPECT_FLOAT_EQ(wolf->avt.obj.vy, -24.0f);
  EXPECT_EQ(wolf->goalAvt, &soldier->avt);
}

TEST_F(BehaviourTest, OnlyTheSideSteppingAssassinsStepAside) {
  for (int kind : {33, 34, 35}) {
    InitUnitAll();
    _UNIT* a = Make(kTeamEnemy, kind, 500, 100);
    // The soldier's depth is 120 against the assassin's 100, so a step toward the goal's side has
    // to give a positive vz.
    _UNIT* s = Make(kTeamPlayer, 0, 480, 120);
    a->goalAvt = &s->avt;
    a->avt.aiMode = 1;
    a->avt.attCount = 100;
    a->avt.newTick = 1;
    AI_Enemy(a);
    EXPECT_EQ(a->hideMove, kind == 34 ? 0 : 1) << "kind " << kind;
    if (kind != 34) EXPECT_FLOAT_EQ(a->avt.obj.vz, 8.0f) << "toward the goal's side";
  }
}

TEST_F(BehaviourTest, AWoundedLeaderOfAnAttackBattleFallsBack) {
  stBattle.mode = Attack;
  _UNIT* boss = Make(kTeamEnemy, 39, 900, 100, true);
  Make(kTeamPlayer, 0, 850, 100);
  // 29 % is just under the limit. The soldier 50 away would otherwise be an obvious goal, so the
  // null goal below shows that falling back comes before fighting.
  boss->avt.hp = boss->avt.maxHp * 0.29f;
  AI_Enemy(boss);
  EXPECT_EQ(boss->aiParam, 2);
  EXPECT_EQ(boss->avt.aiMode, 2);
  EXPECT_EQ(boss->goalAvt, nullptr);
  EXPECT_FLOAT_EQ(boss->avt.obj.dir, 2.0f) << "it turns toward the right end";
  EXPECT_GT(boss->avt.obj.vx, 0.0f);
}

// "Below 30 %" is exact: a body at exactly 30 % of its health holds on.
TEST_F(BehaviourTest, ALeaderAtExactlyThirtyPercentHoldsOn) {
  // The first three rows sit exactly on the limit, where rounding matters: in float, 100 * 0.3f
  // comes out slightly above 30, so a plain hp < maxHp * 0.3f would send a leader with 30 of 100
  // back. The rows 29.99 of 100 and 59.5 of 200 (29.75 %) are truly below it.
  struct Case {
    float maxHp, hp;
    bool fallsBack;
  } const cases[] = {{100, 30, false}, {200, 60, false}, {1000, 300, false},
                     {100, 29.99f, true}, {200, 59.5f, true}, {100, 31, false}};
  stBattle.mode = Attack;
  for (const Case& c : cases) {
    InitUnitAll();
    _UNIT* boss = Make(kTeamEnemy, 39, 900, 100, true);
    Make(kTeamPlayer, 0, 850, 100);
    boss->avt.maxHp = c.maxHp;
    boss->avt.hp = c.hp;
    AI_Enemy(boss);
    EXPECT_EQ(boss->aiParam == 2, c.fallsBack) << c.hp << " of " << c.maxHp;
  }
}

TEST_F(BehaviourTest, ALeaderOfAChampionBattleWaitsUntilTheFieldIsOpen) {
  stBattle.mode = Champion;
  // The soldier is only 20 away, yet the leader ignores it while the frontier is short of the
  // map's full width. Only the frontier changes between the two calls.
  stBattle.frontier = 1000;
  _UNIT* boss = Make(kTeamEnemy, 39, 1900, 100, true);
  Make(kTeamPlayer, 0, 1880, 100);
  AI_Enemy(boss);
  EXPECT_EQ(boss->goalAvt, nullptr);
  stBattle.frontier = swMapW;
  AI_Enemy(boss);
  EXPECT_NE(boss->goalAvt, nullptr);
}

TEST_F(BehaviourTest, AnUnderSkeletonPassesSoldiersAndSurfacesByTheChampion) {
  _UNIT* under = Make(kTeamEnemy, 30, 600, 100);
  ASSERT_EQ(under->underground, 1);
  _UNIT* soldier = Make(kTeamPlayer, 0, 580, 100);
  AI_Enemy(under);
  EXPECT_EQ(under->underground, 1);
  EXPECT_FLOAT_EQ(under->avt.obj.vx, -8.0f) << "travels on (4 per frame the way it faces)";

  _UNIT* champion = Make(kTeamPlayer, kChampionKind, 590, 100);
  pm.champion = champion;
  // With the soldier moved off, the champion is the one body close by. It counts as the champion
  // through pm.champion as well as its kind.
  soldier->avt.obj.x = 300.0f;
  // An attack speed of 3 sets the wait: two decisions beside the champion leave the skeleton
  // underground and the third brings it up.
  under->avt.attSpd = 3.0f;
  for (int i = 0; i < 2; ++i) AI_Enemy(under);
  EXPECT_EQ(under->underground, 1);
  AI_Enemy(under);
  EXPECT_EQ(under->underground, 0);
  EXPECT_EQ(under->avt.aiMode, 1) << "it comes up already engaged";
}

TEST_F(BehaviourTest, AHealerGoesForTheWoundedAndFollowsTheChampionOtherwise) {
  _UNIT* healer = Make(kTeamPlayer, 9, 500, 100);
  healer->avt.range = 60.0f;
  _UNIT* champion = Make(kTeamPlayer, kChampionKind, 300, 100);
  pm.champion = champion;
  // The wounded soldier is 200 to the right of the healer and the champion 200 to the left, so the
  // sign of vx tells which of them it is heading for.
  _UNIT* hurt = Make(kTeamPlayer, 0, 700, 100);
  AI_Unit(healer);
  EXPECT_EQ(healer->aiParam, 3);
  hurt->avt.hp = 20.0f;
  AI_Unit(healer);
  EXPECT_EQ(healer->aiParam, 3);
  EXPECT_GT(healer->avt.obj.vx, 0.0f) << "toward the wounded soldier";
  hurt->avt.hp = hurt->avt.maxHp;
  AI_Unit(healer);
  EXPECT_LT(healer->avt.obj.vx, 0.0f) << "back toward the champion";
}

TEST_F(BehaviourTest, AMarchingCasterWalksOnAtHalfPace) {
  _UNIT* m = Make(kTeamPlayer, kFixtureMarcher, 300, 100);
  AI_Unit(m);
  EXPECT_FLOAT_EQ(m->avt.obj.vx, 2.0f) << "speed 2, facing +2, halved";
  EXPECT_EQ(m->avt.state, AVT_SKILL) << "casting as it goes";
}

TEST_F(BehaviourTest, ACharmLastsWhileItsCharmerIsDrawnAndTwoSecondsMore) {
  _UNIT* charmer = Make(kTeamEnemy, 0, 700, 100);
  _UNIT* troop = Make(kTeamPlayer, 0, 680, 100);
  SetAdnormal(&troop->avt, ABN_CHARM, 2, 0.0f, 0);
  charmer->linkAvt = &troop->avt;
  // Each draw of the charmer moves the end of the charm to the current second plus 2: 10 gives 12,
  // and 30 gives 32. The link from charmer to troop is what the draw follows.
  stBattle.seconds = 10;
  DrawUnit(GetUnitIndex(charmer));
  EXPECT_EQ(troop->avt.abnKind, ABN_CHARM);
  EXPECT_EQ(troop->avt.abnEnd, 12);
  stBattle.seconds = 30;
  DrawUnit(GetUnitIndex(charmer));
  EXPECT_EQ(troop->avt.abnEnd, 32);
}

TEST_F(BehaviourTest, ASelfDestructorSwellsBeforeItBursts) {
  _UNIT* b = Make(kTeamEnemy, 22, 700, 100);
  SetAction(&b->avt, AVT_SKILL);
  // The frame is written by hand, so the swelling is read at one point of the action without
  // running the frames before it.
  b->avt.frame = 10;
  DrawUnit(GetUnitIndex(b));
  EXPECT_NEAR(b->avt.scale, 1.1f, 1e-5f);
  EXPECT_EQ(b->drawn, 1);
}

}  // namespace
