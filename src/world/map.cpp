// map.cpp — loading the battle map from its container: the map index in
// entry 0, each map's tile layer and collision script, the grid the script
// paints, and the tile set of background pictures.
//
// A load reads and checks everything before it touches the loaded map, so
// a failed load leaves the previous map and its globals as they were.
#include "world/map.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "resources/image.h"
#include "resources/resources.h"
#include "shell/engine/engine.h"

_MAP mm;

int swMapW = 0;
int swMapH = 0;
int swTY = 0;
int swTH = 0;
int swMapType = 0;
int swMapTile = 0;

namespace {

constexpr int kMapPixW = 960;
constexpr int kMapPixH = 720;
constexpr int kGroundLine = 266;
constexpr int kGroundDepth = 240;
constexpr int kTileHeaderBytes = 4;
constexpr int kIndexCountAt = 2;
constexpr int kIndexBasesAt = 4;
constexpr int kScriptRecordBytes = 6;

constexpr const char* kNoMapMessage = ">>ERROR: 불러올 맵 데이타가 없습니다.";

// Holds what one load has read until it is committed to mm or dropped.
struct MapParts {
  uint8_t* tiles = nullptr;
  int32_t tilesLen = 0;
  uint8_t* script = nullptr;
  int32_t scriptLen = 0;
  uint8_t* grid = nullptr;
  int32_t colN = 0, rowN = 0;
  int32_t mapType = 0;
  void Drop() {
    std::free(tiles);
    std::free(script);
    std::free(grid);
    *this = MapParts{};
  }
};

int ReadU16(const uint8_t* p) { return p[0] | (p[1] << 8); }

/*
==============
FindMapBase

The base number of map `map` from the map index. A map number past the
count uses the base of map 1. The base is read only from inside the entry:
a map whose base the entry does not hold has no map to load.
==============
*/
bool FindMapBase(const uint8_t* index, int32_t len, int map, int* base) {
  if (index == nullptr || len < kIndexBasesAt || map < 0) return false;
  const int count = ReadU16(index + kIndexCountAt);
  const int slot = map < count ? map : 1;
  const int32_t at = kIndexBasesAt + 2 * slot;
  if (at + 2 > len) return false;
  *base = ReadU16(index + at);
  return true;
}

// A tile layer must hold its header and every tile the header counts. The
// count is taken in 64 bits: 65535 x 65535 does not fit an int.
bool TileLayerFits(const uint8_t* tiles, int32_t len) {
  if (tiles == nullptr || len < kTileHeaderBytes) return false;
  const int64_t cells = static_cast<int64_t>(ReadU16(tiles)) * static_cast<int64_t>(ReadU16(tiles + 2));
  return cells <= static_cast<int64_t>(len) - kTileHeaderBytes;
}

// Cells outside the grid are skipped; the index is checked against the
// block actually allocated as well as against the header's sizes.
void PaintCells(MapParts* p, int kind, int col, int row, int w, int h, int arg) {
  const int64_t gridBytes = p->tilesLen;
  for (int i = 0; i < h; i++) {
    for (int j = 0; j < w; j++) {
      if (col + j >= p->colN || row + i >= p->rowN) continue;
      const int64_t at = static_cast<int64_t>(row + i) * p->colN + col + j;
      if (at < 0 || at >= gridBytes) continue;
      p->grid[at] = static_cast<uint8_t>((arg + i) * 4 + kind);
    }
  }
}

/*
==============
RunScript

Paints the grid record by record; later records overwrite earlier ones.
The depth grows by one cell per row down a rectangle, so the ground keeps
one height across it. Records of unknown kinds are skipped; a record cut
off by the end of the entry ends the script.
==============
*/
void RunScript(MapParts* p) {
  if (p->script == nullptr || p->scriptLen < 1) return;
  const int count = p->script[0];
  int32_t pos = 1;
  for (int n = 0; n < count && pos + kScriptRecordBytes <= p->scriptLen; n++) {
    const uint8_t* rec = p->script + pos;
    const int argBytes = rec[5];
    const int arg = argBytes > 0 && pos + kScriptRecordBytes < p->scriptLen ? rec[6] : 0;
    pos += kScriptRecordBytes + argBytes;

    const int kind = rec[0];
    if (kind == MAP_NONE) {
      if (argBytes > 0) p->mapType = arg;
    } else if (kind <= MAP_WALL) {
      PaintCells(p, kind, rec[1], rec[2], rec[3], rec[4], arg);
    }
  }
}

// The reason a load failed, added to the one error line LoadMap logs.
char g_mapError[160];

bool ReadMapParts(const char* name, int map, int subMap, MapParts* p) {
  g_mapError[0] = '\0';
  char fileName[64];
  std::snprintf(fileName, sizeof(fileName), "%s.mix", name);
  MixRecord mix;
  InitMixFile(&mix);
  if (M_OpenMixFile(&mix, fileName) <= 0) return false;

  int32_t indexLen = 0;
  uint8_t* index = M_GetResFromMixFile(&mix, 0, &indexLen);
  int base = 0;
  const bool found = FindMapBase(index, indexLen, map, &base);
  std::free(index);
  if (found) {
    const int entry = 2 * (base + subMap) + 1;
    p->tiles = M_GetResFromMixFile(&mix, entry, &p->tilesLen);
    p->script = M_GetResFromMixFile(&mix, entry + 1, &p->scriptLen);
  }
  M_CloseMixFile(&mix);

  if (!found || base + subMap < 0 || !TileLayerFits(p->tiles, p->tilesLen)) {
    if (found && p->tiles != nullptr && p->tilesLen >= kTileHeaderBytes) {
      std::snprintf(g_mapError, sizeof(g_mapError), " (\"%s\" entry %d: tile layer %d x %d in %d bytes)", fileName,
                    2 * (base + subMap) + 1, ReadU16(p->tiles), ReadU16(p->tiles + 2), p->tilesLen);
    }
    p->Drop();
    return false;
  }
  p->colN = ReadU16(p->tiles);
  p->rowN = ReadU16(p->tiles + 2);
  p->grid = static_cast<uint8_t*>(std::calloc(static_cast<size_t>(p->tilesLen), 1));
  if (p->grid == nullptr) {
    p->Drop();
    return false;
  }
  RunScript(p);
  return true;
}

// Replaces the loaded blocks; the tile-set name stays, so the same tile
// set is not loaded twice.
void CommitMap(const MapParts& p) {
  std::free(mm.tiles);
  std::free(mm.grid);
  std::free(mm.script);
  mm.tiles = p.tiles;
  mm.tilesLen = p.tilesLen;
  mm.grid = p.grid;
  mm.script = p.script;
  mm.scriptLen = p.scriptLen;
  mm.mapType = p.mapType;
  mm.pixW = kMapPixW;
  mm.pixH = kMapPixH;
  mm.colN = p.colN;
  mm.rowN = p.rowN;
  mm.floorTop = kGroundLine;
  mm.floorDepth = kGroundDepth;
}

_IMAGE g_tileScratch[255];

}  // namespace

