// flag_hits.cpp — a blow or a magic against the structures of one side:
// the first structure its attack box reaches takes the damage, with a hit
// flash, a spark and a sound; a raising enemy flag is weaker and can be
// struck every frame; the endless mode's chest only starts to open.
#include "avatar/avatar.h"
#include "player/battle_context.h"
#include "player/champion.h"
#include "player/flags.h"
#include "player/towers.h"
#include "render/render.h"
#include "render/sound_ids.h"
#include "world/world.h"

namespace {

constexpr int kHitFlash = 4;
constexpr int kHitCooldown = 2;
constexpr float kRaisingWeakness = 1.5f;
constexpr int kGateAlarmFrames = 24;
constexpr int kSparkRise = 32;
constexpr int kSparkShake = 2;

bool IsCandidate(const _TOWER& t, int side) {
  if (!t.inUse || t.side != side || t.hitCooldown != 0 || IsTowerRuin(&t)) return false;
  if (t.db.type == TOWER_SPOT || t.hp <= 0.0f) return false;
  if (IsChest(&t)) return Battle().floorState > 1 && pm.exitLocked;
  return true;
}

void StrikeChest(_TOWER* t) {
  if (t->struck == CHEST_CLOSED) t->struck = CHEST_OPENING;
  DelPlayerTar();
}

void StrikeStructure(_TOWER* t, int damage) {
  const int x = static_cast<int>(t->object.x);
  if (t->flashFrames <= 0) {
    SetDamFX(x, static_cast<int>(t->object.y + t->object.z) - kSparkRise, kSparkShake);
    PlayFXSoundRound(kSoundFlagHitFirst + Rand(0, kFlagHitSounds), x, static_cast<int>(t->object.z));
  }
  t->flashFrames = kHitFlash;
  float d = static_cast<float>(damage);
  if (t->raising) {
    d *= kRaisingWeakness;
  } else {
    t->hitCooldown = kHitCooldown;
  }
  t->hp -= d;
  if (t->hp < 0.0f) t->hp = 0.0f;
  if (IsHomeGate(t)) BattleHk().raiseGateAlarm(kGateAlarmFrames);
}

}  // namespace

/*
==============
CheckColTowerCol

The structure of the side that the attack box reaches first (only the
given object's structure when one is given), or none.
==============
*/
_TOWER* CheckColTowerCol(int side, _OBJECT* attack, int damage, _OBJECT* only) {
  if (attack == nullptr || damage <= 0) return nullptr;
  for (_TOWER& t : stTower) {
    if (!IsCandidate(t, side)) continue;
    if (only != nullptr && only != &t.object) continue;
    if (!IsAttObj(attack, &t.object)) continue;
    if (IsChest(&t)) {
      StrikeChest(&t);
      continue;
    }
    StrikeStructure(&t, damage);
    return &t;
  }
  return nullptr;
}
