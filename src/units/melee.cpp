// melee.cpp — one attack frame's hit resolution: auras, barricades first,
// the champion's chosen target, the other victims up to the skill's limit,
// then flags and gates; the damage a blow deals with its reaction,
// abnormal state and sound; and the contact damage of some bodies.
//
// Depends on the avatar's combat state, the skill record, the structures
// and the player record.
#include <algorithm>

#include "render/render.h"
#include "render/sound_ids.h"
#include "units/units.h"
#include "units/units_internal.h"
#include "world/objects.h"

namespace {

// A skill whose selector is neither of these two gives nothing in GiveAura.
constexpr int kAuraToOthers = 0;
constexpr int kAuraToSelf = 2;
constexpr int kGateTauntRadius = 480;
constexpr int kHitFlash = 3;
constexpr int kHitBlink = 3;
constexpr int kHpBarAfterHit = 32;

// Barricades are left out because StrikeBarricades gives them a pass of their own before the other
// bodies.
bool IsStrikable(const _UNIT& u) { return !u.invisible && !u.underground && !u.barricade; }

// A charmed body struck free: its charmer's hold on the body it charmed ends.
void ReleaseCharmLink(_UNIT* v) {
  if (v->linkAvt != nullptr) {
    // The charmed body is reached through linkAvt, so its state is cleared before the pointer is
    // dropped. FreeUnit nulls links to a body it frees.
    v->linkAvt->abnKind = 0;
    v->linkAvt->abnTick = 0;
  }
  v->linkAvt = nullptr;
}

// An enemy's aura reaches as far as its attack boxes touch. On the other side the boxes don't
// matter: the x and z distance is compared with the skill's radius, the edge included.
bool InAura(const _UNIT* a, const _UNIT& other) {
  if (IsEnemyUnit(a)) return IsAttObj(&a->avt.obj, &other.avt.obj) != 0;
  return ObjDistance(&a->avt.obj, &other.avt.obj) <= static_cast<float>(a->avt.skill.radius);
}

void GiveAura(_UNIT* a) {
  const _SKILL& s = a->avt.skill;
  const int value = TruncI(GetSkillArg(&s));
  const int seconds = GetSkillBuffSec(&s);
  if (s.selector == kAuraToSelf) {
    SetAvtBuff(&a->avt, s.order, value, seconds);
    return;
  }
  if (s.selector != kAuraToOthers) return;
  for (_UNIT& u : stUnit) {
    // The giver is skipped too; an aura for its own body takes the selector handled above.
    if (&u == a || !u.inUse || !u.active || u.avt.team != a->avt.team || IsCharmedAvt(&u.avt)) continue;
    if (!IsStrikable(u) || u.castOnce || u.avt.unitClass == kClassUntouchable) continue;
    if (InAura(a, u)) SetAvtBuff(&u.avt, s.order, value, seconds);
  }
}

// Returns true when a barricade took the blow (it stops the rest).
bool StrikeBarricades(_UNIT* a) {
  return ForBarricadesUntil([a](_UNIT& u) {
    if (&u == a || !u.inUse || !u.active || !u.barricade || u.castOnce) return false;
    // The collision test comes first because SetUnitDamage shows its effects even when it returns
    // 0. A blow without damage returns false here, so the walk goes on to the next barricade.
    if (!IsUnitAttCol(a, &u) || !SetUnitDamage(a, &u)) return false;
    if (IsCharmedAvt(&u.avt)) a->linkAvt = &u.avt;
    return true;
  });
}

bool StrikeChampionTarget(_UNIT* a, int limit) {
  _UNIT* t = Orders().target;
  // A limit of 0 caps nothing in StrikeVictims, so the chosen target needs no turn ahead of the
  // others.
  if (!IsChampionUnit(a) || limit == 0 || t == nullptr || !t->inUse || !IsStrikable(*t)) return false;
  if (!IsUnitAttCol(a, t) || !SetUnitDamage(a, t)) return false;
  if (IsCharmedAvt(&t->avt)) a->linkAvt = &t->avt;
  ReleaseCharmLink(t);
  return true;
}

struct StrikeResult {
  bool hit;
  bool hitByOther;   // a body other than the champion struck someone
  // Set when a charm or the used-up limit stopped the walk; CheckUnitAtt then leaves the
  // structures alone.
  bool ended;
};

// How far along the field the attacker's boxes of this frame reach.
int AttackReach(const _OBJECT& o) {
  // The count is capped so that the loop reads no more than kMaxAttBoxes entries of att.
  const int n = o.attNum < kMaxAttBoxes ? o.attNum : kMaxAttBoxes;
  int reach = 0;
  for (int i = 0; i < n; ++i) reach = std::max(reach, BoxReach(o.att[i]));
  return reach;
}

StrikeResult StrikeVictims(_UNIT* a, int limit) {
  StrikeResult r{false, false, false};
  const int side = OpposingTeam(&a->avt);
  const bool champion = IsChampionUnit(a);
  // The reach narrows the walk to bodies near the attacker's x; IsUnitAttCol then makes the exact
  // test on each. Returning false means go on, true means stop.
  ForBodiesNearUntil(side, a->avt.obj.x, AttackReach(a->avt.obj), [&](_UNIT& u) {
    if (&u == a || !u.inUse || !u.active || u.castOnce || !IsStrikable(u)) return false;
    if (u.avt.team != side || IsCharmedAvt(&u.avt)) return false;
    if (!IsUnitAttCol(a, &u) || !SetUnitDamage(a, &u)) return false;
    // Charmed bodies were passed over above, so a charm found here came from this very blow. The
    // attacker keeps the link and its strike ends.
    if (IsCharmedAvt(&u.avt)) {
      a->linkAvt = &u.avt;
      r.ended = true;
      return true;
    }
    ReleaseCharmLink(&u);
    r.hit = true;
    if (!champion) r.hitByOther = true;
    // Bodies that took damage count. With a limit of 3 the third brings it to 0 and ends the walk;
    // a limit of 0 never gets past the first test.
    if (limit > 0 && --limit == 0) {
      r.ended = true;
      return true;
    }
    return false;
  });
  return r;
}

void StrikeStructures(_UNIT* a) {
  const _AVATAR* b = &a->avt;
  // The bonus is added before the fraction is cut: 10.6 and 0.5 give 11, not 10.
  const int lo = TruncI(b->attMin + b->attMinBonus);
  const int hi = TruncI(b->attMax + b->attMaxBonus);
  // Rand leaves out its upper bound, hence the + 1: for 10 to 14 it is asked for 10 to 15, and 14
  // can still come up.
  const int roll = Rand(lo, hi + 1);
  _TOWER* t = UnitHk().strikeStructure(1 - b->team, &a->avt.obj, roll, nullptr);
  if (t != nullptr && UnitHk().isBaseStructure(t)) FuryCloseAvt(b->team, &a->avt, kGateTauntRadius);
}

// Runs after SetUnitDamage has lowered the health, and for enemy victims alone.
void ReactToBlow(_UNIT* a, _UNIT* v, int d) {
  _AVATAR* va = &v->avt;
  if (IsChampionUnit(a)) {
    // From the greater x side the champion's blow counts twice on a barricade: 10 damage takes 20
    // health in all.
    if (v->barricade && a->avt.obj.x > va->obj.x) {
      va->hp -= static_cast<float>(d);
      NoteUnitHurt(v);
    }
    // Checked after the extra barricade damage, so a barricade felled by that second share counts
    // as a kill as well.
    if (va->hp <= 0.0f) UnitHk().championKill();
  }
  v->goalAvt = &a->avt;
  if (va->castFrames <= 0) FaceAvt(va, a->avt.obj.flip ? kFaceLeft : kFaceRight);
  // Bosses and bodies in these states keep their action and speed, but have already taken the
  // attacker as their goal.
  if (v->isBoss || va->state > 26) return;
  SetAction(va, AVT_HIT);
  va->obj.vx = 0.0f;
  va->obj.vz = 0.0f;
}

}  // namespace

