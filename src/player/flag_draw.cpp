// flag_draw.cpp — drawing the structures: spots and the home gate's back
// wall under everything, each structure in depth order with its hit flash,
// life bar and target marker, ruins fading out, and the home gate's front
// over the bodies. Two things advance while drawn: a raising enemy flag
// counts its seconds, and a struck chest shakes, swells and bursts.
#include <cmath>

#include "art/pictures.h"
#include "avatar/avatar.h"
#include "player/battle_context.h"
#include "player/champion.h"
#include "player/flag_internal.h"
#include "player/flags.h"
#include "player/towers.h"
#include "render/render.h"
#include "render/sound_ids.h"
#include "resources/image.h"
#include "render/screen.h"
#include "units/units.h"
#include "world/world.h"

namespace {

constexpr int kMirrored = 1;
constexpr float kFlagScale = 0.8f;
constexpr float kRaisingScaleHurt = 0.7f;
constexpr float kRaisingScale = 0.6f;
constexpr int kBarW = 48, kBarH = 6;
constexpr int kRuinFade = 15;
constexpr int kHalfTransparent = 128;
constexpr int kFlashTransparency = 96;

constexpr int kChestShakeFrames = 80;
constexpr int kChestSwellFrames = 24;
constexpr int kChestSoundEvery = 12;
constexpr int kChestSoundFirst = 4;

struct Screen {
  float x, y;
};

Screen ScreenOf(const _OBJECT& o) {
  return {o.x - static_cast<float>(GetCamX()), o.y + o.z - static_cast<float>(GetCamY())};
}

const _IMAGE* PlayImage(int index) {
  if (index < 0 || index >= kImageSetCap) return nullptr;
  return imgPlay[index].tex != 0 ? &imgPlay[index] : nullptr;
}

void DrawPicture(int index, float x, float y, float angle, float scaleX, float scaleY) {
  const _IMAGE* img = PlayImage(index);
  if (img != nullptr) M_CopyImageEx(x, y, IMG_ARGS(*img), 0, angle, scaleX, scaleY);
}

float PictureHeight(int index) {
  const _IMAGE* img = PlayImage(index);
  return img != nullptr ? static_cast<float>(img->h) : 0.0f;
}

// A sprite, then the same sprite again lit up while the hit flash lasts.
void DrawLitPicture(_TOWER* t, float x, float y, float angle, float scale) {
  DrawPicture(t->db.sprite, x, y, angle, scale, scale);
  if (t->flashFrames <= 0) return;
  --t->flashFrames;
  const int alpha = GetAlpha();
  SetImageFX(1.0f);
  SetAlpha(kFlashTransparency);
  DrawPicture(t->db.sprite, x, y, angle, scale, scale);
  SetImageFX(0.0f);
  SetAlpha(255 - alpha);
}

void DrawBar(float x, float y, float value, float max, int r, int g, int b) {
  SetColorRGB(24, 20, 18);
  FillRect(x - 1, y - 1, kBarW + 2, kBarH + 2);
  const float part = max > 0.0f ? std::fmin(std::fmax(value / max, 0.0f), 1.0f) : 1.0f;
  SetColorRGB(r, g, b);
  FillRect(x, y, std::floor(kBarW * part), kBarH);
}

void DrawLifeBars(const _TOWER* t, Screen s, float top) {
  const float x = s.x - kBarW / 2.0f;
  float y = top - kBarH - 4.0f;
  if (t->hp < t->maxHp && t->db.type != TOWER_GATE) {
    if (t->side == kSidePlayer) {
      DrawBar(x, y, t->hp, t->maxHp, 64, 200, 72);
    } else {
      DrawBar(x, y, t->hp, t->maxHp, 214, 44, 30);
    }
    y -= kBarH + 3.0f;
  }
  if (t->raising) DrawBar(x, y, static_cast<float>(t->raiseProgress), static_cast<float>(t->raiseTime), 226, 160, 40);
}

void DrawRuin(const _TOWER* t, Screen s) {
  const int alpha = GetAlpha();
  if (t->ruinTime < kRuinFade) SetAlpha((kRuinFade - t->ruinTime) * 255 / kRuinFade);
  DrawPicture(pic::play::kRuin, s.x, s.y, 0.0f, 1.0f, 1.0f);
  SetAlpha(255 - alpha);
}

float TowerScale(const _TOWER* t) {
  if (t->db.type == TOWER_GATE) return 1.0f;
  if (t->raising) return t->hp < t->maxHp / 2.0f ? kRaisingScaleHurt : kRaisingScale;
  return kFlagScale;
}

void DrawChest(_TOWER* t, Screen s) {
  OpenChest(t);
  float angle = 0.0f;
  float scale = 1.0f;
  if (t->struck == CHEST_OPENING) {
    s.x += static_cast<float>(Rand(-2, 3));
  } else if (t->struck == CHEST_BURSTING) {
    scale = 1.0f + 0.02f * static_cast<float>(t->animCounter);
    angle = static_cast<float>(Rand(-10, 11));
  }
  DrawLitPicture(t, s.x, s.y, angle, scale);

  const float top = s.y - PictureHeight(t->db.sprite) * scale;
  if (t->struck == CHEST_CLOSED && pm.exitLocked && t->hp > 0.0f) {
    DrawPicture(pic::play::kMarkerArrow, s.x, top - 12.0f - static_cast<float>(swFrame % 8), 0.0f, 1.0f, 1.0f);
  }
  if (t->struck == CHEST_OPENING) {
    DrawBar(s.x - kBarW / 2.0f, top - kBarH - 4.0f, static_cast<float>(t->animCounter), kChestShakeFrames, 226, 160,
            40);
  }
}

void DrawTargetMarker(const _TOWER* t, Screen s, float top) {
  if (pm.targetStructure != t) return;
  DrawPicture(pic::play::kTargetMark, s.x, top - 14.0f - static_cast<float>(swFrame % 4), 0.0f, 1.0f, 1.0f);
}

void DrawHomeGateWall(const _TOWER* t) {
  const Screen s = ScreenOf(t->object);
  const float h = PictureHeight(pic::play::kGateWall);
  if (h <= 0.0f) return;
  const float scaleY = static_cast<float>(Battle().fieldDepth) / h;
  DrawPicture(pic::play::kGateWall, s.x, s.y, 0.0f, 1.0f, scaleY > 0.0f ? scaleY : 1.0f);
}

bool IsChampionAtHome() {
  const _AVATAR* a = GetChampionAvt();
  return a != nullptr && a->hp > 0.0f && a->obj.x < static_cast<float>(Battle().baseZone);
}

void DrawFloorFrames() {
  const float y = static_cast<float>(swTY + Battle().fieldDepth - GetCamY());
  DrawPicture(pic::play::kFloorFrame, static_cast<float>(-GetCamX()), y, 0.0f, 1.0f, 1.0f);
  const _IMAGE* img = PlayImage(pic::play::kFloorFrame);
  if (img != nullptr) {
    M_CopyImageEx(static_cast<float>(swMapW - GetCamX()), y, IMG_ARGS(*img), kMirrored, 0.0f, 1.0f, 1.0f);
  }
}

bool IsChestStruck() {
  for (const _TOWER& t : stTower) {
    if (t.inUse && IsChest(&t) && t.struck > CHEST_CLOSED) return true;
  }
  return false;
}

void DrawExitArrow() {
  if (Battle().floorState != FloorCleared || !IsChestStruck()) return;
  const float x = static_cast<float>(scrWidth - 24 - swFrame % 6);
  DrawPicture(pic::play::kSectionArrow, x, static_cast<float>(scrCy), 0.0f, 1.0f, 1.0f);
}

}  // namespace

