// skill_use.cpp — a body starting a skill: copying the record out of its
// motion file, playing the skill's action and sound, and releasing the
// skill's magic objects, scattered or lined up as the magic type asks.
#include <cmath>
#include <cstring>

#include "avatar/avatar.h"
#include "avatar/avatar_internal.h"
#include "battle/battle.h"
#include "effects/effects.h"
#include "magic/magic.h"
#include "player/towers.h"
#include "render/render.h"
#include "render/sound_ids.h"
#include "units/units.h"

namespace {

constexpr int kCastFrames = 4;
constexpr int kSoundAtStart = 100;

// Magic types with rules of their own here.
constexpr int kMagicChain = 3;
constexpr int kMagicVolley = 1;
constexpr int kMagicVolley2 = 6;
constexpr int kMagicUnitStrike = 8;
constexpr int kMagicHoming = 9;
constexpr int kMagicRow = 10;

// Effects of the return to base.
constexpr int kFxBaseGround = 58;
constexpr int kFxBaseFlash1 = 59;
constexpr int kFxBaseFlash2 = 60;

int SkillSound(int sound) { return sound == kSoundChannelSkill ? kSoundChannelFirst : sound; }

void ReturnToBase(_AVATAR* a) {
  _OBJECT* o = &a->obj;
  o->x = static_cast<float>(stBattle.baseZone + 32 - stBattle.colWidth);
  o->y = static_cast<float>(swTY);
  o->z = static_cast<float>(swTH / 2);
  const int x = Trunc(o->x);
  const int y = Trunc(o->y + o->z);
  SetFX(kFxBaseGround, 0, x, y, 0, nullptr);
  SetFX(kFxBaseFlash1, 1, x, y, 0, nullptr);
  SetFX(kFxBaseFlash2, 1, x, y, 0, nullptr);
}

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
GetSkill

Copies skill `index` of a motion file's skill table. 0 without a table or
for an index the table does not hold.
==============
*/
int GetSkill(_SKILL* out, const MotRecord* mot, int index) {
  if (out == nullptr || mot == nullptr || index < 0) return 0;
  const int32_t length = mot->resLen[kMotSkillTable];
  if (length == 0 || mot->res[kMotSkillTable] == nullptr) return 0;
  const int64_t start = static_cast<int64_t>(index) * kSkillRecordBytes;
  if (start + kSkillRecordBytes > length) return 0;
  ReadSkillRecord(out, mot->res[kMotSkillTable] + start);
  return 1;
}

/*
==============
UseAvtSkill

Starts skill `index` of the body's motion file at a level. A skill whose
magic waits (delay) releases it now; the others release it on their
attack frames.
==============
*/
_SKILL* UseAvtSkill(int team, _AVATAR* a, int index, int level, _OBJECT* target) {
  if (a == nullptr || a->avtMot == nullptr || a->avtMot->mot.resLen[kMotSkillTable] == 0) return nullptr;
  if (!GetSkill(&a->skill, &a->avtMot->mot, index)) return nullptr;
  a->skill.level = static_cast<uint8_t>(level <= 0 ? 1 : level);

  if (a->skill.magicType != 0 && a->skill.delay != 0) MakeAvtMagic(team, a, target);
  if (a->skill.order == kOrderReturnToBase) ReturnToBase(a);

  SetAction(a, AVT_SKILL);
  a->action = static_cast<int8_t>(a->skill.action);
  a->castFrames = kCastFrames;

  if (a->skill.sound >= kSoundAtStart) {
    PlayFXSoundRound(SkillSound(a->skill.sound), Trunc(a->obj.x), Trunc(a->obj.z));
  }
  return &a->skill;
}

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
