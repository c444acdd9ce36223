// army.h — the player's troops: capacity, calling troops from the slots and
// the per-second player step (troops.cpp).
#pragma once

void SetTroops();                     // troop places from the Troop Commander skill
int GetTroopLimit();                  // troop places in use, as a whole number
// A troop slot's button: calls the slot's kind when the rules allow, paying
// its spirit and starting its cooldown; 1 when a call was made.
int CallTroopSlot(int slot);
void StartTroops(int kind, int slot); // one call of a troop kind onto the field
void MoveCol_Forward();               // holding soldiers step up one column
void RunArmySec();                    // the per-second player step
