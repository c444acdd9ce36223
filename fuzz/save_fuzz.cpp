// save_fuzz.cpp — feeds arbitrary bytes, as the unscrambled contents of a
// file, to the save file and research file readers. A file a reader takes
// must come back unchanged when written again and read back.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "progress/save_layout.h"

namespace {

void CheckSave(const uint8_t* data, int size) {
  char why[kWhyBytes];
  SaveImage image;
  if (!ParseSaveImage(data, size, &image, why)) {
    if (why[0] == '\0') std::abort();  // a refusal always says why
    return;
  }
  uint8_t again[kSaveFileBytes];
  ComposeSaveImage(image.record, image.deviceId, again);
  SaveImage back;
  if (!ParseSaveImage(again, kSaveFileBytes, &back, why)) std::abort();
  if (std::memcmp(&back.record, &image.record, sizeof(back.record)) != 0) std::abort();
  if (back.record.goldPart != 0 || back.record.stage < 0 || back.record.stage >= kStagesPerCampaign) std::abort();
}

void CheckResearch(const uint8_t* data, int size) {
  char why[kWhyBytes];
  static PlayRecord record, back;
  static uint8_t again[kResearchFileBytes];
  if (!ParseResearchImage(data, size, &record, why)) {
    if (why[0] == '\0') std::abort();
    return;
  }
  ComposeResearchImage(record, again);
  if (!ParseResearchImage(again, kResearchFileBytes, &back, why)) std::abort();
  if (std::memcmp(&back, &record, sizeof(back)) != 0) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > INT32_MAX) return 0;
  const auto len = static_cast<int>(size);
  CheckSave(data, len);
  CheckResearch(data, len);
  return 0;
}
