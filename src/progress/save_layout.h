// save_layout.h — the byte layouts of the save file and the research file,
// and the crash-safe store both go through. Inside the progress folder only
// (and the fuzz target that feeds the readers).
//
// The readers take the unscrambled bytes of a whole file and either fill a
// local record or say why the file is broken; they never touch gm or
// playRec, so a caller commits only a file that passed every check.
#pragma once

#include <bit>
#include <cstdint>

#include "progress/progress.h"

static_assert(std::endian::native == std::endian::little, "the records are stored as they lie in memory");

// The version text that opens both files: six characters, no terminator.
constexpr int kVersionBytes = 6;
constexpr const char* kVersionCurrent = "V1.0.1";
constexpr const char* kVersionOlder = "V1.0.0";

// Save file, current layout: version, device identifier, payload length,
// the record (raw when the length is 0 or negative), the gold as text.
constexpr int kDeviceIdBytes = 32;
constexpr int kGoldTextBytes = 32;
constexpr int kSaveRecordBytes = static_cast<int>(sizeof(ProgressRecord));
constexpr int kSaveLengthAt = kVersionBytes + kDeviceIdBytes;
constexpr int kSaveRecordAt = kSaveLengthAt + 4;
constexpr int kSaveFileBytes = kSaveRecordAt + kSaveRecordBytes + kGoldTextBytes;
static_assert(kSaveFileBytes == 3830, "the save file's size");

// Save file, older layout: version, a one-byte payload length, a record
// that ended before its last 16 bytes (the Infinity floor and the daily
// bonus), which read back as 0.
constexpr int kOlderRecordAt = kVersionBytes + 1;
constexpr int kOlderMissingBytes = 16;
constexpr int kOlderRecordBytes = kSaveRecordBytes - kOlderMissingBytes;

// Research file: version, then the record. Files of the older version may
// hold a shorter record of an earlier size; the rest reads as 0.
constexpr int kResearchRecordBytes = static_cast<int>(sizeof(PlayRecord));
constexpr int kResearchFileBytes = kVersionBytes + kResearchRecordBytes;
static_assert(kResearchFileBytes == 16190, "the research file's size");

// Part of the gold moved into goldPart while the record is on disk, in
// eighths. Any fixed fraction reads back; only the sum means anything.
constexpr int64_t kGoldPartEighths = 3;

// Room for a one-line reason a file was refused.
constexpr int kWhyBytes = 96;

struct SaveImage {
  ProgressRecord record;
  char deviceId[kDeviceIdBytes + 1];  // "" in the older layout
  bool older;
};

// The 3830 bytes of the current layout for a record and a device identifier.
void ComposeSaveImage(const ProgressRecord& record, const char* deviceId, uint8_t out[kSaveFileBytes]);
// Checks and reads a save file of `size` bytes (only the first
// kSaveFileBytes are looked at). False, with the reason, when it is broken.
bool ParseSaveImage(const uint8_t* bytes, int size, SaveImage* out, char why[kWhyBytes]);

void ComposeResearchImage(const PlayRecord& record, uint8_t out[kResearchFileBytes]);
bool ParseResearchImage(const uint8_t* bytes, int size, PlayRecord* out, char why[kWhyBytes]);

// ---------------------------------------------------------------------------
// The store (store.cpp): whole files through the scrambled channel.
// ---------------------------------------------------------------------------

// Checks the unscrambled bytes of a file; fills *out on success.
using FileParser = bool (*)(const uint8_t* bytes, int size, void* out, char why[kWhyBytes]);

// Writes the bytes to "<name>.tmp", flushes them to the disk and moves the
// file over `name` in one step. The file it replaces becomes "<name>.bak"
// when it passes `parse`, so the kept copy is always a good one. False (with
// a log line) when nothing was replaced.
bool StoreFile(const char* name, const uint8_t* bytes, int len, FileParser parse);
// Reads `name`, or "<name>.bak" when `name` is missing, empty or broken, into
// *out. A broken file is logged in one line and set aside as
// "<name>.broken-N". Returns the size of the file read, 0 when none was good.
// `buffer` holds `cap` bytes: the most any layout of the file needs.
int FetchFile(const char* name, uint8_t* buffer, int cap, FileParser parse, void* out);
// Like FetchFile, but touches nothing on the disk and logs nothing.
int PeekFile(const char* name, uint8_t* buffer, int cap, FileParser parse, void* out);
// Deletes `name`, its kept copy and a left-over temporary file.
void DeleteStoredFile(const char* name);
