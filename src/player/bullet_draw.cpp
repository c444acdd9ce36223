// bullet_draw.cpp — drawing a bullet (its shadow on the ground, then its
// animation turned along its flight, advancing a frame each time it is
// drawn), and sounds played from a place on the field, quieter the farther
// they are from the champion.
#include "avatar/avatar.h"
#include "player/bullets.h"
#include "player/towers.h"
#include "render/render.h"
#include "units/units.h"
#include "world/world.h"

namespace {

constexpr int kFullVolumeDistance = 240;
constexpr int kSilentDistance = 960;

// The turn of an aimed shot is worked out for its picture as painted, tip
// toward smaller x. A bullet facing larger x draws the picture mirrored, and
// a mirrored picture turns the other way round, so it takes the mirror image
// of the turn; otherwise it would fly tail first.
float DrawnAngle(const _BULLET* b) {
  const bool aimedShot = b->db.type == BULLET_SHOT && b->aim != nullptr;
  if (!aimedShot || !b->object.flip) return b->angle;
  return 180.0f - b->angle;
}

// The frame advances; at the end of an action the action it chains to
// takes over, and the frame restarts.
void AdvanceFrame(_BULLET* b) {
  if (++b->frame < GetAvtMotMaxAniFrame(b->motion, b->anim)) return;
  const int next = GetAvtMotNextAni(b->motion, b->anim);
  if (next > 0) b->anim = next;
  b->frame = 0;
}

}  // namespace

/*
==============
DrawBullet
==============
*/
void DrawBullet(int32_t index) {
  if (index < 0 || index >= kMaxBullets) return;
  _BULLET* b = &stBullet[index];
  if (!b->inUse) return;
  if (b->motion == nullptr || !b->motion->inUse) {
    DelBullet(b);
    return;
  }
  if (!b->launched) return;

  DrawShadow(&b->object);
  const float sx = b->object.x - static_cast<float>(GetCamX());
  const float sy = b->object.y + b->object.z - static_cast<float>(GetCamY());
  DrawAvtMotion(b->motion, sx, sy, b->anim, b->frame, b->object.flip, DrawnAngle(b), 1.0f, 1.0f);
  AdvanceFrame(b);
}

/*
==============
PlayFXSoundRound
==============
*/
void PlayFXSoundRound(int sound, int x, int z) {
  const _AVATAR* champion = GetChampionAvt();
  if (champion == nullptr) {
    PlayFXSound(sound);
    return;
  }
  PlayFXSoundDist(sound, x, z, static_cast<int>(champion->obj.x), static_cast<int>(champion->obj.z),
                  kFullVolumeDistance, kSilentDistance);
}
