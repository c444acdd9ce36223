// items.h — the item table, the inventory and item slots, item use, and the
// items dropped on the field.
#pragma once

// Drops on the field.
void InitDropItemAll();
void MoveDropItemAll();
int IsAnyDropItem();        // index of the first drop on the field, or -1

// Item use from the battle's item slots.
int CanUseItem(int id);
int UseItem(int id);        // 1 when the item was used

struct _OBJECT;
// Drops of a killed enemy: kind 1 health orb, 2 spirit orb, 10 reward item,
// 11 gold coin. The record index, or -1 when none was made.
int MakeDropItem(int kind, int value, int x, int y, int z);
// Drops within range of an object fly to it.
void GetDropItem(_OBJECT* collector, int range);

// The endless mode's chest: one reward-item drop at a field position.
void MakeRandomBoxItem(int x, int y, int z);
