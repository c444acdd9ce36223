// particles.cpp — picture pieces that fly, spin, bounce on the ground and
// vanish: shattering bodies and fallen flags. 1024 records taken
// first-free; each piece is a world object, so it is drawn in depth order
// among the bodies.
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <iterator>

#include "art/pictures.h"
#include "avatar/avatar.h"
#include "avatar/motion_tables.h"
#include "effects/effects.h"
#include "render/pool_marks.h"
#include "render/render.h"
#include "world/world.h"

_PARTICLE stParticle[kMaxParticles];

namespace {

constexpr int kLifeUpdates = 33;
constexpr float kFallStep = 4.0f;
constexpr float kMaxFall = 32.0f;
constexpr int kBounceSpeed = 8;       // slower landings stay on the ground
constexpr int kSpinRange = 72;
constexpr int kShadowAlpha = 3;
constexpr int kPieceAlpha = 2;

// Body pieces: parts 2 to 12 are the body; weapons held in part 12 replace
// the hand pictures 3 to 5 of part 2 when present.
constexpr int kFirstBodyPart = 2, kLastBodyPart = 12;
constexpr int kHandPart = 2, kWeaponPart = 12;
constexpr int kFirstHand = 3, kLastHand = 5;
constexpr int kHeadPart = 3, kPlayerHeadPicture = 6;
constexpr int kSharedMotionFirst = 11000;
constexpr int kShiftedPictures = 15;

// The barricade enemies throw two pieces of their cart as well.
constexpr int kBarricadePictures[3][2] = {{pic::play::kCartSpikesBody, pic::play::kCartSpikesWheel},
                                         {pic::play::kCartShieldsBody, pic::play::kCartShieldsWheel},
                                         {pic::play::kCartRamBody, pic::play::kCartRamWheel}};
constexpr int kBarricadeOffsetX = -24;

// Records are freed by DelParticle only, which tells the pool's marks.
PoolMarks g_used;

_PARTICLE* FreeParticle() {
  const int i = g_used.FirstFree(kMaxParticles, [](int k) { return stParticle[k].inUse != 0; });
  return i >= 0 ? &stParticle[i] : nullptr;
}

// Takes a record for one piece of a picture: source rectangle and texture,
// centred, at the point, without velocity yet.
_PARTICLE* NewParticle(int sx, int sy, int sw, int sh, int tex, int x, int y, int z, float scaleX, float scaleY) {
  _PARTICLE* p = FreeParticle();
  if (p == nullptr) return nullptr;
  std::memset(p, 0, sizeof(*p));
  p->inUse = 1;
  g_used.Taken(static_cast<int>(p - stParticle));
  p->srcX = static_cast<uint32_t>(sx);
  p->srcY = static_cast<uint32_t>(sy);
  p->srcW = static_cast<uint32_t>(sw);
  p->srcH = static_cast<uint32_t>(sh);
  p->texture = static_cast<uint32_t>(tex);
  p->anchorX = p->anchorY = 0.5f;
  p->scaleX = scaleX;
  p->scaleY = scaleY;
  p->spin = Rand(0, kSpinRange) - kSpinRange / 2;
  SetObj(&p->object, x, y, z, static_cast<int32_t>(p - stParticle), DrawParticle);
  return p;
}

// The sideways and depth scatter both pieces kinds share.
float Scatter(int spread) { return static_cast<float>(Rand(0, Trunc(2.0f * static_cast<float>(spread))) - spread); }

void Land(_PARTICLE* p) {
  _OBJECT& o = p->object;
  o.y = static_cast<float>(swTY);
  const int vy = Trunc(o.vy);
  if (vy > kBounceSpeed) {
    o.vy = static_cast<float>(-vy / 2);
    p->spin /= 2;
  } else {
    o.vy = 0.0f;
  }
  o.vx /= 2.0f;
  o.vz /= 2.0f;
}

void DoParticle(_PARTICLE* p) {
  _OBJECT& o = p->object;
  o.x += o.vx;
  o.y += o.vy;
  o.z += o.vz;
  o.vy += kFallStep;
  if (o.vy > kMaxFall) o.vy = kMaxFall;

  if (o.y + o.vy >= static_cast<float>(swTY)) {
    Land(p);
  } else {
    p->angle += p->spin;
  }

  if (++p->age >= kLifeUpdates) DelParticle(p);
}

// Whether one piece of a body's sprite is thrown: only body pictures that
// exist, no hand picture a held weapon covers, and of a player-side body's
// head only the bare head picture.
const _IMAGE* BodyPiecePicture(const _AVATAR* a, int part, int picture) {
  if (part < kFirstBodyPart || part > kLastBodyPart || picture < 0) return nullptr;
  const _AVTMOT* rec = a->avtMot;
  if (part == kHandPart && picture >= kFirstHand && picture <= kLastHand &&
      rec->img[kAvtPartPictures * kWeaponPart + picture - kFirstHand].tex != 0)
    return nullptr;
  if (a->team == 0 && part == kHeadPart && picture != kPlayerHeadPicture) return nullptr;
  if (a->motId >= kSharedMotionFirst && picture <= kShiftedPictures) picture += AvtHooks().pictureShift(a->team, a->kind);
  const int slot = kAvtPartPictures * part + picture;
  if (picture < 0 || slot >= kAvtMotImages || rec->img[slot].tex == 0) return nullptr;
  return &rec->img[slot];
}

void ThrowBarricade(const _AVATAR* a, int spreadX, int upSpeed, int spreadZ, float addVx, float addVy) {
  const int rank = AvtHooks().barricadeRank(a);
  if (rank < 0 || rank >= static_cast<int>(std::size(kBarricadePictures))) return;
  const int x = Trunc(a->obj.x) + kBarricadeOffsetX;
  for (int picture : kBarricadePictures[rank]) {
    SetImageEx(&imgPlay[picture], x, Trunc(a->obj.y), Trunc(a->obj.z), 1.0f, 1.0f, spreadX, upSpeed, spreadZ, addVx,
               addVy);
  }
}

}  // namespace

