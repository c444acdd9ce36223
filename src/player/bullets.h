// bullets.h — the projectiles attack flags fire: shots that fly at a target
// and rays that grow link by link along a line, each hurting the first body
// of the other side it touches.
//   bullet_table.cpp  the bullet table dbBullet
//   bullets.cpp       the bullet records: making, the per-frame step, removal
//   bullet_hits.cpp   the hit test against bodies
//   bullet_draw.cpp   drawing, and sounds placed on the field
#pragma once

#include <cstdint>

#include "render/pool_marks.h"

#include "world/objects.h"

struct _AVTMOT;

// ---------------------------------------------------------------------------
// The bullet table
// ---------------------------------------------------------------------------

enum BulletType : int32_t {
  BULLET_SHOT = 1,   // flies along its velocity
  BULLET_RAY = 3,    // stands still and makes the next link one step on
};

// One row of the bullet table, fixed in the program.
struct BulletRow {
  int32_t type;
  int32_t anim;          // action of the effect motion file
  int32_t launchSound;
  int32_t chainDelay;    // frames before a ray link makes the next one
  int32_t speed;         // pixels per frame
  int32_t life;          // frames, 0 = no limit
  int32_t range;         // pixels from the launch point
  int32_t unused;
  int32_t damage;
  int32_t hits;          // bodies hit before it ends, 0 = no limit
  int32_t abnormal;      // abnormal state put on a body hit, 0 none
  int32_t abnormalValue;
};

constexpr int kBulletRows = 4;
extern const BulletRow dbBullet[kBulletRows];

// Whether a kind makes a ray of links.
bool IsRayBullet(int kind);

// ---------------------------------------------------------------------------
// The bullet records
// ---------------------------------------------------------------------------

constexpr int kMaxBullets = 255;

// One bullet. The table is cleared at every battle set-up (InitBulletAll);
// records are taken first-free and cleared by DelBullet. The record's index
// is its world object's owner value.
struct _BULLET {
  uint8_t inUse;
  uint8_t launched;
  uint32_t madeNo;       // order of making; a ray link made during the step first moves on the next frame
  int32_t side;          // the shooter's side
  int32_t kind;
  BulletRow db;          // a copy of the kind's row
  int32_t launchDelay;
  _AVTMOT* motion;
  int32_t anim, frame;
  int32_t age;
  int32_t hits;
  int32_t chainLeft;     // a ray link that still has to make its successor
  int32_t chainCount;
  _OBJECT object;
  float angle;           // drawing rotation in degrees
  int32_t startX, startY, startZ;
  _OBJECT* source;
  int32_t offsetX, offsetY, offsetZ;
  _OBJECT* aim;
};

extern _BULLET stBullet[kMaxBullets];
extern PoolMarks BulletsUsed;   // taken by MakeBullet, walked by DoBulletAll

void InitBulletAll();
// A bullet of a kind from the source's position plus (dx, dy, dz), aimed at
// an object or flying along the source's facing. None when the table is
// full or the kind is not in the table.
_BULLET* MakeBullet(int side, int kind, int chain, _OBJECT* source, int dx, int dy, int dz, _OBJECT* aim);
void DelBullet(_BULLET* b);
void DoBulletAll();
int CheckBulletCol(int index);   // 1 when the bullet hit a body this frame
void DrawBullet(int32_t index);  // draw callback of a bullet's object
