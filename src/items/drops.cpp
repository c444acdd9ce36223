// drops.cpp — the coins, orbs and reward boxes on the field: flung up when
// made, bouncing inside the field, lying on the ground for a while, flying
// to the champion or a hero troop that comes near, and giving what they
// hold when they arrive.
//
// Depends on the world (objects, the map's ground line, the camera), the
// field context, the units (who collects), the effects (the spinning coin)
// and the item hooks for what the player and the battle are given.
#include <cmath>
#include <cstring>

#include "art/pictures.h"
#include "avatar/avatar.h"
#include "avatar/field.h"
#include "effects/effects.h"
#include "items/items.h"
#include "render/render.h"
#include "render/screen.h"
#include "render/sound_ids.h"
#include "resources/image.h"
#include "shell/engine/engine.h"
#include "units/units.h"
#include "world/world.h"

DropItem stDropItem[kMaxDropItems];

namespace {

constexpr int kBodyDepth = 48;          // the body reaches this far each way in depth
constexpr int kBodyHalfWidth = 8;
constexpr int kBodyHeight = 16;
constexpr int kFieldEndMargin = 32;     // drops bounce back this far from the field's ends
constexpr int kDepthMargin = 16;
constexpr float kMaxFall = 32.0f;
constexpr float kGravityStep = 4.0f;
constexpr float kBounceAbove = 8.0f;    // a faster landing bounces
constexpr int kFlyBase = 8;             // flying speed: flyFrame + 8, at most 14
constexpr int kFlyMax = 14;
constexpr int kChampionReach = 64;
constexpr int kRewardIconRise = 16;

// Flung-up speeds: a coin jumps higher and wider than an orb or a box.
struct Fling {
  int spread;   // vx and vz: Rand(0, spread) - spread / 2
  int upMin, upMax;
};
constexpr Fling kCoinFling{24, 16, 32};
constexpr Fling kOtherFling{16, 8, 24};

bool IsDropKind(int kind) {
  return kind == DROP_HEALTH || kind == DROP_SPIRIT || kind == DROP_REWARD || kind == DROP_GOLD;
}

int FirstFreeDrop() {
  for (int i = 0; i < kMaxDropItems; ++i) {
    if (!stDropItem[i].inUse) return i;
  }
  return -1;
}

bool OnGround(const DropItem& d) { return d.object.y >= static_cast<float>(swTY); }

bool WithinXZ(const _OBJECT& a, const _OBJECT& b, int range) {
  return std::fabs(a.x - b.x) <= static_cast<float>(range) && std::fabs(a.z - b.z) <= static_cast<float>(range);
}

void StartFlying(DropItem* d, const _OBJECT* collector) {
  d->collecting = 1;
  d->flyFrame = 0;
  d->collector = collector;
  PlayFXSound(kSoundDropFly);
}

// The collector's body, while the unit that owns it is still in the roster.
_AVATAR* CollectorBody(const DropItem& d) {
  return d.collector != nullptr ? GetAvtFromObj(d.collector) : nullptr;
}

void GiveDrop(const DropItem& d, _AVATAR* collector) {
  switch (d.kind) {
    case DROP_GOLD:
      ItemHk().goldPicked(d.value);
      PlayFXSound(kSoundDropFly);
      return;
    case DROP_HEALTH:
      AddAvtHP(collector, static_cast<float>(Rand(d.value / 4, d.value)));
      PlayFXSound(kSoundHealthOrb);
      return;
    case DROP_REWARD:
      ItemHk().openReward(d.rewardItem, d.value);
      return;
    case DROP_SPIRIT:
      ItemHk().spiritPicked(d.value);
      PlayFXSound(kSoundSpiritOrb);
      return;
    default:
      return;
  }
}

// One step toward a point along one axis while farther than twice the step.
float Toward(float from, float to, float step) {
  const float gap = to - from;
  if (std::fabs(gap) <= 2.0f * step) return from;
  return gap > 0.0f ? from + step : from - step;
}

// Flying: x and the screen height (y + depth) close in on the collector.
// True when it arrived and was given.
bool FlyToCollector(DropItem* d) {
  _AVATAR* body = CollectorBody(*d);
  if (body == nullptr) {
    d->collecting = 0;
    d->collector = nullptr;
    return false;
  }
  const _OBJECT& c = body->obj;
  const float step = static_cast<float>(kFlyBase + d->flyFrame < kFlyMax ? kFlyBase + d->flyFrame : kFlyMax);
  d->object.x = Toward(d->object.x, c.x, step);
  const float height = d->object.y + d->object.z;
  d->object.y += Toward(height, c.y + c.z, step) - height;
  d->flyFrame += 1;

  const bool nearX = std::fabs(c.x - d->object.x) <= 2.0f * step;
  const bool nearHeight = std::fabs(c.y + c.z - (d->object.y + d->object.z)) <= 2.0f * step;
  if (!nearX || !nearHeight) return false;
  GiveDrop(*d, body);
  return true;
}

// Falling: it stays inside the field, falls faster each frame up to a
// limit, and bounces lower each time it lands. True once it is on the ground.
bool Fall(DropItem* d) {
  _OBJECT& o = d->object;
  const float nextX = o.x + o.vx;
  if (nextX < static_cast<float>(kFieldEndMargin) || nextX > static_cast<float>(swMapW - kFieldEndMargin)) o.vx = -o.vx;
  const int depth = Field().fieldDepth;
  const float nextZ = o.z + o.vz;
  if (depth > 2 * kDepthMargin &&
      (nextZ < static_cast<float>(kDepthMargin) || nextZ > static_cast<float>(depth - kDepthMargin))) {
    o.vz = -o.vz;
  }
  const float fall = o.vy;
  o.x += o.vx;
  o.y += o.vy;
  o.z += o.vz;
  o.vy = o.vy + kGravityStep < kMaxFall ? o.vy + kGravityStep : kMaxFall;

  // The bounce follows the speed it landed with, so each bounce is lower
  // and a slow landing rests.
  if (o.y < static_cast<float>(swTY)) return false;
  o.y = static_cast<float>(swTY);
  o.vy = fall > kBounceAbove ? -fall / 2.0f : 0.0f;
  o.vx /= 2.0f;
  o.vz /= 2.0f;
  return true;
}

// Lying: its time runs out, unless the champion comes for it, or a cleared
// floor calls its reward boxes home. True when it ran out.
bool Lie(DropItem* d) {
  d->life -= 1;
  if (d->life < 0) return true;
  const _AVATAR* champion = GetChampionAvt();
  if (champion == nullptr) return false;
  const bool called = d->kind == DROP_REWARD && ItemHk().floorCleared() != 0;
  if (called || WithinXZ(d->object, champion->obj, kChampionReach)) StartFlying(d, &champion->obj);
  return false;
}

void MoveDropItem(DropItem* d) {
  if (d->collecting) {
    if (FlyToCollector(d)) FreeDropItem(d);
    if (d->collecting || !d->inUse) return;
  }
  if (!Fall(d)) return;
  if (Lie(d)) FreeDropItem(d);
}

void DrawDropPicture(DropItem* d, float sx, float sy) {
  switch (d->kind) {
    case DROP_GOLD: {
      const int frames = DrawAvtMotion(&FXMot, sx, sy, kFxCoin, d->frame, 0, 0.0f, 1.0f, 1.0f);
      d->frame = frames > 0 ? (d->frame + 1) % frames : 0;
      return;
    }
    case DROP_HEALTH:
      M_CopyImage(sx, sy, IMG_ARGS(imgMenu[pic::menu::kHealthOrb]));
      return;
    case DROP_SPIRIT:
      M_CopyImage(sx, sy, IMG_ARGS(imgMenu[pic::menu::kSpiritIcon]));
      return;
    case DROP_REWARD:
      DrawItemIcon(d->rewardItem, static_cast<int>(sx), static_cast<int>(sy) - kRewardIconRise, 1.0f);
      return;
    default:
      return;
  }
}

}  // namespace

