// flag_effects.cpp — the per-frame work of every structure: counting battle
// seconds, ruins running out, enemy flags falling when the battle ends, the
// chest becoming strikable, what each kind of structure does while it
// stands, and what it leaves when it falls.
//
// Depends on the battle record, the player record, the units (the champion,
// the leader, the nearest target), bullets, effects and drops.
#include <cmath>

#include "avatar/avatar.h"
#include "effects/effects.h"
#include "items/items.h"
#include "player/battle_context.h"
#include "player/bullets.h"
#include "player/champion.h"
#include "player/flag_internal.h"
#include "player/flags.h"
#include "progress/progress.h"
#include "render/render.h"
#include "resources/image.h"
#include "render/screen.h"
#include "units/units.h"
#include "world/world.h"

namespace {

constexpr int kFxHeal = 57;
constexpr int kFxIceMist = 17;
constexpr int kFxStorm = 18;
constexpr int kFxPoisonMist = 20;
constexpr int kUiFxSpirit = 0;
constexpr int kShotRise = 16;
constexpr int kMistRise = 64;
constexpr int kStormSway = 12;

constexpr int kOpenedBoxSprite = 98;
constexpr int kClosedBoxSprite = 97;
constexpr int kHealthOrbs = 10, kHealthOrbValue = 50;
constexpr int kSpiritOrbs = 15, kSpiritOrbValue = 20;
constexpr int kCoins = 10;
constexpr int kRichStageScore = 100;
constexpr int kDropHealth = 1, kDropSpirit = 2, kDropGold = 11;

constexpr int kDebrisPiece = 16;
constexpr int kDebrisSpread = 8, kDebrisUp = 12;
constexpr int kGateDebrisBursts = 3;

// A body is within a structure's range over x and depth.
bool IsWithinRange(const _TOWER* t, const _AVATAR* a) {
  return GetDistance(t->object.x, t->object.z, a->obj.x, a->obj.z) <= static_cast<double>(t->db.range);
}

bool IsAlive(const _AVATAR* a) { return a != nullptr && a->hp > 0.0f; }

// Gives null unless the leader's unit record is both in use and active; callers pass the result
// through IsAlive, which accepts null.
_AVATAR* LeaderAvt() {
  _UNIT* u = Battle().leaderUnit;
  if (u == nullptr || !u->inUse || !u->active) return nullptr;
  return &u->avt;
}

// newSecond is 1 only on a step where the battle clock differs from the last one seen, and the
// per-second work below relies on that. A jump of several seconds counts as one. MakeTower zeroes
// lastSecond, so a structure made at second 30 counts a second on its first step.
void CountSecond(_TOWER* t) {
  const float second = static_cast<float>(Battle().seconds);
  if (second != t->lastSecond) {
    t->newSecond = 1.0f;
    t->lastSecond = second;
    ++t->secondCount;
  } else {
    t->newSecond = 0.0f;
  }
  // Runs down per step, not per second; IsCandidate refuses blows until it is 0.
  if (t->hitCooldown > 0) --t->hitCooldown;
}

// The leader plants one of the stage's enemy flags on a free spot it passes.
void PlantEnemyFlag(_TOWER* spot) {
  int kinds = BattleHk().stageFlagKinds() + 1;
  // Clamped so that the row drawn below stays within the enemy flag rows and the draw is never
  // empty.
  if (kinds < 1) kinds = 1;
  if (kinds > kEnemyFlagRows) kinds = kEnemyFlagRows;
  const int row = kRowFirstEnemyFlag + Rand(0, kinds);
  // MakeTower subtracts fieldTop to get the depth, so it is added here: with fieldTop 200 and a
  // spot at depth 90, y is 290 and the flag lands at depth 90 again.
  _TOWER* flag = MakeTower(kSideEnemy, row, Trunc(spot->object.x), Battle().fieldTop + Trunc(spot->object.z), 0);
  if (flag == nullptr) return;
  flag->raising = 1;
  flag->raiseProgress = 0;
  flag->raiseTime = kRaiseSeconds;
  // Keeps the spot taken while the flag rises, stands and lies in ruin; DelTower sets it back to
  // kNoTower, and only then can the leader plant here again.
  spot->spotFlag = flag->index;
}

void DoSpot(_TOWER* t) {
  const _AVATAR* champion = GetChampionAvt();
  // If the champion is in range of several spots, the last one in table order wins.
  if (IsAlive(champion) && IsWithinRange(t, champion)) pm.spotUnderChampion = t;
  const _AVATAR* leader = LeaderAvt();
  if (IsAlive(leader) && t->spotFlag == kNoTower && IsWithinRange(t, leader)) PlantEnemyFlag(t);
}

void DoHealFlag(_TOWER* t) {
  _AVATAR* champion = GetChampionAvt();
  if (t->newSecond == 0.0f || !IsAlive(champion) || champion->hp >= champion->maxHp) return;
  if (!IsWithinRange(t, champion)) return;
  AddAvtHP(champion, static_cast<float>(t->db.value));
  SetFX(kFxHeal, 1, Trunc(champion->obj.x), Trunc(champion->obj.y + champion->obj.z), 0, nullptr);
}

// Unlike the heal flag, this has no range test: the champion gains spirit wherever it stands.
void DoSpiritFlag(_TOWER* t) {
  _AVATAR* champion = GetChampionAvt();
  if (t->newSecond == 0.0f || !IsAlive(champion) || champion->mp >= champion->maxMp) return;
  AddAvtMP(champion, static_cast<float>(t->db.value));
  SetUIFX(kUiFxSpirit, Trunc(t->object.x), Trunc(t->object.y + t->object.z) - 64, 0, t->db.value);
}

// The mist or sparks an attack flag gives off while it stands.
void ShowAttackFlagAura(const _TOWER* t) {
  const int x = Trunc(t->object.x);
  const int top = Trunc(t->object.y + t->object.z) - kMistRise;
  switch (t->db.type) {
    case TOWER_ICE:
      if (swFrame % 4 == 0) SetFX(kFxIceMist, 1, x, top, 0, nullptr);
      break;
    case TOWER_POISON:
      if (swFrame % 5 == 0) SetFX(kFxPoisonMist, 1, x, Trunc(t->object.y + t->object.z), 0, nullptr);
      break;
    case TOWER_STORM:
      if (swFrame % 3 == 0) {
        SetFX(kFxStorm, 1, x + Rand(-kStormSway, kStormSway + 1), top + Rand(-kStormSway, kStormSway + 1), 0,
              nullptr);
      }
      break;
    default:
      break;
  }
}

void DoAttackFlag(_TOWER* t) {
  ShowAttackFlagAura(t);
  // The count must exceed the interval, so an interval of 3 fires when the count reaches 4.
  // Seconds also add up while raising, so a flag that took longer than its interval to raise fires
  // on its first step afterwards.
  if (t->raising || t->secondCount <= t->db.interval) return;
  t->secondCount = 0;
  // Needs the attack types to be consecutive and in the same order as the bullet kinds: fire gives
  // 0, and the types after it 1, 2 and 3.
  const int kind = t->db.type - TOWER_FIRE;
  const int rise = t->db.type == TOWER_POISON ? 0 : kShotRise;
  _OBJECT* aim = SearchCloseUnitObj(1 - t->side, &t->object, t->db.range);
  MakeBullet(t->side, kind, IsRayBullet(kind) ? 1 : 0, &t->object, 0, -rise, 0, aim);
}

// Command flags and boxes have no work here: troop places are added in MakeTower and given back in
// DelTower, and a box acts only when it falls.
void ActTower(_TOWER* t) {
  switch (t->db.type) {
    case TOWER_SPOT:
      DoSpot(t);
      break;
    case TOWER_GATE:
      DoGate(t);
      break;
    case TOWER_HEAL:
      DoHealFlag(t);
      break;
    case TOWER_SPIRIT:
      DoSpiritFlag(t);
      break;
    case TOWER_FIRE:
    case TOWER_ICE:
    case TOWER_POISON:
    case TOWER_STORM:
      DoAttackFlag(t);
      break;
    default:
      break;
  }
}

void ScatterDrops(int kind, int count, int value, const _TOWER* t) {
  const int x = Trunc(t->object.x), y = Trunc(t->object.y), z = Trunc(t->object.z);
  for (int i = 0; i < count; ++i) MakeDropItem(kind, value, x, y, z);
}

int CoinValue() {
  // The bounds are tested first because they index stageScore; a campaign or stage outside them
  // gets the wider draw.
  const bool known = gm.campaign >= 0 && gm.campaign < kCampaigns && gm.stage >= 0 && gm.stage < kStagesPerCampaign;
  const bool rich = known && gm.stageScore[gm.campaign][gm.stage] > kRichStageScore;
  return rich ? Rand(1, 5) : Rand(1, 10);
}

void OpenBox(_TOWER* t) {
  if (t->db.sprite == kClosedBoxSprite) t->db.sprite = kOpenedBoxSprite;
  t->state = kBoxOpened;
  // Tested before boxKind, because MakeTower also gives the chest a random kind, which must not
  // decide its reward.
  if (IsChest(t)) {
    MakeRandomBoxItem(Trunc(t->object.x), Trunc(t->object.y), Trunc(t->object.z));
    return;
  }
  switch (t->boxKind) {
    case BOX_HEALTH:
      ScatterDrops(kDropHealth, kHealthOrbs, kHealthOrbValue, t);
      break;
    case BOX_SPIRIT:
      ScatterDrops(kDropSpirit, kSpiritOrbs, kSpiritOrbValue, t);
      break;
    case BOX_GOLD:
      for (int i = 0; i < kCoins; ++i) {
        MakeDropItem(kDropGold, CoinValue(), Trunc(t->object.x), Trunc(t->object.y), Trunc(t->object.z));
      }
      break;
    default:
      break;
  }
}

void BurstTower(const _TOWER* t) {
  const int sprite = t->db.sprite;
  if (sprite < 0 || sprite >= kImageSetCap) return;
  const _IMAGE* img = &imgPlay[sprite];
  const int x = Trunc(t->object.x), y = Trunc(t->object.y);
  if (!IsHomeGate(t)) {
    MakeImageParticle(img, kDebrisPiece, kDebrisPiece, x, y, Trunc(t->object.z), kDebrisSpread, kDebrisUp,
                      kDebrisSpread, 0, 0);
    return;
  }
  // The home gate spans the whole field depth, so its debris bursts from the middle of three equal
  // slices: a depth of 96 gives a step of 32 and bursts at 16, 48 and 80.
  const int step = Battle().fieldDepth / kGateDebrisBursts;
  for (int i = 0; i < kGateDebrisBursts; ++i) {
    MakeImageParticle(img, kDebrisPiece, kDebrisPiece, x, y, step * i + step / 2, kDebrisSpread, kDebrisUp,
                      kDebrisSpread, 0, 0);
  }
}

void FallTower(_TOWER* t) {
  if (t->db.type == TOWER_BOX) {
    // An opened box keeps its record with no life left, so it comes here again on later steps; the
    // state makes it pay out only once.
    if (t->state != kBoxOpened) OpenBox(t);
    return;
  }
  // Must come before DelTower, which zeroes the sprite and position read here.
  BurstTower(t);
  if (IsEnemyFlag(t)) {
    t->hp = 0.0f;
    t->raising = 0;
    // A positive ruinTime is what makes the record a ruin: DoTower then only counts it down, and
    // blows and target searches skip it.
    t->ruinTime = kRuinSeconds;
    return;
  }
  DelTower(t);
}

// Returns false when the record was removed.
bool RunRuin(_TOWER* t) {
  if (t->newSecond != 0.0f) --t->ruinTime;
  if (t->ruinTime > 0) return true;
  // Clears the whole record, so the caller must not use it afterwards.
  DelTower(t);
  return false;
}

void DoChestState(_TOWER* t) {
  // The chest is made on the player's side; changing sides lets blows aimed at enemy structures
  // reach it.
  if (Battle().floorState == FloorCleared) t->side = kSideEnemy;
  // The exit opens as soon as the chest is struck, before its reward. IsCandidate also needs the
  // lock, so further blows pass the chest by.
  if (t->struck > CHEST_CLOSED) pm.exitLocked = 0;
}

void DoTower(_TOWER* t) {
  CountSecond(t);
  // Ruins leave before the life test below; having no life, they would otherwise fall again and
  // restart their ruin time.
  if (IsTowerRuin(t)) {
    RunRuin(t);
    return;
  }
  // Ends in FallTower within this same step, so flags still being raised fall too.
  if (Battle().phase == Finishing && IsEnemyFlag(t)) t->hp = 0.0f;
  if (IsChest(t)) DoChestState(t);
  if (t->hp > 0.0f) {
    ActTower(t);
  } else {
    FallTower(t);
  }
}

}  // namespace

/*
==============
DoTowerAll

A flag planted during this step acts from the next frame on, in a low
record or a high one alike.
==============
*/
void DoTowerAll() {
  // DoGate adds to these sums during the loop, so they are cleared before it and published after
  // it.
  ClearGateSums();
  pm.spotUnderChampion = nullptr;
  const uint32_t madeBefore = g_towersMade;
  for (_TOWER& t : stTower) {
    // With 12 structures made before the loop, a flag planted during it gets number 13 and is
    // passed over, even in a record the loop has yet to reach.
    if (t.inUse && t.madeNo <= madeBefore) DoTower(&t);
  }
  PublishGateSums();
}
