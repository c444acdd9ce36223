// towers.h — what the bodies ask of the flags and gates on the field.
#pragma once

struct _OBJECT;

// The world object of the nearest standing structure of a side within reach
// of an object, or none.
_OBJECT* GetCloseTower(int side, const _OBJECT* obj, int range);

// Plays a sound at a field position (x, depth).
void PlayFXSoundRound(int sound, int x, int z);
