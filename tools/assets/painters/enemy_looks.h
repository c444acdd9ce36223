// enemy_looks.h — how each enemy kind's portrait looks, read from the enemy
// table (assets/tables/enemies.json): its family picks the figure, its rank
// the medallion's rim and pips, its tint the glow, magic or fur.
#pragma once

#include <string>

#include "screens_kit.h"

namespace screens {

enum class Family {
  Soldier, Axe, Spear, Archer, Shield, Drummer, Shaman, Bomber, Barricade, Wolf, Under, Assassin,
  Large, Giant
};
constexpr int kFamilyCount = 14;

struct EnemyLook {
  Family family;
  int rank;   // 0..2 within its family, -1 for a kind without ranks
  Rgb tint;   // "#rrggbb" in the table
};

constexpr int kMaxEnemyKinds = 64;   // the unit table's row limit

// Reads every row's "kind", "family", "rank" and "tint". On failure says
// which row and field in *error and keeps the looks read before.
bool LoadEnemyLooks(const std::string& path, std::string* error);

// The look of one kind, or nullptr when no table was read or it has no row.
const EnemyLook* FindEnemyLook(int kind);

}  // namespace screens
