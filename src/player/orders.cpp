// orders.cpp — the player's orders to the champion: a tap on the field
// (walk there, strike the enemy or structure tapped, or aim a waiting
// skill), a drag that the champion follows, forgetting orders, and the
// markers drawn on the field for them.
//
// Depends on the camera (screen to world), the unit and structure picking,
// and the player record.
#include "art/pictures.h"
#include "avatar/avatar.h"
#include "player/battle_context.h"
#include "player/champion.h"
#include "player/champion_internal.h"
#include "player/flags.h"
#include "render/render.h"
#include "resources/image.h"
#include "render/screen.h"
#include "units/units.h"
#include "units/units_internal.h"
#include "world/world.h"

namespace {

constexpr float kFieldTopMargin = 16.0f;
constexpr float kFieldBottomMargin = 32.0f;
constexpr float kAimMarkerSize = 16.0f;
constexpr float kAimShrinkPerFrame = 2.0f;
constexpr float kMarkerArrowReach = 22.0f;
constexpr float kMarkerPulseStep = 0.04f;
constexpr int kMarkerPulseFrames = 5;

bool IsChampionReady() {
  const _UNIT* u = GetChampionUnit();
  return u != nullptr && !Battle().championDown && u->avt.hp > 0.0f;
}

void EndAttackMode() {
  _UNIT* u = GetChampionUnit();
  if (u != nullptr) u->avt.aiMode = 0;
}

void WalkTo(float worldX, float fieldY) {
  pm.moving = 1;
  pm.targetX = worldX;
  pm.targetZ = fieldY - static_cast<float>(Battle().fieldTop);
  pm.target = nullptr;
  pm.targetStructure = nullptr;
}

// A waiting skill is cast at the tap, at the enemy there if there is one.
void AimPendingSkill(float worldX, float worldY, float fieldY) {
  _UNIT* u = GetChampionUnit();
  FaceAvt(&u->avt, worldX < u->avt.obj.x ? kFaceLeft : kFaceRight);
  pm.aiming = 1;
  pm.aimSize = kAimMarkerSize;
  pm.aimX = worldX;
  pm.aimZ = fieldY - static_cast<float>(Battle().fieldTop);

  const int index = TargetUnit(worldX, worldY);
  pm.skillTarget = index != kNoUnit ? &stUnit[index] : nullptr;
  if (pm.skillTarget != nullptr) {
    DelPlayerTar();
    u->goalAvt = &pm.skillTarget->avt;
  }
  UsePlayerSlotSkill(pm.pendingSkill - 1);
  pm.pendingSkill = 0;
  pm.aiming = 0;
}

void LeaveEagleEye() {
  if (!IsTouchScroll()) return;
  SetTouchScroll(0);
  SetZoomOut(1.0f);
}

float ScreenX(float worldX) { return worldX - static_cast<float>(GetCamX()); }
float ScreenY(float worldY) { return worldY - static_cast<float>(GetCamY()); }

// Four arrows closing in on the target and out again every five frames.
void DrawTargetMarker(const _OBJECT* o) {
  const float scale = 1.0f - kMarkerPulseStep * static_cast<float>(swFrame % kMarkerPulseFrames);
  const float x = ScreenX(o->x);
  const float foot = ScreenY(o->y + o->z);
  M_CopyImage(x, foot, IMG_ARGS(imgPlay[pic::play::kTargetMark]));
  const float y = foot + static_cast<float>(o->body.y0 + o->body.y1) / 2.0f;
  const float reach = kMarkerArrowReach * scale;
  // The arrow picture points down; each is turned to point at the target.
  static constexpr float kDirs[4][3] = {{0, -1, 0}, {1, 0, 90}, {0, 1, 180}, {-1, 0, 270}};
  for (const auto& d : kDirs) {
    M_CopyImageEx(x + d[0] * reach, y + d[1] * reach, IMG_ARGS(imgPlay[pic::play::kMarkerArrow]), 0, d[2], scale,
                  scale);
  }
}

void DrawDragArrow(const _AVATAR* a) {
  const float cx = ScreenX(a->obj.x);
  const float cy = ScreenY(a->obj.y + a->obj.z);
  const float angle = static_cast<float>(GetAngle(cx, cy, pm.dragX, pm.dragY));
  M_CopyImageEx(pm.dragX, pm.dragY, IMG_ARGS(imgPlay[pic::play::kDragArrow]), 0, angle, 1.0f, 1.0f);
}

void DrawAimMarker() {
  if (pm.aimSize <= 0.0f) return;
  const float scale = pm.aimSize / kAimMarkerSize;
  const float x = ScreenX(pm.aimX);
  const float y = ScreenY(static_cast<float>(Battle().fieldTop) + pm.aimZ);
  M_CopyImageEx(x, y, IMG_ARGS(imgPlay[pic::play::kTargetMark]), 0, 0.0f, scale, scale);
  pm.aimSize -= kAimShrinkPerFrame;
}

}  // namespace

float ClampFieldY(float worldY) {
  const float top = static_cast<float>(Battle().fieldTop) + kFieldTopMargin;
  const float bottom = static_cast<float>(Battle().fieldTop + Battle().fieldDepth) - kFieldBottomMargin;
  if (worldY < top) return top;
  if (worldY > bottom) return bottom;
  return worldY;
}

