// fog_placeholder.cpp — stands in for the fog of war until it is built: no
// cloud is laid out or drawn, and no body ever counts as standing in fog.
#include "battle/fog.h"

void InitFogAll() {}
void SetFogAll(int) {}
int CheckFog(const _AVATAR*) { return 0; }
void DrawFogAll() {}