// Clears the map record; blocks a loaded map still holds are given back
// first, so starting the shell again never strands them.
void InitMap() {
  std::free(mm.tiles);
  std::free(mm.grid);
  std::free(mm.script);
  std::memset(&mm, 0, sizeof(mm));
}

/*
==============
LoadMap

Loads map `map`, sub-map `subMap` of the container "<name>.mix" and the
tile set "<name>_<tileSet>.mot". Returns 1, or 0 with one log line.
==============
*/
int LoadMap(const char* name, int map, int subMap, int tileSet) {
  if (name == nullptr) name = "";
  MapParts parts;
  if (!ReadMapParts(name, map, subMap, &parts)) {
    Eng_Log("%s%s", kNoMapMessage, g_mapError);
    return 0;
  }
  CommitMap(parts);

  swMapW = kMapPixW;
  swMapH = kMapPixH;
  swTY = kGroundLine;
  swTH = kGroundDepth;
  swMapType = mm.mapType;
  swMapTile = tileSet;

  char tileFile[64];
  std::snprintf(tileFile, sizeof(tileFile), "%s_%d.mot", name, tileSet);
  LoadMapTile(tileFile);
  return 1;
}

int LoadMapFreeSize(const char* name, int map, int subMap, int width, int height) {
  if (!LoadMap(name, map, subMap, 1)) return 0;
  if (width != 0) swMapW = width;
  if (height != 0) swMapH = height;
  return 1;
}

/*
==============
LoadMapTile

Puts every picture of a tile-set file into imgTile, replacing the old set.
A missing file keeps the old pictures and is tried again next time.
==============
*/
void LoadMapTile(const char* tileFile) {
  if (tileFile == nullptr || std::strlen(tileFile) >= sizeof(mm.tileFile)) return;
  if (std::strcmp(mm.tileFile, tileFile) == 0) return;

  std::memset(g_tileScratch, 0, sizeof(g_tileScratch));
  const int n = M_LoadImageAllFromMotFile(tileFile, 0, g_tileScratch, 255);
  if (n <= 0) return;
  std::memcpy(imgTile, g_tileScratch, sizeof(imgTile));
  std::snprintf(mm.tileFile, sizeof(mm.tileFile), "%s", tileFile);
}

void FreeMap() {
  InitMap();
  swMapTile = -1;
}
