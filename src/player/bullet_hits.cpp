// bullet_hits.cpp — a bullet against the bodies of the other side: the
// first body its attack box touches this frame is hurt, may take the
// bullet's abnormal state, and staggers unless it is casting or poisoned.
// Barricades stand shields up against bullets; summoned casters and flags
// are never hit.
#include <cmath>

#include "avatar/avatar.h"
#include "player/bullets.h"
#include "player/towers.h"
#include "render/render.h"
#include "units/units.h"
#include "world/world.h"

namespace {

constexpr int kHitBlink = 2;
constexpr int kPushRight = 2, kPushLeft = -2;

bool IsTarget(const _UNIT& u, int side) {
  if (!u.inUse || !u.active || u.castOnce || u.barricade) return false;
  if (u.avt.team == side || u.avt.blinkFrames > 0) return false;
  return u.avt.hp > 0.0f;
}

// The hurt sounds of a body struck by a bullet: the player's side cries
// out, an enemy falls or gives its kind's hurt sound.
void PlayBulletHitSound(const _UNIT& v) {
  const int x = static_cast<int>(v.avt.obj.x);
  const int z = static_cast<int>(v.avt.obj.z);
  if (v.avt.team == kTeamPlayer) {
    static constexpr int kOwnHurt[4] = {154, 154, 163, 164};
    PlayFXSoundRound(kOwnHurt[Rand(0, 4)], x, z);
    return;
  }
  if (v.avt.hp <= 0.0f) {
    static constexpr int kFallen[4] = {13, 15, 17, 1};
    PlayFXSoundRound(kFallen[Rand(0, 4)], x, z);
    return;
  }
  const EnemyRow* row = GetEnemyRow(v.avt.kind);
  const int s = row != nullptr ? row->hurtSound : 0;
  if (s > 0) PlayFXSoundRound(s + (s <= 179 ? Rand(0, 3) : Rand(0, 2)), x, z);
}

void HitBody(_BULLET* b, _UNIT* u) {
  _AVATAR* a = &u->avt;
  const float damage = static_cast<float>(b->db.damage);
  a->hp -= damage;
  if (a->hp < 0.0f) a->hp = 0.0f;
  NoteUnitHurt(u);

  if (a->abnKind != ABN_CHARM) {
    const int push = a->obj.x < b->object.x ? kPushRight : kPushLeft;
    SetAdnormal(a, b->db.abnormal, b->db.abnormalValue, damage, push);
    if (a->abnKind == ABN_CHARM && b->source != nullptr) SetUnitLinkAvtObj(b->source, a);
  }
  if (a->castFrames == 0 && a->abnKind != ABN_POISON) SetAction(a, a->hp <= 0.0f ? AVT_DYING : AVT_HIT);

  a->blinkFrames = kHitBlink;
  PlayBulletHitSound(*u);
}

}  // namespace

/*
==============
CheckBulletCol
==============
*/
int CheckBulletCol(int index) {
  if (index < 0 || index >= kMaxBullets) return 0;
  _BULLET* b = &stBullet[index];
  if (!b->inUse || b->motion == nullptr) return 0;
  GetAvtMotCol(b->motion, GetAvtMotSprite(b->motion, b->anim, b->frame), &b->object);
  if (b->object.attNum <= 0 || b->db.damage <= 0) return 0;

  for (_UNIT& u : stUnit) {
    if (!IsTarget(u, b->side) || !IsAttObj(&b->object, &u.avt.obj)) continue;
    HitBody(b, &u);
    return 1;
  }
  return 0;
}
