// avatar_magic.cpp — the magic a body's skill releases: how many copies, and
// how the copies after the first are spread or lined up.
#include <cmath>

#include "avatar/avatar.h"
#include "magic/magic.h"
#include "render/render.h"
#include "units/units.h"

namespace {

// Magic types with rules of their own here.
constexpr int kMagicChain = 3;
constexpr int kMagicVolley = 1;
constexpr int kMagicVolley2 = 6;
constexpr int kMagicUnitStrike = 8;
constexpr int kMagicHoming = 9;
constexpr int kMagicRow = 10;

// Number of copies a skill releases. The player's side scales the volley
// with the skill's level; a skill without a maximum level keeps its count.
int MagicCopies(int team, const _SKILL* skill) {
  switch (skill->magicType) {
    case kMagicVolley:
    case kMagicVolley2: {
      int n = skill->count;
      if (team == 0 && skill->maxLevel > 0) n = skill->count * skill->level / skill->maxLevel;
      return (skill->count == 0 || n == 0) ? 1 : n;
    }
    case kMagicRow:
      return skill->count;
    default:
      return 1;
  }
}

// Width of the body box of the first sprite the magic plays.
int MagicSpriteWidth(const _AVATAR* a, const _SKILL* skill) {
  _OBJECT probe{};
  GetAvtMotCol(a->avtMot, GetAvtMotSprite(a->avtMot, skill->magicAction, 0), &probe);
  return probe.body.x1 - probe.body.x0;
}

// Copies after the first of a volley start a little later and a little
// apart; a row stands side by side in front of the caster.
void SpreadCopy(int i, const _AVATAR* a, const _SKILL* skill, _MAGIC* m) {
  switch (skill->magicType) {
    case kMagicVolley:
    case kMagicVolley2:
    case kMagicHoming:
      if (i > 0) {
        m->age += 2 * i;
        m->obj.x += static_cast<float>(3 * (Rand(1, 2 * i + 10) - i - 5));
        m->obj.z += static_cast<float>(3 * (Rand(1, 2 * i + 10) - i - 5));
      }
      break;
    case kMagicChain:
      m->obj.x += m->obj.vx;
      break;
    case kMagicRow:
      if (i > 0) {
        const float shift = static_cast<float>(i * MagicSpriteWidth(a, skill) / 2);
        m->obj.x += a->obj.flip ? shift : -shift;
      }
      break;
    default:
      break;
  }
}

}  // namespace

/*
==============
MakeAvtMagic

Releases the current skill's magic. Without a target the nearest opposing
body in reach is aimed at. 1 when at least one magic was made.
==============
*/
int MakeAvtMagic(int team, _AVATAR* a, _OBJECT* target) {
  if (a == nullptr) return 0;
  _SKILL* skill = &a->skill;
  if (skill->magicType == kMagicUnitStrike) return MakeUnitMagic(team, a, skill, skill->level);

  int n = MagicCopies(team, skill);
  if (target == nullptr) {
    _AVATAR* found = SearchAttackUnitAvt(team == 0 ? 1 : 0, &a->obj, Trunc(a->range));
    if (found != nullptr) target = &found->obj;
  }
  if (n == 0) n = 1;
  if (n < 0) return 1;

  int made = 0;
  for (int i = 0; i < n; ++i) {
    if (!MakeAvtMagic1(i, team, a, skill, target)) break;
    ++made;
  }
  return made > 0 ? 1 : 0;
}

/*
==============
MakeAvtMagic1

One magic object, carrying the damage of a fresh attack roll.
==============
*/
int MakeAvtMagic1(int i, int team, _AVATAR* a, _SKILL* skill, _OBJECT* target) {
  if (a == nullptr || skill == nullptr) return 0;
  const float damage = GetSkillAttDamge(skill, static_cast<float>(RollAvtAttack(a)));
  _MAGIC* m = MakeMagicSkill(team, &a->obj, a->avtMot, skill, 0, target, a->scale);
  if (m == nullptr) return 0;

  m->casterKind = a->kind;
  m->damage = std::trunc(damage);
  m->range = a->range;
  SpreadCopy(i, a, skill, m);
  return 1;
}

/*
==============
MakeUnitMagic

One magic of the skill at every body, of either side and the caster's
own, within the skill's reach of the caster; each magic decides for
itself whether it harms the body it is aimed at.
==============
*/
int MakeUnitMagic(int team, _AVATAR* caster, _SKILL* skill, int level) {
  if (caster == nullptr || skill == nullptr) return 1;
  int n = 0;
  for (_UNIT& u : stUnit) {
    if (!u.inUse) continue;
    if (!IsUnitAttRange(&caster->obj, &u.avt.obj, skill->step)) continue;
    skill->level = static_cast<uint8_t>(level);
    MakeAvtMagic1(n, team, caster, skill, &u.avt.obj);
    ++n;
  }
  return 1;
}
