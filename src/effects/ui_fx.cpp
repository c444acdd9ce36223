// ui_fx.cpp — floating feedback over the bodies: the spirit a flag gave,
// burn and poison damage, the labels of blows that did nothing, and the
// heal item's sparkle emitter. 16 records taken first-free; a full pool
// drops the new one.
#include <cstring>

#include "art/pictures.h"
#include "avatar/avatar.h"
#include "effects/effects.h"
#include "render/render.h"
#include "world/world.h"

_UIFX UIFX[kMaxUIFX];

namespace {

enum UIFXType : uint32_t {
  UIFX_SPIRIT = 0,
  UIFX_BURN = 1,
  UIFX_POISON = 4,
  UIFX_NO_DAMAGE = 6,
  UIFX_BLOCKED = 7,
  UIFX_HEAL = 8,
};

constexpr int kFloatLife = 24;
constexpr int kPopLife = 8;
constexpr int kHealLife = 32;
constexpr int kRise = -2;
constexpr int kFadeFrom = 4;     // fades by quarters from this age on
constexpr int kSpiritFont = 4;
constexpr int kDamageFont = 2;
constexpr int kAlignCentre = 1;
constexpr float kSpiritIconScale = 0.4f;
constexpr int kHealEffect = 57;
constexpr int kHealEvery = 4;
constexpr int kHealScatter = 32;

int LifeOf(uint32_t type, int life) { return type == UIFX_HEAL ? kHealLife : life; }

_UIFX* NewUIFX(int type, int x, int y, int number, int life, _OBJECT* anchor) {
  for (_UIFX& u : UIFX) {
    if (u.inUse) continue;
    std::memset(&u, 0, sizeof(u));
    u.inUse = 1;
    u.type = static_cast<uint32_t>(type);
    u.x = x;
    u.y = y;
    u.number = number;
    u.life = LifeOf(u.type, life);
    u.anchor = anchor;
    return &u;
  }
  return nullptr;
}

// Where the record is on screen now.
void ScreenPos(const _UIFX& u, int* sx, int* sy) {
  int x = u.x, y = u.y;
  if (u.anchor != nullptr) {
    x += static_cast<int>(u.anchor->x);
    y += static_cast<int>(u.anchor->y + u.anchor->z);
  }
  *sx = x - GetCamX();
  *sy = y - GetCamY();
}

void FadeByAge(int age) {
  if (age >= kFadeFrom) SetImageAlpha(age - kFadeFrom + 1);
}

// The spirit gained: the number with the spirit icon on its left, rising
// and thinning out.
void DrawSpirit(_UIFX* u) {
  u->x += u->vx;
  u->y += u->vy;
  int sx = 0, sy = 0;
  ScreenPos(*u, &sx, &sy);
  SetAlpha(8 * u->age);
  DrawNum(sx + 2, sy, u->number, kSpiritFont, kAlignCentre);
  const int w = GetNumWidth(u->number, kSpiritFont);
  M_CopyImageEx(static_cast<float>(sx - w - 2), static_cast<float>(sy + 5), IMG_ARGS(imgMenu[pic::menu::kSpiritIcon]), 0, 0.0f,
                kSpiritIconScale, kSpiritIconScale);
}

// A burn number jumps up and falls back; it stands a little higher during
// its first frames.
void DrawBurn(_UIFX* u, int sx, int sy) {
  u->x += u->vx;
  u->y += u->vy;
  u->vy += 4;
  FadeByAge(u->age);
  const int y = u->age < kFadeFrom ? sy - u->age - 8 : sy - 2 * u->age;
  DrawNum(sx, y, u->number, kDamageFont, kAlignCentre);
}

void DrawPoison(_UIFX* u, int sx, int sy) {
  u->y -= 4;
  FadeByAge(u->age);
  DrawNum(sx, sy - 2 * u->age, u->number, kDamageFont, kAlignCentre);
}

// The label slams in large and settles at its own size.
void DrawLabel(const _UIFX& u, int sx, int sy, int action) {
  FadeByAge(u.age);
  const float scale = u.age < kFadeFrom ? static_cast<float>(8 - u.age) : 1.0f;
  DrawAvtMotion(&FXMot, static_cast<float>(sx), static_cast<float>(sy - 2 * u.age), action, 0, 0, 0.0f, scale, scale);
}

void EmitHeal(const _UIFX& u) {
  if (u.age % kHealEvery != 0) return;
  int x = u.x, y = u.y;
  if (u.anchor != nullptr) {
    x += static_cast<int>(u.anchor->x);
    y += static_cast<int>(u.anchor->y + u.anchor->z);
  }
  SetFX(kHealEffect, 1, x + Rand(0, kHealScatter), y + Rand(0, kHealScatter), 0, nullptr);
}

void DrawOneUIFX(_UIFX* u) {
  int sx = 0, sy = 0;
  ScreenPos(*u, &sx, &sy);   // before this frame's move
  switch (u->type) {
    case UIFX_SPIRIT: DrawSpirit(u); break;
    case UIFX_BURN: DrawBurn(u, sx, sy); break;
    case UIFX_POISON: DrawPoison(u, sx, sy); break;
    case UIFX_NO_DAMAGE: DrawLabel(*u, sx, sy, kFxLabelNoDamage); break;
    case UIFX_BLOCKED: DrawLabel(*u, sx, sy, kFxLabelBlocked); break;
    case UIFX_HEAL: EmitHeal(*u); break;
    default: break;
  }
}

}  // namespace

/*
==============
InitUIFX
==============
*/
void InitUIFX() { std::memset(UIFX, 0, sizeof(UIFX)); }

/*
==============
SetUIFX

Rises 2 pixels a frame from a field point.
==============
*/
void SetUIFX(int type, int x, int y, int /*unused*/, int number) {
  _UIFX* u = NewUIFX(type, x, y, number, kFloatLife, nullptr);
  if (u != nullptr) u->vy = kRise;
}

/*
==============
SetAvtUIFX

Pops off a body to one side and upward.
==============
*/
void SetAvtUIFX(int type, _OBJECT* anchor, int x, int y, int toRight, int number) {
  _UIFX* u = NewUIFX(type, x, y, number, kPopLife, anchor);
  if (u == nullptr) return;
  const int vx = 2 * Rand(1, 5);
  u->vx = toRight ? vx : -vx;
  u->vy = -Rand(4, 8);
}

/*
==============
DrawUIFXAll
==============
*/
void DrawUIFXAll() {
  const int alpha = GetImageAlpha();
  const int opacity = GetAlpha();
  for (_UIFX& u : UIFX) {
    if (!u.inUse) continue;
    DrawOneUIFX(&u);
    SetImageAlpha(alpha);
    SetAlpha(255 - opacity);
    if (++u.age >= u.life) u.inUse = 0;
  }
}
