// draw_internal.h — what the drawing layer's files share among themselves
// and nobody else needs.
#pragma once

#include <cstdint>

// Saves the sticky drawing state that a helper changes and restores it when
// the helper returns, so callers never see the change.
struct DrawStateGuard {
  DrawStateGuard();
  ~DrawStateGuard();
  DrawStateGuard(const DrawStateGuard&) = delete;
  DrawStateGuard& operator=(const DrawStateGuard&) = delete;

 private:
  uint8_t opacity_, colorR_, colorG_, colorB_, tintR_, tintG_, tintB_;
  int8_t alpha4_;
  int32_t imageLayer_, textLayer_, lookAt_;
  float fontR_, fontG_, fontB_;
};