/*
==============
InitDropItemAll
==============
*/
void InitDropItemAll() {
  for (DropItem& d : stDropItem) {
    if (d.inUse) DelObjPtr(&d.object);
  }
  std::memset(stDropItem, 0, sizeof(stDropItem));
}

/*
==============
MakeDropItem

Drops fall only in a battle under way; with every record taken the drop is
simply not made.
==============
*/
int MakeDropItem(int kind, int value, int x, int y, int z) {
  if (!IsDropKind(kind)) {
    Eng_Log("MakeDropItem: drop kind %d does not exist, refused", kind);
    return -1;
  }
  if (g.state != GS_PLAY || Field().phase == Ready) return -1;
  const int i = FirstFreeDrop();
  if (i < 0) return -1;

  DropItem& d = stDropItem[i];
  std::memset(&d, 0, sizeof(d));
  d.inUse = 1;
  d.index = i;
  d.kind = kind;
  d.value = value;
  d.life = kDropLife;
  SetObj(&d.object, x, y, z, i, DrawDropItem);
  d.object.body = _BOX{-kBodyHalfWidth, -kBodyHeight, -kBodyDepth, kBodyHalfWidth, 0, kBodyDepth};

  const Fling& f = kind == DROP_GOLD ? kCoinFling : kOtherFling;
  d.object.vx = static_cast<float>(Rand(0, f.spread) - f.spread / 2);
  d.object.vy = static_cast<float>(-Rand(f.upMin, f.upMax));
  d.object.vz = static_cast<float>(Rand(0, f.spread) - f.spread / 2);
  return i;
}

