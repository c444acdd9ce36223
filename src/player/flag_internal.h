// flag_internal.h — what the flag files share among themselves: the gates'
// per-frame work with the frame's gate sums, and the drawing steps that
// advance raising flags and the opening chest.
#pragma once

struct _TOWER;

// Gates (gates.cpp).
void ClearGateSums();
void DoGate(_TOWER* t);          // keeper healing, regeneration, the sums
void PublishGateSums();          // the sums become the battle record's gate HP

// Drawing steps that carry logic (flag_draw.cpp).
void RaiseTower(_TOWER* t);      // a raising enemy flag counts its seconds
void OpenChest(_TOWER* t);       // a struck chest shakes, swells and bursts
