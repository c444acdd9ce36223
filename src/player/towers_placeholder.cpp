// towers_placeholder.cpp — stands in for the flags, gates and bullets until
// they are built: there are no structures to attack, and a field sound plays
// at full volume, as it does when there is no champion to hear it from.
#include "player/towers.h"

#include "render/render.h"

_OBJECT* GetCloseTower(int, const _OBJECT*, int) { return nullptr; }
void PlayFXSoundRound(int sound, int, int) { PlayFXSound(sound); }
