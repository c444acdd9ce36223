// art_source.h — one art source file (assets/art/*.json) read into plain
// records, checked before anything is painted.
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

constexpr int kMaxPictureSide = 255;      // an image entry holds the size in one byte
constexpr int kMaxCanvasSide = 4096;
constexpr int kMaxSetImages = 255;        // a mix container holds at most 255 resources
constexpr int kMaxSets = 255;

// A large picture painted once and cut into images (a map in tiles, a
// backdrop wider than one image may be).
struct ArtCanvas {
  std::string name;
  int w = 0, h = 0;
  std::string paint;
  nlohmann::json params;
};

struct ArtImage {
  int index = 0;
  std::string role;
  int w = 0, h = 0;
  int pivotX = 0, pivotY = 0;
  std::string paint;          // painter name, or empty when cut from a canvas
  nlohmann::json params;
  std::string canvas;         // canvas name when cut from one
  int atX = 0, atY = 0;       // top-left of the cut in the canvas
};

struct ArtSet {
  int set = 0;
  std::vector<ArtImage> images;
};

struct ArtSource {
  std::string path;           // the source file, for messages
  std::string file;           // the motion file it makes, e.g. "menu.mot"
  std::vector<ArtCanvas> canvases;
  std::vector<ArtSet> sets;   // sorted by set number
};

// Reads and checks a source. On failure returns false and puts a message
// naming the file and the entry in *error.
bool LoadArtSource(const std::string& path, ArtSource* out, std::string* error);
