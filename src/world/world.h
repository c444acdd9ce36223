// world.h — the battlefield's space, in the order a battle frame uses it:
//   camera.h   the view onto the field: follow, drag, clamp, conversions
//   map.h      the battle map: size, mosaic background, collision grid
//   objects.h  world objects: registry, depth-sorted drawing, box tests,
//              movement with gravity, blocking
#pragma once

#include "world/camera.h"
#include "world/map.h"
#include "world/objects.h"
