// effects.h — effect animations, particles and floating feedback.
//   fx_db.cpp      the effect file FX.mot, loaded once at start-up
//   fx.cpp         the effect pool: creation, liveness
//   fx_draw.cpp    drawing and advancing effects, by layer
//   particles.cpp  picture pieces that fly, spin, bounce and vanish
//   ui_fx.cpp      floating numbers and labels, the heal sparkle emitter
#pragma once

#include <cstdint>

#include "world/objects.h"
#include "render/pool_marks.h"

struct _IMAGE;
struct _AVTMOT;

constexpr int kMaxFX = 512;
constexpr int kMaxParticles = 1024;
constexpr int kMaxUIFX = 16;

// Actions of the effect file that are not started as effects: the drops'
// spinning coin and the two hit labels of the floating feedback.
constexpr int kFxCoin = 12;
constexpr int kFxLabelNoDamage = 90;
constexpr int kFxLabelBlocked = 91;

// One running effect animation. Taken first-free by SetFX and friends,
// freed when its animation has played; every battle set-up clears them.
struct _FX {
  uint8_t inUse;
  int32_t layer;        // 0 behind the objects, 1 in front, 3 an avatar's status effect
  int32_t anim;
  int32_t frame;        // the frame drawn next
  int32_t x, y;         // world x and y + z; offsets from the anchor when there is one
  int32_t flip;
  _OBJECT* anchor;
  float scaleX, scaleY; // 0 draws at 1.0
  const _AVTMOT* motion;   // none: the effect file
};
extern _FX FX[kMaxFX];
extern PoolMarks FXUsed;   // first free found by FreeFX, taken by SetFXData, walked by DrawFXAll

// One flying picture piece, registered as a world object so it is drawn in
// depth order. Cleared at every battle set-up.
struct _PARTICLE {
  uint8_t inUse;
  uint32_t group;
  int32_t age;
  int32_t angle, spin;  // degrees; spin per airborne update
  _OBJECT object;
  uint32_t srcX, srcY, srcW, srcH;
  float anchorX, anchorY;
  uint32_t texture;     // 0: nothing is drawn
  float scaleX, scaleY;
};
extern _PARTICLE stParticle[kMaxParticles];

// One floating number or label. Cleared at every battle set-up.
struct _UIFX {
  uint8_t inUse;
  int32_t life;         // frames
  int32_t number;
  uint32_t type;
  int32_t age;
  int32_t x, y;         // projected like effects
  int32_t vx, vy;
  _OBJECT* anchor;
};
extern _UIFX UIFX[kMaxUIFX];

void InitFXDB();

// Effects: one animation of the effect file at a point (anchored to an
// object when one is given). Each returns the record index, or -1 when the
// pool is full.
int SetFX(int anim, int layer, int x, int y, int flip, _OBJECT* anchor);
// An effect that plays an action of another motion record (a magic's trail).
int SetAvtMotFX(const _AVTMOT* mot, int anim, int layer, int x, int y, int flip);
void SetFXData(int index, int anim, int layer, int x, int y, int flip);
int GetFXLive(int index);
void SetFXLive(int index, int value);
void DrawFX(int index);

// Floating numbers and labels over bodies.
void SetUIFX(int type, int x, int y, int unused, int number);
void SetAvtUIFX(int type, _OBJECT* anchor, int x, int y, int toRight, int number);

// Pools cleared at every battle set-up; particles move once per battle
// frame; effects and floating feedback are drawn (and advanced) by layer.
void InitFXAll();
void InitParticleAll();
void InitUIFX();
void DoParticleAll();
int IsParticle(int group);   // 1 while a particle of that group lives
void DrawFXAll(int layer);
void DrawUIFXAll();

// An effect at a scale (bosses show theirs larger).
int SetFXEx(int anim, int layer, int x, int y, int flip, _OBJECT* anchor, float scaleX, float scaleY);

struct _AVATAR;
// Shatters one sprite of a body into particles (dying enemies, bursting
// self-destructors).
void MakeAvtParicle(_AVATAR* a, int sprite, int mirrored, float scaleX, float scaleY, int spreadX, int upSpeed,
                    int spreadZ);

// Breaks a picture region into flying pieces (a fallen flag's debris): the
// image record gives the source rectangle and texture, not the anchor.
void MakeImageParticle(const _IMAGE* img, int pieceW, int pieceH, int x, int y, int z, int spreadX, int upSpeed,
                       int spreadZ, int addVx, int addVy);

// One particle from one picture piece at a field point (the pieces of a
// shattering body); the record index, or -1 when the pool is full.
int SetImageEx(const _IMAGE* img, int x, int y, int z, float scaleX, float scaleY, int spreadX, int upSpeed,
               int spreadZ, float addVx, float addVy);
void DrawParticle(int32_t index);
void DelParticle(_PARTICLE* p);
