// collision.cpp — box and point tests between world objects, and the
// blocking step that keeps one body out of another.
//
// Boxes are authored facing smaller x; a flipped object mirrors the x
// range about its position, while y and z never mirror. Touching boxes
// collide.
#include "render/render.h"
#include "world/camera.h"
#include "world/map.h"
#include "world/objects.h"

namespace {

struct Span {
  int lo, hi;
};

Span XSpan(const _BOX* b, int x, int flip) { return flip ? Span{x - b->x1, x - b->x0} : Span{x + b->x0, x + b->x1}; }

// The body's left and right offsets as it faces now.
float LeftOffset(const _OBJECT* o) { return static_cast<float>(o->flip ? -o->body.x1 : o->body.x0); }
float RightOffset(const _OBJECT* o) { return static_cast<float>(o->flip ? -o->body.x0 : o->body.x1); }

// A blocking x is usable when it stays on the field and the blocker's
// column there is floor at the blocker's own height.
bool BlockingXOnFloor(int nx, const _OBJECT* s) {
  if (nx <= 0 || nx >= swMapW) return false;
  int floorY = 0, depth = 0;
  return GetMapCol(nx, Trunc(s->y + s->z), &floorY, &depth) == MAP_FLOOR && floorY == Trunc(s->y);
}

}  // namespace

int IsColRect(const _BOX* a, int ax, int ay, int az, int aFlip, const _BOX* b, int bx, int by, int bz, int bFlip) {
  const Span sa = XSpan(a, ax, aFlip);
  const Span sb = XSpan(b, bx, bFlip);
  if (sa.hi < sb.lo || sa.lo > sb.hi) return 0;
  if (ay + a->y1 < by + b->y0 || ay + a->y0 > by + b->y1) return 0;
  return az + a->z1 >= bz + b->z0 && bz + b->z1 >= az + a->z0 ? 1 : 0;
}

int IsColObj(const _OBJECT* a, const _OBJECT* b) {
  if (a == nullptr || b == nullptr) return 0;
  return IsColRect(&a->body, Trunc(a->x), Trunc(a->y), Trunc(a->z), a->flip, &b->body, Trunc(b->x), Trunc(b->y),
                   Trunc(b->z), b->flip);
}

// Any of the attacker's attack boxes on this frame against the target's body.
int IsAttObj(const _OBJECT* attacker, const _OBJECT* target) {
  if (attacker == nullptr || target == nullptr) return 0;
  const int n = attacker->attNum < kMaxAttBoxes ? attacker->attNum : kMaxAttBoxes;
  for (int i = 0; i < n; i++) {
    if (IsColRect(&attacker->att[i], Trunc(attacker->x), Trunc(attacker->y), Trunc(attacker->z), attacker->flip,
                  &target->body, Trunc(target->x), Trunc(target->y), Trunc(target->z), target->flip))
      return 1;
  }
  return 0;
}

/*
==============
IsColObj2DPixel

Whether a screen point lies on the body as it is drawn: the body box
projected with height and depth folded into the screen's y.
==============
*/
int IsColObj2DPixel(const _OBJECT* obj, int screenX, int screenY) {
  if (obj == nullptr) return 0;
  const _BOX& b = obj->body;
  const float camX = static_cast<float>(GetCamX());
  const float camY = static_cast<float>(GetCamY());
  const float lo = obj->flip ? obj->x - static_cast<float>(b.x1) : obj->x + static_cast<float>(b.x0);
  const float hi = obj->flip ? obj->x - static_cast<float>(b.x0) : obj->x + static_cast<float>(b.x1);
  const int left = Trunc(lo - camX);
  const int right = Trunc(hi - camX);
  const int top = Trunc(obj->y + obj->z + static_cast<float>(b.y0 + b.z0) - camY);
  const int bottom = Trunc(obj->y + obj->z + static_cast<float>(b.y1 + b.z1) - camY);
  return left <= screenX && screenX <= right && top <= screenY && screenY <= bottom ? 1 : 0;
}

