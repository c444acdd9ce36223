// fx_fuzz.cpp — feeds arbitrary bytes as the effect file, loaded as the game
// does at start, then starts every effect animation and plays and draws the
// effect table for a while.
#include <cstddef>
#include <cstdint>

#include "avatar/avatar.h"
#include "effects/effects.h"
#include "fuzz_kit.h"

namespace {
constexpr int kEffectsTried = 80;
constexpr int kFramesPlayed = 12;
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  FuzzOpenEngine();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (!FuzzWriteDataFile("FX.mot", data, size)) return 0;
  InitFXDB();
  InitFXAll();
  for (int anim = -1; anim < kEffectsTried; ++anim) SetFX(anim, anim & 1, 100 + anim, 200, anim & 2, nullptr);
  for (int f = 0; f < kFramesPlayed; ++f) {
    DrawFXAll(0);
    DrawFXAll(1);
  }
  InitFXAll();
  FreeAvtMot(&FXMot);
  return 0;
}
