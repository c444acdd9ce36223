// enemy_family.h — the families of the enemy table: which special rules
// and which portrait a kind has. The family and the kind's rank within it
// are columns of the enemy table (written by zuruza-tables into the row's
// spare fields, read here); nothing in the game keys rules to kind numbers.
//
// Header only, so the table tool shares the codes and their names.
#pragma once

#include <cstdint>
#include <cstring>

// Family codes as stored in an enemy row. 0 is a kind without a family,
// and what a table without families gives: no special rules.
enum class EnemyFamily : int32_t {
  None = 0,
  Soldier,
  Axe,
  Spear,
  Archer,
  Shield,
  Drummer,
  Shaman,
  Bomber,
  Barricade,
  Wolf,
  Under,
  Assassin,
  Large,
  Giant,
};
constexpr int kEnemyFamilyCount = 15;   // None included
constexpr int kNoRank = -1;             // a kind without ranks (a lone kind of its family)

// The family names of the table source, in code order.
constexpr const char* kEnemyFamilyNames[kEnemyFamilyCount] = {
    "none",  "soldier", "axe",    "spear", "archer",   "shield", "drummer", "shaman",
    "bomber", "barricade", "wolf", "under", "assassin", "large",  "giant",
};

// The code of a family name, or None for an unknown one (found tells which).
inline EnemyFamily EnemyFamilyFromName(const char* name, bool* found) {
  for (int i = 0; i < kEnemyFamilyCount; ++i) {
    if (std::strcmp(kEnemyFamilyNames[i], name) == 0) {
      *found = true;
      return static_cast<EnemyFamily>(i);
    }
  }
  *found = false;
  return EnemyFamily::None;
}

inline bool IsKnownFamilyCode(int32_t code) { return code >= 0 && code < kEnemyFamilyCount; }
