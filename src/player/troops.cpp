// troops.cpp — the player's troops: troop places, calling a troop slot's
// kind for spirit, what each call puts on the field (a squad across the
// lanes, a single hero, a one-shot summon), moving the holding line up,
// and the per-second player step.
//
// Depends on the unit roster and the troop table, the champion (who pays
// the spirit) and the battle record. Places are given back by the unit
// removal when a soldier dies.
#include "avatar/avatar.h"
#include "player/army.h"
#include "player/battle_context.h"
#include "player/champion.h"
#include "progress/progress.h"
#include "render/render.h"
#include "render/sound_ids.h"
#include "units/units.h"
#include "units/units_internal.h"
#include "world/world.h"

namespace {

constexpr int kTroopCommanderSkill = 3;
constexpr int kTroopEntryX = 8;
constexpr float kPlace = 1.0f;

// How a kind comes onto the field: its class in the troop table.
enum CallType : int {
  CALL_SQUAD = 0,    // one soldier per lane, takes a place
  CALL_HERO = 1,     // one hero, takes a place
  CALL_SUMMON = 2,   // one body that casts the kind's skill and vanishes
  CALL_LINE = 3,     // a squad that takes no place and leaves the others be
  CALL_SUPPORT = 4,  // one body beside the line, takes no place
};

bool IsHeroOnField(int kind) { return kind >= 0 && kind < kHeroKinds && Battle().heroOnField[kind] != 0; }

// Raises a new soldier to its kind's level; creation keeps a player-side
// body's defence at 0 and its drawing scale.
void RaiseToLevel(_UNIT* u, int kind) {
  _AVATAR* a = &u->avt;
  const float def = a->def;
  const float scale = a->scale;
  UpdateAvtSt(a, GetTroopLevel(kind), kind);
  a->def = def;
  a->scale = scale;
}

_UNIT* MakeSoldier(int kind, int y) {
  const int index = MakeUnit(kTeamPlayer, kind, kTroopEntryX, y, 0, 0, 0);
  if (index == kNoUnit) return nullptr;
  _UNIT* u = &stUnit[index];
  RaiseToLevel(u, kind);
  return u;
}

void MakeSquad(int kind) {
  const int lanes = Battle().lanes;
  for (int i = 0; i < lanes; ++i) {
    const int y = Battle().fieldTop + Battle().laneHeight * i + Battle().laneHeight / 2;
    _UNIT* u = MakeSoldier(kind, y);
    if (u == nullptr) continue;
    _OBJECT* o = &u->avt.obj;
    o->y = static_cast<float>(swTY);
    if (Battle().fieldDepth > 0) o->z = static_cast<float>(TruncI(o->z) % Battle().fieldDepth);
    u->column = 1;
    u->lane = i;
    u->avt.homeZ = TruncI(o->z);
  }
}

void MakeSingle(int kind) {
  _UNIT* u = MakeSoldier(kind, Battle().fieldTop + Battle().fieldDepth / 2);
  if (u != nullptr) u->avt.homeZ = TruncI(u->avt.obj.z);
}

// A body at the champion's feet that performs the kind's skill once.
void MakeSummon(int kind) {
  const _UNIT* c = GetChampionUnit();
  if (c == nullptr) return;
  const _OBJECT& co = c->avt.obj;
  const int index = MakeUnit(kTeamPlayer, kind, TruncI(co.x), TruncI(co.y + co.z), 0, 0, 0);
  if (index == kNoUnit) return;
  _UNIT* u = &stUnit[index];
  u->castOnce = 1;
  u->active = 1;
  UseUnitSkill(u, u->avt.skillBase, GetTroopLevel(kind));
}

}  // namespace

/*
==============
SetTroops

The battle starts with as many troop places as the Troop Commander level.
==============
*/
void SetTroops() {
  BattleHk().setTroopLimit(gm.skillLevel[kTroopCommanderSkill]);
}

/*
==============
GetTroopLimit

Places in use, rounded up to a whole place: soldiers take a quarter each,
so a squad partly fallen still holds its place.
==============
*/
int GetTroopLimit() {
  const float taken = static_cast<float>(Battle().troopLimit) - Battle().troopRoom;
  const float used = Battle().troopsInUse > taken ? Battle().troopsInUse : taken;
  const int tenths = static_cast<int>(used * 10.0f);
  return tenths / 10 + (tenths % 10 > 0 ? 1 : 0);
}

/*
==============
CallTroopSlot
==============
*/
int CallTroopSlot(int slot) {
  if (slot < 0 || slot >= kSlotCount) return 0;
  _UNIT* c = GetChampionUnit();
  const int kind = gm.troopSlot[slot];
  if (c == nullptr || kind < 0 || GetHeroRow(kind) == nullptr) return 0;
  if (Battle().troopCooldown[slot] > 0 || IsHeroOnField(kind)) return 0;
  if (GetTroopLimit() >= Battle().troopLimit) return 0;

  const float cost = static_cast<float>(GetTroopUseMP(kind));
  if (c->avt.mp < cost) return 0;
  c->avt.mp -= cost;
  StartTroops(kind, slot);
  BattleHk().startTroopCooldown(slot, GetTroopDelay(kind));
  PlayFXSound(kSoundTroopCall);
  return 1;
}

/*
==============
StartTroops

One call of a kind onto the field. The slot is not used (items call with
-1). A full roster makes fewer soldiers; the place is taken all the same.
==============
*/
void StartTroops(int kind, int) {
  if (GetHeroRow(kind) == nullptr) return;
  switch (GetTroopType(kind)) {
    case CALL_SQUAD:
      MoveCol_Forward();
      MakeSquad(kind);
      BattleHk().takeTroopRoom(kPlace);
      break;
    case CALL_HERO:
      MakeSingle(kind);
      BattleHk().takeTroopRoom(kPlace);
      break;
    case CALL_SUMMON:
      MakeSummon(kind);
      break;
    case CALL_LINE:
      MakeSquad(kind);
      break;
    case CALL_SUPPORT:
      MakeSingle(kind);
      break;
    default:
      break;
  }
}

/*
==============
MoveCol_Forward

The soldiers holding the line step up one column, so a new squad enters
behind them.
==============
*/
void MoveCol_Forward() {
  const int lastColumn = Battle().colWidth > 0 ? swMapW / Battle().colWidth : 0;
  for (_UNIT& u : stUnit) {
    if (!u.inUse || u.avt.team != kTeamPlayer || IsChampionUnit(&u)) continue;
    if (u.avt.aiMode != 0 || u.column >= lastColumn) continue;
    ++u.column;
    u.avt.attTarget = nullptr;
    SetAction(&u.avt, AVT_STAND);
  }
}

/*
==============
RunArmySec
==============
*/
void RunArmySec() { DoPlayerSec(); }
