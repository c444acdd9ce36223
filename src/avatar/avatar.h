// avatar.h — the animated fighting bodies: the motion database, the avatar
// record, its animation, combat state, movement with the shared base
// behaviour, and drawing.
//
// Every champion, troop and enemy is a unit whose body is one _AVATAR, which
// in turn embeds its world object. Motion records are shared by every body of
// the same kind and live from their first load in a battle until the next
// battle set-up releases the database.
//
// The bodies sit below the units, effects, magic and the battle: what they
// read of the battle comes from the field context (avatar/field.h), and what
// they ask of the layers above goes through the hooks at the end of this
// header, registered from above at start-up.
#pragma once

#include <cstdint>

#include "avatar/field.h"
#include "avatar/skill.h"
#include "resources/image.h"
#include "resources/resources.h"
#include "world/world.h"

// ---------------------------------------------------------------------------
// Motion database
// ---------------------------------------------------------------------------

constexpr int kMaxAvtMot = 96;
constexpr int kAvtMotImages = 320;
constexpr int kAvtPartPictures = 16;   // picture k of part p sits in slot 16p + k

// Entries of an avatar motion file.
constexpr int kMotSpriteTable = 0;
constexpr int kMotActionTable = 1;
constexpr int kMotParts = 2;
constexpr int kMotSkillTable = 4;

// One loaded avatar motion file. Cleared at start-up, released at every
// battle set-up (ResetAvtMotDB).
struct _AVTMOT {
  uint8_t inUse;
  int32_t id;
  char fileName[120];
  _IMAGE img[kAvtMotImages];
  MotRecord mot;
};

extern _AVTMOT AvtMotDB[kMaxAvtMot];
extern _AVTMOT FXMot;   // the shared effect file, loaded by the effects

void InitAvtMotDB();
void InitAvtMotAll();
void InitAvtMot(_AVTMOT* rec);
void ResetAvtMotDB();
void FreeAvtMot(_AVTMOT* rec);
_AVTMOT* LoadAvMot(int id);
int LoadAvtMotFromFile(_AVTMOT* rec, const char* fileName, int partFilter);

// ---------------------------------------------------------------------------
// The avatar record
// ---------------------------------------------------------------------------

constexpr int kAvtBuffs = 4;

// Actions the behaviour plays.
enum AvtAction : int {
  AVT_STAND = 0,
  AVT_READY = 1,
  AVT_WALK = 3,
  AVT_HIT = 6,
  AVT_JUMP = 7,
  AVT_FALL = 8,
  AVT_KNOCKED = 9,
  AVT_DYING = 10,
  AVT_RUN = 11,
  AVT_RUN_STOP = 13,
  AVT_LANDING = 17,
  AVT_WEAK = 18,
  AVT_STANCE = 19,
  AVT_STUNNED = 20,
  AVT_VICTORY = 24,
  AVT_REVIVE_WAIT = 25,
  AVT_SKILL = 27,   // attack or skill; the skill animations are 28 and above
};

// Abnormal states; knockback and knock-up are pushes and never stored.
enum AvtAbnormal : int {
  ABN_POISON = 60,
  ABN_CHARM = 61,
  ABN_BURN = 62,
  ABN_KNOCKBACK = 63,
  ABN_STUN = 64,
  ABN_FREEZE = 65,
  ABN_SHOCK = 66,
  ABN_MARK = 67,
  ABN_KNOCKUP = 68,
  ABN_GLOW = 69,
};

// Buff types.
enum AvtBuffType : int {
  BUFF_ATTACK = 22,
  BUFF_DEFENCE = 23,
  BUFF_HASTE = 29,
  BUFF_REGEN = 45,
  BUFF_REGEN2 = 48,
};

struct AvtBuff {
  uint8_t inUse;
  int32_t type;
  int32_t value;
  int32_t seconds;
};

// The body of one unit, embedded in its unit record and cleared with it.
struct _AVATAR {
  int32_t motId;
  int8_t aiMode;        // 0 free, 1 engaged, 2 retreating
  int8_t aiCount;
  int8_t attCount;
  int8_t state;         // the action number capped at 27
  int8_t stateCount;
  int8_t action;
  int8_t frame;
  // Read by every search that weighs a body, so kept beside the team and life.
  int8_t blinkFrames;
  int8_t abnKind;
  int32_t team;         // 0 the player's side, 1 the enemy
  int32_t kind;
  int32_t unitClass;    // the table's class: selects the behaviour variant
  float hp, maxHp;
  // The place and boxes, read with the team and life by every search.
  _OBJECT obj;
  float mp, maxMp;
  float mpRegen;
  float attMin, attMax;
  float def;
  float attSpd;         // ticks between attacks
  float range;
  float speed;
  int32_t skillBase;
  int32_t goldDrop;
  float attMinBonus, attMaxBonus;
  float defBonus;
  float attSpdMod;
  float speedBonus;
  int32_t newSecond, lastSecond;
  int32_t newTick, lastTick;
  int8_t frameCount, nextAction;
  uint8_t sprite;
  int8_t frameMirror;
  int8_t frameFx;
  int8_t flashFrames;
  int8_t blinkFrames2;
  int8_t castFrames;
  int8_t hold;
  int8_t frozen;
  // Buff entries in use, so that a body without any (most) is drawn and
  // stepped without reading the line its buffs share with nothing hot.
  uint8_t buffsHeld;
  int32_t fxSlot;       // status effect slot + 1, 0 = none (wide enough for every slot)
  float scale;
  int32_t homeZ;
  int32_t savedX;
  float abnValue;
  int32_t abnEnd;
  int32_t immuneSec;    // read as every body is drawn, so before the buffs' line
  int32_t abnTick;
  AvtBuff buff[kAvtBuffs];
  _SKILL skill;
  _AVTMOT* avtMot;
  _OBJECT* attTarget;
};

