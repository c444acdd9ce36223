// slots.h — the champion's five skill slots and five troop slots kept in the
// progress record, the skill records the battle casts from, and the two slot
// bars the champion page, the troops page and the battle HUD draw.
//
//   slots.cpp        putting skills and troop kinds in and taking them out
//   slots_draw.cpp   the skill slot bar and the troop slot bar
#pragma once

#include <cstdint>

struct _SKILL;

constexpr int kSlotEntries = 16;    // entries kept in the progress record
constexpr int kActiveSlots = 5;     // of which the player fills the first five
constexpr int kFirstActiveSkill = 4; // champion skills 0..3 are passive
constexpr int kEmptySlot = -1;

// The champion's skill record for each skill slot, all zero when the slot is
// empty. Not saved: refreshed by UpdateSkillSlot whenever the slots or the
// champion change.
extern _SKILL SlotSkill[kSlotEntries];

void ResetSlotSkills();           // the slots' skill records emptied
void InitHeroSlotAll();           // every skill and troop slot empty
void InitSkillSlotAll();          // every skill slot empty
void InsertSkillSlot(int skill);  // into the first empty skill slot (active skills only)
void DelSkillSlot(int slot);      // empties the slot; the later ones close up
void UpdateSkillSlot();           // SlotSkill from the champion's motion file
int IsSkillSlot(int skill);       // 1 when a slot holds the skill
_SKILL* GetSKillSlot(int slot);   // the slot's skill record, none out of range
int GetSkillSlotMP(int slot);     // the slot's spirit cost

void InsertTroopSlot(int kind);   // into the first empty troop slot
void DelTroopSlot(int slot);      // empties the slot; the later ones close up
int IsTroopSlot(int kind);        // 1 when a slot holds the kind
int GetTroopSlotIndex(int kind);  // the first slot holding the kind, or -1

// The bars: five 40 x 40 buttons from x + 8, 41 apart, at y + 7. menu is
// non-zero on the champion and troops pages, zero in battle.
void DrawChampSkillSlot(int x, int y, int menu);
void DrawChampSkillSlotCancel(int x, int y);
void DrawTroopSlot(int x, int y, int menu);
void DrawTroopSlotCancel(int x, int y);
