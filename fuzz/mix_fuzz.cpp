// mix_fuzz.cpp — feeds arbitrary bytes to the container parser, then every
// resource it yields to the image-set directory and image-entry readers.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "render/render.h"
#include "resources/resources.h"
#include "shell/engine/engine.h"

namespace {

void DropLogLine(const char*) {}

constexpr int kFuzzImages = 8;

// Every resource read as an image set: each entry into one record.
void LoadEveryEntry(const uint8_t* bytes, int32_t len) {
  MixRecord set;
  InitMixFile(&set);
  if (M_GetMixFile(&set, bytes, len) > 0) {
    set.name[0] = 'f';
    set.name[1] = '.';
    set.name[2] = 'm';
    set.name[3] = 'o';
    set.name[4] = 't';
    set.name[5] = '\0';
    _IMAGE img{};
    for (int i = -1; i <= set.count; ++i) M_LoadImageFromMixFile(&set, &img, i);
  }
  M_CloseMixFile(&set);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Eng_SetLogSink(DropLogLine);
  EngineConfig config;
  config.headless = true;
  config.dataDir = "/nonexistent-fuzz-data";
  config.saveDir = "/nonexistent-fuzz-save";
  Eng_Init(config);
  InitGraphic();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > INT32_MAX) return 0;
  const auto len = static_cast<int32_t>(size);

  MixRecord mix;
  InitMixFile(&mix);
  M_GetMixFile(&mix, data, len);
  for (int i = 0; i < mix.count; ++i) {
    int32_t resLen = 0;
    uint8_t* res = M_GetResFromMixFile(&mix, i, &resLen);
    if (res == nullptr) continue;

    // The resource as an image-set directory: a whole set, one image of it,
    // and a set index past the directory.
    _IMAGE images[kFuzzImages] = {};
    M_LoadImageFromRes("fuzz.mot", res, resLen, 0, images, kFuzzImages, -1);
    M_LoadImageFromRes("fuzz.mot", res, resLen, 1, images, kFuzzImages, 2);
    M_LoadImageFromRes("fuzz.mot", res, resLen, 255, images, kFuzzImages, -1);
    LoadEveryEntry(res, resLen);
    std::free(res);
  }
  // The input itself as a directory, too.
  _IMAGE images[kFuzzImages] = {};
  M_LoadImageFromRes("fuzz.mot", data, len, 0, images, kFuzzImages, -1);
  M_CloseMixFile(&mix);
  return 0;
}
