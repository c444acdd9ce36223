// fog.h — the fog of war: clouds over the parts of the field the player has
// not reached yet, and the test that hides a body standing in them.
#pragma once

struct _AVATAR;

constexpr int kFogEdge = 1;   // SetFogAll kind: one column of edge clouds

void InitFogAll();
void SetFogAll(int kind);
int CheckFog(const _AVATAR* a);   // 1 when the body stands in fog
void DrawFogAll();
