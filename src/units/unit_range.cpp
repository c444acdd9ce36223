// unit_range.cpp — the attack reach test between two world objects: a body
// reaches r pixels either way along the field, half of that in depth, and
// from its foot up to 48 pixels above it.
#include "units/units.h"

#include "world/objects.h"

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

  if (x + static_cast<float>(r) < ox + static_cast<float>(b.x0 / 2)) return 0;
  if (x - static_cast<float>(r) > ox + static_cast<float>(b.x1 / 2)) return 0;
  if (z + static_cast<float>(h) < oz + static_cast<float>(b.z0)) return 0;
  if (z - static_cast<float>(h) > oz + static_cast<float>(b.z1)) return 0;
  if (y < oy + static_cast<float>(b.y0)) return 0;
  if (y - 48.0f > oy + static_cast<float>(b.y1)) return 0;
  return 1;
}
