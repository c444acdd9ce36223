// motion_tables.cpp — reading sprite and action records out of a motion
// file's tables without ever reading past them.
//
// Both tables open with one unread byte and then a run of 16-bit offsets,
// one per record; the records follow the offsets. The first record starts
// where the offsets end, which is how the number of records is known.
#include "avatar/motion_tables.h"

#include <cstring>

#include "avatar/avatar.h"
#include "shell/engine/engine.h"

namespace {

constexpr int kTableHeaderBytes = 1;
constexpr int kMaxLoggedErrors = 64;

// What a record may hold: a piece names one of the file's 20 parts and a
// picture slot of the record (a part may run on into the next one's slots);
// an action has one of the three frame formats, and its frames and its
// follower name records of the file.
constexpr int kPieceLastPart = kAvtMotImages / kAvtPartPictures - 1;
constexpr int kLastFrameFormat = 2;   // formats 0..2: frame entries of 2, 3 or 5 bytes

struct LoggedError {
  const void* table;
  const char* what;
  int number;
};
LoggedError loggedErrors[kMaxLoggedErrors];
int loggedErrorCount = 0;

uint16_t ReadU16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

// Whether the (table, what, number) error was told already; otherwise it is
// remembered. Once the memory is full nothing more is told, so a badly
// broken file cannot flood the log frame after frame.
bool FirstMotError(const void* table, const char* what, int number) {
  for (int i = 0; i < loggedErrorCount; ++i) {
    const LoggedError& e = loggedErrors[i];
    if (e.table == table && e.number == number && std::strcmp(e.what, what) == 0) return false;
  }
  if (loggedErrorCount >= kMaxLoggedErrors) return false;
  loggedErrors[loggedErrorCount++] = {table, what, number};
  return true;
}

// Whether record n exists: the offsets end where the earliest record
// begins. Records written in order start right after the offsets, which the
// first offset shows at once; otherwise the earliest offset is searched.
bool HasTableRecord(const uint8_t* table, int32_t length, int n) {
  if (table == nullptr || n < 0) return false;
  const int32_t entryEnd = kTableHeaderBytes + 2 * (n + 1);
  if (entryEnd > length) return false;
  if (entryEnd <= ReadU16(table + kTableHeaderBytes)) return true;

  int32_t limit = length;
  for (int i = 0; kTableHeaderBytes + 2 * (i + 1) <= limit; ++i) {
    const int32_t offset = ReadU16(table + kTableHeaderBytes + 2 * i);
    if (offset < limit) limit = offset;
  }
  return entryEnd <= limit;
}

// Start and bytes left of record n of a table, or false.
bool TableRecord(const uint8_t* table, int32_t length, int n, const uint8_t** rec, int32_t* left) {
  if (!HasTableRecord(table, length, n)) return false;
  const int offset = ReadU16(table + kTableHeaderBytes + 2 * n);
  if (offset >= length) return false;
  *rec = table + offset;
  *left = length - offset;
  return true;
}

// Reads a signed count at *p and checks that count entries of size bytes
// follow within the bytes left. Negative counts are broken records.
bool TakeEntries(const uint8_t** p, int32_t* left, int entryBytes, int* count, const uint8_t** entries) {
  if (*left < 1) return false;
  const int n = static_cast<int8_t>(**p);
  if (n < 0) return false;
  const int32_t need = 1 + n * entryBytes;
  if (need > *left) return false;
  *count = n;
  *entries = *p + 1;
  *p += need;
  *left -= need;
  return true;
}

}  // namespace

/*
==============
LogMotErrorOnce
==============
*/
void LogMotErrorOnce(const MotRecord* mot, const char* what, int number) {
  if (!FirstMotError(mot, what, number)) return;
  Eng_Log("motion \"%s\": %s %d is not in its table", mot != nullptr ? mot->name : "?", what, number);
}

/*
==============
ForgetMotErrors
==============
*/
void ForgetMotErrors(const MotRecord* mot) {
  int kept = 0;
  for (int i = 0; i < loggedErrorCount; ++i) {
    if (loggedErrors[i].table != mot) loggedErrors[kept++] = loggedErrors[i];
  }
  loggedErrorCount = kept;
}

