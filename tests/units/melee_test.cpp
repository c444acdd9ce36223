// melee_test.cpp — one attack frame's hits, the damage of a blow with its
// reactions, the area effects, and picking under the finger.
#include "battle/battle.h"
#include "player/champion.h"
#include "unit_fixture.h"
#include "units/units.h"
#include "units/units_internal.h"
#include "world/world.h"

namespace {

// Resolves single blows and area effects on hand-placed units and reads the health, reactions,
// buffs and links they leave. Striker starts a skill and brings its boxes up to date, after which
// CheckUnitAtt handles one frame's hits; victims can be made after the striker, since they are
// looked up only then. Other tests skip the boxes and call SetUnitDamage, the area functions or
// the picking functions directly. Inside a unit step the barricades come from an index, so that
// test has to open it, name the stepping unit, and undo both afterwards.
class MeleeTest : public UnitTest {
 protected:
  // An attacker in the middle of its blow, the attack box out.
  static _UNIT* Striker(int team, float x, int skill) {
    _UNIT* a = Make(team, 0, x, 100);
    // EXPECT_NE is used because ASSERT_NE returns without a value, which a function returning a
    // unit cannot do.
    EXPECT_NE(UseUnitSkill(a, skill, 1), nullptr);
    // No frame runs between starting the skill and CheckUnitAtt, so the attack box has to be
    // worked out here.
    UpdateAvtCol(&a->avt);
    return a;
  }
};

TEST_F(MeleeTest, ABlowDamagesOnceUntilTheVictimStopsBlinking) {
  _UNIT* a = Striker(kTeamEnemy, 500, kSkillBlow);
  _UNIT* v = Make(kTeamPlayer, 0, 480, 100);
  CheckUnitAtt(a);
  EXPECT_FLOAT_EQ(v->avt.hp, 90.0f);
  EXPECT_EQ(v->avt.blinkFrames, 3);
  EXPECT_EQ(v->hpBarTimer, 32);
  // No frame has passed, so the 3 blink frames from the first blow still protect the victim and
  // its health stays at 90.
  CheckUnitAtt(a);
  EXPECT_FLOAT_EQ(v->avt.hp, 90.0f) << "a blinking body cannot be hit again";
}

TEST_F(MeleeTest, AnAttackerInTheFogHitsHarder) {
  _UNIT* a = Make(kTeamEnemy, 0, 500, 100);
  _UNIT* v = Make(kTeamPlayer, 0, 480, 100);
  a->fogged = 1;
  EXPECT_EQ(SetUnitDamage(a, v), 1);
  // The blow takes 15 of 100, where the same row took 10 in the test above.
  EXPECT_FLOAT_EQ(v->avt.hp, 85.0f);
}

TEST_F(MeleeTest, HitReactionsSpareLeadersAndBodiesInTheirAttack) {
  _UNIT* a = Make(kTeamPlayer, 0, 480, 100);
  _UNIT* plain = Make(kTeamEnemy, 0, 500, 100);
  _UNIT* busy = Make(kTeamEnemy, 0, 500, 100);
  _UNIT* boss = Make(kTeamEnemy, 39, 500, 100, true);
  SetAction(&busy->avt, AVT_SKILL);
  // Calling SetUnitDamage directly leaves boxes and victim limits out of it, so the three bodies
  // on one spot differ only in how they react.
  for (_UNIT* v : {plain, busy, boss}) SetUnitDamage(a, v);
  EXPECT_EQ(plain->avt.state, AVT_HIT);
  EXPECT_EQ(plain->goalAvt, &a->avt) << "a struck enemy turns on its attacker";
  EXPECT_EQ(busy->avt.state, AVT_SKILL);
  EXPECT_EQ(boss->avt.state, AVT_STAND);
  EXPECT_FLOAT_EQ(plain->avt.obj.dir, -2.0f);
}

TEST_F(MeleeTest, AVictimLimitStrikesOnlyTheFirstBodiesInTableOrder) {
  _UNIT* a = Striker(kTeamEnemy, 500, kSkillTwoVictims);
  _UNIT* v[3];
  // The bodies stand at 470, 475 and 480, so the last made is the nearest to the attacker at 500.
  // It is the one spared, which shows that the limit of two follows the table and not the
  // distance.
  for (int i = 0; i < 3; ++i) v[i] = Make(kTeamPlayer, 0, 470.0f + 5.0f * i, 100);
  CheckUnitAtt(a);
  EXPECT_LT(v[0]->avt.hp, 100.0f);
  EXPECT_LT(v[1]->avt.hp, 100.0f);
  EXPECT_FLOAT_EQ(v[2]->avt.hp, 100.0f);
}

TEST_F(MeleeTest, ABarricadeTakesTheBlowFirst) {
  _UNIT* a = Striker(kTeamPlayer, 500, kSkillBlow);
  a->avt.obj.flip = 1;
  _UNIT* soldier = Make(kTeamEnemy, 0, 530, 100);
  // The wall is made after the soldier and so comes later in the roster; it still takes the blow,
  // because barricades are looked for before other victims.
  _UNIT* wall = Make(kTeamEnemy, 24, 520, 100);
  a->avt.obj.x = 500.0f;
  CheckUnitAtt(a);
  EXPECT_LT(wall->avt.hp, wall->avt.maxHp);
  EXPECT_FLOAT_EQ(soldier->avt.hp, soldier->avt.maxHp);
}

// During the unit step the barricades are looked up from those listed when
// it began and those made since; the first of them in the roster that the
// blow reaches takes it, as in a walk of the whole table.
TEST_F(MeleeTest, DuringTheStepTheFirstBarricadeInReachTakesTheBlow) {
  struct Case {
    const char* what;
    bool madeDuringTheStep;
  } cases[] = {{"barricades there when the step began", false}, {"barricades made during the step", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    InitUnitAll();
    _UNIT* a = Striker(kTeamPlayer, 500, kSkillBlow);
    a->avt.obj.flip = 1;
    a->avt.obj.x = 500.0f;
    _UNIT* soldier = Make(kTeamEnemy, 0, 530, 100);
    _UNIT* walls[2] = {nullptr, nullptr};
    auto makeWalls = [&] {
      // The wall made first stands further from the attacker, 20 against 15, so choosing the
      // nearest would strike the wrong one.
      walls[0] = Make(kTeamEnemy, 24, 520, 100);
      walls[1] = Make(kTeamEnemy, 24, 515, 100);
    };
    if (!c.madeDuringTheStep) makeWalls();
    OpenUnitIndex();
    if (c.madeDuringTheStep) {
      makeWalls();
      // The index lists what existed when it was opened. Walls made later have to be reported one
      // by one, or the lookup would not know them.
      for (_UNIT* w : walls) NoteUnitMade(GetUnitIndex(w));
    }
    SetSteppingUnit(a);
    CheckUnitAtt(a);
    // The step is closed before any ASSERT, because a failed ASSERT leaves the test at once and
    // would carry an open index into the next one.
    SetSteppingUnit(nullptr);
    CloseUnitIndex();
    ASSERT_NE(walls[0], nullptr);
    ASSERT_NE(walls[1], nullptr);
    EXPECT_LT(walls[0]->avt.hp, walls[0]->avt.maxHp) << "the first barricade in the roster";
    EXPECT_FLOAT_EQ(walls[1]->avt.hp, walls[1]->avt.maxHp);
    EXPECT_FLOAT_EQ(soldier->avt.hp, soldier->avt.maxHp);
  }
}

TEST_F(MeleeTest, AnAuraRaisesTheAttackOfFriendsInReach) {
  _UNIT* drummer = Striker(kTeamPlayer, 500, kSkillAura);
  // The friends are 60 and 200 away, one on each side of the aura's reach; the foe at 20 is well
  // inside it and must still go unhurt.
  _UNIT* near = Make(kTeamPlayer, 0, 560, 100);
  _UNIT* far = Make(kTeamPlayer, 0, 700, 100);
  _UNIT* foe = Make(kTeamEnemy, 0, 520, 100);
  CheckUnitAtt(drummer);
  EXPECT_EQ(near->avt.buff[0].inUse, 1);
  EXPECT_EQ(near->avt.buff[0].type, kOrderAttackUp);
  EXPECT_EQ(far->avt.buff[0].inUse, 0);
  EXPECT_FLOAT_EQ(foe->avt.hp, foe->avt.maxHp) << "an aura strikes no one";
}

TEST_F(MeleeTest, ACharmingBlowBindsTheVictimToItsCharmer) {
  _UNIT* a = Striker(kTeamEnemy, 500, kSkillCharm);
  _UNIT* v = Make(kTeamPlayer, 0, 480, 100);
  CheckUnitAtt(a);
  ASSERT_EQ(v->avt.abnKind, ABN_CHARM);
  // The link is kept on the charmer, which renews the charm through it each time it is drawn.
  EXPECT_EQ(a->linkAvt, &v->avt);
}

TEST_F(MeleeTest, AreaEffectsHealRaiseAndTaunt) {
  _UNIT* healer = Make(kTeamPlayer, 9, 500, 100);
  _UNIT* hurt = Make(kTeamPlayer, 0, 540, 100);
  _UNIT* farHurt = Make(kTeamPlayer, 0, 800, 100);
  hurt->avt.hp = farHurt->avt.hp = 50.0f;
  // Here the team passed is the one that gets healed. Within 100, the friend 40 away goes from 50
  // to 70, and the one 300 away gets nothing.
  HealCloseAvt(kTeamPlayer, &healer->avt.obj, 100, 20);
  EXPECT_FLOAT_EQ(hurt->avt.hp, 70.0f);
  EXPECT_FLOAT_EQ(farHurt->avt.hp, 50.0f);

  // AddAttCloseAvt takes no radius of its own, so the reach comes from the caster's range.
  healer->avt.range = 100.0f;
  AddAttCloseAvt(&healer->avt);
  EXPECT_EQ(hurt->avt.buff[0].type, BUFF_ATTACK);
  EXPECT_EQ(farHurt->avt.buff[0].inUse, 0);

  _UNIT* foe = Make(kTeamEnemy, 0, 600, 100);
  _UNIT* farFoe = Make(kTeamEnemy, 0, 1200, 100);
  // Here the team passed is the one left alone. The foe at 100 is within 480 and the one at 700 is
  // not.
  FuryCloseAvt(kTeamPlayer, &healer->avt, 480);
  EXPECT_EQ(foe->tauntAvt, &healer->avt);
  EXPECT_EQ(farFoe->tauntAvt, nullptr);
  EXPECT_EQ(hurt->tauntAvt, nullptr) << "its own side is spared";
}

TEST_F(MeleeTest, PickingFindsTheFirstEnemyDrawnUnderTheFinger) {
  Make(kTeamPlayer, 0, 300, 100);
  _UNIT* first = Make(kTeamEnemy, 0, 300, 100);
  Make(kTeamEnemy, 0, 302, 100);
  const float y = 266.0f + 100.0f - 20.0f;
  EXPECT_EQ(TargetUnit(300.0f, y), GetUnitIndex(first));
  EXPECT_EQ(TargetUnit(900.0f, y), kNoUnit);
  EXPECT_EQ(IsTouchUnit(first, 300.0f, y), 1);
  // A point 15 to the right of the body's centre is a hit and one 21 to the right is a miss, so
  // the edge lies between them.
  EXPECT_EQ(IsCol(&first->avt.obj, 315.0f, 266.0f + 100.0f), 1);
  EXPECT_EQ(IsCol(&first->avt.obj, 321.0f, 266.0f + 100.0f), 0);
}

}  // namespace
