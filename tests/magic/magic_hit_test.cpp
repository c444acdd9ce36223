// magic_hit_test.cpp — what a magic does to the bodies it reaches: victims
// counted, the blink that shields a body just struck, barricades that stop
// magic, the champion's defence and guard, poison, charm and other states,
// healing given to the player's own side, auras, and seekers that strike
// only their target.
#include <gtest/gtest.h>

#include "magic_fixture.h"
#include "player/champion.h"

namespace {

// Most tests launch one magic beside a body and call CheckMagicCol once, which shows the result of
// a single strike before any blink is counted down. Frames is used where flight, lifetime or
// removal matters. Foes start with 100 health, so the expected values are 100 less the damage
// dealt.
class MagicHitTest : public MagicTest {};

TEST_F(MagicHitTest, VictimLimitCountsBodiesAndZeroPassesThroughThemAll) {
  _OBJECT caster = Caster(300.0f, 100.0f);
  _UNIT* a = Body(1, kTeamEnemy, 320.0f, 100.0f);
  _UNIT* b = Body(2, kTeamEnemy, 360.0f, 100.0f);
  _UNIT* c = Body(3, kTeamEnemy, 400.0f, 100.0f);

  _SKILL limited = Skill(kMagicBolt, kActFlyHit, 10, 40);
  // Two victims are allowed. The first frame strikes the body at 320 and leaves one hit; the
  // second strikes the one at 360 and uses it up. The magic is then gone, so ten more frames can't
  // touch the body at 400.
  limited.victimLimit = 2;
  _MAGIC* m = Launch(kTeamPlayer, &caster, limited, 10.0f);
  Frames(1);
  EXPECT_FLOAT_EQ(a->avt.hp, 90.0f);
  EXPECT_EQ(m->hitsLeft, 1);
  EXPECT_TRUE(m->inUse);
  Frames(1);
  EXPECT_FLOAT_EQ(b->avt.hp, 90.0f);
  EXPECT_FALSE(m->inUse) << "removed after its second victim";
  Frames(10);
  EXPECT_FLOAT_EQ(c->avt.hp, 100.0f);

  InitMagicAll();
  InitObjPtr();
  a->avt.hp = b->avt.hp = c->avt.hp = 100.0f;
  // Only the two bodies struck so far can still be blinking, and a blink left over would hide them
  // from the second magic.
  a->avt.blinkFrames = b->avt.blinkFrames = 0;
  // The victim limit stays 0 here. The magic lives through 11 frames, time enough to pass all
  // three bodies at 10 a frame, and the twelfth ends it.
  _SKILL unlimited = Skill(kMagicBolt, kActFlyHit, 10, 12);
  m = Launch(kTeamPlayer, &caster, unlimited, 10.0f);
  Frames(11);
  EXPECT_TRUE(m->inUse);
  EXPECT_LT(a->avt.hp, 100.0f);
  EXPECT_LT(b->avt.hp, 100.0f);
  EXPECT_LT(c->avt.hp, 100.0f);
  Frames(1);
  EXPECT_FALSE(m->inUse) << "an unlimited magic ends with its lifetime";
}

TEST_F(MagicHitTest, ABodyJustStruckBlinksAndASecondMagicPassesItBy) {
  _OBJECT caster = Caster(300.0f, 100.0f);
  _UNIT* foe = Body(1, kTeamEnemy, 310.0f, 100.0f);
  _SKILL s = Skill(kMagicStanding, kActFlyHit, 0);
  s.victimLimit = 1;
  _MAGIC* first = Launch(kTeamPlayer, &caster, s, 10.0f);
  _MAGIC* second = Launch(kTeamPlayer, &caster, s, 10.0f);
  // MoveMagicAll is called alone because Frames would also count the blink down, leaving 2 instead
  // of the 3 checked below. The first magic spends its only hit and is removed, and the second
  // then finds the body shielded.
  MoveMagicAll();
  EXPECT_FALSE(first->inUse);
  EXPECT_TRUE(second->inUse) << "the blinking body is no candidate";
  EXPECT_FLOAT_EQ(foe->avt.hp, 90.0f);
  EXPECT_EQ(foe->avt.blinkFrames, 3);
  EXPECT_EQ(foe->hpBarTimer, 32);
}

TEST_F(MagicHitTest, MagicWithoutAnAttackBoxStrikesNothing) {
  _OBJECT caster = Caster(300.0f, 100.0f);
  _UNIT* foe = Body(1, kTeamEnemy, 310.0f, 100.0f);
  Launch(kTeamPlayer, &caster, Skill(kMagicBolt, kActFlyQuiet, 1, 5), 10.0f);
  // SetUp emptied the table, so this launch holds record 0.
  EXPECT_EQ(CheckMagicCol(0), kMagicHitNone);
  Frames(5);
  EXPECT_FLOAT_EQ(foe->avt.hp, 100.0f);
}

TEST_F(MagicHitTest, CandidatesAreLiveSeenFoesOfTheOtherSide) {
  struct Case {
    const char* what;
    void (*change)(_UNIT*);
  };
  // Each change breaks one condition on a body that would otherwise be struck, so a failure points
  // at the rule named in the text.
  const Case cases[] = {
      {"not active", [](_UNIT* u) { u->active = 0; }},
      {"a one-shot caster", [](_UNIT* u) { u->castOnce = 1; }},
      {"underground", [](_UNIT* u) { u->underground = 1; }},
      {"still blinking from a state", [](_UNIT* u) { u->avt.blinkFrames2 = 2; }},
      {"without health", [](_UNIT* u) { u->avt.hp = 0.0f; }},
      {"of the magic's own side", [](_UNIT* u) { u->avt.team = kTeamPlayer; }},
  };
  for (const Case& c : cases) {
    InitMagicAll();
    InitObjPtr();
    _OBJECT caster = Caster(300.0f, 100.0f);
    _UNIT* foe = Body(1, kTeamEnemy, 310.0f, 100.0f);
    c.change(foe);
    // Health is read after the change, since one case sets it to 0 itself.
    const float hp = foe->avt.hp;
    _MAGIC* m = Launch(kTeamPlayer, &caster, Skill(kMagicStanding, kActFlyHit, 0), 10.0f);
    EXPECT_EQ(CheckMagicCol(Index(m)), kMagicHitNone) << c.what;
    EXPECT_FLOAT_EQ(foe->avt.hp, hp) << c.what;
  }
}

TEST_F(MagicHitTest, ABarricadeTakesTheBlowAndStopsTheMagic) {
  _OBJECT caster = Caster(300.0f, 100.0f);
  // This body is both nearer to the caster and earlier in the roster than the barricade, so
  // neither distance nor slot order can explain why the barricade is struck instead. It takes the
  // whole blow: 100 - 12 = 88.
  _UNIT* behind = Body(1, kTeamEnemy, 320.0f, 100.0f);
  _UNIT* wall = Body(2, kTeamEnemy, 330.0f, 100.0f);
  wall->barricade = 1;
  _SKILL s = Skill(kMagicBolt, kActFlyHit, 10, 30);
  _MAGIC* m = Launch(kTeamPlayer, &caster, s, 12.0f);
  EXPECT_EQ(CheckMagicCol(Index(m)), kMagicHitStop);
  EXPECT_FLOAT_EQ(wall->avt.hp, 88.0f);
  EXPECT_EQ(wall->hpBarTimer, 32);
  EXPECT_FLOAT_EQ(behind->avt.hp, 100.0f) << "the barricade is struck first, whatever the order";
  Frames(1);
  EXPECT_FALSE(m->inUse);
}

TEST_F(MagicHitTest, TheChampionsDefenceAndGuardApplyToMagic) {
  _UNIT* champion = Body(1, kTeamPlayer, 310.0f, 100.0f);
  SetChampionAvt(&champion->avt);
  _OBJECT caster = Caster(300.0f, 100.0f, false);
  const _SKILL s = Skill(kMagicStanding, kActFlyHit, 0);

  struct Case {
    float def, damage, hpAfter;
  };
  // Defence is subtracted from the damage, but a hit costs at least 1. Defence 4 against 10 takes
  // 6 and leaves 94; defence 30 would take it below zero, so 1 is lost and 99 remain.
  for (const Case c : {Case{4.0f, 10.0f, 94.0f}, Case{30.0f, 10.0f, 99.0f}}) {
    champion->avt.hp = 100.0f;
    // Without this the second case would meet a body still blinking from the first and strike
    // nothing.
    champion->avt.blinkFrames = 0;
    champion->avt.def = c.def;
    _MAGIC* m = Launch(kTeamEnemy, &caster, s, c.damage);
    EXPECT_EQ(CheckMagicCol(Index(m)), kMagicHitBody);
    EXPECT_FLOAT_EQ(champion->avt.hp, c.hpAfter) << "defence " << c.def;
    DelMagic(m);
  }

  champion->avt.hp = 100.0f;
  champion->avt.blinkFrames = 0;
  // The guard is staged with a guard skill whose action, 30, is also the one the body is playing.
  // A blow of 50 then costs nothing and is reported as no hit.
  champion->avt.skill.skillKind = kSkillKindGuard;
  champion->avt.skill.action = 30;
  champion->avt.action = 30;
  _MAGIC* m = Launch(kTeamEnemy, &caster, s, 50.0f);
  EXPECT_EQ(CheckMagicCol(Index(m)), kMagicHitNone);
  EXPECT_FLOAT_EQ(champion->avt.hp, 100.0f) << "a guard takes nothing";
}

TEST_F(MagicHitTest, PoisonDealsNoDirectDamageAndStatesMakeTheBodyBlinkLonger) {
  struct Case {
    int abnCode;
    bool boss;
    float hpAfter;
    int blink2;
  };
  // The damage is 20 in each case. Poison leaves the health at 100, while the other states let the
  // blow through and leave 80. The longer blink is 8 frames, or 16 for a boss, and a stun gives
  // none; the plain blink of 3 is the same for all.
  const Case cases[] = {
      {ABN_POISON, false, 100.0f, 8},
      {ABN_POISON, true, 100.0f, 16},
      {ABN_BURN, false, 80.0f, 8},
      {ABN_FREEZE, true, 80.0f, 16},
      {ABN_STUN, false, 80.0f, 0},
  };
  for (const Case& c : cases) {
    InitMagicAll();
    InitObjPtr();
    _OBJECT caster = Caster(300.0f, 100.0f);
    _UNIT* foe = Body(1, kTeamEnemy, 310.0f, 100.0f);
    foe->isBoss = c.boss ? 1 : 0;
    _SKILL s = Skill(kMagicStanding, kActFlyHit, 0);
    s.abnCode = c.abnCode;
    s.abnSec = 3;
    // The launch damage is given for poison too, so the unchanged health shows that the strike
    // leaves it out.
    _MAGIC* m = Launch(kTeamPlayer, &caster, s, 20.0f);
    EXPECT_EQ(CheckMagicCol(Index(m)), kMagicHitBody);
    EXPECT_EQ(foe->avt.abnKind, c.abnCode) << c.abnCode;
    EXPECT_FLOAT_EQ(foe->avt.hp, c.hpAfter) << c.abnCode;
    EXPECT_EQ(foe->avt.blinkFrames, 3);
    EXPECT_EQ(foe->avt.blinkFrames2, c.blink2) << c.abnCode << (c.boss ? " boss" : "");
  }
}

TEST_F(MagicHitTest, AnEnemyStruckTakesTheHitReactionUnlessCastingOrPoisoned) {
  struct Case {
    int team;
    int castFrames;
    int abnKind;
    bool reacts;
  };
  // The first case is the plain reaction and the next two each add one thing that holds it back.
  // The last shows that a body on the player's side doesn't react this way.
  const Case cases[] = {
      {kTeamEnemy, 0, 0, true},
      {kTeamEnemy, 2, 0, false},
      {kTeamEnemy, 0, ABN_POISON, false},
      {kTeamPlayer, 0, 0, false},
  };
  for (const Case& c : cases) {
    InitMagicAll();
    InitObjPtr();
    _OBJECT caster = Caster(300.0f, 100.0f);
    _UNIT* body = Body(1, c.team, 310.0f, 100.0f);
    body->avt.castFrames = static_cast<int8_t>(c.castFrames);
    body->avt.abnKind = static_cast<int8_t>(c.abnKind);
    // Walking is the known starting action, so any reaction shows up as a change to AVT_HIT.
    body->avt.action = AVT_WALK;
    // The magic comes from the opposite side, since bodies on its own side would not be struck.
    _MAGIC* m = Launch(c.team == kTeamEnemy ? kTeamPlayer : kTeamEnemy, &caster,
                       Skill(kMagicStanding, kActFlyHit, 0), 10.0f);
    // The blow lands in all four cases; only the reaction differs.
    EXPECT_EQ(CheckMagicCol(Index(m)), kMagicHitBody);
    EXPECT_EQ(body->avt.action, c.reacts ? AVT_HIT : AVT_WALK)
        << "team " << c.team << " casting " << c.castFrames << " state " << c.abnKind;
  }
}

TEST_F(MagicHitTest, AKnockbackShovesABodyAwayFromTheMagic) {
  for (const float side : {-1.0f, 1.0f}) {
    InitMagicAll();
    InitObjPtr();
    _OBJECT caster = Caster(300.0f, 100.0f);
    // The foe stands at 290 or 310 while the caster faces right both times, so the shove has to
    // follow the foe's position and not the caster's facing.
    _UNIT* foe = Body(1, kTeamEnemy, 300.0f + 10.0f * side, 100.0f);
    _SKILL s = Skill(kMagicStanding, kActFlyHit, 0);
    s.abnCode = ABN_KNOCKBACK;
    s.abnSec = 6;
    _MAGIC* m = Launch(kTeamPlayer, &caster, s, 10.0f);
    EXPECT_EQ(CheckMagicCol(Index(m)), kMagicHitBody);
    // Multiplying by the side makes a speed away from the magic positive in both cases.
    EXPECT_GT(foe->avt.obj.vx * side, 0.0f) << (side < 0 ? "left" : "right") << " of the magic";
    EXPECT_FLOAT_EQ(foe->avt.hp, 90.0f);
  }
}

TEST_F(MagicHitTest, ACharmLinksTheCastersUnitToItsVictim) {
  // The caster has to be a roster body here, because the link to the victim is kept in its unit.
  // The loose object used by the other tests has no unit to hold it.
  _UNIT* casterUnit = Body(0, kTeamPlayer, 300.0f, 100.0f);
  _UNIT* foe = Body(1, kTeamEnemy, 310.0f, 100.0f);
  _SKILL s = Skill(kMagicStanding, kActFlyHit, 0);
  s.abnCode = ABN_CHARM;
  s.abnSec = 5;
  _MAGIC* m = Launch(kTeamPlayer, &casterUnit->avt.obj, s, 10.0f);
  EXPECT_EQ(CheckMagicCol(Index(m)), kMagicHitBody);
  EXPECT_EQ(foe->avt.abnKind, ABN_CHARM);
  EXPECT_EQ(casterUnit->linkAvt, &foe->avt);
  EXPECT_FLOAT_EQ(foe->avt.hp, 90.0f);
}

TEST_F(MagicHitTest, APlayersHealingMagicSelectingNoFoeHealsThePlayersOwnBodies) {
  _OBJECT caster = Caster(300.0f, 100.0f);
  _UNIT* foe = Body(1, kTeamEnemy, 305.0f, 100.0f);
  _UNIT* ally = Body(2, kTeamPlayer, 310.0f, 100.0f, 50.0f);
  _SKILL s = Skill(kMagicStanding, kActFlyHit, 0);
  // Selector 0 moves a player's magic to the enemy team, which makes the player's own bodies its
  // candidates and leaves the foe out, though the foe stands nearer.
  s.selector = 0;
  s.order = kOrderRegen;
  s.base = 7;
  _MAGIC* m = Launch(kTeamPlayer, &caster, s, 10.0f);
  EXPECT_EQ(CheckMagicCol(Index(m)), kMagicHitBody);
  EXPECT_TRUE(ally->avt.buff[0].inUse);
  EXPECT_EQ(ally->avt.buff[0].type, BUFF_REGEN);
  EXPECT_EQ(ally->avt.buff[0].value, 7);
  // Only the buff is recorded by the strike. The 50 health neither falls by the launch damage nor
  // rises at once.
  EXPECT_FLOAT_EQ(ally->avt.hp, 50.0f) << "a blessing deals no damage";
  EXPECT_FALSE(foe->avt.buff[0].inUse);
  EXPECT_FLOAT_EQ(foe->avt.hp, 100.0f);
}

TEST_F(MagicHitTest, AnAuraBuffsItsOwnSideInReach) {
  _OBJECT caster = Caster(300.0f, 100.0f);
  _UNIT* near = Body(1, kTeamPlayer, 310.0f, 100.0f);
  _UNIT* far = Body(2, kTeamPlayer, 600.0f, 100.0f);
  _UNIT* foe = Body(3, kTeamEnemy, 305.0f, 100.0f);
  _UNIT* oneShot = Body(4, kTeamPlayer, 300.0f, 100.0f);
  // This body stands right on the caster, so distance can't be what keeps the buff from it.
  oneShot->castOnce = 1;
  _SKILL s = Skill(kMagicAttached, kActFlyHit, 0, 30);
  s.skillKind = kSkillKindAura;
  s.order = BUFF_ATTACK;
  s.base = 15;
  s.buffSec = 2;
  s.level = 8;
  _MAGIC* m = Launch(kTeamPlayer, &caster, s, 10.0f);
  // An aura reports no hit even when it has buffed someone, so the return value can't tell whether
  // it reached a body.
  EXPECT_EQ(CheckMagicCol(Index(m)), kMagicHitNone);
  EXPECT_TRUE(near->avt.buff[0].inUse);
  EXPECT_EQ(near->avt.buff[0].type, BUFF_ATTACK);
  EXPECT_EQ(near->avt.buff[0].value, 15);
  // Level 8 gives 8 / 4 = 2, and the skill's own 2 seconds make it 4.
  EXPECT_EQ(near->avt.buff[0].seconds, 4) << "level / 4 + buffSec";
  EXPECT_FALSE(far->avt.buff[0].inUse);
  EXPECT_FALSE(foe->avt.buff[0].inUse);
  EXPECT_FALSE(oneShot->avt.buff[0].inUse);
  EXPECT_FLOAT_EQ(foe->avt.hp, 100.0f);
}

TEST_F(MagicHitTest, ASeekerStrikesOnlyTheBodyItWasAimedAt) {
  _OBJECT caster = Caster(300.0f, 100.0f);
  _UNIT* first = Body(1, kTeamEnemy, 305.0f, 100.0f);
  _UNIT* aimed = Body(2, kTeamEnemy, 315.0f, 100.0f);
  // The target is passed as the body's object; without it the launch would make a bolt, which
  // could strike the nearer foe at 305.
  _MAGIC* m = Launch(kTeamPlayer, &caster, Skill(kMagicSeeker, kActFlyHit, 0, 10), 10.0f, &aimed->avt.obj);
  EXPECT_EQ(CheckMagicCol(Index(m)), kMagicHitBody);
  EXPECT_FLOAT_EQ(first->avt.hp, 100.0f);
  EXPECT_FLOAT_EQ(aimed->avt.hp, 90.0f);
}

TEST_F(MagicHitTest, RemovingASeekerClearsThePlayersPickOfItsTarget) {
  _OBJECT caster = Caster(300.0f, 100.0f);
  _UNIT* picked = Body(2, kTeamEnemy, 600.0f, 100.0f);
  _UNIT* other = Body(3, kTeamEnemy, 700.0f, 100.0f);
  pm.skillTarget = picked;
  // This seeker is aimed at another body, so removing it must leave the pick alone. The later one
  // shares the picked target and clears it, so pm.skillTarget may turn null whenever a seeker is
  // removed.
  _MAGIC* elsewhere = Launch(kTeamPlayer, &caster, Skill(kMagicSeeker, kActFlyHit), 10.0f, &other->avt.obj);
  DelMagic(elsewhere);
  EXPECT_EQ(pm.skillTarget, picked);
  _MAGIC* m = Launch(kTeamPlayer, &caster, Skill(kMagicSeeker, kActFlyHit), 10.0f, &picked->avt.obj);
  DelMagic(m);
  EXPECT_EQ(pm.skillTarget, nullptr);
}

}  // namespace
