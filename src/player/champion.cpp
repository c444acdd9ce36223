// champion.cpp — the player's champion: the player record, creating and
// placing the champion at the home end, bringing it back after a fall, the
// per-frame player work (falling, following the finger, the camera,
// footsteps), spirit, and casting the skills of the skill slots.
//
// Depends on the unit roster (the champion is one of its units), the
// champion's table row, the skill slots, the camera and the battle record.
#include <cstring>

#include "avatar/avatar.h"
#include "magic/skill.h"
#include "player/battle_context.h"
#include "player/champion_internal.h"
#include "player/player.h"
#include "progress/progress.h"
#include "render/render.h"
#include "render/sound_ids.h"
#include "shell/host/host.h"
#include "render/screen.h"
#include "units/slots.h"
#include "units/units.h"
#include "units/units_internal.h"
#include "world/world.h"

PlayerRecord pm;

namespace {

constexpr int kSkillHealth = 0;
constexpr int kSkillAttack = 1;
constexpr int kSkillSpiritPower = 2;
constexpr float kChampionSpeed = 8.0f;
constexpr float kChampionScale = 1.0f;
constexpr int kCastLockSeconds = 2;
constexpr int kSkillGuardFrames = 4;
constexpr float kCameraLift = 16.0f;

int SkillLevel(int skill) { return gm.skillLevel[skill]; }

// Where the champion is made: half a column short of the home zone's edge,
// in the middle of the ground band.
int HomeX() {
  const int base = Battle().baseZone != 0 ? Battle().baseZone : kBaseZone;
  const int col = Battle().colWidth != 0 ? Battle().colWidth : kColWidth;
  return base - col / 2;
}

void ClearOrders() {
  pm.target = nullptr;
  pm.skillTarget = nullptr;
  pm.targetStructure = nullptr;
  pm.moving = 0;
  pm.targetX = pm.targetZ = 0.0f;
  pm.dragging = 0;
  pm.dragX = pm.dragY = 0.0f;
  pm.pendingSkill = 0;
  pm.aiming = 0;
  pm.aimX = pm.aimZ = 0.0f;
}

bool IsZeroSkill(const _SKILL* s) {
  static const _SKILL kEmpty{};
  return std::memcmp(s, &kEmpty, sizeof(kEmpty)) == 0;
}

void NoteFall() {
  BattleHk().noteChampionDown();
  UploadGS(0, gm.stage, Battle().seconds, GetGold(), 0, 0, 0, 0, "Dead", 0, "");
  if (Battle().mode == Champion) BattleHk().stopCamFollow();
}

void FollowWithCamera(const _AVATAR* a) {
  if (!Battle().camFollow || IsTouchScroll()) return;
  const float x = a->obj.x + 16.0f * static_cast<float>(Battle().infoBoxSlide);
  const float y = a->obj.y + a->obj.z - kCameraLift + 4.0f * static_cast<float>(pm.flagBarSlide);
  SetCamFocus(x, y);
}

int AlternateStep() { return (pm.stepCount / 2) % 2 == 0 ? kSoundStepLeft : kSoundStepRight; }

void PlayFootsteps(const _AVATAR* a) {
  if (a->action == AVT_WALK) {
    ++pm.stepCount;
    if (pm.stepCount % 4 == 0) PlayFXSound((pm.stepCount / 4) % 2 == 0 ? kSoundStepLeft : kSoundStepRight);
  } else if (a->action == AVT_RUN) {
    ++pm.stepCount;
    if (pm.stepCount % 2 == 0) PlayFXSound(AlternateStep());
    if (pm.stepCount % 8 == 0) PlayFXSound(kSoundRunBreath);
  }
}

}  // namespace

bool IsPlayerMenuOpen() { return Battle().shopOpen || g.rewardOpen || g.goldDialog; }

bool IsCastForbidden(const _AVATAR* a) { return a->abnKind == ABN_STUN || a->abnKind == ABN_FREEZE; }

/*
==============
InitPlayer

The player record and the troop state of a new battle.
==============
*/
void InitPlayer() {
  std::memset(&pm, 0, sizeof(pm));
  BattleHk().clearTroopState();
}

/*
==============
MakePlayer

The champion's unit at the home end, its health, spirit and attack from
the champion's three passive skills; none when the roster is full.
==============
*/
_UNIT* MakePlayer() {
  SetChampionKind(kChampionKind);
  const int index = MakeUnit(kTeamPlayer, kChampionKind, HomeX(), Battle().fieldTop, swTH / 2, 0, 0);
  if (index == kNoUnit) return nullptr;

  _UNIT* u = &stUnit[index];
  _AVATAR* a = &u->avt;
  a->obj.x = static_cast<float>(HomeX());
  a->obj.y = static_cast<float>(Battle().fieldTop);
  a->obj.z = static_cast<float>(swTH / 2);
  a->maxHp = GetHeroMaxHP(kChampionKind, SkillLevel(kSkillHealth));
  a->hp = a->maxHp;
  a->maxMp = GetHeroMaxMP(kChampionKind, SkillLevel(kSkillSpiritPower));
  a->attMin = a->attMax = GetHeroAtt(kChampionKind, SkillLevel(kSkillAttack));
  a->def = GetHeroDef(kChampionKind, SkillLevel(kSkillHealth));
  pm.champion = u;
  return u;
}