// A world point in the unflipped body box, bounds included.
int IsColObjPixel(const _OBJECT* obj, int x, int y, int z) {
  if (obj == nullptr) return 0;
  const _BOX& b = obj->body;
  const int ox = Trunc(obj->x), oy = Trunc(obj->y), oz = Trunc(obj->z);
  return ox + b.x0 <= x && x <= ox + b.x1 && oy + b.y0 <= y && y <= oy + b.y1 && oz + b.z0 <= z && z <= oz + b.z1
             ? 1
             : 0;
}

// The two bodies as drawn on the screen overlap.
int IsColObj2D(const _OBJECT* a, const _OBJECT* b) {
  if (a == nullptr || b == nullptr) return 0;
  const Span sa = XSpan(&a->body, Trunc(a->x), a->flip);
  const Span sb = XSpan(&b->body, Trunc(b->x), b->flip);
  if (sa.hi < sb.lo || sa.lo > sb.hi) return 0;
  const int aTop = Trunc(a->y + a->z) + a->body.y0 + a->body.z0;
  const int aBottom = Trunc(a->y + a->z) + a->body.y1 + a->body.z1;
  const int bTop = Trunc(b->y + b->z) + b->body.y0 + b->body.z0;
  const int bBottom = Trunc(b->y + b->z) + b->body.y1 + b->body.z1;
  return aBottom >= bTop && aTop <= bBottom ? 1 : 0;
}

// b lies strictly within `range` of a along each axis.
int IsObjRange(const _OBJECT* a, const _OBJECT* b, int range) {
  if (a == nullptr || b == nullptr) return 0;
  const float r = static_cast<float>(range);
  const float dx = b->x - a->x, dy = b->y - a->y, dz = b->z - a->z;
  return dx > -r && dx < r && dz > -r && dz < r && dy > -r && dy < r ? 1 : 0;
}

// The object's body overlaps the body of another registered object.
int CheckObj(const _OBJECT* obj) {
  if (obj == nullptr) return 0;
  for (const _OBJECT* other : pObject) {
    if (other != nullptr && other != obj && IsColObj(obj, other)) return 1;
  }
  return 0;
}

/*
==============
BlockObj

Pushes the mover O out of the blocker S along x (against the way O moves)
and along z (both ways), but only onto ground where S could stand.
Returns 1 when a blocking position was applied or confirmed.
==============
*/
int BlockObj(const _OBJECT* blocker, _OBJECT* mover) {
  if (!IsColObj(blocker, mover)) return 0;
  const _OBJECT* s = blocker;
  _OBJECT* o = mover;
  const float oL = LeftOffset(o), oR = RightOffset(o);
  const float sL = LeftOffset(s), sR = RightOffset(s);
  int result = 0;

  if ((o->vx <= 0.0f || o->mx < 0) && o->x + oR > s->x + sL) {
    const int nx = Trunc(s->x + sR - oL - o->vx);
    if (BlockingXOnFloor(nx, s)) {
      result = 1;
      if (o->x >= static_cast<float>(nx)) o->x = static_cast<float>(nx);
    }
  } else if ((o->vx >= 0.0f || o->mx > 0) && o->x + oL < s->x + sR) {
    const int nx = Trunc(s->x + sL - oR - o->vx);
    if (BlockingXOnFloor(nx, s)) {
      result = 1;
      if (o->x <= static_cast<float>(nx)) o->x = static_cast<float>(nx);
    }
  }

  const float oZ0 = static_cast<float>(o->body.z0), oZ1 = static_cast<float>(o->body.z1);
  const float sZ0 = static_cast<float>(s->body.z0), sZ1 = static_cast<float>(s->body.z1);
  if ((o->vz <= 0.0f || o->mz > 0) && o->z + oZ1 > s->z + sZ0) {
    const int nz = Trunc(s->z + sZ1 - oZ0 - o->vz);
    if (IsMapFloor(Trunc(s->x), Trunc(s->y), nz)) {
      result = 1;
      if (static_cast<float>(nz) <= o->z) o->z = static_cast<float>(nz);
    }
  }
  if ((o->vz >= 0.0f || o->mz > 0) && o->z + oZ0 < s->z + sZ1) {
    const int nz = Trunc(s->z + sZ0 - oZ1 - o->vz);
    if (IsMapFloor(Trunc(s->x), Trunc(s->y), nz)) {
      result = 1;
      if (static_cast<float>(nz) >= o->z) o->z = static_cast<float>(nz);
    }
  }
  return result;
}
