// flag_internal.h — what the flag files share among themselves: the gates'
// per-frame work with the frame's gate sums, and the drawing steps that
// advance raising flags and the opening chest.
#pragma once

#include <cstdint>

struct _TOWER;

// Structures made since the table was cleared (MakeTower counts them); the
// flag step runs only those made before it began, so a flag the leader
// plants during the step starts on the next frame whatever record it took.
extern uint32_t g_towersMade;

// Gates (gates.cpp).
void ClearGateSums();
void DoGate(_TOWER* t);          // keeper healing, regeneration, the sums
void PublishGateSums();          // the sums become the battle record's gate HP

// Drawing steps that carry logic (flag_draw.cpp).
void RaiseTower(_TOWER* t);      // a raising enemy flag counts its seconds
void OpenChest(_TOWER* t);       // a struck chest shakes, swells and bursts
