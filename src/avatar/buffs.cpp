// buffs.cpp — timed buffs on a body and the once-a-second step that turns
// them into the bonuses the attack, speed and attack interval read.
#include <algorithm>

#include "avatar/avatar.h"

namespace {

constexpr int kDefaultBuffSeconds = 2;
constexpr float kHasteIntervalFactor = -0.8f;
constexpr float kMaxHasteInterval = -8.0f;

void ApplyBuff(_AVATAR* a, const AvtBuff& b) {
  const float value = static_cast<float>(b.value);
  switch (b.type) {
    case BUFF_ATTACK:
      a->attMinBonus = value * a->attMin / 100.0f;
      a->attMaxBonus = value * a->attMax / 100.0f;
      break;
    case BUFF_DEFENCE:
      // Kept for the record; no damage rule reads it, the buff shows its icon.
      a->defBonus = (value - 100.0f) * a->def / 100.0f;
      break;
    case BUFF_HASTE:
      a->speedBonus = value;
      a->attSpdMod = std::max(kHasteIntervalFactor * value, kMaxHasteInterval);
      break;
    case BUFF_REGEN:
    case BUFF_REGEN2:
      AddAvtHP(a, value);
      break;
    default:
      break;
  }
}

}  // namespace

/*
==============
SetAvtBuff

A buff already running only has its seconds renewed; a new one takes the
first free entry, and a fifth is dropped.
==============
*/
void SetAvtBuff(_AVATAR* a, int type, int value, int seconds) {
  if (a == nullptr) return;
  if (seconds == 0) seconds = kDefaultBuffSeconds;

  for (AvtBuff& b : a->buff) {
    if (b.inUse && b.type == type) {
      b.seconds = seconds;
      return;
    }
  }
  for (AvtBuff& b : a->buff) {
    if (b.inUse) continue;
    ++a->buffsHeld;
    b.inUse = 1;
    b.type = type;
    b.value = value;
    b.seconds = seconds;
    return;
  }
}

/*
==============
DoAvtBuffSec

Run in the first frame of every battle second. The bonuses are rebuilt from
the buffs still running, so a buff of s seconds acts on s + 1 steps.
==============
*/
void DoAvtBuffSec(_AVATAR* a) {
  if (a == nullptr) return;
  if (a->immuneSec > 0) --a->immuneSec;

  a->attMinBonus = a->attMaxBonus = 0.0f;
  a->defBonus = 0.0f;
  a->attSpdMod = 0.0f;
  a->speedBonus = 0.0f;

  if (a->buffsHeld == 0) return;
  for (AvtBuff& b : a->buff) {
    if (!b.inUse) continue;
    --b.seconds;
    if (b.seconds < 0) {
      b = AvtBuff{};
      --a->buffsHeld;
      continue;
    }
    ApplyBuff(a, b);
  }
}
