// motion_builder.h — motion files and motion tables built from small
// readable descriptions, for fixtures that write a motion file into their
// data directory or hold one in memory.
#pragma once

#include <vector>

#include "assetlib.h"

struct MotRecord;

// Boxes are x, y, w, h, z, d relative to the body's foot.
struct BoxDesc {
  int x, y, w, h, z, d;
};

struct PieceDesc {
  int part, picture, dx, dy, placement, effect;
};

struct SpriteDesc {
  std::vector<BoxDesc> body;
  std::vector<BoxDesc> att;
  std::vector<PieceDesc> pieces;
};

struct FrameDesc {
  int sprite;
  int mirror = 0;
  int fx = 0;
  int x = 0, y = 0;   // format 2 only
};

struct ActionDesc {
  int format;
  int next;
  std::vector<FrameDesc> frames;
};

struct MotionDesc {
  std::vector<SpriteDesc> sprites;
  std::vector<ActionDesc> actions;
  std::vector<int> partPictures;   // pictures per part, part 0 first
  std::vector<Bytes> skills;       // 136-byte records
};

// A table of a motion file: one unread byte, a 16-bit offset per record,
// then the records.
Bytes OffsetTable(const std::vector<Bytes>& records);
Bytes BuildSpriteTable(const std::vector<SpriteDesc>& sprites);
Bytes BuildActionTable(const std::vector<ActionDesc>& actions);
// The whole file: sprite and action tables, one image set per part with
// pictures of 8 x 8 laid out a row per part, and the skill table.
Bytes BuildMotion(const MotionDesc& desc);

// Gives a motion record its own copies of a sprite and an action table, as
// loading a file would; FreeMotFile releases them.
void HoldMotionTables(MotRecord* mot, const Bytes& sprites, const Bytes& actions);