int MakeRewardDropItem(int item, int count, int x, int y, int z) {
  if (!CheckItemRow(item, "MakeRewardDropItem")) return -1;
  const int i = MakeDropItem(DROP_REWARD, count, x, y, z);
  if (i >= 0) stDropItem[i].rewardItem = item;
  return i;
}

/*
==============
MoveDropItemAll
==============
*/
void MoveDropItemAll() {
  for (DropItem& d : stDropItem) {
    if (d.inUse) MoveDropItem(&d);
  }
}

/*
==============
GetDropItem

A hero troop gathers what lies around it as it marches.
==============
*/
void GetDropItem(const _OBJECT* collector, int range) {
  if (collector == nullptr) return;
  for (DropItem& d : stDropItem) {
    if (d.inUse && !d.collecting && WithinXZ(d.object, *collector, range)) StartFlying(&d, collector);
  }
}

int IsAnyDropItem() {
  for (int i = 0; i < kMaxDropItems; ++i) {
    if (stDropItem[i].inUse) return i;
  }
  return -1;
}

int IsDropItem(int kind) {
  int n = 0;
  for (const DropItem& d : stDropItem) {
    if (d.inUse && d.kind == kind) ++n;
  }
  return n;
}

void FreeDropItem(DropItem* d) {
  if (d == nullptr) return;
  DelObjPtr(&d->object);
  std::memset(d, 0, sizeof(*d));
}

/*
==============
DrawDropItem

Over its shadow; in its last frames on the ground it blinks, shown every
other pair of frames.
==============
*/
void DrawDropItem(int32_t index) {
  if (index < 0 || index >= kMaxDropItems || !stDropItem[index].inUse) return;
  DropItem& d = stDropItem[index];
  DrawShadow(&d.object);
  if (!d.collecting && OnGround(d) && d.life < kDropBlinkFrames && (d.life / 2) % 2 == 1) return;
  const float sx = d.object.x - static_cast<float>(GetCamX());
  const float sy = d.object.y + d.object.z - static_cast<float>(GetCamY());
  DrawDropPicture(&d, sx, sy);
}

/*
==============
DrawItemIcon
==============
*/
void DrawItemIcon(int id, int x, int y, float scale) {
  if (!IsItemRow(id)) return;
  const ItemRow& row = g_dbItem[id];
  if (row.icon < 0 || row.icon >= kImageSetCap) return;
  M_CopyImageEx(static_cast<float>(x), static_cast<float>(y), IMG_ARGS(imgMenu[row.icon]), 0, 0.0f, scale, scale);
  constexpr int kWorthFont = 7;
  constexpr int kAlignCentre = 1;
  if (row.type == ITEM_GOLD && row.value > 1) DrawNum(x, y + 8, row.value, kWorthFont, kAlignCentre);
}