int IsUnitAttCol(const _UNIT* a, const _UNIT* v) {
  if (a == nullptr || v == nullptr) return 0;
  // SetUnitDamage sets blinkFrames on a damaging blow, so a body just struck is refused here until
  // the count is back at 0. This keeps one frame's passes from striking the same body twice.
  return v->avt.hp > 0.0f && v->avt.blinkFrames == 0 && IsAttObj(&a->avt.obj, &v->avt.obj) ? 1 : 0;
}

int IsUnitCol(const _UNIT* u, const _UNIT* other) {
  if (u == nullptr || other == nullptr) return 0;
  return other->avt.hp > 0.0f && other->avt.blinkFrames == 0 && IsColObj(&u->avt.obj, &other->avt.obj) ? 1 : 0;
}

/*
==============
CheckUnitAtt

One frame of an attack action with an attack box.
==============
*/
void CheckUnitAtt(_UNIT* a) {
  if (a == nullptr) return;
  const _SKILL& s = a->avt.skill;
  if (s.skillKind == kSkillKindNoHit || s.skillKind == kSkillKindTargeted) return;
  // Stands before the aura branch, so an aura too is given just on frames that carry an attack
  // box.
  if (a->avt.obj.attNum == 0) return;
  if (s.skillKind == kSkillKindAura) {
    GiveAura(a);
    return;
  }
  if (StrikeBarricades(a)) return;

  const int limit = s.victimLimit;
  // Its blow isn't taken off the limit, which is passed by value: with a limit of 1 the champion
  // can strike its target and one body more.
  StrikeChampionTarget(a, limit);
  const StrikeResult r = StrikeVictims(a, limit);
  // A champion whose blows left the limit unspent still strikes structures; another body that hit
  // someone does not.
  if (r.ended || r.hitByOther) return;
  StrikeStructures(a);
}

