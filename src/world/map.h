// map.h — the battle map: its size, the mosaic background and the
// collision grid of 16 x 16-pixel cells that says where the ground is.
#pragma once

#include <cstdint>

// The loaded map. Cleared by InitMap at start-up and by FreeMap; LoadMap
// replaces the blocks of the previous map.
struct _MAP {
  uint8_t* tiles;        // the tile layer entry, header included
  int32_t tilesLen;
  uint8_t* grid;         // one byte per cell, as long as the tile layer entry
  uint8_t* script;       // the collision script entry
  int32_t scriptLen;
  char tileFile[64];     // the tile-set file now in imgTile; loading it again is skipped
  int32_t mapType;
  int32_t pixW, pixH;    // grid size in pixels for wrapping and bounds
  int32_t colN, rowN;    // grid size in cells
  int32_t floorTop, floorDepth;
};
extern _MAP mm;

// What a collision cell says about the ground: low 2 bits of its byte.
enum MapCellKind : int {
  MAP_NONE = 0,
  MAP_FLOOR = 1,
  MAP_HOLE = 2,
  MAP_WALL = 3,
};

constexpr int kMapCell = 16;              // cell side in pixels
constexpr int kMosaicPieceW = 240;        // background pictures
constexpr int kMosaicPieceH = 180;
constexpr int kMosaicColumns = 4;
constexpr int kMosaicRows = 4;
constexpr int kSkyStripFirst = 16;        // pictures 16..19 above the map's top edge
constexpr int kSkyStripY = -140;

extern int swMapW;       // battlefield width in world pixels
extern int swMapH;       // battlefield height
extern int swTY;         // the ground line: objects fall to this height
extern int swTH;         // depth of the ground band
extern int swMapType;    // non-zero: the battle's per-frame rules run
extern int swMapTile;    // tile-set number; -1 once the battle is freed

// Loading
void InitMap();
int LoadMap(const char* name, int map, int subMap, int tileSet);
int LoadMapFreeSize(const char* name, int map, int subMap, int width, int height);
void LoadMapTile(const char* tileFile);
void FreeMap();

// Drawing
void DrawMapFreeSize(int width);
void DrawMap();

// Collision grid
int GetMapCol(int x, int screenY, int* floorY, int* depth);
int GetMapMaxZ(int x);
int GetMapFloor(int x, int y, int z);
int GetMapFloorY(int x, int y, int z);
int IsMapFloor(int x, int y, int z);
int IsMapHole(int x, int y, int z);
int IsMapWall(int x, int y, int z);
void SetMapCol(int col, int row, int kind, int depth);
int GetMapTile(int x, int y);
int GetMapType();