/*
==============
SetPlayer

A fresh champion at home with empty spirit; the camera goes to it.
==============
*/
void SetPlayer() {
  ResetPlayer();
  _UNIT* u = MakePlayer();
  if (u == nullptr) return;
  _AVATAR* a = &u->avt;
  a->speed = kChampionSpeed;
  a->mp = 0.0f;
  a->mpRegen = GetHeroAddMP(kChampionKind, SkillLevel(kSkillSpiritPower));
  a->scale = kChampionScale;
  SetCamFocus(a->obj.x, a->obj.y + a->obj.z);
  ClearOrders();
  UpdateSkillSlot();
}

/*
==============
ResetPlayer
==============
*/
void ResetPlayer() {
  if (pm.champion != nullptr) FreeUnit(pm.champion);
  pm.champion = nullptr;
  ClearOrders();
}

/*
==============
RevivalPlayer

The revival bought during a battle: back at home at once, briefly
untouchable.
==============
*/
void RevivalPlayer() {
  BattleHk().noteChampionUp();
  SetPlayer();
  _UNIT* u = GetChampionUnit();
  if (u == nullptr) return;
  SetAction(&u->avt, AVT_STAND);
  StopAvt(&u->avt);
  u->avt.blinkFrames = kReviveInvulnFrames;
}

/*
==============
DoPlayer

The player's work of one battle frame, before the units step.
==============
*/
void DoPlayer() {
  _UNIT* u = GetChampionUnit();
  if (u == nullptr || Battle().championDown) return;
  _AVATAR* a = &u->avt;

  // A blow does not interrupt a skill the champion is performing.
  if (a->action >= AVT_SKILL) a->castFrames = kSkillGuardFrames;

  if (a->hp <= 0.0f) {
    NoteFall();
    if (Battle().mode != Champion) return;
  }

  if (pm.dragging) SetPlayerMovTar(pm.dragX, pm.dragY);
  FollowWithCamera(a);
  PlayFootsteps(a);
  if (a->action < AVT_SKILL) BattleHk().setCastLock(0);
}

/*
==============
DoPlayerSec

A second of spirit regained; paused while a shop or reward window is open.
==============
*/
void DoPlayerSec() {
  if (IsPlayerMenuOpen()) return;
  _UNIT* u = GetChampionUnit();
  if (u == nullptr || u->avt.hp <= 0.0f) return;
  AddAvtMP(&u->avt, u->avt.mpRegen);
}

void AddPlayerMP(float amount) {
  _UNIT* u = GetChampionUnit();
  if (u == nullptr) return;
  AddAvtMP(&u->avt, amount);
}

/*
==============
UsePlayerSlotSkill

A skill slot's button. A skill aimed at a unit waits for the next tap on
the field; any other is cast at once, paying its spirit and starting the
slot's cooldown and the short lock that keeps casts apart.
==============
*/
void UsePlayerSlotSkill(int slot) {
  if (slot < 0 || slot >= kSlotEntries) return;
  const int skill = gm.skillSlot[slot];
  _UNIT* u = GetChampionUnit();
  if (skill < 0 || skill >= kChamSkillRows || u == nullptr) return;
  _AVATAR* a = &u->avt;
  if (IsCastForbidden(a) || u->reviveSec > 0 || a->hp <= 0.0f) return;

  const _SKILL* record = GetSKillSlot(slot);
  if (record == nullptr || IsZeroSkill(record)) return;
  const int cost = GetSkillSlotMP(slot);
  if (Battle().skillCooldown[slot] > 0 || Battle().castLock > 0 || a->mp < static_cast<float>(cost)) return;

  const bool targeted = record->skillKind == kSkillKindTargeted;
  if (targeted && pm.pendingSkill != slot + 1) {
    pm.pendingSkill = slot + 1;
    return;
  }

  pm.pendingSkill = 0;
  a->mp -= static_cast<float>(cost);
  BattleHk().startSkillCooldown(slot, record->cooldown, kCastLockSeconds);
  _UNIT* aim = targeted ? pm.skillTarget : pm.target;
  u->goalAvt = aim != nullptr && aim->inUse ? &aim->avt : nullptr;
  UseUnitSkill(u, a->skillBase + skill, SkillLevel(skill));
  StopAvt(a);
}
