// map_fuzz.cpp — feeds arbitrary bytes as a map container: the map index,
// the tile layers and the collision scripts of several maps and sub-maps,
// then asks the grid about points all over and beyond it.
#include <cstddef>
#include <cstdint>

#include "fuzz_kit.h"
#include "world/map.h"

namespace {

void AskTheGrid() {
  for (int x = -32; x < 2000; x += 97) {
    for (int y = -32; y < 800; y += 61) {
      int floorY = 0, depth = 0;
      GetMapCol(x, y, &floorY, &depth);
      IsMapFloor(x, y, 16);
      IsMapHole(x, y, 16);
      IsMapWall(x, y, 16);
      GetMapTile(x, y);
    }
    GetMapMaxZ(x);
  }
  SetMapCol(3, 3, MAP_FLOOR, 2);
  SetMapCol(mm.colN - 1, mm.rowN - 1, MAP_WALL, 1);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  FuzzOpenEngine();
  InitMap();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (!FuzzWriteDataFile("fz.mix", data, size)) return 0;
  static const int kMaps[][2] = {{0, 0}, {1, 0}, {0, 1}, {7, 0}, {2, 3}};
  for (const auto& m : kMaps) {
    if (LoadMap("fz", m[0], m[1], 1) == 1) AskTheGrid();
  }
  LoadMapFreeSize("fz", 1, 0, 1500, 0);
  FreeMap();
  return 0;
}
