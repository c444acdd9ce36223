// motfile.cpp — image entries, image sets, the set directory and the
// motion sprite file.
#include "assetlib.h"

#include <utility>

// ---------------------------------------------------------------------------
// Image entries
// ---------------------------------------------------------------------------

static bool FitsU8(int v) { return v >= 0 && v <= 255; }
static bool FitsI8(int v) { return v >= -128 && v <= 127; }
static bool FitsU16(int v) { return v >= 0 && v <= 65535; }

// Byte 2 picks the form: above 9 is long, 9 or less is short. Bytes 0..1
// are not read by the game; they hold zero.
constexpr uint8_t kFormLong = 10;
constexpr uint8_t kFormShort = 0;

// Each field is range-checked before a byte is written, so a failed call leaves *out as it was.
// Coordinates take two bytes each, at 3 and 5; the size follows at 7 and 8, the pivot at 9 and 10.
bool WriteImageEntryLong(const ImageEntry& e, Bytes* out) {
  if (!FitsU16(e.x) || !FitsU16(e.y) || !FitsU8(e.w) || !FitsU8(e.h)) return false;
  if (!FitsI8(e.pivotX) || !FitsI8(e.pivotY)) return false;

  Bytes b(kImageEntryLongSize, 0);
  b[2] = kFormLong;
  PutU16(&b, 3, uint16_t(e.x));
  PutU16(&b, 5, uint16_t(e.y));
  b[7] = uint8_t(e.w);
  b[8] = uint8_t(e.h);
  // The pivot is stored in two's complement: -5 becomes 0xFB.
  b[9] = uint8_t(int8_t(e.pivotX));
  b[10] = uint8_t(int8_t(e.pivotY));
  *out = std::move(b);
  return true;
}

bool WriteImageEntryShort(const ImageEntry& e, Bytes* out) {
  // The short form has no room for x and y, so it can only hold an entry at 0,0; accepting another
  // position would silently lose it.
  if (e.x != 0 || e.y != 0 || !FitsU8(e.w) || !FitsU8(e.h)) return false;
  if (!FitsI8(e.pivotX) || !FitsI8(e.pivotY)) return false;

  Bytes b(kImageEntryShortSize, 0);
  b[2] = kFormShort;
  b[3] = uint8_t(e.w);
  b[4] = uint8_t(e.h);
  b[5] = uint8_t(int8_t(e.pivotX));
  b[6] = uint8_t(int8_t(e.pivotY));
  *out = std::move(b);
  return true;
}

bool WriteImageEntry(const ImageEntry& e, Bytes* out) {
  // Order matters: the long form would also take an entry at 0,0, so trying it first would leave
  // the short form unused.
  return WriteImageEntryShort(e, out) || WriteImageEntryLong(e, out);
}

// ---------------------------------------------------------------------------
// Image sets and the directory
// ---------------------------------------------------------------------------

bool WriteImageSet(const std::vector<ImageSlot>& slots, Bytes* out) {
  // An absent slot stays as an empty entry instead of being skipped, which keeps every later image
  // at its own index.
  std::vector<Bytes> entries(slots.size());
  for (size_t i = 0; i < slots.size(); i++) {
    if (!slots[i].present) continue;
    // The slot dictates the form and there is no fallback: one shortForm slot with x = 4 fails the
    // whole set.
    const bool ok = slots[i].shortForm ? WriteImageEntryShort(slots[i].entry, &entries[i])
                                       : WriteImageEntryLong(slots[i].entry, &entries[i]);
    if (!ok) return false;
  }
  return WriteMix(entries, out);
}

bool WriteImageDir(const std::vector<Bytes>& sets, Bytes* out) { return WriteMix(sets, out); }

// ---------------------------------------------------------------------------
// Motion sprite file
// ---------------------------------------------------------------------------

bool WriteMotFile(const MotContents& mot, Bytes* out) {
  return WriteMix({mot.anim0, mot.anim1, mot.imageDir, mot.info, mot.table}, out);
}

bool WriteOffsetTable(const std::vector<Bytes>& records, Bytes* out) {
  // Byte 0 stays zero and the 16-bit offsets start at byte 1. Records of 3 and 4 bytes give a
  // 5-byte head with offsets 5 and 8, counted from the start of the block.
  Bytes b(1 + 2 * records.size(), 0);
  for (size_t i = 0; i < records.size(); i++) {
    // Only a record's start has to fit in 16 bits; the last one may run past 65535.
    if (b.size() > 65535) return false;
    PutU16(&b, 1 + 2 * i, uint16_t(b.size()));
    b.insert(b.end(), records[i].begin(), records[i].end());
  }
  *out = std::move(b);
  return true;
}

bool AppendMotBox(Bytes* rec, const int box[6]) {
  // Values 0, 1 and 4 are signed, while 2, 3 and 5 are unsigned. All six are checked before the
  // first push, so a refused box adds nothing to rec.
  if (!FitsI8(box[0]) || !FitsI8(box[1]) || !FitsI8(box[4])) return false;
  if (!FitsU8(box[2]) || !FitsU8(box[3]) || !FitsU8(box[5])) return false;
  for (int i = 0; i < 6; i++) rec->push_back(uint8_t(box[i]));
  return true;
}
