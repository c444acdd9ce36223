// magic_launch.cpp — launching one magic: the record taken from the table,
// the world object placed on the caster, and the start each magic type
// needs (aimed bolts, meteors high above the aim, scattering seekers,
// arcs thrown to land where they were meant to).
#include <algorithm>
#include <cmath>
#include <cstring>

#include "avatar/avatar.h"
#include "magic/magic.h"
#include "render/render.h"
#include "units/units.h"

namespace {

// Every magic starts with a small body; its animation gives it real boxes.
constexpr _BOX kMagicBody = {-8, -20, -2, 8, 0, 2};

constexpr float kMeteorHeight = 320.0f;
constexpr float kMeteorFallSpeed = 16.0f;
constexpr float kMeteorLead = 5.0f;       // steps a meteor starts behind its mark
constexpr double kShortestThrow = 80.0;

int FindFreeMagic() {
  for (int i = 0; i < kMaxMagic; ++i) {
    if (!Magic[i].inUse) return i;
  }
  return -1;
}

bool IsChampionObj(const _OBJECT* obj) {
  const _AVATAR* champion = GetChampionAvt();
  return champion != nullptr && obj == &champion->obj;
}

// A bolt aimed by the player flies toward the aim point, its art turned to
// the way it flies.
void AimBolt(_MAGIC* m) {
  _OBJECT& o = m->obj;
  const double angle = GetAngle(o.x, o.z, Orders().aimX, Orders().aimZ);
  m->angle = static_cast<float>(o.x < Orders().aimX ? 90.0 - angle : angle + 90.0);
  const double a = GetRadian(o.x, o.z, Orders().aimX, Orders().aimZ);
  const float speed = std::fabs(m->speed);
  o.vx = static_cast<float>(std::sin(a)) * speed;
  o.vz = static_cast<float>(std::cos(a)) * speed;
}

// A meteor starts high above and behind its mark, so its slanted fall ends
// near it.
void LaunchMeteor(_MAGIC* m) {
  _OBJECT& o = m->obj;
  if (Orders().aiming) {
    o.x = Orders().aimX;
    o.z = Orders().aimZ;
    m->startX = Trunc(Orders().aimX);
    m->startZ = Trunc(Orders().aimZ);
  }
  o.x -= kMeteorLead * m->speed * o.dir;
  o.y -= kMeteorHeight;
  o.vy = kMeteorFallSpeed;
}

float RandomSign() { return Rand(0, 2) == 0 ? -1.0f : 1.0f; }

void LaunchScatter(_MAGIC* m) {
  _OBJECT& o = m->obj;
  o.vx = static_cast<float>(Rand(8, 16));
  if (!o.flip) o.vx = -o.vx;
  o.vy = static_cast<float>(Rand(4, 6)) * RandomSign();
  o.vz = static_cast<float>(Rand(4, 6)) * RandomSign();
}

// Where a thrown magic is meant to come down: the aim, the target, the
// champion's move point, or a little ahead of the caster.
void ThrowPoint(const _MAGIC* m, const _OBJECT* target, float* px, float* pz) {
  const _OBJECT& o = m->obj;
  if (Orders().aiming) {
    *px = Orders().aimX;
    *pz = Orders().aimZ;
  } else if (target != nullptr) {
    *px = target->x;
    *pz = target->z;
  } else if (IsChampionObj(m->caster) && Orders().targetX != 0.0f && Orders().targetZ != 0.0f) {
    *px = Orders().targetX;
    *pz = Orders().targetZ;
  } else {
    *px = o.x + static_cast<float>(m->skill.radius) * o.dir / 2.0f;
    *pz = o.z;
  }
}

// Thrown up at `step` with gravity 2, the magic is back on the ground after
// `step` frames; the horizontal speed is chosen to cover the distance, give
// or take a few pixels, in that time.
void LaunchThrow(_MAGIC* m, const _OBJECT* target) {
  _OBJECT& o = m->obj;
  const int step = std::max<int>(m->skill.step, 1);
  o.vy = -static_cast<float>(m->skill.step);

  float px = 0.0f;
  float pz = 0.0f;
  ThrowPoint(m, target, &px, &pz);
  const double d = std::max(GetDistance(o.x, o.z, px, pz), kShortestThrow);
  const double r = d + 2.0 * Rand(0, 16) - 16.0;
  m->speed = static_cast<float>(r * o.dir / (2.0 * step));
  const double a = GetRadian(o.x, o.z, px, pz);
  const float speed = std::fabs(m->speed);
  o.vx = static_cast<float>(std::sin(a)) * speed;
  o.vz = static_cast<float>(std::cos(a)) * speed - 1.0f + 0.2f * static_cast<float>(Rand(0, 10));
}

void LaunchByType(_MAGIC* m, _OBJECT* target) {
  _OBJECT& o = m->obj;
  switch (m->magicType) {
    case kMagicBolt:
    case kMagicSeeker:
      if (Orders().aiming) AimBolt(m);
      if (m->magicType == kMagicSeeker) {
        if (target != nullptr) {
          m->targetObj = target;
        } else {
          m->magicType = kMagicBolt;
        }
      }
      break;
    case kMagicMeteor:
      LaunchMeteor(m);
      break;
    case kMagicHoming:
      LaunchScatter(m);
      break;
    case kMagicStanding:
      o.vx = o.vy = o.vz = 0.0f;
      m->maxFrames = GetAvtMotMaxAniFrame(m->mot, m->skill.magicAction);
      break;
    case kMagicLobbed:
    case kMagicRoller:
      LaunchThrow(m, target);
      break;
    case kMagicAurora:
      DelObjPtr(&o);
      break;
    default:
      break;
  }
}

}  // namespace

/*
==============
MakeMagicSkill

A player-side magic whose skill selects no foe acts on the player's own
bodies, so it is given to the other side.
==============
*/
_MAGIC* MakeMagicSkill(int team, _OBJECT* caster, _AVTMOT* mot, _SKILL* skill, int count, _OBJECT* target,
                       float scale) {
  if (caster == nullptr || skill == nullptr) return nullptr;
  const int index = FindFreeMagic();
  if (index < 0) return nullptr;

  _MAGIC* m = &Magic[index];
  std::memset(m, 0, sizeof(*m));
  m->inUse = 1;
  MagicUsed.Taken(index);
  m->madeNo = ++g_magicMade;
  m->team = (team == kTeamPlayer && skill->selector == 0) ? kTeamEnemy : team;
  m->magicType = skill->magicType;
  m->caster = caster;
  m->mot = mot;
  m->scale = scale;

  _OBJECT& o = m->obj;
  SetObj(&o, Trunc(caster->x), Trunc(caster->y), Trunc(caster->z), index, DrawMagic);
  o.body = kMagicBody;
  o.flip = caster->flip;
  o.dir = caster->dir;

  m->skill = *skill;
  m->delay = skill->delay;
  m->hitsLeft = skill->victimLimit;
  m->count = count != 0 ? count : skill->count;
  m->spawnFrame = m->maxFrames = skill->lifetime;

  m->speed = static_cast<float>(skill->step);
  o.vx = o.flip ? m->speed : -m->speed;
  m->startX = Trunc(o.x);
  m->groundY = Trunc(o.y);
  m->startZ = Trunc(o.z);

  LaunchByType(m, target);
  return m;
}
