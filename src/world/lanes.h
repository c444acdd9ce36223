// lanes.h — four floats tested side by side: the compiler's vector types
// with a load, a splat and the mask of the lanes whose test held. Used by
// the searches that test many candidates against one set of bounds.
#pragma once

#include <cstdint>
#include <cstring>

using Lanes = float __attribute__((vector_size(16)));
using LaneMask = int32_t __attribute__((vector_size(16)));

inline Lanes LoadLanes(const float* p) {
  Lanes v;
  std::memcpy(&v, p, sizeof(v));
  return v;
}

inline Lanes SplatLanes(float v) { return Lanes{v, v, v, v}; }

// One bit per lane, set where the lane's test held.
[[gnu::always_inline]] inline uint32_t LaneBits(LaneMask m) {
#if defined(__SSE__)
  return static_cast<uint32_t>(__builtin_ia32_movmskps(reinterpret_cast<Lanes>(m)));
#else
  return static_cast<uint32_t>((m[0] & 1) | (m[1] & 2) | (m[2] & 4) | (m[3] & 8));
#endif
}
