// magic_move.cpp — the per-frame step of every magic: the wait before it
// appears, the movement of each magic type (links laid, meteors falling,
// trails, seekers homing, summons, traps, throws landing), then the hit
// test and the end of its victims or its lifetime.
#include <algorithm>
#include <cmath>

#include "avatar/avatar.h"
#include "effects/effects.h"
#include "magic/magic.h"
#include "render/render.h"
#include "units/units.h"
#include "world/world.h"

namespace {

constexpr float kMagicGravity = 2.0f;
constexpr float kMeteorMaxFall = 32.0f;
constexpr int kHomingStartAge = 4;
constexpr int kHomingSight = 240;
constexpr int kTraceDeadZone = 16;
constexpr float kTraceMaxSpeed = 16.0f;
constexpr int kBurstFrames = 24;

// Enemy throwers whose shells hatch a unit where they land: the bone
// brute's eggs a veteran soldier, the colossus's bombs a poison bomber.
constexpr int kRankEggThrower = 1;     // of the large skeletons
constexpr int kRankEggHatchling = 2;   // of the soldiers
constexpr int kRankBombThrower = 2;    // of the large skeletons
constexpr int kRankBombHatchling = 1;  // of the bombers
constexpr int kFxHatch = 68;

// What the movement step leaves for the rest of the frame.
enum MoveResult : int {
  kMoveHitTest = 0,   // hit and end tests follow
  kMoveNoHitTest,     // only the end test follows
  kMoveSelfTested,    // the step did its own hit test; nothing follows
  kMoveRemoved,       // the magic ended in its step
};

int OtherTeam(int team) { return team == kTeamPlayer ? kTeamEnemy : kTeamPlayer; }

void AddVelocity(_OBJECT* o) {
  o->x += o->vx;
  o->y += o->vy;
  o->z += o->vz;
}

// The next link of a chain stands one of its own steps ahead of this one.
void LayChainLink(_MAGIC* m) {
  if (m->age == m->spawnFrame && m->count > 0) {
    _MAGIC* link = MakeMagicSkill(m->team, &m->obj, m->mot, &m->skill, m->count, nullptr, m->scale);
    if (link != nullptr) {
      link->count = m->count - 1;
      link->obj.x += link->obj.vx;
      link->delay = 0;
      link->age = 0;
      link->damage = m->damage;
      link->range = m->range;
    }
    m->count = 0;
  }
  m->maxFrames = GetAvtMotMaxAniFrame(m->mot, m->skill.magicAction);
}

// Meteor copies rain around the mark, each a little later than the last.
void ScatterMeteors(_MAGIC* m) {
  const int spread = Trunc(m->range);
  for (int c = 0; c < m->count; ++c) {
    _MAGIC* copy = MakeMagicSkill(m->team, &m->obj, m->mot, &m->skill, 0, nullptr, m->scale);
    if (copy == nullptr) break;
    copy->count = 0;
    copy->obj.x = static_cast<float>(m->startX + spread - Rand(0, 2 * spread));
    copy->obj.z = static_cast<float>(m->startZ + spread - Rand(0, 2 * spread));
    copy->startX = m->startX;
    copy->groundY = m->groundY;
    copy->startZ = m->startZ;
    copy->delay = Rand(0, 4) + 2 * c;
    copy->damage = m->damage;
    copy->range = m->range;
  }
  m->count = 0;
}

// A landing plays the magic's next action (its impact) from the start.
void StartImpact(_MAGIC* m) {
  m->skill.magicAction = static_cast<uint8_t>(m->skill.magicAction + 1);
  m->frame = 0;
}

void MoveMeteor(_MAGIC* m) {
  if (m->count > 0) ScatterMeteors(m);
  if (m->landed) return;

  _OBJECT& o = m->obj;
  m->age = 0;
  o.x += o.vx;
  o.y += o.vy;
  o.vy = std::min(o.vy + kMagicGravity, kMeteorMaxFall);
  if (o.y + o.vy >= static_cast<float>(swTY)) {
    m->landed = 1;
    o.y = static_cast<float>(swTY);
    o.vx = o.vy = o.vz = 0.0f;
    StartImpact(m);
  }
}

void MoveTrail(_MAGIC* m) {
  _OBJECT& o = m->obj;
  AddVelocity(&o);
  if (m->age % 2 == 0) {
    SetAvtMotFX(m->mot, m->skill.magicAction + 1, 0, Trunc(o.x), Trunc(o.y + o.z), o.flip);
  }
}

void FollowCaster(_MAGIC* m) {
  if (m->caster == nullptr) return;
  m->obj.x = m->caster->x;
  m->obj.y = m->caster->y;
  m->obj.z = m->caster->z;
}

// A seeker that has lost its target's body (killed and freed) flies on
// straight instead of steering at an empty record.
bool TargetStillStands(const _OBJECT* target) { return target != nullptr && GetAvtFromObj(target) != nullptr; }

// 1 when the seeker touched its target this frame.
int MoveHoming(_MAGIC* m) {
  _OBJECT& o = m->obj;
  if (m->age == kHomingStartAge) m->targetObj = SearchCloseUnitObj(OtherTeam(m->team), &o, kHomingSight);
  int touched = 0;
  if (m->age > kHomingStartAge && TargetStillStands(m->targetObj)) touched = TraceObject(&o, m->targetObj);
  AddVelocity(&o);
  o.flip = o.vx > 0.0f ? 1 : 0;
  return touched;
}

void Summon(_MAGIC* m) {
  const _OBJECT& o = m->obj;
  for (int c = 0; c < m->count; ++c) {
    const int index = MakeUnit(m->team, m->skill.lifetime, Trunc(o.x), Trunc(o.y), std::max(Trunc(o.z), 1), 0, 0);
    if (index < 0) break;
    _OBJECT& body = stUnit[index].avt.obj;
    body.x = o.x;
    body.y = o.y;
    body.z = o.z;
    body.vy = -static_cast<float>(Rand(4, 16));
    body.vx = static_cast<float>(Rand(-8, 8));
    body.vz = static_cast<float>(Rand(-8, 8));
  }
  DelMagic(m);
}

// A trap bursts at its first victim and goes on striking until its burst
// has played; the drawing ends it.
void SpringTrap(int i) {
  _MAGIC* m = &Magic[i];
  if (CheckMagicCol(i) == kMagicHitNone) return;
  if (m->age == 0) StartImpact(m);
  ++m->age;
}

}  // namespace

