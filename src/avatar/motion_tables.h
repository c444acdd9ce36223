// motion_tables.h — bounds-checked views of the sprite and action tables of a
// motion file, shared by the animation and the drawing of the avatars.
//
// A sprite or action number outside its table, or a record that runs past
// its entry, is an asset error: the view comes back empty, the error is
// logged once, and the caller draws or plays nothing for it.
#pragma once

#include <cstdint>

struct MotRecord;

constexpr int kBoxBytes = 6;
constexpr int kPieceBytes = 6;

// A sprite record inside the sprite table; the box and piece pointers point
// at nBody, nAtt and nPiece consecutive 6-byte entries.
struct MotSpriteView {
  int nBody;
  const uint8_t* body;
  int nAtt;
  const uint8_t* att;
  int nPiece;
  const uint8_t* pieces;
};

// An action record inside the action table.
struct MotActionView {
  int frameCount;
  int format;           // 0, 1 or 2
  int nextAction;
  int frameBytes;       // 2, 3 or 5
  const uint8_t* frames;
};

bool GetMotSpriteView(const MotRecord* mot, int sprite, MotSpriteView* out);
bool GetMotActionView(const MotRecord* mot, int action, MotActionView* out);

// One frame entry read from an action (frame already within the action).
struct MotFrame {
  int sprite;
  int mirror;
  int fx;               // picture effect flags, 0 in format 0
  int x, y;             // cumulative displacement, format 2 only
};
MotFrame GetMotFrame(const MotActionView& action, int frame);

// Reads every sprite and action record of a loaded file, logging each one
// refused; returns how many were.
int CheckMotTables(const MotRecord* mot);

// Logs an asset error of a motion file once per (file, what, number).
void LogMotErrorOnce(const MotRecord* mot, const char* what, int number);
// A record that is released may hold another file next: its errors are
// logged afresh.
void ForgetMotErrors(const MotRecord* mot);