/*
==============
InitParticleAll
==============
*/
void InitParticleAll() {
  for (_PARTICLE& p : stParticle) {
    if (p.inUse) DelObjPtr(&p.object);
  }
  std::memset(stParticle, 0, sizeof(stParticle));
  g_used = {};
}

/*
==============
DelParticle
==============
*/
void DelParticle(_PARTICLE* p) {
  if (p == nullptr) return;
  DelObjPtr(&p->object);
  std::memset(p, 0, sizeof(*p));
  g_used.Freed(static_cast<int>(p - stParticle));
}

/*
==============
IsParticle
==============
*/
int IsParticle(int group) {
  for (int i = 0; i < g_used.end; ++i) {
    if (stParticle[i].inUse && stParticle[i].group == static_cast<uint32_t>(group)) return 1;
  }
  return 0;
}

/*
==============
DoParticleAll

Pieces hang in the air while an alarm is open.
==============
*/
void DoParticleAll() {
  if (IsAlarm()) return;
  for (int i = 0; i < g_used.end; ++i) {
    if (stParticle[i].inUse) DoParticle(&stParticle[i]);
  }
  g_used.Settle([](int i) { return stParticle[i].inUse != 0; });
}

/*
==============
DrawParticle

A faint shadow on the ground under the piece, then the piece itself,
half transparent, turned by its spin.
==============
*/
void DrawParticle(int32_t index) {
  if (index < 0 || index >= kMaxParticles) return;
  const _PARTICLE& p = stParticle[index];
  if (!p.inUse || p.texture == 0) return;

  const float camX = static_cast<float>(GetCamX());
  const float camY = static_cast<float>(GetCamY());
  const float sx = p.object.x - camX;
  const int before = GetImageAlpha();

  SetImageAlpha(kShadowAlpha);
  M_CopyImage(sx, static_cast<float>(swTY) + p.object.z - camY, IMG_ARGS(imgPlay[pic::play::kShadow]));

  SetImageAlpha(kPieceAlpha);
  const float sy = p.object.y + p.object.z - static_cast<float>(p.srcH) / 4.0f - camY;
  M_CopyImageEx(sx, sy, static_cast<int32_t>(p.srcX), static_cast<int32_t>(p.srcY), static_cast<int32_t>(p.srcW),
                static_cast<int32_t>(p.srcH), p.anchorX, p.anchorY, static_cast<int32_t>(p.texture), 0,
                static_cast<float>(p.angle), p.scaleX, p.scaleY);
  SetImageAlpha(before);
}