namespace {

// The first field of a sprite record out of its range, or none.
const char* BadSpriteField(const MotSpriteView& v, int* value) {
  for (int i = 0; i < v.nPiece; ++i) {
    const uint8_t* piece = v.pieces + i * kPieceBytes;
    const int part = static_cast<int8_t>(piece[0]);
    const int picture = static_cast<int8_t>(piece[1]);
    if (part < 0 || part > kPieceLastPart) {
      *value = part;
      return "piece part";
    }
    if (picture < 0 || kAvtPartPictures * part + picture >= kAvtMotImages) {
      *value = picture;
      return "piece picture";
    }
  }
  return nullptr;
}

// The first field of an action record out of its range, or none.
const char* BadActionField(const MotRecord* mot, const MotActionView& v, int* value) {
  const uint8_t* actions = mot->res[kMotActionTable];
  const int32_t actionsLen = mot->resLen[kMotActionTable];
  if (!HasTableRecord(actions, actionsLen, v.nextAction)) {
    *value = v.nextAction;
    return "next action";
  }
  const uint8_t* sprites = mot->res[kMotSpriteTable];
  const int32_t spritesLen = mot->resLen[kMotSpriteTable];
  for (int f = 0; f < v.frameCount; ++f) {
    const int sprite = v.frames[f * v.frameBytes];
    if (!HasTableRecord(sprites, spritesLen, sprite)) {
      *value = sprite;
      return "frame sprite";
    }
  }
  return nullptr;
}

void LogRefusedRecord(const MotRecord* mot, const char* what, int number, const char* field, int value) {
  if (!FirstMotError(mot, what, number)) return;
  Eng_Log("motion \"%s\": %s %d refused: %s %d out of range", mot->name, what, number, field, value);
}

}  // namespace

/*
==============
GetMotSpriteView
==============
*/
bool GetMotSpriteView(const MotRecord* mot, int sprite, MotSpriteView* out) {
  if (mot == nullptr || mot->resLen[kMotSpriteTable] == 0) return false;

  const uint8_t* p = nullptr;
  int32_t left = 0;
  MotSpriteView v{};
  const bool ok = TableRecord(mot->res[kMotSpriteTable], mot->resLen[kMotSpriteTable], sprite, &p, &left) &&
                  TakeEntries(&p, &left, kBoxBytes, &v.nBody, &v.body) &&
                  TakeEntries(&p, &left, kBoxBytes, &v.nAtt, &v.att) &&
                  TakeEntries(&p, &left, kPieceBytes, &v.nPiece, &v.pieces);
  if (!ok) {
    LogMotErrorOnce(mot, "sprite", sprite);
    return false;
  }
  int value = 0;
  if (const char* field = BadSpriteField(v, &value)) {
    LogRefusedRecord(mot, "sprite", sprite, field, value);
    return false;
  }
  *out = v;
  return true;
}

/*
==============
GetMotActionView
==============
*/
bool GetMotActionView(const MotRecord* mot, int action, MotActionView* out) {
  if (mot == nullptr || mot->resLen[kMotActionTable] == 0) return false;

  const uint8_t* p = nullptr;
  int32_t left = 0;
  if (!TableRecord(mot->res[kMotActionTable], mot->resLen[kMotActionTable], action, &p, &left) || left < 3) {
    LogMotErrorOnce(mot, "action", action);
    return false;
  }

  MotActionView v{};
  v.frameCount = static_cast<int8_t>(p[0]);
  v.format = static_cast<int8_t>(p[1]);
  v.nextAction = p[2];
  static constexpr int kFrameBytes[3] = {2, 3, 5};
  const bool formatOk = v.format >= 0 && v.format <= kLastFrameFormat;
  v.frameBytes = formatOk ? kFrameBytes[v.format] : 0;
  v.frames = p + 3;
  if (!formatOk || v.frameCount < 0 || 3 + v.frameCount * v.frameBytes > left) {
    LogMotErrorOnce(mot, "action", action);
    return false;
  }
  int value = 0;
  if (const char* field = BadActionField(mot, v, &value)) {
    LogRefusedRecord(mot, "action", action, field, value);
    return false;
  }
  *out = v;
  return true;
}

/*
==============
CheckMotTables

Reads every sprite and action record of a freshly loaded file once, so
that each broken one is named in the log when the file loads rather than
when a body first plays it. Returns the number of records refused.
==============
*/
int CheckMotTables(const MotRecord* mot) {
  if (mot == nullptr) return 0;
  int refused = 0;
  const uint8_t* sprites = mot->res[kMotSpriteTable];
  const int32_t spritesLen = mot->resLen[kMotSpriteTable];
  for (int n = 0; HasTableRecord(sprites, spritesLen, n); ++n) {
    MotSpriteView v;
    if (!GetMotSpriteView(mot, n, &v)) ++refused;
  }
  const uint8_t* actions = mot->res[kMotActionTable];
  const int32_t actionsLen = mot->resLen[kMotActionTable];
  for (int n = 0; HasTableRecord(actions, actionsLen, n); ++n) {
    MotActionView v;
    if (!GetMotActionView(mot, n, &v)) ++refused;
  }
  return refused;
}

/*
==============
GetMotFrame
==============
*/
MotFrame GetMotFrame(const MotActionView& action, int frame) {
  const uint8_t* e = action.frames + frame * action.frameBytes;
  MotFrame f{};
  f.sprite = e[0];
  f.mirror = e[1];
  if (action.format == 1) f.fx = e[2];
  if (action.format == 2) {
    f.x = static_cast<int8_t>(e[2]);
    f.y = static_cast<int8_t>(e[3]);
    f.fx = e[4];
  }
  return f;
}