bool IsEggThrower(int kind) { return IsFamilyRank(kind, EnemyFamily::Large, kRankEggThrower); }

namespace {

// Some enemy shells hatch a unit where they land.
int HatchlingKind(const _MAGIC* m) {
  if (m->team != kTeamEnemy) return -1;
  if (IsEggThrower(m->casterKind)) return FindEnemyKind(EnemyFamily::Soldier, kRankEggHatchling);
  if (IsFamilyRank(m->casterKind, EnemyFamily::Large, kRankBombThrower)) {
    return FindEnemyKind(EnemyFamily::Bomber, kRankBombHatchling);
  }
  return -1;
}

MoveResult LandThrow(_MAGIC* m) {
  _OBJECT& o = m->obj;
  o.y = static_cast<float>(swTY);
  o.vy = 0.0f;
  StartImpact(m);
  m->landed = 1;

  if (m->magicType == kMagicLobbed) {
    m->age = 0;
    m->maxFrames = kBurstFrames;
    o.vx = 0.0f;
    const int kind = HatchlingKind(m);
    if (kind < 0) return kMoveHitTest;
    const int index = MakeUnit(kTeamEnemy, kind, Trunc(o.x), swTY, std::max(Trunc(o.z), 1), 0, 0);
    if (index >= 0) {
      _OBJECT& body = stUnit[index].avt.obj;
      body.x = o.x;
      body.y = static_cast<float>(swTY);
      body.z = o.z;
    }
    SetFX(kFxHatch, 1, Trunc(o.x), Trunc(static_cast<float>(swTY) + o.z), 0, nullptr);
    DelMagic(m);
    return kMoveRemoved;
  }

  // A roller: poison rolls on at half speed, anything else stops.
  m->angle = 0.0f;
  m->age = 0;
  if (m->skill.abnCode == ABN_POISON) {
    o.vx /= 2.0f;
    o.vz /= 2.0f;
  } else {
    o.vx = o.vz = 0.0f;
  }
  return kMoveNoHitTest;
}

MoveResult MoveThrow(_MAGIC* m) {
  _OBJECT& o = m->obj;
  if (m->landed) {
    if (m->magicType == kMagicRoller) {
      o.x += o.vx;
      o.z += o.vz;
    }
    return kMoveHitTest;
  }

  m->angle = static_cast<float>(o.flip ? 180.0 - GetAngle(o.x, o.y, o.x + o.vx, o.y + o.vy)
                                       : GetAngle(o.x + o.vx, o.y + o.vy, o.x, o.y));
  AddVelocity(&o);
  o.vy += kMagicGravity;
  if (o.y + o.vy >= static_cast<float>(swTY)) return LandThrow(m);
  return kMoveHitTest;
}

// Plain flight: a magic above its launch height sinks back to it.
void MoveStraight(_MAGIC* m) {
  _OBJECT& o = m->obj;
  AddVelocity(&o);
  const float ground = static_cast<float>(m->groundY);
  if (o.y < ground) {
    o.vy += kMagicGravity;
  } else if (o.y > ground) {
    o.y = ground;
    o.vy = 0.0f;
  }
}

// The hit and end tests: a barricade stops the magic, counted victims and
// the lifetime run out, a seeker that reached its target is spent.
void EndTests(int i, bool hitTest, bool spent) {
  _MAGIC* m = &Magic[i];
  const int r = hitTest ? CheckMagicCol(i) : kMagicHitNone;
  if (r == kMagicHitStop) {
    DelMagic(m);
    return;
  }
  if ((r == kMagicHitBody || r == kMagicHitBarricade) && m->skill.victimLimit != 0) {
    --m->hitsLeft;
    if (m->hitsLeft <= 0) {
      DelMagic(m);
      return;
    }
  }
  if (m->maxFrames != 0) {
    ++m->age;
    if (m->age >= m->maxFrames) {
      DelMagic(m);
      return;
    }
  }
  if (spent) DelMagic(m);
}

void MoveMagic(int i) {
  _MAGIC* m = &Magic[i];
  if (m->mot == nullptr || !m->mot->inUse) {
    DelMagic(m);
    return;
  }
  if (m->delay > 0) {
    --m->delay;
    return;
  }

  MoveResult result = kMoveHitTest;
  bool spent = false;
  switch (m->magicType) {
    case kMagicChain:
      LayChainLink(m);
      break;
    case kMagicMeteor:
      MoveMeteor(m);
      break;
    case kMagicTrail:
      MoveTrail(m);
      break;
    case kMagicAttached:
    case kMagicAurora:
      FollowCaster(m);
      break;
    case kMagicHoming:
      spent = MoveHoming(m) != 0;
      break;
    case kMagicSummon:
      Summon(m);
      result = kMoveRemoved;
      break;
    case kMagicTrap:
      SpringTrap(i);
      result = kMoveSelfTested;
      break;
    case kMagicLobbed:
    case kMagicRoller:
      result = MoveThrow(m);
      break;
    default:
      MoveStraight(m);
      break;
  }

  if (result == kMoveRemoved || result == kMoveSelfTested) return;
  EndTests(i, result == kMoveHitTest, spent);
}

// One axis of a homing step: speed up toward the aim beyond a dead zone,
// ease off inside it.
float TraceAxis(float own, int aim, float v) {
  if (own > static_cast<float>(aim + kTraceDeadZone)) return std::max(v - 1.0f, -kTraceMaxSpeed);
  if (own < static_cast<float>(aim - kTraceDeadZone)) return std::min(v + 1.0f, kTraceMaxSpeed);
  if (v > 0.0f) return std::max(v - 1.0f, 0.0f);
  if (v < 0.0f) return std::min(v + 1.0f, 0.0f);
  return 0.0f;
}

}  // namespace

