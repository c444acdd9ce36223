// save_file.cpp — the save file "V300.svd": the progress record gm with the
// version text, the device identifier and a copy of the gold as text, all
// through the scrambled channel. The older layout "V1.0.0" is read too.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "progress/save_layout.h"
#include "resources/files.h"

ProgressRecord gm;

namespace {

constexpr int32_t kLastCampaign = 2;
constexpr int32_t kLastStage = kStagesPerCampaign - 1;

char deviceId[kDeviceIdBytes + 1];

void PutI32(uint8_t* at, int32_t v) { std::memcpy(at, &v, sizeof(v)); }

int32_t GetI32(const uint8_t* at) {
  int32_t v = 0;
  std::memcpy(&v, at, sizeof(v));
  return v;
}

// The decompressor of the file layer stores nothing, so a compressed record
// cannot be read back; it is expanded here the day one can.
bool Expand(const uint8_t* payload, int length, ProgressRecord* record) {
  unsigned char* expanded = M_Decompress2(payload, length, kSaveRecordBytes);
  if (expanded == nullptr) return false;
  std::memcpy(record, expanded, sizeof(*record));
  std::free(expanded);
  return true;
}

bool ParseCurrent(const uint8_t* bytes, int size, SaveImage* image, char why[kWhyBytes]) {
  if (size < kSaveRecordAt) {
    std::snprintf(why, kWhyBytes, "%d bytes, shorter than its header", size);
    return false;
  }
  std::memcpy(image->deviceId, bytes + kVersionBytes, kDeviceIdBytes);
  image->deviceId[kDeviceIdBytes] = '\0';

  const int32_t length = GetI32(bytes + kSaveLengthAt);
  if (length > kSaveRecordBytes) {
    std::snprintf(why, kWhyBytes, "payload length %d outside 0..%d", length, kSaveRecordBytes);
    return false;
  }
  const int payload = length > 0 ? length : kSaveRecordBytes;
  const int need = kSaveRecordAt + payload + kGoldTextBytes;
  if (size < need) {
    std::snprintf(why, kWhyBytes, "%d bytes, shorter than its %d", size, need);
    return false;
  }
  if (length <= 0) {
    std::memcpy(&image->record, bytes + kSaveRecordAt, sizeof(image->record));
  } else if (!Expand(bytes + kSaveRecordAt, length, &image->record)) {
    std::snprintf(why, kWhyBytes, "compressed record of %d bytes cannot be expanded", length);
    return false;
  }
  return true;
}

bool ParseOlder(const uint8_t* bytes, int size, SaveImage* image, char why[kWhyBytes]) {
  if (size <= kVersionBytes) {
    std::snprintf(why, kWhyBytes, "%d bytes, shorter than its header", size);
    return false;
  }
  const int length = bytes[kVersionBytes];
  const int need = kOlderRecordAt + (length > 0 ? length : kOlderRecordBytes);
  if (size < need) {
    std::snprintf(why, kWhyBytes, "%d bytes, shorter than its %d", size, need);
    return false;
  }
  image->deviceId[0] = '\0';
  image->older = true;
  if (length > 0) {
    if (!Expand(bytes + kOlderRecordAt, length, &image->record)) {
      std::snprintf(why, kWhyBytes, "compressed record of %d bytes cannot be expanded", length);
      return false;
    }
  } else {
    std::memcpy(&image->record, bytes + kOlderRecordAt, kOlderRecordBytes);
  }
  // The fields the older record did not have yet.
  std::memset(reinterpret_cast<uint8_t*>(&image->record) + kOlderRecordBytes, 0, kOlderMissingBytes);
  return true;
}

// The record as the game may use it: the gold whole again, the position
// inside the tables.
void Repair(ProgressRecord* record) {
  int64_t gold = static_cast<int64_t>(record->gold) + record->goldPart;
  if (gold < 0) gold = 0;
  if (gold > INT32_MAX) gold = INT32_MAX;
  record->gold = static_cast<int32_t>(gold);
  record->goldPart = 0;
  if (record->campaign > kLastCampaign) record->campaign = kLastCampaign;
  if (record->campaign < 0) record->campaign = 0;
  if (record->stage > kLastStage) record->stage = kLastStage;
  if (record->stage < 0) record->stage = 0;
}

bool ParseAny(const uint8_t* bytes, int size, void* out, char why[kWhyBytes]) {
  SaveImage image{};
  if (!ParseSaveImage(bytes, size, &image, why)) return false;
  if (out != nullptr) *static_cast<SaveImage*>(out) = image;
  return true;
}

}  // namespace

