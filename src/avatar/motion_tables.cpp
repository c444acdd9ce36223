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

struct LoggedError {
  const void* table;
  const char* what;
  int number;
};
LoggedError loggedErrors[kMaxLoggedErrors];
int loggedErrorCount = 0;

uint16_t ReadU16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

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
  const void* table = mot;
  for (int i = 0; i < loggedErrorCount; ++i) {
    const LoggedError& e = loggedErrors[i];
    if (e.table == table && e.number == number && std::strcmp(e.what, what) == 0) return;
  }
  if (loggedErrorCount < kMaxLoggedErrors) loggedErrors[loggedErrorCount++] = {table, what, number};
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
  const bool formatOk = v.format >= 0 && v.format <= 2;
  v.frameBytes = formatOk ? kFrameBytes[v.format] : 0;
  v.frames = p + 3;
  if (!formatOk || v.frameCount < 0 || 3 + v.frameCount * v.frameBytes > left) {
    LogMotErrorOnce(mot, "action", action);
    return false;
  }
  *out = v;
  return true;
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
