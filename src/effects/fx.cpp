// fx.cpp — the effect pool: 512 records taken first-free. A full pool drops
// the new effect without a word; the caller carries on without it.
#include <cstring>

#include "effects/effects.h"

_FX FX[kMaxFX];
PoolMarks FXUsed;

namespace {

// Records are freed through SetFXLive only (an effect that has played
// through frees itself that way), which tells the pool's marks.
int FreeFX() {
  return FXUsed.FirstFree(kMaxFX, [](int i) { return FX[i].inUse != 0; });
}

bool IsFXIndex(int index) { return index >= 0 && index < kMaxFX; }

}  // namespace

/*
==============
InitFXAll
==============
*/
void InitFXAll() {
  std::memset(FX, 0, sizeof(FX));
  FXUsed = {};
}

/*
==============
SetFXData

Clears one record and fills it: the effect file, no anchor, drawn at 1.0.
A running status effect is moved to its next animation this way.
==============
*/
void SetFXData(int index, int anim, int layer, int x, int y, int flip) {
  if (!IsFXIndex(index)) return;
  _FX& fx = FX[index];
  std::memset(&fx, 0, sizeof(fx));
  fx.inUse = 1;
  FXUsed.Taken(index);
  fx.anim = anim;
  fx.layer = layer;
  fx.x = x;
  fx.y = y;
  fx.flip = flip;
}

/*
==============
SetFXEx
==============
*/
int SetFXEx(int anim, int layer, int x, int y, int flip, _OBJECT* anchor, float scaleX, float scaleY) {
  const int index = FreeFX();
  if (index < 0) return -1;
  SetFXData(index, anim, layer, x, y, flip);
  FX[index].anchor = anchor;
  FX[index].scaleX = scaleX;
  FX[index].scaleY = scaleY;
  return index;
}

/*
==============
SetFX
==============
*/
int SetFX(int anim, int layer, int x, int y, int flip, _OBJECT* anchor) {
  return SetFXEx(anim, layer, x, y, flip, anchor, 1.0f, 1.0f);
}

/*
==============
SetAvtMotFX

An action of another motion record (a magic's trail): never anchored,
drawn at its natural size.
==============
*/
int SetAvtMotFX(const _AVTMOT* mot, int anim, int layer, int x, int y, int flip) {
  const int index = FreeFX();
  if (index < 0) return -1;
  SetFXData(index, anim, layer, x, y, flip);
  FX[index].motion = mot;
  return index;
}

/*
==============
GetFXLive / SetFXLive
==============
*/
int GetFXLive(int index) { return IsFXIndex(index) ? FX[index].inUse : 0; }

void SetFXLive(int index, int value) {
  if (!IsFXIndex(index)) return;
  FX[index].inUse = static_cast<uint8_t>(value);
  if (FX[index].inUse == 0) FXUsed.Freed(index);
}
