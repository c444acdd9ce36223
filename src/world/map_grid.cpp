// map_grid.cpp — questions about the collision grid: what lies under a
// point, at which height and depth the ground is there, and whether a body
// may stand, fall or is stopped.
//
// A cell byte holds the kind in its low 2 bits and the depth d in cells in
// its high 6. A cell of row r puts the ground at height 16(r - d) and depth
// 16d, so height + depth is the top of the cell's screen row. The grid
// repeats every pixW pixels along a field wider than the map.
#include "world/map.h"

namespace {

int CellKind(uint8_t cell) { return cell & 3; }
int CellDepth(uint8_t cell) { return cell >> 2; }

}  // namespace

/*
==============
GetMapCol

The cell under world x and screen y (height + depth). Left or right of the
grid and below it counts as wall; above it as nothing.
==============
*/
int GetMapCol(int x, int screenY, int* floorY, int* depth) {
  if (mm.pixW == 0) return MAP_NONE;
  if (mm.grid == nullptr) {
    *floorY = 0;
    *depth = 0;
    return MAP_NONE;
  }

  const int c = (x % mm.pixW) >> 4;
  const int r = screenY >> 4;
  if (c < 0 || c >= mm.colN || r >= mm.rowN) {
    *floorY = 0;
    *depth = 255;
    return MAP_WALL;
  }
  if (r < 0) {
    *floorY = 0;
    *depth = 0;
    return MAP_NONE;
  }

  const uint8_t cell = mm.grid[r * mm.colN + c];
  *floorY = kMapCell * (r - CellDepth(cell));
  *depth = kMapCell * CellDepth(cell);
  return CellKind(cell);
}

// The deepest ground of x's column: the depth its bottom row reports.
int GetMapMaxZ(int x) {
  int floorY = 0, depth = 0;
  GetMapCol(x, mm.pixH - 1, &floorY, &depth);
  return depth;
}

int GetMapFloor(int x, int y, int z) {
  int floorY = 0, depth = 0;
  return GetMapCol(x, y + z, &floorY, &depth);
}

int GetMapFloorY(int x, int y, int z) {
  int floorY = 0, depth = 0;
  return GetMapCol(x, y + z, &floorY, &depth) == MAP_FLOOR ? floorY : 0;
}

/*
==============
IsMapFloor

A body at (x, y, z) stands on floor: the cell under it is floor, its
height is within the cell's 16 pixels of ground, and it is no nearer the
back than the cell's depth.
==============
*/
int IsMapFloor(int x, int y, int z) {
  if (mm.pixW == 0) return 0;
  const int wrapped = x % mm.pixW;
  if (wrapped < 0 || wrapped >= mm.pixW) return 0;
  if (y + z < 0 || y + z >= mm.pixH) return 0;

  int floorY = 0, depth = 0;
  if (GetMapCol(wrapped, y + z, &floorY, &depth) != MAP_FLOOR) return 0;
  return floorY <= y && y <= floorY + kMapCell - 1 && z >= depth ? 1 : 0;
}

int IsMapHole(int x, int y, int z) {
  int floorY = 0, depth = 0;
  if (GetMapCol(x, y + z, &floorY, &depth) != MAP_HOLE) return 0;
  return floorY <= y && y <= floorY + kMapCell - 1 && z >= depth ? 1 : 0;
}

/*
==============
IsMapWall

Behind the field's back edge, or a floor or wall cell that begins deeper
than the body or whose ground lies above it.
==============
*/
int IsMapWall(int x, int y, int z) {
  if (z < 0) return 1;
  int floorY = 0, depth = 0;
  const int kind = GetMapCol(x, y + z, &floorY, &depth);
  if (kind != MAP_FLOOR && kind != MAP_WALL) return 0;
  const int cellZ = (z >> 4) << 4;
  return depth > cellZ || floorY < y ? 1 : 0;
}

// Writes one cell; a cell outside the grid is ignored.
void SetMapCol(int col, int row, int kind, int depth) {
  if (mm.grid == nullptr || col < 0 || row < 0 || col >= mm.colN || row >= mm.rowN) return;
  mm.grid[row * mm.colN + col] = static_cast<uint8_t>(kind + 4 * depth);
}

// The tile number of the tile layer cell holding (x, y); 0 outside.
int GetMapTile(int x, int y) {
  if (mm.tiles == nullptr || x < 0 || y < 0) return 0;
  const int c = x >> 4;
  const int r = y >> 4;
  if (c >= mm.colN || r >= mm.rowN) return 0;
  return mm.tiles[4 + r * mm.colN + c];
}

int GetMapType() { return swMapType; }
