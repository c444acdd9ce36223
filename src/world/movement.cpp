// movement.cpp — one frame of an object's movement with gravity and the
// ground line, bounded moves, sliding round floor edges, probing for the
// ground below, and homing on a target.
#include <initializer_list>

#include "render/render.h"
#include "world/map.h"
#include "world/objects.h"

namespace {

constexpr int kHomingDeadZone = 16;
constexpr float kHomingStep = 4.0f;
constexpr float kHomingMaxSpeed = 16.0f;
constexpr int kSideStep = 4;
constexpr int kSideProbes[] = {8, 24, 40};
constexpr int kFloorProbeStep = 4;

// One axis of homing: accelerate toward the aim outside the dead zone,
// ease toward rest inside it.
void HomeAxis(float pos, int aim, float* v) {
  if (pos > static_cast<float>(aim + kHomingDeadZone)) {
    *v -= kHomingStep;
    if (*v < -kHomingMaxSpeed) *v = -kHomingMaxSpeed;
  } else if (pos < static_cast<float>(aim - kHomingDeadZone)) {
    *v += kHomingStep;
    if (*v > kHomingMaxSpeed) *v = kHomingMaxSpeed;
  } else {
    if (*v < 0.0f) *v += 1.0f;
    if (*v > 0.0f) *v -= 1.0f;
  }
}

bool FloorAt(const _OBJECT* o, int dx, int dz) { return IsMapFloor(Trunc(o->x) + dx, Trunc(o->y), Trunc(o->z) + dz) != 0; }

}  // namespace

/*
==============
MoveObj

The animation's own displacement first, then gravity while in the air (a
body on the ground keeps its vy, so a negative vy starts a jump), then the
velocity. Returns 1 when the object was stopped at the ground line.
==============
*/
int MoveObj(_OBJECT* obj) {
  if (obj == nullptr) return 0;
  if (obj->isMotMove) {
    obj->x += static_cast<float>(obj->mx);
    obj->y += static_cast<float>(obj->my);
    obj->z += static_cast<float>(obj->mz);
  }

  const float ground = static_cast<float>(swTY);
  if (obj->y < ground) {
    obj->vy += kGravity;
    if (obj->vy > kMaxFallSpeed) obj->vy = kMaxFallSpeed;
  }

  obj->x += obj->vx;
  obj->y += obj->vy;
  obj->z += obj->vz;

  if (obj->y > ground) {
    obj->y = ground;
    obj->vy = 0.0f;
    return 1;
  }
  return 0;
}

/*
==============
MoveObjPos

Adds the deltas; a move off either end of the field, behind the back edge
or down to the deepest ground of the new column is taken back on that axis.
==============
*/
void MoveObjPos(_OBJECT* obj, float dx, float dy, float dz) {
  if (obj == nullptr) return;
  const float oldX = obj->x, oldZ = obj->z;
  obj->x += dx;
  obj->y += dy;
  obj->z += dz;
  if (obj->x < 0.0f || obj->x >= static_cast<float>(swMapW)) obj->x = static_cast<float>(Trunc(oldX));
  const int maxZ = GetMapMaxZ(Trunc(obj->x));
  if (obj->z < 0.0f || (maxZ != 0 && obj->z >= static_cast<float>(maxZ))) obj->z = static_cast<float>(Trunc(oldZ));
}

/*
==============
MoveObjSide

When the floor ends just ahead of the way the object goes, looks for floor
8, 24 and 40 pixels to either side and steps 4 pixels that way. Returns 2
after a sideways step in x, 1 after one in z, 0 when none was taken.
==============
*/
int MoveObjSide(_OBJECT* obj, int signX, int signZ) {
  if (obj == nullptr) return 0;
  const int sx = signX > 0 ? 1 : (signX < 0 ? -1 : 0);
  const int sz = signZ > 0 ? 1 : (signZ < 0 ? -1 : 0);

  if (sz != 0 && !FloorAt(obj, 0, kSideProbes[0] * sz)) {
    for (const int probe : kSideProbes) {
      for (const int side : {-1, 1}) {
        if (FloorAt(obj, probe * side, kSideProbes[0] * sz)) {
          obj->x += static_cast<float>(kSideStep * side);
          return 2;
        }
      }
    }
  }
  if (sx != 0 && !FloorAt(obj, kSideProbes[0] * sx, 0)) {
    for (const int probe : kSideProbes) {
      for (const int side : {-1, 1}) {
        if (FloorAt(obj, kSideProbes[0] * sx, probe * side)) {
          obj->z += static_cast<float>(kSideStep * side);
          return 1;
        }
      }
    }
  }
  return 0;
}

/*
==============
GetObjFloorY

The height of the ground below the object, offset by (dx, dz): probes the
map downward 4 pixels at a time from the object's height. A floor cell
also reports its depth. The map height when no ground is found.
==============
*/
int GetObjFloorY(const _OBJECT* obj, int dx, int dz, int* outDepth) {
  if (obj == nullptr) return swMapH;
  const int x = Trunc(obj->x) + dx;
  const int z = Trunc(obj->z);
  for (int probe = Trunc(obj->y); probe + z < swMapH; probe += kFloorProbeStep) {
    int floorY = 0, depth = 0;
    const int kind = GetMapCol(x, probe + z + dz, &floorY, &depth);
    if (kind == MAP_NONE || floorY <= 0 || floorY < probe || depth + kMapCell <= z + dz) continue;
    if (kind == MAP_FLOOR && outDepth != nullptr) *outDepth = depth;
    return floorY;
  }
  return swMapH;
}

// Homing in the screen's plane: height and depth folded together.
int TraceObject2D(_OBJECT* obj, const _OBJECT* target) {
  if (obj == nullptr || target == nullptr) return 0;
  HomeAxis(obj->x, Trunc(target->x), &obj->vx);
  HomeAxis(obj->y, Trunc(target->y + target->z) + (target->body.y0 >> 1), &obj->vy);
  return IsColObj2D(obj, target);
}

int TraceObject3D(_OBJECT* obj, const _OBJECT* target) {
  if (obj == nullptr || target == nullptr) return 0;
  HomeAxis(obj->x, Trunc(target->x), &obj->vx);
  HomeAxis(obj->y, Trunc(target->y) + (target->body.y0 >> 1), &obj->vy);
  HomeAxis(obj->z, Trunc(target->z), &obj->vz);
  return IsColObj(obj, target);
}
