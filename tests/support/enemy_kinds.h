// enemy_kinds.h — the families and ranks of the game's forty enemy kinds,
// for fixtures that build their own enemy rows and still name kinds by
// their numbers in the packaged table.
#pragma once

#include "units/units.h"

struct FixtureFamily {
  EnemyFamily family;
  int rank;
};

// The family of kind k in the packaged table (None beyond its 40 kinds).
FixtureFamily StandardEnemyFamily(int kind);
// Writes that family and rank into a row of the enemy table.
void PutStandardFamily(int kind, EnemyRow* row);
