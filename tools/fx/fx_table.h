// fx_table.h — the effect file as the generator builds it: its pictures
// and its actions (frames of placed pictures, some with an attack box).
#pragma once

#include <map>
#include <string>
#include <vector>

#include "fx_paint.h"

// Effect byte of a piece: 16 draws it additively (a glow), 1..3 fade it
// by quarters.
constexpr int kAdd = 16;

struct FxPiece {
  int picture = 0;       // index into FxFile::pictures
  int x = 0, y = 0;      // from the effect's point
  int turns = 0;         // quarter turns counter-clockwise
  int effect = 0;
};

struct FxFrame {
  std::vector<FxPiece> pieces;
  bool hit = false;
  int box[6] = {0, 0, 0, 0, 0, 0};   // x, y, width, height, z, depth
};

struct FxAction {
  int number = 0;
  std::string name;
  int next = 0;          // the action a chaining user (a bullet) takes next
  std::vector<FxFrame> frames;
};

struct FxFile {
  std::vector<FxPicture> pictures;
  std::map<std::string, int> byKey;
  std::vector<FxAction> actions;

  // The index of a painted picture, dropping a repaint of one already held.
  int Add(FxPicture p);
};

// Paints every picture and lays out every action of the effect file.
void BuildFxTable(FxFile* file);
