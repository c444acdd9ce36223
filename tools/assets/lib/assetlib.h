// assetlib.h — writers for the game's packaged file formats.
//
// Holds: the mix container (count, index, data area), image entries in the
// long and short forms, image sets and their directory, motion sprite files
// (resources 0..4) and tables of fixed-size records, plus little-endian
// field helpers for filling records. Plain C++, no other dependency: the
// asset builder uses it, and so do the test fixtures.
//
// Every writer returns false (and leaves *out alone) when its input cannot
// be written in the format; nothing else is reported.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

using Bytes = std::vector<uint8_t>;

constexpr int kMixMaxCount = 255;
constexpr int kImageEntryLongSize = 11;
constexpr int kImageEntryShortSize = 7;
constexpr int kMotResourceCount = 5;

// ---------------------------------------------------------------------------
// Mix container
// ---------------------------------------------------------------------------

// count (int16), then offset/length (uint32 each) per resource counted from
// the start of the data area, then the resources back to back. Fails when
// there are no resources or more than 255.
bool WriteMix(const std::vector<Bytes>& resources, Bytes* out);

// ---------------------------------------------------------------------------
// Image entries, sets and the set directory
// ---------------------------------------------------------------------------

// One picture of an image set: its source rectangle in the atlas and its
// pivot in texels from the picture's top-left corner (it may lie outside).
struct ImageEntry {
  int x = 0, y = 0;
  int w = 0, h = 0;
  int pivotX = 0, pivotY = 0;
};

// Long form: source x/y as uint16, size as uint8, pivot as int8. Fails when
// a field does not fit.
bool WriteImageEntryLong(const ImageEntry& e, Bytes* out);
// Short form: size and pivot only; the reader leaves source x/y at 0, so
// the picture must sit at the atlas origin. Fails otherwise.
bool WriteImageEntryShort(const ImageEntry& e, Bytes* out);
// The short form when it fits, else the long form.
bool WriteImageEntry(const ImageEntry& e, Bytes* out);

// An image set: one entry per index. A slot with present == false becomes
// an empty resource, which loads as no picture. Entries are written in the
// long form unless shortForm asks otherwise: the short form keeps whatever
// source x/y the target record held, which is only right for a fresh record.
struct ImageSlot {
  bool present = false;
  bool shortForm = false;
  ImageEntry entry;
};
bool WriteImageSet(const std::vector<ImageSlot>& slots, Bytes* out);

// The directory of resource 2: one image set (already written) per set.
bool WriteImageDir(const std::vector<Bytes>& sets, Bytes* out);

// ---------------------------------------------------------------------------
// Motion sprite file
// ---------------------------------------------------------------------------

// Resources 0 and 1: avatar animation data; 2: the image-set directory;
// 3: an information block; 4: a record table. Empty ones are written as
// zero-length resources so the numbering stays fixed.
struct MotContents {
  Bytes anim0, anim1, imageDir, info, table;
};
bool WriteMotFile(const MotContents& mot, Bytes* out);

// The sprite and action tables of resources 0 and 1: one unread byte, a
// 16-bit offset per record from the table's start, then the records. Fails
// when a record starts past what 16 bits address.
bool WriteOffsetTable(const std::vector<Bytes>& records, Bytes* out);

// Appends one box of a sprite record: x, y as int8, width, height as
// uint8, z as int8 and depth as uint8. Fails, appending nothing, when a
// value does not fit.
bool AppendMotBox(Bytes* rec, const int box[6]);

// ---------------------------------------------------------------------------
// Record tables
// ---------------------------------------------------------------------------

// Concatenates records of exactly recordSize bytes each; a shorter record
// is padded with zeros, a longer one fails.
bool WriteRecordTable(const std::vector<Bytes>& records, size_t recordSize, Bytes* out);

// Little-endian field writers into a record; the record grows as needed.
void PutU8(Bytes* rec, size_t offset, uint8_t v);
void PutI16(Bytes* rec, size_t offset, int16_t v);
void PutU16(Bytes* rec, size_t offset, uint16_t v);
void PutI32(Bytes* rec, size_t offset, int32_t v);
void PutU32(Bytes* rec, size_t offset, uint32_t v);
void PutF32(Bytes* rec, size_t offset, float v);
// Writes text and a terminating zero into a field of fieldSize bytes
// (zero-padded); fails when text and terminator do not fit.
bool PutStr(Bytes* rec, size_t offset, size_t fieldSize, const std::string& text);

// ---------------------------------------------------------------------------
// Files
// ---------------------------------------------------------------------------

// Writes the bytes to path (through a temporary file and a rename, so a
// failed build never leaves a half-written file). Returns false on failure.
bool WriteFileBytes(const std::string& path, const Bytes& bytes);
