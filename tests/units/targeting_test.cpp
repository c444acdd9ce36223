// targeting_test.cpp — reach and sight tests and the nearest-target
// searches.
#include "unit_fixture.h"
#include "units/units.h"
#include "units/units_internal.h"

namespace {

// Pins down which bodies can be struck or seen and which one a search picks, mostly with pairs of
// positions one unit either side of a limit. The range tests pass loose bodies from At straight to
// the check, without touching the roster. The search tests fill the roster through Make, so a test
// that loops over cases empties it with InitUnitAll before each one. Some searches are repeated
// under the conditions of the unit step: OpenUnitIndex once the bodies are ready, then
// SetSteppingUnit, and both undone before the next case.
class TargetingTest : public UnitTest {};

// The default box is 20 wide, 50 high and 16 deep around (x, z), with y at its foot. The limits in
// the tests below come from it: half its left side is -5, and its front lies 8 before z.
_OBJECT At(float x, float z, _BOX body = {-10, -50, -8, 10, 0, 8}) {
  _OBJECT o{};
  o.x = x;
  o.y = 266.0f;
  o.z = z;
  o.body = body;
  return o;
}

// In width the other body counts with half its box, and touching is enough. At 565 the half box
// starts at 565 - 5 = 560, exactly 500 + 60, so it is in reach; at 566 it starts at 561 and is
// not.
TEST_F(TargetingTest, AttackReachIsTheSameBehindAsInFront) {
  const _OBJECT own = At(500, 100);
  struct Case {
    float otherX;
    int reach;
  } cases[] = {
      {436, 1},                  // its half box ends 59 behind the body
      {500 + 60 + 5, 1},         // x0/2 = -5: the half box starts 60 ahead
      {500 + 60 + 6, 0},
      {500 - 60 - 5, 1},
      {500 - 60 - 6, 0},
  };
  for (const Case& c : cases) {
    const _OBJECT other = At(c.otherX, 100);
    EXPECT_EQ(IsUnitAttRange(&own, &other, 60), c.reach) << "other at " << c.otherX;
  }
  // The front of the box is at 139 - 8 = 131, one past 100 + 60 / 2 = 130, although the two bodies
  // share the same x.
  const _OBJECT deep = At(500, 100 + 30 + 9);
  EXPECT_EQ(IsUnitAttRange(&own, &deep, 60), 0) << "half the reach in depth";
  const _OBJECT flying = At(500, 100);
  _OBJECT high = flying;
  // Both bodies share x and z here, so only the 120 between their heights can put the other out of
  // reach.
  high.y = 266.0f - 120.0f;
  EXPECT_EQ(IsUnitAttRange(&high, &flying, 60), 0);
}

TEST_F(TargetingTest, SightIsADistanceWithADepthBandForLongSight) {
  const _OBJECT own = At(500, 20);
  const _OBJECT near = At(600, 20);
  const _OBJECT far = At(700, 20);
  EXPECT_EQ(IsUnitTarRange(&own, &near, 100), 1);
  EXPECT_EQ(IsUnitTarRange(&own, &far, 100), 0);
  const _OBJECT across = At(500, 20 + 80 + 8);
  EXPECT_EQ(IsUnitTarRange(&own, &across, 160), 1) << "its depth band starts right at z + r/2";
  // The distance is only 89, well inside 160, so the band alone refuses it: 109 - 8 = 101 lies
  // past 20 + 80 = 100. With a sight of 96 the same pair passes on distance, though half of 96
  // would have been a far tighter band.
  const _OBJECT offBand = At(500, 20 + 80 + 9);
  EXPECT_EQ(IsUnitTarRange(&own, &offBand, 160), 0) << "its band starts beyond z + r/2";
  EXPECT_EQ(IsUnitTarRange(&own, &offBand, 96), 1) << "a short sight has no band";
}

// Both enemies start 30 away on opposite sides, so the one made first must win; moving the second
// to 480 makes it 20 away and the clear choice.
TEST_F(TargetingTest, TiesKeepTheEarlierUnitAndNearerWins) {
  _UNIT* seeker = Make(kTeamPlayer, 0, 500, 100);
  _UNIT* first = Make(kTeamEnemy, 0, 530, 100);
  _UNIT* second = Make(kTeamEnemy, 0, 470, 100);
  EXPECT_EQ(SearchTargetUnitAvt(kTeamEnemy, &seeker->avt.obj, 200), &first->avt);
  second->avt.obj.x = 480.0f;
  EXPECT_EQ(SearchTargetUnitAvt(kTeamEnemy, &seeker->avt.obj, 200), &second->avt);
  EXPECT_EQ(SearchCloseUnitObj(kTeamEnemy, &seeker->avt.obj, 200), &second->avt.obj);
  EXPECT_EQ(SearchTargetUnitAvt(kTeamEnemy, &seeker->avt.obj, 10), nullptr);
}

// The bodies that must be passed over stand nearer than the fogged one: dead at 2, charmed at 5
// and invisible at 10, against 20. Getting the fogged body back therefore shows that the target
// search skipped the other three instead of merely ranking them lower.
TEST_F(TargetingTest, WhatEachSearchMaySee) {
  _UNIT* seeker = Make(kTeamPlayer, 0, 500, 100);
  _UNIT* hidden = Make(kTeamEnemy, 33, 510, 100);
  hidden->invisible = 1;
  _UNIT* fogged = Make(kTeamEnemy, 0, 520, 100);
  fogged->fogged = 1;
  _UNIT* charmed = Make(kTeamEnemy, 0, 505, 100);
  charmed->avt.abnKind = ABN_CHARM;
  _UNIT* dead = Make(kTeamEnemy, 0, 502, 100);
  dead->avt.hp = 0.0f;

  EXPECT_EQ(SearchAttackUnitAvt(kTeamEnemy, &seeker->avt.obj, 60), nullptr)
      << "invisible, fogged, charmed and dead bodies cannot be struck";
  EXPECT_EQ(SearchTargetUnitAvt(kTeamEnemy, &seeker->avt.obj, 60), &fogged->avt) << "a fogged body is still seen";

  // The wounded body stands 30 away and a whole one only 10, so picking by distance would give the
  // wrong answer.
  _UNIT* wounded = Make(kTeamPlayer, 0, 530, 100);
  Make(kTeamPlayer, 0, 510, 100);
  wounded->avt.hp = 10.0f;
  EXPECT_EQ(SearchWeakUnitAvt(kTeamPlayer, &seeker->avt.obj, 100, 0), &wounded->avt);
  EXPECT_FLOAT_EQ(wounded->avt.hp, 10.0f);
  EXPECT_EQ(IsFrontUnitAvt(kTeamPlayer, &seeker->avt.obj, 40), 1);
}

// During the unit step a search looks only at the bodies its window can
// hold; a body at the very edge of each reach must still be found, and one
// just past it not, exactly as by the walk of the whole table.
TEST_F(TargetingTest, TheStepsWindowsReachTheEdgeOfEachTest) {
  enum Search { kAttack, kTarget, kWeak };
  struct Case {
    const char* what;
    Search search;
    // The diagonal cases use 57, 76 and 95, a 3-4-5 triangle times 19, so the distance is exactly
    // the reach; 58 across gives about 95.6 and falls outside. The wide body's half box starts 59
    // before its x, so at 119 it begins at 60 and at 120 it begins at 61.
    int reach;
    float dx, dz;
    _BOX body;
    bool found;
  } cases[] = {
      // A sight up to 96 has no depth band: it is a distance alone.
      {"sight on the diagonal, at the reach", kTarget, 95, 57, 76, {-10, -50, -8, 10, 0, 8}, true},
      {"sight on the diagonal, past it", kTarget, 95, 58, 76, {-10, -50, -8, 10, 0, 8}, false},
      {"sight straight across, at the reach", kTarget, 96, 0, 96, {-10, -50, -8, 10, 0, 8}, true},
      {"the wounded on the diagonal", kWeak, 95, -57, -76, {-10, -50, -8, 10, 0, 8}, true},
      {"a long sight's depth band", kTarget, 160, 0, 80 + 8, {-10, -50, -8, 10, 0, 8}, true},
      {"past a long sight's depth band", kTarget, 160, 0, 80 + 9, {-10, -50, -8, 10, 0, 8}, false},
      {"a wide body's half box at the reach", kAttack, 60, 60 + 59, 0, {-118, -50, -8, 118, 0, 8}, true},
      {"a wide body's half box past the reach", kAttack, 60, 60 + 60, 0, {-118, -50, -8, 118, 0, 8}, false},
      {"a deep body's box at half the reach", kAttack, 60, 0, 30 + 40, {-10, -50, -40, 10, 0, 40}, true},
      {"a deep body's box past half the reach", kAttack, 60, 0, 30 + 41, {-10, -50, -40, 10, 0, 40}, false},
  };
  for (const Case& c : cases) {
    InitUnitAll();
    _UNIT* seeker = Make(kTeamPlayer, 0, 800, 120);
    const int team = c.search == kWeak ? kTeamPlayer : kTeamEnemy;
    _UNIT* other = Make(team, 0, 800 + c.dx, 120 + c.dz);
    ASSERT_NE(other, nullptr);
    // Box and life are changed before the index opens, since the step's search judges bodies by
    // how they were when it began. The weak search takes the seeker's own team, but the seeker is
    // whole and cannot be the body found.
    other->avt.obj.body = c.body;
    if (c.search == kWeak) other->avt.hp = 1.0f;
    auto search = [&] {
      const _OBJECT* own = &seeker->avt.obj;
      switch (c.search) {
        case kAttack:
          return SearchAttackUnitAvt(team, own, c.reach);
        case kTarget:
          return SearchTargetUnitAvt(team, own, c.reach);
        case kWeak:
          return SearchWeakUnitAvt(team, own, c.reach, 0);
      }
      // The cast keeps every return of the lambda at one type; a bare nullptr would clash with the
      // deduced pointer type and not compile.
      return static_cast<_AVATAR*>(nullptr);
    };
    EXPECT_EQ(search() != nullptr, c.found) << c.what << ", the whole table";
    OpenUnitIndex();
    SetSteppingUnit(seeker);
    EXPECT_EQ(search() != nullptr, c.found) << c.what << ", the step's window";
    SetSteppingUnit(nullptr);
    CloseUnitIndex();
  }
}

// The step's search for the wounded passes over the bodies that were whole
// when the step began, unless they have been hurt since: by a blow, or by
// anything that takes life through AddAvtHP.
TEST_F(TargetingTest, DuringTheStepTheWoundedIncludeBodiesHurtSinceItBegan) {
  // Each way hurts the victim through a plain function pointer, which works because the lambdas
  // capture nothing.
  struct Way {
    const char* what;
    void (*hurt)(_UNIT* attacker, _UNIT* victim);
    bool wounded;
  } ways[] = {
      {"a blow", [](_UNIT* attacker, _UNIT* victim) { SetUnitDamage(attacker, victim); }, true},
      {"life taken", [](_UNIT*, _UNIT* victim) { AddAvtHP(&victim->avt, -5.0f); }, true},
      {"life given to a whole body", [](_UNIT*, _UNIT* victim) { AddAvtHP(&victim->avt, 5.0f); }, false},
  };
  for (const Way& w : ways) {
    InitUnitAll();
    _UNIT* healer = Make(kTeamPlayer, 0, 800, 120);
    _UNIT* other = Make(kTeamPlayer, 0, 830, 120);
    _UNIT* enemy = Make(kTeamEnemy, 0, 860, 120);
    ASSERT_NE(enemy, nullptr);
    ASSERT_FLOAT_EQ(other->avt.hp, other->avt.maxHp);
    // The index opens while all three bodies are whole and stays open across both searches, so the
    // second one can find the victim only if the hurt itself was noted.
    OpenUnitIndex();
    SetSteppingUnit(healer);
    EXPECT_EQ(SearchWeakUnitAvt(kTeamPlayer, &healer->avt.obj, 100, 0), nullptr) << w.what;
    w.hurt(enemy, other);
    // Checks that the way did what its row claims before the search is judged, so a blow that took
    // no life is not mistaken for a search that missed the victim.
    ASSERT_EQ(other->avt.hp < other->avt.maxHp, w.wounded) << w.what;
    EXPECT_EQ(SearchWeakUnitAvt(kTeamPlayer, &healer->avt.obj, 100, 0), w.wounded ? &other->avt : nullptr) << w.what;
    SetSteppingUnit(nullptr);
    CloseUnitIndex();
  }
}

}  // namespace