/*
==============
MoveMagicAll

A chain's next link or a meteor's copy made during this step moves from
the next frame on, in a low record or a high one alike.
==============
*/
void MoveMagicAll() {
  const uint32_t madeBefore = g_magicMade;
  // No body moves while magic steps, so the hit tests may look up the
  // roster by column.
  OpenUnitSpans();
  for (int i = 0; i < MagicUsed.end; ++i) {
    if (Magic[i].inUse && Magic[i].madeNo <= madeBefore) MoveMagic(i);
  }
  MagicUsed.Settle([](int i) { return Magic[i].inUse != 0; });
  CloseUnitSpans();
}

/*
==============
TraceObject

Steers toward the middle of the target's body, one unit of speed per axis
and frame.
==============
*/
int TraceObject(_OBJECT* own, const _OBJECT* target) {
  if (own == nullptr || target == nullptr) return 0;
  const int aimX = Trunc(target->x);
  const int aimY = Trunc(target->y) + (target->body.y0 >> 1);
  const int aimZ = Trunc(target->z);
  own->vx = TraceAxis(own->x, aimX, own->vx);
  own->vy = TraceAxis(own->y, aimY, own->vy);
  own->vz = TraceAxis(own->z, aimZ, own->vz);
  return IsColObj(own, target);
}
