// fx_draw.cpp — drawing the effects. An effect advances one frame each time
// it is drawn and frees its record once its action has played through, so
// an action without frames ends at its first drawing.
#include "avatar/avatar.h"
#include "effects/effects.h"
#include "world/world.h"

/*
==============
DrawFX
==============
*/
void DrawFX(int index) {
  if (index < 0 || index >= kMaxFX || !FX[index].inUse) return;
  _FX& fx = FX[index];

  float x = static_cast<float>(fx.x);
  float y = static_cast<float>(fx.y);
  if (fx.anchor != nullptr) {
    x += fx.anchor->x;
    y += fx.anchor->y + fx.anchor->z;
  }
  x -= static_cast<float>(GetCamX());
  y -= static_cast<float>(GetCamY());

  const _AVTMOT* mot = fx.motion != nullptr ? fx.motion : &FXMot;
  const int frames = DrawAvtMotion(mot, x, y, fx.anim, fx.frame, fx.flip, 0.0f, fx.scaleX, fx.scaleY);
  if (++fx.frame >= frames) SetFXLive(index, 0);
}

/*
==============
DrawFXAll
==============
*/
void DrawFXAll(int layer) {
  for (int i = 0; i < FXUsed.end; ++i) {
    if (FX[i].inUse && FX[i].layer == layer) DrawFX(i);
  }
  FXUsed.Settle([](int i) { return FX[i].inUse != 0; });
}
