// bullets.cpp — the bullet records: making a shot or a ray link, the
// per-frame step (launch, flight, the ray's growth, hits, expiry) and
// removal.
//
// Depends on the world objects, the effect motion file, effects and the
// positional sound.
#include <cmath>
#include <cstring>

#include "avatar/avatar.h"
#include "effects/effects.h"
#include "player/bullets.h"
#include "player/towers.h"
#include "render/render.h"
#include "world/world.h"

_BULLET stBullet[kMaxBullets];
PoolMarks BulletsUsed;

namespace {

// Bullets made since the table was cleared; DoBulletAll steps only those
// made before it began.
uint32_t g_bulletsMade = 0;

constexpr float kFacingRight = 2.0f;
constexpr float kFacingLeft = -2.0f;
constexpr float kSinkSpeed = 2.0f;
constexpr int kRayAnim = 19;
constexpr int kFxRayEnd = 21;
constexpr double kDegreesPerRadian = 180.0 / 3.14159265358979323846;

_BULLET* FreeBullet() {
  for (_BULLET& b : stBullet) {
    if (!b.inUse) return &b;
  }
  return nullptr;
}

float FacingOf(const _OBJECT* source, int side) {
  if (source != nullptr && source->dir != 0.0f) return source->dir;
  return side == 1 ? kFacingLeft : kFacingRight;
}

void AimBullet(_BULLET* b, const _OBJECT* aim) {
  _OBJECT& o = b->object;
  const float speed = static_cast<float>(b->db.speed);
  if (aim == nullptr) {
    o.vx = speed * o.dir / 2.0f;
    return;
  }
  const double a = std::atan2(aim->x - o.x, aim->z - o.z);
  o.vx = static_cast<float>(std::sin(a)) * speed;
  o.vz = static_cast<float>(std::cos(a)) * speed;
  if (b->db.type == BULLET_SHOT) b->angle = static_cast<float>(a * kDegreesPerRadian) + 90.0f;
}

bool IsMotionLoaded(const _BULLET* b) { return b->motion != nullptr && b->motion->inUse; }

// A ray link makes the next one a velocity step further, measuring its
// range from the ray's origin.
void GrowRay(_BULLET* b) {
  if (b->chainLeft == 0) return;
  if (++b->chainCount < b->db.chainDelay) return;
  const _OBJECT& o = b->object;
  _BULLET* next = MakeBullet(b->side, b->kind, b->chainLeft, b->source, b->offsetX + Trunc(o.vx),
                             b->offsetY + Trunc(o.vy), b->offsetZ + Trunc(o.vz), nullptr);
  b->chainLeft = 0;
  if (next == nullptr) return;
  next->launchDelay = 0;
  next->object.vx = o.vx;
  next->object.vy = o.vy;
  next->object.vz = o.vz;
  next->startX = b->startX;
  next->startY = b->startY;
  next->startZ = b->startZ;
}

void FlyShot(_BULLET* b) {
  _OBJECT& o = b->object;
  o.x += o.vx;
  o.y += o.vy;
  o.z += o.vz;
  const float ground = static_cast<float>(b->startY);
  if (o.y < ground) {
    o.vy += kSinkSpeed;
  } else {
    o.y = ground;
    o.vy = 0.0f;
  }
}

bool IsSpent(const _BULLET* b) {
  if (b->db.life > 0 && b->age >= b->db.life) return true;
  if (b->db.hits > 0 && b->hits >= b->db.hits) return true;
  const double d = GetDistance(b->object.x, b->object.z, b->startX, b->startZ);
  return d >= static_cast<double>(b->db.range);
}

void EndBullet(_BULLET* b) {
  if (b->anim == kRayAnim) {
    SetFX(kFxRayEnd, 1, Trunc(b->object.x), Trunc(b->object.y + b->object.z), 0, nullptr);
  }
  DelBullet(b);
}

// Counts down the launch delay; a bullet made with no delay is launched at
// its first update. Sound 0 is no sound.
void Launch(_BULLET* b) {
  const int before = b->launchDelay;
  --b->launchDelay;
  if (before > 1) return;
  b->launched = 1;
  if (b->db.launchSound > 0) PlayFXSoundRound(b->db.launchSound, Trunc(b->object.x), Trunc(b->object.z));
}

void DoBullet(_BULLET* b) {
  if (!IsMotionLoaded(b)) {
    DelBullet(b);
    return;
  }
  if (!b->launched) Launch(b);
  if (!b->launched) return;
  if (b->db.type == BULLET_RAY) {
    GrowRay(b);
  } else if (b->db.type == BULLET_SHOT) {
    FlyShot(b);
  }
  if (CheckBulletCol(static_cast<int>(b - stBullet))) ++b->hits;
  ++b->age;
  if (IsSpent(b)) EndBullet(b);
}

}  // namespace

/*
==============
InitBulletAll
==============
*/
void InitBulletAll() {
  for (_BULLET& b : stBullet) DelObjPtr(&b.object);
  std::memset(stBullet, 0, sizeof(stBullet));
  g_bulletsMade = 0;
  BulletsUsed = {};
}

/*
==============
MakeBullet
==============
*/
_BULLET* MakeBullet(int side, int kind, int chain, _OBJECT* source, int dx, int dy, int dz, _OBJECT* aim) {
  if (kind < 0 || kind >= kBulletRows) return nullptr;
  int x = dx, y = dy, z = dz;
  if (source != nullptr) {
    x += Trunc(source->x);
    y += Trunc(source->y);
    z += Trunc(source->z);
  }
  _BULLET* b = FreeBullet();
  if (b == nullptr) return nullptr;

  std::memset(b, 0, sizeof(*b));
  b->inUse = 1;
  BulletsUsed.Taken(static_cast<int>(b - stBullet));
  b->madeNo = ++g_bulletsMade;
  b->kind = kind;
  b->side = side;
  b->chainLeft = chain;
  b->db = dbBullet[kind];
  b->source = source;
  b->aim = aim;
  SetObj(&b->object, x, y, z, static_cast<int32_t>(b - stBullet), DrawBullet);
  b->object.dir = FacingOf(source, side);
  b->object.flip = b->object.dir > 0.0f ? 1 : 0;
  b->motion = &FXMot;
  b->anim = b->db.anim;
  b->startX = x;
  b->startY = y;
  b->startZ = z;
  b->offsetX = dx;
  b->offsetY = dy;
  b->offsetZ = dz;
  AimBullet(b, aim);
  return b;
}

/*
==============
DelBullet
==============
*/
void DelBullet(_BULLET* b) {
  if (b == nullptr) return;
  DelObjPtr(&b->object);
  std::memset(b, 0, sizeof(*b));
}

/*
==============
DoBulletAll

A ray's next link made during this step moves from the next frame on, in
a low record or a high one alike.
==============
*/
void DoBulletAll() {
  const uint32_t madeBefore = g_bulletsMade;
  for (int i = 0; i < BulletsUsed.end; ++i) {
    if (stBullet[i].inUse && stBullet[i].madeNo <= madeBefore) DoBullet(&stBullet[i]);
  }
  BulletsUsed.Settle([](int i) { return stBullet[i].inUse != 0; });
}