// ---------------------------------------------------------------------------
// Motion tables and animation
// ---------------------------------------------------------------------------

int GetMotSprite(const MotRecord* mot, int action, int frame);
int GetAvtMotSprite(const _AVTMOT* rec, int action, int frame);
void GetMotCol(const MotRecord* mot, int sprite, _OBJECT* obj);
void GetAvtMotCol(const _AVTMOT* rec, int sprite, _OBJECT* obj);
int GetAvtMotMaxAniFrame(const _AVTMOT* rec, int action);
int GetAvtMotNextAni(const _AVTMOT* rec, int action);

void SetAction(_AVATAR* a, int action);
void UpdateAvtAni(_AVATAR* a);
void UpdateAvtCol(_AVATAR* a);

// ---------------------------------------------------------------------------
// Combat state
// ---------------------------------------------------------------------------

void AddAvtHP(_AVATAR* a, float amount);
// While set, told of every body AddAvtHP takes life from (the unit step's
// index keeps which bodies may be wounded); none by default.
using AvtHurtWatch = void (*)(const _AVATAR* a);
void SetAvtHurtWatch(AvtHurtWatch watch);
void AddAvtMP(_AVATAR* a, float amount);
void HealAvtHP(_AVATAR* a, float percent);

void SetAvtBuff(_AVATAR* a, int type, int value, int seconds);
void DoAvtBuffSec(_AVATAR* a);

void SetAdnormal(_AVATAR* a, int code, int duration, float value, int push);
void DoAdnormal(_AVATAR* a);
void ResetAdnormal(_AVATAR* a);
void SetAvtFX(int effect, _AVATAR* a, int x, int y, int frame);

// An attack roll from the body's bounds and bonuses, both ends included.
int RollAvtAttack(const _AVATAR* a);
int GetAvtDamage(const _AVATAR* attacker, const _AVATAR* victim);
float GetAvtDefDamage(const _AVATAR* victim, float damage);
int UseAvtOrder(_AVATAR* a, int code, int value);
void SetDamFX(int x, int y, int shake);
void SetDamageFX(int unused, int damage, const _OBJECT* source, const _AVATAR* victim);

int GetSkill(_SKILL* out, const MotRecord* mot, int index);
_SKILL* UseAvtSkill(int team, _AVATAR* a, int index, int level, _OBJECT* target);
void DelAvt(_AVATAR* a);

// ---------------------------------------------------------------------------
// Movement and the shared base behaviour
// ---------------------------------------------------------------------------

// Attack reach between two objects: r either way along the field, half of
// that in depth, from the foot up to 48 pixels above it.
int IsUnitAttRange(const _OBJECT* own, const _OBJECT* other, int r);

void MoveAvt(_AVATAR* a);
void AI_Avt(_AVATAR* a, _AVATAR* goal, int mode);

// ---------------------------------------------------------------------------
// Drawing
// ---------------------------------------------------------------------------

void DrawAvt(_AVATAR* a, int sprite, int flip, float scaleX, float scaleY);
void DrawAvtFrame(const _AVATAR* a, float sx, float sy, int sprite, int frameFx, int flip, float scaleX,
                  float scaleY);
int DrawAvtMotion(const _AVTMOT* rec, float sx, float sy, int action, int frame, int flip, float angle,
                  float scaleX, float scaleY);
void DrawAvtBuff(const _AVATAR* a);

// ---------------------------------------------------------------------------
// Hooks: what a body asks of the layers above it
// ---------------------------------------------------------------------------

// Filled once at start-up by the battle (RegisterBattleHooks). Until then
// every hook does nothing and finds nothing, so a body can be tested alone.
struct AvatarHooks {
  // Effects: an animation of the effect file (the record index, or -1),
  // restarting or ending one, and the floating numbers and labels.
  int (*setFX)(int anim, int layer, int x, int y, int flip, _OBJECT* anchor);
  void (*setFXData)(int index, int anim, int layer, int x, int y, int flip);
  void (*setFXLive)(int index, int value);
  int (*getFXLive)(int index);
  void (*drawFX)(int index);   // draws and advances one effect
  void (*setUIFX)(int type, int x, int y, int unused, int number);
  void (*setAvtUIFX)(int type, _OBJECT* anchor, int x, int y, int toRight, int number);
  // A sound at a field position (x, depth), fading with its distance from
  // the champion.
  void (*playSoundAt)(int sound, int x, int z);
  // Releases the body's current skill's magic; 1 when one was made.
  int (*makeMagic)(int team, _AVATAR* a, _OBJECT* target);
  // The nearest body of a side within attack reach of an object, or none.
  _AVATAR* (*searchAttackAvt)(int team, const _OBJECT* own, int r);
  // The world object of the nearest standing structure of a side within
  // reach of an object, or none.
  _OBJECT* (*closeStructure)(int side, const _OBJECT* obj, int range);
  // The champion's body, or none.
  _AVATAR* (*championAvt)();
  // Picture shift of a table row for the shared motions.
  int (*pictureShift)(int team, int kind);
  // The rank of an enemy barricade body (its wreck flies apart by rank), or
  // -1 for any other body.
  int (*barricadeRank)(const _AVATAR* a);
};

// The hooks in use; SetAvatarHooks fills every hook left empty with its
// do-nothing default.
const AvatarHooks& AvtHooks();
void SetAvatarHooks(const AvatarHooks& hooks);
