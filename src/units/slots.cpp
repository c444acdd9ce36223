// slots.cpp — the skill and troop slots of the progress record: a value goes
// into the first empty slot of the five, a removed one lets the others close
// up, and the skill records of the filled skill slots are kept ready for the
// battle.
#include "units/slots.h"

#include <cstring>

#include "avatar/avatar.h"
#include "avatar/skill.h"
#include "progress/progress.h"
#include "units/units.h"

_SKILL SlotSkill[kSlotEntries];

namespace {

void InsertFirstFree(int32_t* slots, int value) {
  for (int i = 0; i < kActiveSlots; ++i) {
    if (slots[i] == value) return;
  }
  for (int i = 0; i < kActiveSlots; ++i) {
    if (slots[i] == kEmptySlot) {
      slots[i] = value;
      return;
    }
  }
}

// The slot is emptied and the filled ones keep their order at the front.
void DeleteAndCloseUp(int32_t* slots, int slot) {
  if (slot < 0 || slot >= kActiveSlots) return;
  slots[slot] = kEmptySlot;
  int next = 0;
  for (int i = 0; i < kActiveSlots; ++i) {
    if (slots[i] != kEmptySlot) slots[next++] = slots[i];
  }
  for (int i = next; i < kActiveSlots; ++i) slots[i] = kEmptySlot;
}

int HoldsValue(const int32_t* slots, int value) {
  for (int i = 0; i < kSlotEntries; ++i) {
    if (slots[i] == value) return 1;
  }
  return 0;
}

// The champion's motion file and first skill: the body on the field when
// there is one, else the champion's row of the table (the menus).
const MotRecord* ChampionSkills(int* skillBase) {
  const _AVATAR* champion = GetChampionAvt();
  if (champion != nullptr && champion->avtMot != nullptr) {
    *skillBase = champion->skillBase;
    return &champion->avtMot->mot;
  }
  const HeroRow* row = GetHeroRow(kChampionKind);
  if (row == nullptr) return nullptr;
  const _AVTMOT* rec = LoadAvMot(row->motion);
  if (rec == nullptr) return nullptr;
  *skillBase = row->skillBase;
  return &rec->mot;
}

}  // namespace

void InitHeroSlotAll() {
  for (int i = 0; i < kSlotEntries; ++i) {
    SetSkillSlot(i, kEmptySlot);
    SetTroopSlot(i, kEmptySlot);
  }
}

void ResetSlotSkills() { std::memset(SlotSkill, 0, sizeof(SlotSkill)); }

void InitSkillSlotAll() {
  for (int i = 0; i < kSlotEntries; ++i) SetSkillSlot(i, kEmptySlot);
}

/*
==============
InsertSkillSlot

Passive skills never take a slot. The skill records are refreshed on every
insert, a passive one or one that changed nothing included, so a new
champion always casts what its slots say.
==============
*/
void InsertSkillSlot(int skill) {
  if (skill >= kFirstActiveSkill) InsertFirstFree(gm.skillSlot, skill);
  UpdateSkillSlot();
}

void DelSkillSlot(int slot) {
  DeleteAndCloseUp(gm.skillSlot, slot);
  UpdateSkillSlot();
}

/*
==============
UpdateSkillSlot

A slot whose skill the motion file does not hold stays all zero: such a
slot costs nothing and casts nothing.
==============
*/
void UpdateSkillSlot() {
  int skillBase = 0;
  const MotRecord* mot = nullptr;
  bool looked = false;
  for (int i = 0; i < kActiveSlots; ++i) {
    std::memset(&SlotSkill[i], 0, sizeof(SlotSkill[i]));
    const int skill = gm.skillSlot[i];
    if (skill == kEmptySlot) continue;
    if (!looked) {
      mot = ChampionSkills(&skillBase);
      looked = true;
    }
    if (mot == nullptr || GetSkill(&SlotSkill[i], mot, skillBase + skill) == 0) {
      std::memset(&SlotSkill[i], 0, sizeof(SlotSkill[i]));
    }
  }
}

int IsSkillSlot(int skill) { return HoldsValue(gm.skillSlot, skill); }

_SKILL* GetSKillSlot(int slot) {
  if (slot < 0 || slot >= kSlotEntries) return nullptr;
  return &SlotSkill[slot];
}

int GetSkillSlotMP(int slot) {
  if (slot < 0 || slot >= kSlotEntries) return 0;
  return SlotSkill[slot].mpCost;
}

void InsertTroopSlot(int kind) {
  if (kind < 0) return;
  InsertFirstFree(gm.troopSlot, kind);
}

void DelTroopSlot(int slot) { DeleteAndCloseUp(gm.troopSlot, slot); }

int IsTroopSlot(int kind) { return HoldsValue(gm.troopSlot, kind); }

int GetTroopSlotIndex(int kind) {
  for (int i = 0; i < kSlotEntries; ++i) {
    if (gm.troopSlot[i] == kind) return i;
  }
  return -1;
}
