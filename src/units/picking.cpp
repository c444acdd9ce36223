// picking.cpp — the bodies under the player's finger, the touch box at a
// body's feet, showing the health of touched soldiers, and blocking between
// bodies of both sides standing in the same lane.
#include "render/touch.h"
#include "render/touch_phases.h"
#include "units/units.h"
#include "units/units_internal.h"
#include "world/world.h"

namespace {
constexpr int kHpBarAfterTouch = 24;

bool IsOnBody(const _UNIT& u, float worldX, float worldY) {
  const int sx = TruncI(worldX) - GetCamX();
  const int sy = TruncI(worldY) - GetCamY();
  return IsColObj2DPixel(&u.avt.obj, sx, sy) != 0;
}
}  // namespace

/*
==============
TargetUnit

The first enemy, in table order, drawn under a world point.
==============
*/
int TargetUnit(float worldX, float worldY) {
  for (int i = 0; i < kMaxUnits; ++i) {
    const _UNIT& u = stUnit[i];
    if (!u.inUse || !u.active || u.avt.team != kTeamEnemy) continue;
    if (IsOnBody(u, worldX, worldY)) return i;
  }
  return kNoUnit;
}

int IsTouchUnit(const _UNIT* u, float worldX, float worldY) {
  if (u == nullptr || !u->inUse || !u->active || u->avt.team != kTeamEnemy) return 0;
  return IsOnBody(*u, worldX, worldY) ? 1 : 0;
}

/*
==============
IsCol

A fixed touch box around a body's foot, easier to hit than the body.
==============
*/
int IsCol(const _OBJECT* obj, float screenX, float screenY) {
  if (obj == nullptr) return 0;
  const float wx = screenX + static_cast<float>(GetCamX());
  const float wy = screenY + static_cast<float>(GetCamY());
  const float foot = obj->y + obj->z;
  return obj->x - 20.0f <= wx && wx <= obj->x + 20.0f && foot - 48.0f <= wy && wy <= foot + 8.0f ? 1 : 0;
}

void TouchUnitAll() {
  if (mTouch.state != TOUCH_BEGAN && mTouch.state != TOUCH_MOVED) return;
  const float tx = GetWorldX(TruncI(mTouch.x));
  const float ty = GetWorldY(TruncI(mTouch.y));
  for (_UNIT& u : stUnit) {
    if (!u.inUse || u.avt.team != kTeamPlayer) continue;
    if (IsCol(&u.avt.obj, tx - u.avt.obj.vx, ty)) u.hpBarTimer = kHpBarAfterTouch;
  }
}

/*
==============
BlockEachUnit

A body walking into an opposing body in its own lane is held back.
==============
*/
void BlockEachUnit(_UNIT* u) {
  if (u == nullptr || !u->inUse) return;
  _OBJECT* o = &u->avt.obj;
  for (_UNIT& other : stUnit) {
    if (&other == u || !other.inUse || other.avt.team == u->avt.team || other.avt.hp <= 0.0f) continue;
    const _OBJECT* s = &other.avt.obj;
    if (s->z != o->z) continue;
    if (BlockObj(s, o) != 1) continue;
    const bool toward = (o->vx > 0.0f && s->x > o->x) || (o->vx < 0.0f && s->x < o->x);
    if (toward) o->x -= o->vx;
  }
}