/*
==============
MakeImageParticle

Cuts the picture into pieceW x pieceH pieces (whole pieces only) that burst
upward and scatter sideways and across the depth.
==============
*/
void MakeImageParticle(const _IMAGE* img, int pieceW, int pieceH, int x, int y, int z, int spreadX, int upSpeed,
                       int spreadZ, int addVx, int addVy) {
  if (img == nullptr || img->tex == 0 || pieceW <= 0 || pieceH <= 0) return;
  const int columns = img->w / pieceW;
  const int rows = img->h / pieceH;
  const int up = std::abs(upSpeed);

  for (int i = 0; i < columns * rows; ++i) {
    const int c = i % columns, r = i / columns;
    _PARTICLE* p = NewParticle(img->x + pieceW * c, img->y + pieceH * r, pieceW, pieceH, img->tex,
                               x + pieceW * c - pieceW / 2, y + pieceH * r - pieceH / 2, z, 0.0f, 0.0f);
    if (p == nullptr) return;
    p->object.vx = Scatter(spreadX) + static_cast<float>(addVx);
    p->object.vy = static_cast<float>(-Rand(up / 2, up) + addVy);
    p->object.vz = Scatter(spreadZ);
  }
}

/*
==============
SetImageEx
==============
*/
int SetImageEx(const _IMAGE* img, int x, int y, int z, float scaleX, float scaleY, int spreadX, int upSpeed,
               int spreadZ, float addVx, float addVy) {
  if (img == nullptr) return -1;
  _PARTICLE* p = NewParticle(img->x, img->y, img->w, img->h, img->tex, x, y, z, scaleX, scaleY);
  if (p == nullptr) return -1;
  const float up = static_cast<float>(upSpeed);
  p->object.vx = Scatter(spreadX) + addVx;
  p->object.vy = static_cast<float>(Rand(Trunc(up * 0.5f), Trunc(up))) + addVy;
  p->object.vz = Scatter(spreadZ);
  return static_cast<int>(p - stParticle);
}

/*
==============
MakeAvtParicle

Shatters one sprite of a body that is being removed: every body picture
of the sprite flies off on its own, a struck body falling back less.
==============
*/
void MakeAvtParicle(_AVATAR* a, int sprite, int mirrored, float scaleX, float scaleY, int spreadX, int upSpeed,
                    int spreadZ) {
  if (a == nullptr || a->avtMot == nullptr || !a->avtMot->inUse) return;
  a->obj.vx = static_cast<float>(spreadX);
  a->obj.vy = static_cast<float>(upSpeed);
  a->obj.vz = static_cast<float>(spreadZ);

  float addVx = 0.0f, addVy = 0.0f;
  if (a->state != AVT_HIT) {
    addVx = static_cast<float>(spreadX) * 0.5f;
    addVy = static_cast<float>(spreadX) * 0.25f;
  }

  MotSpriteView v;
  if (GetMotSpriteView(&a->avtMot->mot, sprite, &v)) {
    for (int i = 0; i < v.nPiece; ++i) {
      const uint8_t* e = v.pieces + i * kPieceBytes;
      const _IMAGE* img = BodyPiecePicture(a, static_cast<int8_t>(e[0]), static_cast<int8_t>(e[1]));
      if (img == nullptr) continue;
      float dx = static_cast<float>(static_cast<int8_t>(e[2]));
      float dy = static_cast<float>(static_cast<int8_t>(e[3]));
      if (mirrored) dx = -dx;
      if (scaleX != 0.0f) dx *= scaleX;
      if (scaleY != 0.0f) dy *= scaleY;
      SetImageEx(img, Trunc(a->obj.x + dx), Trunc(a->obj.y + dy), Trunc(a->obj.z), scaleX, scaleY, spreadX, upSpeed,
                 spreadZ, addVx, addVy);
    }
  }
  ThrowBarricade(a, spreadX, upSpeed, spreadZ, addVx, addVy);
}
