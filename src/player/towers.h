// towers.h — what the bodies ask of the flags and gates on the field.
#pragma once

struct _OBJECT;

// The world object of the nearest standing structure of a side within reach
// of an object, or none.
_OBJECT* GetCloseTower(int side, const _OBJECT* obj, int range);

// Plays a sound at a field position (x, depth).
void PlayFXSoundRound(int sound, int x, int z);

struct _AVATAR;
struct _TOWER;

// 1 when the body stands inside a standing gate of that side.
int CheckInBaseTower(const _AVATAR* a, int side);
// A blow or magic of `damage` against a side's structures: the structure
// struck (only `only` when one is given), or none.
_TOWER* CheckColTowerCol(int side, _OBJECT* attack, int damage, _OBJECT* only);
// 1 when the structure is a gate placed at set-up.
int IsBaseTower(const _TOWER* t);
