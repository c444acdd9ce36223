// mix.cpp — the mix container: a count, an index of (offset, length) pairs
// and a data area. Every resource, table and map of the game comes in it.
//
// Containers are parsed from memory into a MixRecord that owns copies of the
// index and the data area. Every read stays inside the bytes it was given:
// a resource that runs past the data area is refused, never clamped.
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "resources/mix_internal.h"
#include "resources/resources.h"
#include "shell/engine/engine.h"

namespace {

constexpr int32_t kMixHeaderBytes = 2;
constexpr int32_t kMixIndexEntryBytes = 8;

uint32_t ReadU32(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
         (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

}  // namespace

/*
==============
InitMixFile
==============
*/
void InitMixFile(MixRecord* mix) {
  if (mix == nullptr) return;
  std::memset(mix, 0, sizeof(*mix));
}

/*
==============
M_CloseMixFile
==============
*/
void M_CloseMixFile(MixRecord* mix) {
  if (mix == nullptr) return;
  std::free(mix->index);
  std::free(mix->data);
  InitMixFile(mix);
}

/*
==============
M_GetMixFile

Parses a container held in memory. Whatever the record held before is
released first, so a failed parse leaves it empty. Returns the resource
count, 0 when the bytes are not a container.
==============
*/
int M_GetMixFile(MixRecord* mix, const uint8_t* bytes, int32_t size) {
  if (mix == nullptr) return 0;
  M_CloseMixFile(mix);
  if (bytes == nullptr || size < kMixHeaderBytes) return 0;

  const int16_t count = static_cast<int16_t>(bytes[0] | (bytes[1] << 8));
  if (count < 1 || count > kMaxMixResources) return 0;

  const int32_t indexBytes = kMixIndexEntryBytes * count;
  const int32_t dataSize = size - kMixHeaderBytes - indexBytes;
  if (dataSize < 0) return 0;

  auto* index = static_cast<MixIndexEntry*>(std::malloc(sizeof(MixIndexEntry) * static_cast<size_t>(count)));
  // One spare byte so that an empty data area still has a block.
  auto* data = static_cast<uint8_t*>(std::malloc(static_cast<size_t>(dataSize) + 1));
  if (index == nullptr || data == nullptr) {
    std::free(index);
    std::free(data);
    return 0;
  }

  const uint8_t* indexBytesStart = bytes + kMixHeaderBytes;
  for (int i = 0; i < count; ++i) {
    index[i].offset = ReadU32(indexBytesStart + kMixIndexEntryBytes * i);
    index[i].length = ReadU32(indexBytesStart + kMixIndexEntryBytes * i + 4);
  }
  if (dataSize > 0) std::memcpy(data, indexBytesStart + indexBytes, static_cast<size_t>(dataSize));

  mix->count = count;
  mix->indexBytes = indexBytes;
  mix->index = index;
  mix->dataSize = dataSize;
  mix->data = data;
  return count;
}

/*
==============
M_OpenMixFile

Reads a packaged container whole, parses it and releases the file. A missing
or broken file is named in one log line and leaves the record empty.
==============
*/
int M_OpenMixFile(MixRecord* mix, const char* fileName) {
  if (mix == nullptr) return 0;
  M_CloseMixFile(mix);
  if (fileName == nullptr || fileName[0] == '\0') return 0;
  if (std::strlen(fileName) >= sizeof(mix->name)) {
    Eng_Log("mix file name too long: \"%s\"", fileName);
    return 0;
  }

  long size = 0;
  unsigned char* bytes = Eng_ReadFile(fileName, &size);
  if (bytes == nullptr) {
    Eng_Log("mix file missing: \"%s\"", fileName);
    return 0;
  }

  // A file too big for the 32-bit sizes of the format is as broken as a short one.
  const int count = size <= INT32_MAX ? M_GetMixFile(mix, bytes, static_cast<int32_t>(size)) : 0;
  Eng_FreeFile(bytes);
  if (count <= 0) {
    Eng_Log("mix file broken: \"%s\" (%ld bytes)", fileName, size);
    return 0;
  }

  std::memcpy(mix->name, fileName, std::strlen(fileName) + 1);
  return count;
}

/*
==============
MixResourceSpan

Where resource i lies inside the data area, without copying it. False when
i is not a resource or the resource runs past the data area.
==============
*/
bool MixResourceSpan(const MixRecord* mix, int i, const uint8_t** bytes, int32_t* length) {
  *bytes = nullptr;
  *length = 0;
  if (mix == nullptr || mix->index == nullptr || mix->data == nullptr) return false;
  if (i < 0 || i >= mix->count) return false;

  const uint64_t offset = mix->index[i].offset;
  const uint64_t len = mix->index[i].length;
  if (offset + len > static_cast<uint64_t>(mix->dataSize)) return false;

  *bytes = mix->data + offset;
  *length = static_cast<int32_t>(len);
  return true;
}

/*
==============
M_GetResFromMixFile

A new copy of resource i that the caller frees. None (length 0) when the
resource does not exist, runs past the data area or is empty.
==============
*/
uint8_t* M_GetResFromMixFile(const MixRecord* mix, int i, int32_t* outLength) {
  int32_t unused = 0;
  int32_t* length = outLength != nullptr ? outLength : &unused;

  const uint8_t* src = nullptr;
  if (!MixResourceSpan(mix, i, &src, length) || *length == 0) {
    *length = 0;
    return nullptr;
  }

  auto* copy = static_cast<uint8_t*>(std::malloc(static_cast<size_t>(*length)));
  if (copy == nullptr) {
    *length = 0;
    return nullptr;
  }
  std::memcpy(copy, src, static_cast<size_t>(*length));
  return copy;
}
