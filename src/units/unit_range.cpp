// unit_range.cpp — the reach tests between two world objects: attack reach
// (r either way along the field, half of that in depth, from the foot up to
// 48 pixels above it), sight reach and front reach.
#include "render/render.h"
#include "units/units.h"
#include "units/units_internal.h"
#include "world/objects.h"

namespace {
float F(int v) { return static_cast<float>(v); }
}  // namespace

/*
==============
IsUnitTarRange

Sight: within r on the ground; a long sight also needs the other's depth
band to come within half of it.
==============
*/
int IsUnitTarRange(const _OBJECT* own, const _OBJECT* other, int r) {
  if (own == nullptr || other == nullptr) return 0;
  return IsUnitTarRangeAt(own, other, r, ObjDistance(own, other));
}

int IsUnitTarRangeAt(const _OBJECT* own, const _OBJECT* other, int r, float distance) {
  if (distance > F(r)) return 0;
  const int half = r / 2;
  if (half <= 48) return 1;
  if (other->z + F(other->body.z0) > own->z + F(half)) return 0;
  if (own->z - F(half) > other->z + F(other->body.z1)) return 0;
  return 1;
}

/*
==============
IsUnitFrontRange
==============
*/
int IsUnitFrontRange(const _OBJECT* own, const _OBJECT* other, int r) {
  if (own == nullptr || other == nullptr) return 0;
  const _BOX& b = other->body;
  if (own->x + F(r) < other->x + F(b.x0) || own->x - F(r) > other->x + F(b.x1)) return 0;
  if (own->z + 24.0f < other->z + F(b.z0) || own->z - 24.0f > other->z + F(b.z1)) return 0;
  if (other->y + F(b.y0) > own->y || own->y - 48.0f > other->y + F(b.y1)) return 0;
  return 1;
}
