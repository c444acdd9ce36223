// magic.h — the magic objects that skills release: flying, falling,
// lingering and summoning objects that move and strike on their own.
//
//   magic_table.cpp   the table of live magic, removal, the empty test
//   magic_launch.cpp  launching one magic of every type
//   magic_move.cpp    the per-frame step of every type, homing
//   magic_hit.cpp     strikes on bodies and structures, magic damage
//   magic_draw.cpp    drawing, with the animation that ends some magic
#pragma once

#include <cstdint>

#include "magic/skill.h"
#include "render/pool_marks.h"
#include "world/objects.h"

struct _AVTMOT;
struct _AVATAR;

constexpr int kMaxMagic = 256;

// Magic types: how a magic is launched and how it moves.
constexpr int kMagicBolt = 1;        // straight flight, or toward the aim point
constexpr int kMagicTrail = 2;       // straight flight leaving a trail
constexpr int kMagicChain = 3;       // lays a row of links, one step apart
constexpr int kMagicMeteor = 4;      // falls from the sky, with scattered copies
constexpr int kMagicAttached = 5;    // stays on its caster
constexpr int kMagicHoming = 6;      // scatters, then seeks the nearest foe
constexpr int kMagicStanding = 8;    // stands still for one play of its action
constexpr int kMagicSeeker = 9;      // strikes only the body it was aimed at
constexpr int kMagicSummon = 11;     // calls units of its side
constexpr int kMagicTrap = 13;       // waits for a body, then bursts
constexpr int kMagicLobbed = 14;     // thrown in an arc, bursts where it lands
constexpr int kMagicAurora = 15;     // a ground aura on its caster, drawn under bodies
constexpr int kMagicRoller = 16;     // thrown in an arc, then rolls on

// Results of a magic's hit test.
constexpr int kMagicHitStop = -1;       // a barricade stopped it
constexpr int kMagicHitNone = 0;
constexpr int kMagicHitBody = 1;        // a body or a structure was struck
constexpr int kMagicHitBarricade = 99;  // a barricade was struck in passing

// One live magic; the battle table is cleared at battle set-up. The record's
// index is its world object's owner value.
struct _MAGIC {
  uint8_t inUse;
  uint32_t madeNo;      // order of making; one made during the step first moves on the next frame
  int32_t team;         // the side it belongs to; it strikes the other side
  int32_t magicType;
  _SKILL skill;         // the skill it was made from; skill.magicAction is the action it plays
  int32_t casterKind;
  float damage;
  float range;          // the caster's reach; scatter radius of meteor copies
  _OBJECT obj;
  int32_t startX, groundY, startZ;
  int32_t delay;        // frames before it appears
  int32_t landed;
  float speed;
  float angle;          // drawing rotation in degrees
  int32_t frame;        // animation frame, advanced when drawn
  int32_t maxFrames;    // lifetime in frames, 0 = none
  int32_t age;
  int32_t hitsLeft;
  int32_t count;        // copies or links still to make
  int32_t spawnFrame;   // chains: the age at which the next link appears
  _OBJECT* caster;
  _AVTMOT* mot;
  _OBJECT* targetObj;
  float scale;
};

extern _MAGIC Magic[kMaxMagic];
extern PoolMarks MagicUsed;   // taken by MakeMagicSkill, walked by MoveMagicAll
// Magic made since the table was cleared; MoveMagicAll steps only the magic
// made before it began, so a link or a copy made during the step waits for
// the next frame whatever record it took.
extern uint32_t g_magicMade;

// The battle's magic table: cleared at set-up, emptied by the menu previews.
void InitMagicAll();
void DelMagic(_MAGIC* m);
void DelMagicAll();
int IsNoMagic();

// Launches one magic of a skill from the caster's object; count 0 takes the
// skill's count. Returns the magic, or none when the table is full.
_MAGIC* MakeMagicSkill(int team, _OBJECT* caster, _AVTMOT* mot, _SKILL* skill, int count, _OBJECT* target,
                       float scale);

// The magic of a body's current skill: every copy the skill releases
// (MakeAvtMagic; 1 when at least one was made), or one copy carrying a fresh
// attack roll (MakeAvtMagic1; 1 when it was made).
int MakeAvtMagic(int team, _AVATAR* a, _OBJECT* target);
int MakeAvtMagic1(int i, int team, _AVATAR* a, _SKILL* skill, _OBJECT* target);

// Moves every magic once; called once per battle frame.
void MoveMagicAll();
// Whether an enemy kind throws the eggs that trail and hatch soldiers.
bool IsEggThrower(int kind);
// One homing step of an object toward a target; 1 when they touch.
int TraceObject(_OBJECT* own, const _OBJECT* target);

// Strikes what the magic's attack box reaches: one of the kMagicHit results.
int CheckMagicCol(int i);
// The damage a magic deals a body after its defence and guard.
float GetMagicDamage(_MAGIC* m, _AVATAR* body);

// The draw callback of a magic's world object; the ground auras are drawn
// under the bodies by the battle drawing.
void DrawMagic(int32_t i);
void DrawMagicAurora();

// One magic of the skill at every body within the skill's reach of the
// caster (a strike on all around); 1 always.
int MakeUnitMagic(int team, _AVATAR* caster, _SKILL* skill, int level);
