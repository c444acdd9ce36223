// research_file.cpp — the research file "V300.rec": the play record
// playRec behind a version text, through the scrambled channel.
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "progress/save_layout.h"

namespace {

bool ParseAny(const uint8_t* bytes, int size, void* out, char why[kWhyBytes]) {
  PlayRecord record;
  if (!ParseResearchImage(bytes, size, &record, why)) return false;
  if (out != nullptr) *static_cast<PlayRecord*>(out) = record;
  return true;
}

}  // namespace

void ComposeResearchImage(const PlayRecord& record, uint8_t out[kResearchFileBytes]) {
  std::memcpy(out, kVersionCurrent, kVersionBytes);
  std::memcpy(out + kVersionBytes, &record, sizeof(record));
}

/*
==============
ParseResearchImage

A file of the current version holds the whole record. One of the older
version may end early, from a time the record was shorter: what it holds is
read and the rest is 0.
==============
*/
bool ParseResearchImage(const uint8_t* bytes, int size, PlayRecord* out, char why[kWhyBytes]) {
  why[0] = '\0';
  if (bytes == nullptr || size < kVersionBytes) {
    std::snprintf(why, kWhyBytes, "%d bytes, shorter than its version text", size < 0 ? 0 : size);
    return false;
  }
  const bool current = std::memcmp(bytes, kVersionCurrent, kVersionBytes) == 0;
  const bool older = std::memcmp(bytes, kVersionOlder, kVersionBytes) == 0;
  if (!current && !older) {
    std::snprintf(why, kWhyBytes, "unknown version text");
    return false;
  }
  if (current && size < kResearchFileBytes) {
    std::snprintf(why, kWhyBytes, "%d bytes, shorter than its %d", size, kResearchFileBytes);
    return false;
  }
  const int held = size - kVersionBytes < kResearchRecordBytes ? size - kVersionBytes : kResearchRecordBytes;
  std::memset(out, 0, sizeof(*out));
  std::memcpy(out, bytes + kVersionBytes, static_cast<size_t>(held));
  return true;
}

/*
==============
LoadResearch
==============
*/
int LoadResearch() {
  uint8_t bytes[kResearchFileBytes];
  PlayRecord record;
  const int size = FetchFile(kResearchFileName, bytes, sizeof(bytes), ParseAny, &record);
  if (size <= 0) return 0;
  playRec = record;
  return size;
}

/*
==============
SaveResearch
==============
*/
void SaveResearch() {
  uint8_t bytes[kResearchFileBytes];
  ComposeResearchImage(playRec, bytes);
  StoreFile(kResearchFileName, bytes, kResearchFileBytes, ParseAny);
}

/*
==============
CheckRate
==============
*/
void CheckRate() {
  playRec.rated = 1;
  SaveResearch();
}
