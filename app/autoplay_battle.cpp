// autoplay_battle.cpp — the built-in player in a battle. Each few frames
// it looks at the field and the buttons the last frame registered and makes
// one tap: a heal item when the champion is low, a skill slot when an enemy
// is near and spirit allows, a troop slot when a call would be accepted, a
// flag on the free spot nearest the front now and then (not while storming
// a gate, and only with gold to spare beyond a few revivals), the nearest enemy,
// a coin, orb or box on the ground when no enemy is near, and the revival
// when the champion is down. Defending a gate, it lets the enemy come to
// its frontmost flag and fights there, where the flag heals and the troops
// gather, rather than running out to meet every wave.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "app/app.h"
#include "app/autoplay_internal.h"
#include "avatar/avatar.h"
#include "battle/battle.h"
#include "flow/flow.h"
#include "items/items.h"
#include "menus/menus.h"
#include "player/flags.h"
#include "player/player.h"
#include "progress/progress.h"
#include "render/button_keys.h"
#include "render/popup.h"
#include "render/render.h"
#include "render/screen.h"
#include "shell/shell.h"
#include "units/slots.h"
#include "units/units.h"
#include "world/world.h"

namespace {

constexpr float kSkillReach = 220.0f;     // an enemy this near is worth a skill
constexpr float kMeleeReach = 80.0f;      // nearer than this a blow lands without flying
constexpr int kFlagEverySeconds = 20;
constexpr float kFrontMargin = 40.0f;    // a spot this far short of the enemy is still safe to walk to
constexpr float kHoldReach = 200.0f;     // enemies this far past the frontmost flag are awaited there
constexpr float kHoldOffset = 40.0f;     // where the champion waits, just ahead of that flag
constexpr float kHoldSlack = 48.0f;      // near enough to the waiting place not to walk again
constexpr int kMaxHoldSeconds = 30;      // an enemy that will not come is gone after in the end
constexpr int kRevivalsKept = 3;         // revivals' gold that flags leave untouched
constexpr int kFlagStepFrames = 150;    // how long one step of planting may take
constexpr float kEdgeMargin = 12.0f;
constexpr float kBesideReach = 64.0f;    // short of a body that cannot be tapped, within the champion's search
constexpr float kDropSafeReach = 260.0f; // with no enemy this near, drops on the ground are picked up
constexpr float kDropReach = 420.0f;     // drops farther than this from the champion are left
constexpr int kDropMinLife = 12;         // a drop about to vanish is not walked to
constexpr float kHealBelow = 0.35f;      // a heal item is used below this share of the champion's HP
constexpr float kPushReach = 200.0f;     // storming a gate, enemies farther than this are left to the troops
constexpr float kBehindMargin = 60.0f;   // an enemy this far behind the champion has slipped past him
constexpr float kHomeGuardX = 400.0f;    // storming a gate, an enemy past the champion nearer home than this is gone after
constexpr float kInterceptLead = 24.0f;  // the champion steps this far ahead of an under skeleton's dirt
constexpr float kGateFallingShare = 0.3f; // an enemy gate below this share of its HP is finished off
constexpr float kSweepWidth = 480.0f;    // a hunt sweeps this much of the open field behind the frontier
constexpr float kSweepSlack = 40.0f;     // near enough to a sweep's end to turn

enum FlagStep : int { FLAG_IDLE = 0, FLAG_WALK, FLAG_BAR, FLAG_PICKED };

// What the battle player keeps between its decisions; cleared when a
// battle begins (BattleBot_Begin).
struct BattlePlayer {
  int flagStep;
  long flagStepSince;
  const _TOWER* flagSpot;   // the spot walked to
  int lastFlagSecond;
  bool flagTried;        // a flag has been tried for in this battle
  int holdSince;         // battle second the champion began waiting, -1 when not
  int lastRevivalTap;
  int dropWalk;          // the drop walked to, index + 1; 0 none
  int sweepLeg;          // the leg of the hunt's sweep under way
};
BattlePlayer battle;

// ---------------------------------------------------------------------------
// Looking at the field
// ---------------------------------------------------------------------------

// An enemy that has got past the champion and come near the home gate, in
// a battle that storms the enemy's gate.
bool IsEnemyBehind(const _AVATAR* from) {
  if (stBattle.mode != Attack) return false;
  for (const _UNIT& u : stUnit) {
    if (!IsUnitTargetable(&u) || u.avt.team != kTeamEnemy) continue;
    if (u.avt.obj.x < from->obj.x - kBehindMargin && u.avt.obj.x < kHomeGuardX) return true;
  }
  return false;
}

// The enemy to go for: the nearest one, or when defending the gate (or
// when one has slipped past toward it) the one closest to the home gate.
// *distance is how far it is from the champion.
const _UNIT* ChooseEnemy(const _AVATAR* from, bool enemyBehind, float* distance) {
  const bool guardGate = stBattle.mode == Defense || enemyBehind;
  const _UNIT* best = nullptr;
  float bestKey = 0.0f;
  for (const _UNIT& u : stUnit) {
    if (!IsUnitTargetable(&u) || u.avt.team != kTeamEnemy) continue;
    const float d = static_cast<float>(GetDistance(from->obj.x, from->obj.z, u.avt.obj.x, u.avt.obj.z));
    const float key = guardGate ? u.avt.obj.x : d;
    if (best == nullptr || key < bestKey) {
      best = &u;
      bestKey = key;
    }
  }
  if (distance != nullptr && best != nullptr) {
    *distance = static_cast<float>(GetDistance(from->obj.x, from->obj.z, best->avt.obj.x, best->avt.obj.z));
  }
  return best;
}

// Where a world point shows on the screen, kept off the HUD strip and the
// screen's edges so a tap there lands on the field; false when the point
// is off the screen or under a button.
bool FieldPoint(float worldX, float worldY, float* sx, float* sy) {
  const float zoom = GetZoom();
  float x = (worldX - static_cast<float>(GetCamX())) * zoom;
  float y = worldY - static_cast<float>(GetCamY());
  const float right = static_cast<float>(scrWidth) - kEdgeMargin;
  const float bottom = static_cast<float>(scrHeight - kHudStrip) - kEdgeMargin;
  const bool onScreen = x >= kEdgeMargin && x <= right;
  if (x < kEdgeMargin) x = kEdgeMargin;
  if (x > right) x = right;
  if (y < kEdgeMargin) y = kEdgeMargin;
  if (y > bottom) y = bottom;
  *sx = x;
  *sy = y;
  return onScreen && !Bot_IsOnAnyButton(x, y);
}

bool TapGround(float worldX, float depth) {
  float sx = 0.0f, sy = 0.0f;
  FieldPoint(worldX, static_cast<float>(stBattle.fieldTop) + depth, &sx, &sy);
  if (Bot_IsOnAnyButton(sx, sy)) return false;
  Bot_Tap(sx, sy);
  return true;
}

// A tap on the middle of an object, where the touch picks it; one that
// cannot be tapped is walked up to, one off the screen along the champion's
// own depth first.
bool TapObject(const _OBJECT& o) {
  const float mid = o.y + o.z + static_cast<float>(o.body.y0 + o.body.y1) / 2.0f;
  float sx = 0.0f, sy = 0.0f;
  if (FieldPoint(o.x, mid, &sx, &sy)) {
    Bot_Tap(sx, sy);
    return true;
  }
  // Under a button (the shop's, in the corner): the ground just short of it
  // at its depth, from where the champion finds it himself.
  if (TapGround(o.x - kBesideReach, o.z)) return true;
  const _AVATAR* c = GetChampionAvt();
  return c != nullptr && TapGround(o.x, c->obj.z);
}

bool TapBody(const _AVATAR* a) { return TapObject(a->obj); }

// ---------------------------------------------------------------------------
// Decisions, one tap each
// ---------------------------------------------------------------------------

bool TryAimedSkill(const _UNIT* enemy) {
  if (pm.pendingSkill == 0) return false;
  if (enemy != nullptr && TapBody(&enemy->avt)) return true;
  const _AVATAR* c = GetChampionAvt();
  return c != nullptr && TapGround(c->obj.x + 60.0f, c->obj.z);
}

bool CanCastSlot(const _AVATAR* c, int slot) {
  if (gm.skillSlot[slot] < 0 || stBattle.skillCooldown[slot] > 0) return false;
  const _SKILL* s = GetSKillSlot(slot);
  return s != nullptr && s->action != 0 && c->mp >= static_cast<float>(GetSkillSlotMP(slot));
}

bool HasMagic(int slot) {
  const _SKILL* s = GetSKillSlot(slot);
  return s != nullptr && s->magicType != 0;
}

// An enemy still some way off is met with a skill that flies to it; one at
// arm's length with whatever is ready first.
bool TrySkill(const _AVATAR* c, float enemyDistance, bool enemyNear) {
  if (!enemyNear || enemyDistance > kSkillReach || stBattle.castLock > 0) return false;
  if (c->abnKind == ABN_STUN || c->abnKind == ABN_FREEZE) return false;
  if (enemyDistance > kMeleeReach) {
    for (int slot = 0; slot < kActiveSlots; ++slot) {
      if (HasMagic(slot) && CanCastSlot(c, slot) && Bot_TapButton(KEY_SKILL_SLOT + slot)) return true;
    }
  }
  for (int slot = 0; slot < kActiveSlots; ++slot) {
    if (CanCastSlot(c, slot) && Bot_TapButton(KEY_SKILL_SLOT + slot)) return true;
  }
  return false;
}

// Calls a troop when a place is free. While fewer than half the places are
// taken and a ready troop is only short of spirit, the spirit is saved for
// it (true: no skill this frame), so cheap skills do not starve a small
// army; a larger army leaves the spirit to the skills.
bool TryTroops(const _AVATAR* c) {
  const int inUse = GetTroopLimit();
  if (inUse >= stBattle.troopLimit) return false;
  bool saving = false;
  const bool armySmall = 2 * inUse < stBattle.troopLimit;
  for (int slot = 0; slot < kActiveSlots; ++slot) {
    const int kind = gm.troopSlot[slot];
    if (kind < 0 || stBattle.troopCooldown[slot] > 0) continue;
    if (kind < kHeroKinds && stBattle.heroOnField[kind]) continue;
    if (c->mp < static_cast<float>(GetTroopUseMP(kind))) {
      saving = saving || armySmall;
      continue;
    }
    if (Bot_TapButton(KEY_TROOP_SLOT + slot)) return true;
  }
  return saving;
}

// The flags worth planting, in the order they are wanted: spirit first, as
// spirit pays for every call and skill, then troop places, then healing.
constexpr int kFlagPlan[] = {TOWER_SPIRIT, TOWER_COMMAND, TOWER_HEAL};

// A button standing wholly on the screen: the flag bar's take a tap only
// once the bar has risen.
bool IsWholeOnScreen(const MBtnEntry* b) { return b != nullptr && b->y >= 0 && b->y + b->h <= scrHeight; }

// The gold flags may take: the price of a few revivals is kept back, since
// a champion down with nothing to pay loses the battle more surely than a
// flag wins it.
int FlagGold() { return GetGold() - kRevivalsKept * kRevivalPrice; }

// The dearest flag of a type the gold pays for, among those the bar shows;
// type -1 takes any type.
int AffordableFlagOfType(int type) {
  int best = -1;
  int bestPrice = -1;
  for (int kind = 0; kind < kPlantableKinds; ++kind) {
    const int row = kind + kRowFirstPlantable;
    const int price = GetTowerDBGold(row);
    if (type >= 0 && dbTower[row].type != type) continue;
    if (price <= 0 || price > FlagGold() || !IsWholeOnScreen(Bot_FindButton(KEY_FLAG_KIND + kind))) continue;
    if (price > bestPrice) {
      best = kind;
      bestPrice = price;
    }
  }
  return best;
}

bool IsOwnFlagStanding(const _TOWER& t) {
  return t.inUse && !t.isBase && t.side == kSidePlayer && t.hp > 0.0f && t.row >= kRowFirstPlantable &&
         t.row < kRowFirstPlantable + kPlantableKinds;
}

bool HasOwnFlagOfType(int type) {
  for (const _TOWER& t : stTower) {
    if (IsOwnFlagStanding(t) && t.db.type == type) return true;
  }
  return false;
}

// The first flag of the plan not yet standing that the gold pays for, else
// the dearest it does.
int AffordableFlag() {
  for (const int type : kFlagPlan) {
    if (HasOwnFlagOfType(type)) continue;
    const int kind = AffordableFlagOfType(type);
    if (kind >= 0) return kind;
  }
  return AffordableFlagOfType(-1);
}

// Any spot with nothing planted on it takes a flag of the player's, the
// forward spots as well as the one by the home gate.
bool IsFreeSpot(const _TOWER* t) {
  return t != nullptr && t->inUse && t->row == kRowSpot && t->spotFlag == kNoTower;
}

// Where the enemy's side begins: the enemy nearest the home gate, or the
// field's open end when none is on it.
float EnemyFront() {
  float front = static_cast<float>(stBattle.frontier > 0 ? stBattle.frontier : swMapW);
  for (const _UNIT& u : stUnit) {
    if (IsUnitTargetable(&u) && u.avt.team == kTeamEnemy && u.avt.obj.x < front) front = u.avt.obj.x;
  }
  return front;
}

// The player's flag standing farthest toward the enemy, or none.
const _TOWER* FrontmostOwnFlag() {
  const _TOWER* best = nullptr;
  for (const _TOWER& t : stTower) {
    if (IsOwnFlagStanding(t) && (best == nullptr || t.object.x > best->object.x)) best = &t;
  }
  return best;
}

int CheapestFlagPrice() {
  int cheapest = 0;
  for (int kind = 0; kind < kPlantableKinds; ++kind) {
    const int price = GetTowerDBGold(kind + kRowFirstPlantable);
    if (price > 0 && (cheapest == 0 || price < cheapest)) cheapest = price;
  }
  return cheapest;
}

void EndFlagPlan() {
  battle.flagStep = FLAG_IDLE;
  battle.lastFlagSecond = stBattle.seconds;
}

// The free spot nearest the front that can be reached without walking into
// the enemy: the fight comes to where the flags stand.
const _TOWER* FrontFreeSpot() {
  const float front = EnemyFront() - kFrontMargin;
  const _TOWER* best = nullptr;
  for (const _TOWER& t : stTower) {
    if (!IsFreeSpot(&t) || t.object.x > front) continue;
    if (best == nullptr || t.object.x > best->object.x) best = &t;
  }
  return best;
}

void NextFlagStep(int step, long frame) {
  battle.flagStep = step;
  battle.flagStepSince = frame;
}

// When the gold pays for one (at once for the first, then now and then):
// walk to the free spot nearest the front, open the flag bar there, pick
// the next flag of the plan and build it.
bool TryFlag(long frame) {
  if (battle.flagStep != FLAG_IDLE && frame - battle.flagStepSince > kFlagStepFrames) {
    if (stBattle.flagBarOpen) Bot_TapButton(KEY_CLOSE);
    EndFlagPlan();
    return false;
  }
  switch (battle.flagStep) {
    case FLAG_WALK: {
      const _TOWER* spot = battle.flagSpot;
      if (!IsFreeSpot(spot)) {
        EndFlagPlan();
        return false;
      }
      if (pm.spotUnderChampion == spot && Bot_TapButton(KEY_PLANT_FLAG)) {
        NextFlagStep(FLAG_BAR, frame);
        return true;
      }
      if (!pm.moving && pm.spotUnderChampion != spot) TapGround(spot->object.x, spot->object.z);
      return true;
    }
    case FLAG_BAR: {
      const int kind = AffordableFlag();
      // The bar still rising: the champion stays on the spot meanwhile.
      if (kind < 0) return stBattle.flagBarOpen != 0 && pm.flagBarSlide < kFlagBarSteps;
      if (!Bot_TapButton(KEY_FLAG_KIND + kind)) return false;
      NextFlagStep(FLAG_PICKED, frame);
      return true;
    }
    case FLAG_PICKED:
      if (!Bot_TapButton(KEY_BUILD)) return false;
      EndFlagPlan();
      return true;
    default:
      break;
  }

  // Storming a gate, the champion keeps moving on; flags are for holding.
  if (stBattle.mode == Attack) return false;
  const int cheapest = CheapestFlagPrice();
  if (cheapest == 0 || FlagGold() < cheapest) return false;
  // The first try is made at once; later ones (and a try again after one
  // that came to nothing) now and then.
  if (battle.flagTried && stBattle.seconds - battle.lastFlagSecond < kFlagEverySeconds) return false;
  const _TOWER* spot = FrontFreeSpot();
  if (spot == nullptr) return false;
  battle.flagSpot = spot;
  battle.flagTried = true;
  NextFlagStep(FLAG_WALK, frame);
  return TapGround(spot->object.x, spot->object.z);
}

bool TryTarget(const _UNIT* enemy) {
  if (enemy == nullptr || pm.target == enemy) return false;
  return TapBody(&enemy->avt);
}

// Defending the gate with a flag planted: an enemy still well past the
// frontmost flag is awaited just ahead of it, for a while; one that keeps
// its distance (an archer, say) is gone after in the end.
bool TryHold(const _AVATAR* c, const _UNIT* enemy) {
  const _TOWER* flag = stBattle.mode == Defense ? FrontmostOwnFlag() : nullptr;
  if (flag == nullptr || enemy == nullptr || enemy->avt.obj.x <= flag->object.x + kHoldReach) {
    battle.holdSince = -1;
    return false;
  }
  if (battle.holdSince < 0) battle.holdSince = stBattle.seconds;
  if (stBattle.seconds - battle.holdSince > kMaxHoldSeconds) return false;

  const float place = flag->object.x + kHoldOffset;
  if (pm.moving || std::fabs(c->obj.x - place) <= kHoldSlack) return true;
  TapGround(place, flag->object.z);
  return true;
}

// Enemies are left but none is in sight (an assassin shows only to a
// champion close by, and bodies wander): the open part of the field (in a
// hunt, the part behind the frontier) is walked from end to end, on one
// line of depth and then the other, until one shows.
bool TrySweep(const _AVATAR* c, float width) {
  const float frontier = static_cast<float>(stBattle.frontier);
  const float right = frontier - kEdgeMargin - kSweepSlack;
  const float left = std::max(kEdgeMargin + kSweepSlack, frontier - width);
  const float depth = static_cast<float>(stBattle.fieldDepth);
  const float x = battle.sweepLeg % 2 == 0 ? left : right;
  const float z = battle.sweepLeg % 4 < 2 ? depth / 4.0f : 3.0f * depth / 4.0f;
  if (std::fabs(c->obj.x - x) <= kSweepSlack && std::fabs(c->obj.z - z) <= kSweepSlack) {
    ++battle.sweepLeg;
    return true;
  }
  return TapGround(x, z);
}

// With nobody to fight: strike the enemy's structures, else walk on toward
// the enemy's end of the field.
bool TryAdvance(const _AVATAR* c, bool pushing) {
  if (pm.targetStructure != nullptr) return false;
  if (!pushing && (pm.moving || pm.target != nullptr)) return false;
  if (stBattle.mode == Defense) return false;
  if (stBattle.mode == Infinity && stBattle.floorState == FloorCleared && !pm.exitLocked) {
    return TapGround(static_cast<float>(swMapW) - kEdgeMargin, c->obj.z);
  }
  const _TOWER* best = nullptr;
  float bestD = 0.0f;
  for (const _TOWER& t : stTower) {
    if (!t.inUse || t.side != kSideEnemy || t.hp <= 0.0f || t.row == kRowSpot || IsTowerRuin(&t)) continue;
    // Boxes are loot, not the goal; the endless chest opens the floor's exit.
    if (t.db.type == TOWER_BOX && !(IsChest(&t) && pm.exitLocked)) continue;
    const float d = std::fabs(t.object.x - c->obj.x);
    if (best == nullptr || d < bestD) {
      best = &t;
      bestD = d;
    }
  }
  if (best != nullptr) return TapObject(best->object);
  if (stBattle.mode == Champion && stBattle.sectionLeft > 0) return TrySweep(c, kSweepWidth);
  const float ahead = c->obj.x + 200.0f;
  const float limit = static_cast<float>(stBattle.frontier > 0 ? stBattle.frontier : swMapW) - 40.0f;
  return TapGround(ahead < limit ? ahead : limit, c->obj.z);
}

// The under skeleton travelling nearest the home gate, or none. Under the
// ground it shows only as moving dirt and no blow reaches it.
const _UNIT* LeadingBurrower() {
  const _UNIT* best = nullptr;
  for (const _UNIT& u : stUnit) {
    if (!u.inUse || !u.active || u.avt.team != kTeamEnemy || u.avt.hp <= 0.0f || !u.underground) continue;
    if (best == nullptr || u.avt.obj.x < best->avt.obj.x) best = &u;
  }
  return best;
}

// An under skeleton comes up when the champion stands in its way: he walks
// into the path of the one nearest the gate, unless an enemy he can strike
// is nearer the gate still.
bool TryIntercept(const _UNIT* enemy) {
  if (stBattle.mode != Defense && stBattle.mode != Attack) return false;
  const _UNIT* b = LeadingBurrower();
  if (b == nullptr || (enemy != nullptr && enemy->avt.obj.x <= b->avt.obj.x)) return false;
  return TapGround(b->avt.obj.x - kInterceptLead, b->avt.obj.z);
}

// An assassin on the field that nobody can see.
bool IsAssassinHidden() {
  for (const _UNIT& u : stUnit) {
    if (u.inUse && u.active && u.avt.team == kTeamEnemy && u.avt.hp > 0.0f && u.invisible) return true;
  }
  return false;
}

void PlayChampionDown() {
  if (GetGold() < kRevivalPrice || stBattle.seconds == battle.lastRevivalTap) return;
  if (Bot_TapButton(KEY_REVIVE)) battle.lastRevivalTap = stBattle.seconds;
}

void AnswerPopup() {
  // The question is known by the answer it leads to, never by its text,
  // which is translated.
  const bool yes = SelMenu.yesAction == SelectRevival || SelMenu.yesAction == SelectYes_ValueBonus;
  Bot_TapButton(yes ? KEY_YES : KEY_NO);
}

// The champion low on health: the first item slot holding a heal that may
// be used now.
bool TryHealItem(const _AVATAR* c) {
  if (c->maxHp <= 0.0f || c->hp > kHealBelow * c->maxHp) return false;
  for (int slot = 0; slot < kItemSlots; ++slot) {
    const int item = GetItemSlotItem(slot);
    if (item < 0 || GetItemType(item) != ITEM_HEAL || !CanUseItem(item)) continue;
    if (Bot_TapButton(KEY_ITEM_SLOT + slot)) return true;
  }
  return false;
}

// An enemy close and the army small: a troop call from an item slot.
bool TryTroopCallItem(bool enemyNear, bool armySmall) {
  if (!enemyNear || !armySmall) return false;
  for (int slot = 0; slot < kItemSlots; ++slot) {
    const int item = GetItemSlotItem(slot);
    if (item < 0 || GetItemType(item) != ITEM_TROOP || !CanUseItem(item)) continue;
    if (Bot_TapButton(KEY_ITEM_SLOT + slot)) return true;
  }
  return false;
}

// The nearest coin, orb or box lying within reach, or none.
const DropItem* NearestDrop(const _AVATAR* c) {
  const DropItem* best = nullptr;
  float bestD = 0.0f;
  for (const DropItem& d : stDropItem) {
    if (!d.inUse || d.collecting || d.life < kDropMinLife) continue;
    const float dist = static_cast<float>(GetDistance(c->obj.x, c->obj.z, d.object.x, d.object.z));
    if (dist > kDropReach) continue;
    if (best == nullptr || dist < bestD) {
      best = &d;
      bestD = dist;
    }
  }
  return best;
}

// With no enemy near, the champion walks to what lies on the ground: it
// flies to him once he is close.
bool TryCollectDrop(const _AVATAR* c, const _UNIT* enemy, float enemyDistance) {
  // Striking a structure, the blows go on: the gold it drops is picked up after.
  if ((enemy != nullptr && enemyDistance < kDropSafeReach) || pm.targetStructure != nullptr) {
    battle.dropWalk = 0;
    return false;
  }
  const DropItem* d = NearestDrop(c);
  if (d == nullptr) {
    battle.dropWalk = 0;
    return false;
  }
  const int walk = static_cast<int>(d - stDropItem) + 1;
  if (pm.moving && battle.dropWalk == walk) return true;
  battle.dropWalk = walk;
  return TapGround(d->object.x, d->object.z);
}

void Think(long frame) {
  const _UNIT* champion = GetChampionUnit();
  if (stBattle.championDown || champion == nullptr) {
    PlayChampionDown();
    return;
  }
  const _AVATAR* c = &champion->avt;
  if (champion->reviveSec > 0 || c->hp <= 0.0f) return;

  float distance = 0.0f;
  const bool enemyBehind = IsEnemyBehind(c);
  const _UNIT* enemy = ChooseEnemy(c, enemyBehind, &distance);
  const bool enemyNear = enemy != nullptr;
  if (TryAimedSkill(enemy)) return;
  if (TryHealItem(c)) return;
  // A small army comes first: a free troop place is worth more than one
  // more skill. Once half the places are taken the skills come first.
  const bool armySmall = 2 * GetTroopLimit() < stBattle.troopLimit;
  if (TryTroopCallItem(enemyNear, armySmall)) return;
  if (!armySmall && TrySkill(c, distance, enemyNear)) return;
  if (TryTroops(c)) return;
  if (armySmall && TrySkill(c, distance, enemyNear)) return;
  if (TryFlag(frame)) return;
  if (TryCollectDrop(c, enemy, distance)) return;
  if (TryIntercept(enemy)) return;
  if (TryHold(c, enemy)) return;
  // Storming the enemy's gate, the champion fights what stands in his way
  // and otherwise walks on to the enemy's flags and gate: the waves keep
  // coming, and chasing each of them leaves the gate standing until the
  // enemy's blows grow too strong. A gate near its fall is struck whatever
  // stands around it: it mends while it is left alone.
  const bool gateFalling = stBattle.mode == Attack && stBattle.enemyGateMaxHP > 0 &&
                           stBattle.enemyGateHP < kGateFallingShare * stBattle.enemyGateMaxHP;
  const bool pushing =
      stBattle.mode == Attack && (gateFalling || ((!enemyNear || distance > kPushReach) && !enemyBehind));
  if (pushing && TryAdvance(c, true)) return;
  if (TryTarget(enemy)) return;
  if (!enemyNear && TryAdvance(c, false)) return;
  if (!enemyNear && !pm.moving && IsAssassinHidden()) TrySweep(c, static_cast<float>(stBattle.frontier));
}

}  // namespace

void BattleBot_Begin() {
  std::memset(&battle, 0, sizeof(battle));
  battle.holdSince = -1;
}

void BattleBot_Think(long frame) { Think(frame); }

void BattleBot_AnswerPopup() { AnswerPopup(); }

int BattleBot_ScoreOfClear(int scoreBefore) {
  const int reward = scoreBefore > 99 ? 0 : stBattle.stage.clearGold;
  return reward + stBattle.spiritPicked + stBattle.goldPicked + 100 * stBattle.leadersKilled;
}

// The field taps the controller shares with the built-in player.
bool Field_TapGround(float worldX, float depth) { return TapGround(worldX, depth); }

bool Field_TapNearestEnemy() {
  const _AVATAR* c = GetChampionAvt();
  if (c == nullptr) return false;
  const _UNIT* enemy = ChooseEnemy(c, IsEnemyBehind(c), nullptr);
  return enemy != nullptr && TapBody(&enemy->avt);
}

bool Field_ChampionAt(float* x, float* z) {
  const _AVATAR* c = GetChampionAvt();
  if (c == nullptr) return false;
  *x = c->obj.x;
  *z = c->obj.z;
  return true;
}