/*
==============
RaiseTower

A raising flag gains a second of work every battle second; once raised it
stands at full life.
==============
*/
void RaiseTower(_TOWER* t) {
  if (!t->raising || t->newSecond == 0.0f) return;
  ++t->raiseProgress;
  if (t->raiseProgress < t->raiseTime) return;
  t->raising = 0;
  t->hp = t->maxHp;
}

/*
==============
OpenChest

A struck chest shakes for 80 frames, swells for 24, then bursts: its life
runs out, so the next frame gives its reward.
==============
*/
void OpenChest(_TOWER* t) {
  if (t->struck == CHEST_OPENING) {
    if (t->animCounter % kChestSoundEvery == kChestSoundFirst) PlayFXSound(kSoundChestShake);
    if (++t->animCounter >= kChestShakeFrames) {
      t->struck = CHEST_BURSTING;
      t->animCounter = 0;
    }
  } else if (t->struck == CHEST_BURSTING && t->hp > 0.0f) {
    if (t->animCounter % kChestSoundEvery == 0) PlayFXSound(kSoundChestSwell);
    if (++t->animCounter >= kChestSwellFrames) {
      PlayFXSound(kSoundBurst);
      t->hp = 0.0f;
    }
  }
}

/*
==============
DrawTower

The draw callback of a structure's object; spots are drawn by
DrawTowerSpot under everything.
==============
*/
void DrawTower(int32_t index) {
  _TOWER* t = GetTower(index);
  if (t == nullptr || !t->inUse || t->db.type == TOWER_SPOT) return;
  const Screen s = ScreenOf(t->object);
  if (IsTowerRuin(t)) {
    DrawRuin(t, s);
    return;
  }
  if (IsChest(t)) {
    DrawChest(t, s);
    return;
  }

  RaiseTower(t);
  const float scale = TowerScale(t);
  const int alpha = GetAlpha();
  if (t->raising && swFrame % 4 < 2) SetAlpha(kHalfTransparent);
  DrawLitPicture(t, s.x, s.y, 0.0f, scale);
  SetAlpha(255 - alpha);

  const float top = s.y - PictureHeight(t->db.sprite) * scale;
  DrawLifeBars(t, s, top);
  DrawTargetMarker(t, s, top);
}

/*
==============
DrawTowerSpot
==============
*/
void DrawTowerSpot() {
  for (const _TOWER& t : stTower) {
    if (!t.inUse) continue;
    if (t.db.type == TOWER_SPOT) {
      const Screen s = ScreenOf(t.object);
      DrawPicture(t.db.sprite, s.x, s.y, 0.0f, 1.0f, 1.0f);
    } else if (IsHomeGate(&t)) {
      DrawHomeGateWall(&t);
    }
  }
}

/*
==============
DrawTowerFront

The near tower of the home gate, see-through while the champion is inside
the home zone; in the endless mode the floor's end frames and, once the
chest has been struck, the way to the exit.
==============
*/
void DrawTowerFront() {
  BattleHk().setChampionAtHome(IsChampionAtHome());
  if (Battle().mode == Infinity) {
    DrawFloorFrames();
    DrawExitArrow();
    return;
  }
  for (const _TOWER& t : stTower) {
    if (!t.inUse || !IsHomeGate(&t)) continue;
    const int alpha = GetAlpha();
    if (Battle().championAtHome) SetAlpha(kHalfTransparent);
    const float x = t.object.x - static_cast<float>(GetCamX());
    const float y = t.object.y + static_cast<float>(Battle().fieldDepth - GetCamY());
    DrawPicture(pic::play::kGateFront, x, y, 0.0f, 1.0f, 1.0f);
    SetAlpha(255 - alpha);
  }
}