/*
==============
ComposeSaveImage

The gold goes to disk split in two, and as text after the record.
==============
*/
void ComposeSaveImage(const ProgressRecord& record, const char* id, uint8_t out[kSaveFileBytes]) {
  std::memset(out, 0, kSaveFileBytes);
  std::memcpy(out, kVersionCurrent, kVersionBytes);
  if (id != nullptr) std::memcpy(out + kVersionBytes, id, strnlen(id, kDeviceIdBytes));
  PutI32(out + kSaveLengthAt, 0);

  ProgressRecord onDisk = record;
  onDisk.goldPart = static_cast<int32_t>(static_cast<int64_t>(record.gold) * kGoldPartEighths / 8);
  onDisk.gold = record.gold - onDisk.goldPart;
  std::memcpy(out + kSaveRecordAt, &onDisk, sizeof(onDisk));

  char gold[kGoldTextBytes + 1] = {};
  std::snprintf(gold, sizeof(gold), "%d", record.gold);
  std::memcpy(out + kSaveRecordAt + kSaveRecordBytes, gold, std::strlen(gold));
}

/*
==============
ParseSaveImage
==============
*/
bool ParseSaveImage(const uint8_t* bytes, int size, SaveImage* image, char why[kWhyBytes]) {
  why[0] = '\0';
  if (bytes == nullptr || size < kVersionBytes) {
    std::snprintf(why, kWhyBytes, "%d bytes, shorter than its version text", size < 0 ? 0 : size);
    return false;
  }
  *image = SaveImage{};
  bool ok = false;
  if (std::memcmp(bytes, kVersionCurrent, kVersionBytes) == 0) {
    ok = ParseCurrent(bytes, size, image, why);
  } else if (std::memcmp(bytes, kVersionOlder, kVersionBytes) == 0) {
    ok = ParseOlder(bytes, size, image, why);
  } else {
    std::snprintf(why, kWhyBytes, "unknown version text");
  }
  if (ok) Repair(&image->record);
  return ok;
}

void SetSaveDeviceId(const char* id) {
  std::memset(deviceId, 0, sizeof(deviceId));
  if (id != nullptr) std::memcpy(deviceId, id, strnlen(id, kDeviceIdBytes));
}

/*
==============
IsSaveFile

A save written under another device identifier counts as absent; one of the
older layout has none and always counts.
==============
*/
int IsSaveFile() {
  uint8_t bytes[kSaveFileBytes];
  SaveImage image{};
  if (PeekFile(kSaveFileName, bytes, sizeof(bytes), ParseAny, &image) <= 0) return 0;
  if (image.older) return 1;
  return std::strncmp(image.deviceId, deviceId, kDeviceIdBytes) == 0 ? 1 : 0;
}

/*
==============
Load

The whole file is checked before gm is touched; gm then takes the record
whole, as the file (or its kept copy) holds it.
==============
*/
int Load() {
  uint8_t bytes[kSaveFileBytes];
  SaveImage image{};
  const int size = FetchFile(kSaveFileName, bytes, sizeof(bytes), ParseAny, &image);
  if (size <= 0) return 0;
  gm = image.record;
  return size;
}

/*
==============
Save
==============
*/
void Save(int /*kind*/) {
  uint8_t bytes[kSaveFileBytes];
  ComposeSaveImage(gm, deviceId, bytes);
  StoreFile(kSaveFileName, bytes, kSaveFileBytes, ParseAny);
  SaveResearch();
}

/*
==============
DelSaveFile
==============
*/
void DelSaveFile() {
  DeleteStoredFile(kSaveFileName);
  playRec.rewardGoldTotal = 0;
  playRec.scoreTotal = 0;
  SaveResearch();
}
