// units.h — the unit roster, targeting, behaviours and the unit tables.
#pragma once

#include <cstdint>

struct _AVATAR;
struct _OBJECT;
struct _SKILL;

void InitHeroInfo();
void InitUnitAll();

// The body of the player's champion, or none. Until the player's champion is
// built, battle set-up (and the tests) name it with SetChampionAvt.
_AVATAR* GetChampionAvt();
void SetChampionAvt(_AVATAR* a);

// Attack reach: 1 when the other object lies within r of the own object.
int IsUnitAttRange(const _OBJECT* own, const _OBJECT* other, int r);
// Nearest attackable body of a team within reach of an object, or none.
_AVATAR* SearchAttackUnitAvt(int team, const _OBJECT* own, int r);
// Magic type 8: one magic at every body within the skill's reach.
int MakeUnitMagic(int team, _AVATAR* caster, _SKILL* skill, int level);
// Picture shift of a table row for shared motions (team 0 the champion and
// troop table, otherwise the enemy table).
int GetUnitPictureShift(int team, int kind);
