// mix.cpp — the mix container writer and the little-endian field helpers.
#include <cstdio>
#include <cstring>

#include "assetlib.h"

// ---------------------------------------------------------------------------
// Field helpers
// ---------------------------------------------------------------------------

static void PutLE(Bytes* rec, size_t offset, uint32_t v, int size) {
  // Grows the record but never shrinks it; bytes skipped over on the way to offset become zero.
  if (rec->size() < offset + size) rec->resize(offset + size, 0);
  // Lowest byte first, whatever the host's own order: 0x1234 in two bytes is stored as 34 12.
  for (int i = 0; i < size; i++) (*rec)[offset + i] = uint8_t(v >> (8 * i));
}

void PutU8(Bytes* rec, size_t offset, uint8_t v) { PutLE(rec, offset, v, 1); }
void PutI16(Bytes* rec, size_t offset, int16_t v) { PutLE(rec, offset, uint16_t(v), 2); }
void PutU16(Bytes* rec, size_t offset, uint16_t v) { PutLE(rec, offset, v, 2); }
void PutI32(Bytes* rec, size_t offset, int32_t v) { PutLE(rec, offset, uint32_t(v), 4); }
void PutU32(Bytes* rec, size_t offset, uint32_t v) { PutLE(rec, offset, v, 4); }

void PutF32(Bytes* rec, size_t offset, float v) {
  uint32_t bits;
  // Copies the bit pattern instead of converting the value: 1.0f is 0x3F800000, stored as 00 00 80
  // 3F.
  std::memcpy(&bits, &v, sizeof bits);
  PutLE(rec, offset, bits, 4);
}

bool PutStr(Bytes* rec, size_t offset, size_t fieldSize, const std::string& text) {
  // The terminator counts, so a field of 8 takes 7 characters. A refusal leaves the record
  // untouched.
  if (text.size() + 1 > fieldSize) return false;
  if (rec->size() < offset + fieldSize) rec->resize(offset + fieldSize, 0);
  // Clears what a longer earlier text left behind and supplies the terminator.
  std::memset(rec->data() + offset, 0, fieldSize);
  std::memcpy(rec->data() + offset, text.data(), text.size());
  return true;
}

// ---------------------------------------------------------------------------
// Mix container
// ---------------------------------------------------------------------------

bool WriteMix(const std::vector<Bytes>& resources, Bytes* out) {
  const size_t count = resources.size();
  if (count < 1 || count > size_t(kMixMaxCount)) return false;

  Bytes file;
  PutI16(&file, 0, int16_t(count));
  uint32_t offset = 0;
  for (size_t i = 0; i < count; i++) {
    const uint32_t length = uint32_t(resources[i].size());
    // Offsets count from the end of the index: resources of 3, 0 and 5 bytes get 0, 3 and 3,
    // behind a header of 2 + 8 * 3 = 26 bytes.
    PutU32(&file, 2 + 8 * i, offset);
    PutU32(&file, 2 + 8 * i + 4, length);
    offset += length;
  }
  // Must wait until the index has its full length; data appended earlier would be overwritten by
  // later index fields.
  for (const Bytes& r : resources) file.insert(file.end(), r.begin(), r.end());

  *out = std::move(file);
  return true;
}

// ---------------------------------------------------------------------------
// Record tables
// ---------------------------------------------------------------------------

bool WriteRecordTable(const std::vector<Bytes>& records, size_t recordSize, Bytes* out) {
  if (recordSize == 0) return false;
  Bytes table;
  table.reserve(records.size() * recordSize);
  for (const Bytes& r : records) {
    if (r.size() > recordSize) return false;
    table.insert(table.end(), r.begin(), r.end());
    // Keeps record i at i * recordSize: 5 bytes in an 8-byte record gain 3 zeros.
    table.resize(table.size() + (recordSize - r.size()), 0);
  }
  *out = std::move(table);
  return true;
}

// ---------------------------------------------------------------------------
// Files
// ---------------------------------------------------------------------------

bool WriteFileBytes(const std::string& path, const Bytes& bytes) {
  const std::string tmp = path + ".tmp";
  FILE* f = std::fopen(tmp.c_str(), "wb");
  if (!f) return false;
  const bool written = bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  // Runs even after a short write, so the handle is released. Buffered data may fail to go out
  // only here, so its result counts too.
  const bool closed = std::fclose(f) == 0;
  // The rename is tried only after a full write and close, so until then a file already at path
  // stays as it was.
  if (!written || !closed || std::rename(tmp.c_str(), path.c_str()) != 0) {
    std::remove(tmp.c_str());
    return false;
  }
  return true;
}
