// shadow.cpp — the soft round shadow drawn on the ground under a body, a
// shot or a magic object.
#include "art/pictures.h"
#include "render/render.h"
#include "resources/image.h"
#include "world/world.h"

namespace {
constexpr int kShadowAlpha = 2;    // half transparent
}  // namespace

/*
==============
DrawShadow

The soft round shadow on the ground under an object, wherever it is in
the air.
==============
*/
void DrawShadow(const _OBJECT* obj) {
  if (obj == nullptr) return;
  const float sx = obj->x - static_cast<float>(GetCamX());
  const float sy = static_cast<float>(swTY) + obj->z - static_cast<float>(GetCamY());
  const int alpha = GetImageAlpha();
  SetImageAlpha(kShadowAlpha);
  M_CopyImage(sx, sy, IMG_ARGS(imgPlay[pic::play::kShadow]));
  SetImageAlpha(alpha);
}
