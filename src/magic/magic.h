// magic.h — the magic objects that skills release: flying, falling,
// lingering and summoning objects that move and strike on their own.
#pragma once

#include <cstdint>

#include "magic/skill.h"
#include "world/objects.h"

struct _AVTMOT;

constexpr int kMaxMagic = 256;

// One live magic; the battle table is cleared at battle set-up. The record's
// index is its world object's owner value.
struct _MAGIC {
  uint8_t inUse;
  int32_t team;
  int32_t magicType;
  _SKILL skill;
  int32_t casterKind;
  float damage;
  float range;
  _OBJECT obj;
  int32_t startX, groundY, startZ;
  int32_t delay;
  int32_t landed;
  float speed;
  float angle;
  int32_t frame;
  int32_t maxFrames;
  int32_t age;
  int32_t hitsLeft;
  int32_t count;
  int32_t spawnFrame;
  _OBJECT* caster;
  _AVTMOT* mot;
  _OBJECT* targetObj;
  float scale;
};

extern _MAGIC Magic[kMaxMagic];

// Launches one magic of a skill from the caster's object; count 0 takes the
// skill's count. Returns the magic, or none when it cannot be made.
_MAGIC* MakeMagicSkill(int team, _OBJECT* caster, _AVTMOT* mot, _SKILL* skill, int count, _OBJECT* target,
                       float scale);
