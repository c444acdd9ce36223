// map_source.h — a battle map source (assets/maps/*.json) read into plain
// records and checked before anything is written.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// One rectangle of the collision script. Kind 0 carries the map type in
// its argument; kinds 1 to 3 (floor, hole, wall) paint cells whose depth
// starts at the argument and grows by one cell per row down the rectangle.
struct ScriptRecord {
  int kind = 0;
  int col = 0, row = 0;
  int w = 0, h = 0;
  std::vector<uint8_t> args;
};

// One layout: a tile layer and its collision script. Layouts are numbered
// in file order; that number is the base a map names.
struct MapLayout {
  std::string name;
  int columns = 0, rows = 0;
  std::vector<uint8_t> tiles;        // row by row, 0 = empty, t = picture t - 1
  std::vector<ScriptRecord> script;
};

struct MapSource {
  std::string path;
  std::string file;                  // the container it makes, e.g. "world1.mix"
  std::vector<MapLayout> layouts;
  std::vector<int> bases;            // base layout of map 0, 1, 2 ...
};

// Reads and checks a source. On failure returns false with a message
// naming the file and the entry in *error.
bool LoadMapSource(const std::string& path, MapSource* out, std::string* error);
