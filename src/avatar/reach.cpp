// reach.cpp — the attack reach test between two world objects.
#include "avatar/avatar.h"
#include "world/objects.h"

namespace {
float F(int v) { return static_cast<float>(v); }
}  // namespace

/*
==============
IsUnitAttRange
==============
*/
int IsUnitAttRange(const _OBJECT* own, const _OBJECT* other, int r) {
  if (own == nullptr || other == nullptr) return 0;

  // Halving rounds down for a positive reach; a reach of 0 or less shrinks
  // the depth window to a quarter, rounded toward zero.
  const int h = r > 0 ? r / 2 : r / 4;
  const float x = own->x, y = own->y, z = own->z;
  const float ox = other->x, oy = other->y, oz = other->z;
  const _BOX& b = other->body;

  if (x + F(r) < ox + F(b.x0 / 2)) return 0;
  if (x - F(r) > ox + F(b.x1 / 2)) return 0;
  if (z + F(h) < oz + F(b.z0)) return 0;
  if (z - F(h) > oz + F(b.z1)) return 0;
  if (y < oy + F(b.y0)) return 0;
  if (y - 48.0f > oy + F(b.y1)) return 0;
  return 1;
}
