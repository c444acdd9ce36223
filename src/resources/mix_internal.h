// mix_internal.h — what the container, motion and image loaders share
// among themselves and nobody else needs.
#pragma once

#include <cstdint>

struct MixRecord;

// Where resource i lies inside the container's data area (no copy). False
// when i is not a resource or the resource runs past the data area.
bool MixResourceSpan(const MixRecord* mix, int i, const uint8_t** bytes, int32_t* length);
