// steps.cpp — the step table: snapshots of an object's position and
// velocity in whole pixels, kept for the layer's callers.
#include <cstring>

#include "world/objects.h"

_STEP Step[kMaxSteps];

namespace {
bool ValidStep(int i) { return i >= 0 && i < kMaxSteps; }
}  // namespace

void InitStep() { std::memset(Step, 0, sizeof(Step)); }

void MoveStep(int i, const _OBJECT* obj) {
  if (!ValidStep(i) || obj == nullptr) return;
  _STEP& s = Step[i];
  s.x = static_cast<int32_t>(obj->x);
  s.y = static_cast<int32_t>(obj->y);
  s.z = static_cast<int32_t>(obj->z);
  s.vx = static_cast<int32_t>(obj->vx);
  s.vy = static_cast<int32_t>(obj->vy);
  s.vz = static_cast<int32_t>(obj->vz);
}

int GetStepY(int i) { return ValidStep(i) ? Step[i].y + Step[i].height : 0; }

void FreeStep(int i) {
  if (!ValidStep(i) || !Step[i].inUse) return;
  Step[i].inUse = 0;
  Step[i].word = 0;
}

int CheckStep() { return 0; }
