// magic_draw.cpp — drawing a magic: its shadow on the ground, its motion
// turned and scaled, the fading of a spent burst; the drawing also
// advances the animation, which ends traps and unlimited bolts.
#include <cmath>

#include "art/pictures.h"
#include "avatar/avatar.h"
#include "effects/effects.h"
#include "magic/magic.h"
#include "render/render.h"
#include "resources/image.h"
#include "units/units.h"
#include "world/world.h"

namespace {
constexpr int kShadowAlpha = 2;
constexpr int kFxEggTrail = 18;

void DrawShadow(const _MAGIC* m, float camX, float camY) {
  const _OBJECT& o = m->obj;
  SetImageAlpha(kShadowAlpha);
  M_CopyImage(o.x - camX, static_cast<float>(m->groundY) + o.z - camY, IMG_ARGS(imgPlay[pic::play::kShadow]));
  SetImageAlpha(0);
}

bool IsFadingBurst(const _MAGIC* m) { return m->magicType == kMagicLobbed && m->landed && m->maxFrames > 0; }

// After the last frame: on to the next action, or the end of a trap whose
// burst has played and of a bolt that has no lifetime of its own.
void EndOfPlay(_MAGIC* m) {
  m->frame = 0;
  const int next = GetAvtMotNextAni(m->mot, m->skill.magicAction);
  if (next != 0) {
    m->skill.magicAction = static_cast<uint8_t>(next);
  } else if (m->magicType == kMagicTrap) {
    DelMagic(m);
    return;
  }
  if ((m->magicType == kMagicBolt || m->magicType == kMagicSeeker) && m->skill.lifetime == 0) DelMagic(m);
}

}  // namespace

/*
==============
DrawMagic
==============
*/
void DrawMagic(int32_t i) {
  if (i < 0 || i >= kMaxMagic) return;
  _MAGIC* m = &Magic[i];
  if (!m->inUse) return;
  if (m->mot == nullptr) {
    DelMagic(m);
    return;
  }
  if (m->delay > 0) return;

  const float camX = static_cast<float>(GetCamX());
  const float camY = static_cast<float>(GetCamY());
  const _OBJECT& o = m->obj;
  DrawShadow(m, camX, camY);

  const bool fading = IsFadingBurst(m);
  if (fading) SetAlpha(m->age * 255 / m->maxFrames);
  const int n = DrawAvtMotion(m->mot, o.x - camX, o.y + o.z - camY, m->skill.magicAction, m->frame, o.flip, m->angle,
                              m->scale, m->scale);
  if (fading) SetAlpha(0);

  const bool eggTrail = m->team == kTeamEnemy && IsEggThrower(m->casterKind);
  const int footX = Trunc(o.x);
  const int footY = Trunc(o.y + o.z);

  ++m->frame;
  if (m->frame >= n) EndOfPlay(m);
  if (eggTrail) SetFX(kFxEggTrail, 1, footX, footY, 0, nullptr);
}

/*
==============
DrawMagicAurora

Auras lie on the ground under the bodies, outside the depth-sorted pass.
==============
*/
void DrawMagicAurora() {
  for (int i = 0; i < MagicUsed.end; ++i) {
    const _MAGIC& m = Magic[i];
    if (m.inUse && m.magicType == kMagicAurora && m.delay == 0) DrawMagic(i);
  }
}
