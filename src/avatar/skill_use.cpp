// skill_use.cpp — a body starting a skill: copying the record out of its
// motion file, playing the skill's action and sound, and releasing the
// skill's magic objects, scattered or lined up as the magic type asks.
#include <cmath>
#include <cstring>

#include "avatar/avatar.h"
#include "render/render.h"
#include "render/sound_ids.h"

namespace {

constexpr int kCastFrames = 4;
constexpr int kSoundAtStart = 100;

// Effects of the return to base.
constexpr int kFxBaseGround = 58;
constexpr int kFxBaseFlash1 = 59;
constexpr int kFxBaseFlash2 = 60;

int SkillSound(int sound) { return sound == kSoundChannelSkill ? kSoundChannelFirst : sound; }

void ReturnToBase(_AVATAR* a) {
  _OBJECT* o = &a->obj;
  o->x = static_cast<float>(Field().baseZone + 32 - Field().colWidth);
  o->y = static_cast<float>(swTY);
  o->z = static_cast<float>(swTH / 2);
  const int x = Trunc(o->x);
  const int y = Trunc(o->y + o->z);
  AvtHooks().setFX(kFxBaseGround, 0, x, y, 0, nullptr);
  AvtHooks().setFX(kFxBaseFlash1, 1, x, y, 0, nullptr);
  AvtHooks().setFX(kFxBaseFlash2, 1, x, y, 0, nullptr);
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

  if (a->skill.magicType != 0 && a->skill.delay != 0) AvtHooks().makeMagic(team, a, target);
  if (a->skill.order == kOrderReturnToBase) ReturnToBase(a);

  SetAction(a, AVT_SKILL);
  a->action = static_cast<int8_t>(a->skill.action);
  a->castFrames = kCastFrames;

  if (a->skill.sound >= kSoundAtStart) {
    AvtHooks().playSoundAt(SkillSound(a->skill.sound), Trunc(a->obj.x), Trunc(a->obj.z));
  }
  return &a->skill;
}
