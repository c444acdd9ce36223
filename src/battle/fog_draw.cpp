// fog_draw.cpp — drawing the fog: each frame every cloud takes its clearing
// step and is drawn as two overlapping billows, the edge clouds drifting a
// little to and fro.
#include <cmath>

#include "battle/fog.h"
#include "render/render.h"
#include "render/screen.h"
#include "resources/image.h"
#include "world/world.h"

namespace {

constexpr float kSmallScale = 0.8f;
constexpr float kLargeScale = 1.2f;
constexpr float kEdgeDrift = 1.6f;     // pixels an edge cloud sways to either side
constexpr int kEdgeDriftFrames = 16;   // frames between sways

const _IMAGE* CloudImage(int index) {
  if (index < 0 || index >= kImageSetCap) return nullptr;
  return imgPlay[index].tex != 0 ? &imgPlay[index] : nullptr;
}

// Neighbouring edge clouds sway in opposite directions.
float EdgeDrift(const _FOG& fog) {
  if (fog.kind != FOG_EDGE) return 0.0f;
  const int phase = (swFrame / kEdgeDriftFrames + fog.index) % 2;
  return phase == 0 ? -kEdgeDrift : kEdgeDrift;
}

}  // namespace

/*
==============
DrawFog
==============
*/
void DrawFog(const _FOG* fog, int transparency) {
  const _IMAGE* img = CloudImage(fog->image);
  if (img == nullptr) return;
  const float x = fog->x + EdgeDrift(*fog) - static_cast<float>(GetCamX());
  const float y = fog->y - static_cast<float>(GetCamY());
  const int opacityBefore = GetAlpha();
  SetAlpha(transparency);
  M_CopyImageEx(x, y, IMG_ARGS(*img), 0, 0.0f, kSmallScale, kSmallScale);
  M_CopyImageEx(x, y, IMG_ARGS(*img), 0, 0.0f, kLargeScale, kLargeScale);
  SetAlpha(255 - opacityBefore);
}

/*
==============
DrawFogAll
==============
*/
void DrawFogAll() {
  for (int i = 0; i < FogUsed.end; ++i) {
    _FOG& fog = stFog[i];
    if (!fog.inUse) continue;
    fog.index = i;
    const _FOG shown = fog;   // the step may free the record; this frame still shows it
    const int transparency = StepFog(&fog);
    DrawFog(&shown, transparency);
  }
  FogUsed.Settle([](int i) { return stFog[i].inUse != 0; });
}
