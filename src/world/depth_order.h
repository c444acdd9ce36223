// depth_order.h — the drawing order of a frame's objects from their sort
// keys (the foot and top heights and the near and far depths that
// DrawsBefore compares): each object goes before the first one placed
// before it that it is drawn before, else after them all, and equal keys
// keep their order.
#pragma once

#include <cstdint>

// Where the keys of the objects to order are written, in the order they
// are inserted: room for kMaxObjects.
struct DepthKeys {
  float* foot;
  float* top;
  float* nearZ;
  float* farZ;
};
DepthKeys DepthOrderKeys();

// Orders the first `count` objects of the keys; `order` receives their
// numbers in drawing order, first drawn first.
void DepthOrder(int count, int16_t* order);