/*
==============
SetPlayerTar

A tap on the field, in world coordinates (x along the field, y the screen
height of the ground point). Enemies and structures are picked where the
finger was; the ground point is kept inside the band the champion can walk.
==============
*/
void SetPlayerTar(float worldX, float worldY) {
  if (BattleHk().lessonHoldsBattle() || IsPlayerMenuOpen() || !IsChampionReady()) return;
  const float fieldY = ClampFieldY(worldY);

  if (pm.pendingSkill != 0) {
    AimPendingSkill(worldX, worldY, fieldY);
    return;
  }

  const int tapped = TargetUnit(worldX, worldY);
  if (tapped != kNoUnit && &stUnit[tapped] == pm.target) return;

  WalkTo(worldX, fieldY);
  _TOWER* structure = TargetTower(kSideEnemy, worldX, worldY);
  if (structure != nullptr) {
    pm.targetStructure = structure;
    pm.moving = 0;
    pm.targetX = structure->object.x;
    pm.targetZ = structure->object.z;
    if (structure->db.type == TOWER_BOX) return;
  }
  if (tapped != kNoUnit) {
    pm.target = &stUnit[tapped];
    pm.moving = 0;
    pm.targetStructure = nullptr;
  }
  EndAttackMode();
  LeaveEagleEye();
}

/*
==============
SetPlayerMovTar

The finger dragged on the field, in screen coordinates; repeated every
frame while the finger is down so the champion follows it.
==============
*/
void SetPlayerMovTar(float screenX, float screenY) {
  if (pm.pendingSkill != 0 || IsTouchScroll() || IsPlayerMenuOpen() || BattleHk().lessonHoldsBattle()) return;
  if (!IsChampionReady()) return;
  pm.dragging = 1;
  pm.dragX = screenX;
  pm.dragY = screenY;

  const float worldX = GetMapScrX(screenX);
  const float worldY = screenY / GetZoom() + static_cast<float>(GetCamY());
  const float fieldY = ClampFieldY(worldY);
  if (pm.target != nullptr && IsTouchUnit(pm.target, worldX, worldY)) return;
  WalkTo(worldX, fieldY);
  EndAttackMode();
}

void DelPlayerTar() {
  pm.target = nullptr;
  pm.targetStructure = nullptr;
  pm.moving = 0;
  pm.targetX = pm.targetZ = 0.0f;
}

void DelPlayerMovTar() {
  pm.dragging = 0;
  pm.targetStructure = nullptr;
  pm.moving = 0;
  pm.targetX = pm.targetZ = 0.0f;
}

/*
==============
GetPlayerTarX / GetPlayerTarZ

The point the champion is heading for.
==============
*/
float GetPlayerTarX() {
  if (pm.moving) return pm.targetX;
  if (pm.targetStructure != nullptr) return pm.targetStructure->object.x;
  if (pm.target != nullptr) return pm.target->avt.obj.x;
  return pm.targetX;
}

float GetPlayerTarZ() {
  if (pm.moving) return pm.targetZ;
  if (pm.targetStructure != nullptr) return pm.targetStructure->object.z;
  if (pm.target != nullptr) return pm.target->avt.obj.z;
  return pm.targetZ;
}

/*
==============
DrawPlayerUI

The markers of the player's orders on the ground, under the bodies.
==============
*/
void DrawPlayerUI() {
  if (g.state != GS_PLAY) return;
  const _UNIT* u = GetChampionUnit();
  if (pm.target != nullptr && pm.target->inUse) DrawTargetMarker(&pm.target->avt.obj);
  else if (pm.targetStructure != nullptr && pm.targetStructure->inUse) DrawTargetMarker(&pm.targetStructure->object);
  if (pm.dragging && u != nullptr) DrawDragArrow(&u->avt);
  if (pm.moving) {
    M_CopyImage(ScreenX(pm.targetX), ScreenY(static_cast<float>(Battle().fieldTop) + pm.targetZ),
                IMG_ARGS(imgPlay[pic::play::kGroundMarker]));
  }
  DrawAimMarker();
}

/*
==============
NamePlayerChampion
==============
*/
void NamePlayerChampion(_UNIT* u) { pm.champion = u; }

/*
==============
ForgetPlayerUnit
==============
*/
void ForgetPlayerUnit(const _UNIT* u) {
  if (pm.champion == u) pm.champion = nullptr;
  if (pm.target == u) pm.target = nullptr;
  if (pm.skillTarget == u) pm.skillTarget = nullptr;
}

/*
==============
ForgetPlayerEnemy
==============
*/
void ForgetPlayerEnemy(const _UNIT* u) {
  if (pm.target == u) DelPlayerTar();
  if (pm.skillTarget == u) pm.skillTarget = nullptr;
}

/*
==============
StopPlayerWalk
==============
*/
void StopPlayerWalk() {
  pm.moving = 0;
  pm.targetX = 0.0f;
  pm.targetZ = 0.0f;
}

/*
==============
ClearPlayerSkillTarget
==============
*/
void ClearPlayerSkillTarget() { pm.skillTarget = nullptr; }

/*
==============
SlideFlagBar
==============
*/
int SlideFlagBar(bool in, int steps) {
  if (in) {
    if (pm.flagBarSlide < steps) pm.flagBarSlide += 1;
  } else {
    if (pm.flagBarSlide > 0) pm.flagBarSlide -= 1;
  }
  return pm.flagBarSlide;
}

/*
==============
LockPlayerExit
==============
*/
void LockPlayerExit() { pm.exitLocked = 1; }