/*
==============
CheckUnitCol

Contact damage: every opposing body this one touches.
==============
*/
void CheckUnitCol(_UNIT* u) {
  if (u == nullptr) return;
  const int side = OpposingTeam(&u->avt);
  ForBodiesNear(side, u->avt.obj.x, BoxReach(u->avt.obj.body), [&](_UNIT& o) {
    if (&o == u || !o.inUse || !o.active || o.castOnce || o.avt.team != side) return;
    // There is no victim limit, and a blow that deals nothing doesn't stop the walk.
    if (IsUnitCol(u, &o)) SetUnitDamage(u, &o);
  });
}

/*
==============
SetUnitDamage

One blow of A on V. 1 when it dealt damage.
==============
*/
int SetUnitDamage(_UNIT* a, _UNIT* v) {
  if (a == nullptr || v == nullptr) return 0;
  int d = GetAvtDamage(&a->avt, &v->avt);
  // The effect and the flash come before the damage test, so a blow that deals nothing is still
  // seen. The figure shown is the one before the fogged increase.
  SetDamageFX(0, d, &a->avt.obj, &v->avt);
  v->avt.flashFrames = kHitFlash;
  if (d <= 0) return 0;
  // The fraction is dropped: 7 becomes 10.
  if (a->fogged) d = TruncI(static_cast<float>(d) * 1.5f);

  v->avt.hp -= static_cast<float>(d);
  NoteUnitHurt(v);
  v->avt.blinkFrames = kHitBlink;
  v->hpBarTimer = kHpBarAfterHit;

  if (IsEnemyUnit(v)) ReactToBlow(a, v, d);
  // Rand(0, 2) gives 0 or 1, so a boss is open to the abnormal state on about half the blows.
  if (!v->isBoss || Rand(0, 2) == 0) {
    const _SKILL& s = a->avt.skill;
    SetAdnormal(&v->avt, s.abnCode, TruncI(GetSkillOpArg(&s)), static_cast<float>(d), 0);
  }

  PlayUnitDamageSound(a, v);
  // The mark is used up by the first damaging blow, so several victims of one swing advance the
  // combo by one step.
  if (a->comboMark) {
    ++a->comboStep;
    a->comboMark = 0;
  }
  return 1;
}

/*
==============
PlayUnitDamageSound
==============
*/
void PlayUnitDamageSound(const _UNIT* a, const _UNIT* v) {
  if (a == nullptr || v == nullptr) return;
  const int x = TruncI(v->avt.obj.x);
  const int z = TruncI(v->avt.obj.z);
  if (!IsEnemyUnit(v)) {
    // The first sound is listed twice and so comes up about half the time.
    static constexpr int kOwnHurt[4] = {kSoundPlayerHurtA, kSoundPlayerHurtA, kSoundPlayerHurtB, kSoundPlayerHurtC};
    AvtHooks().playSoundAt(kOwnHurt[Rand(0, 4)], x, z);
    return;
  }
  if (v->barricade) {
    AvtHooks().playSoundAt(kSoundBarricadeHitFirst + Rand(0, kBarricadeHitSounds), x, z);
    return;
  }
  // The health is already lowered when SetUnitDamage calls this, so a killing blow plays a fall in
  // place of the hurt sounds. Barricades have returned above, even when destroyed.
  if (v->avt.hp <= 0.0f) {
    static constexpr int kFallen[4] = {kSoundFallA, kSoundFallB, kSoundFallC, kSoundFallD};
    AvtHooks().playSoundAt(kFallen[Rand(0, 4)], x, z);
    return;
  }
  if (IsChampionUnit(a)) AvtHooks().playSoundAt(kSoundChampionBlowFirst + Rand(0, kChampionBlowSounds), x, z);
  const EnemyRow* row = GetEnemyRow(v->avt.kind);
  const int s = row != nullptr ? row->hurtSound : 0;
  // Variants have consecutive numbers: three from s up to kLastTripleHurtSound, two beyond it. A
  // missing row or a 0 stays silent.
  if (s > 0) AvtHooks().playSoundAt(s + (s <= kLastTripleHurtSound ? Rand(0, 3) : Rand(0, 2)), x, z);
}
