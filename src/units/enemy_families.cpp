// enemy_families.cpp — the family and the rank of each enemy kind, read
// from the enemy table's rows, and the searches the battle makes by them
// (a thrower's hatchling is "the strongest soldier", not kind 2).
//
// Depends on the enemy table (unit_tables.cpp) and the engine's log.
#include "shell/engine/engine.h"
#include "units/units.h"

/*
==============
GetEnemyFamily
==============
*/
EnemyFamily GetEnemyFamily(int kind) {
  const EnemyRow* row = GetEnemyRow(kind);
  if (row == nullptr || !IsKnownFamilyCode(row->family)) return EnemyFamily::None;
  return static_cast<EnemyFamily>(row->family);
}

int GetEnemyRank(int kind) {
  const EnemyRow* row = GetEnemyRow(kind);
  return row != nullptr ? row->rank : kNoRank;
}

bool IsFamily(int kind, EnemyFamily family) { return family != EnemyFamily::None && GetEnemyFamily(kind) == family; }

bool IsFamilyRank(int kind, EnemyFamily family, int rank) {
  return IsFamily(kind, family) && GetEnemyRank(kind) == rank;
}

int FindEnemyKind(EnemyFamily family, int rank) {
  for (int kind = 0; kind < UnitNum; ++kind) {
    if (IsFamilyRank(kind, family, rank)) return kind;
  }
  return -1;
}

/*
==============
CheckEnemyFamilies

A table written by a newer tool may carry codes this game does not know;
such a kind fights without special rules rather than under a wrong one.
==============
*/
void CheckEnemyFamilies() {
  bool logged = false;
  for (int kind = 0; kind < UnitNum; ++kind) {
    EnemyRow& row = dbEnemy[kind];
    if (IsKnownFamilyCode(row.family)) continue;
    if (!logged) Eng_Log("enemy table: kind %d has an unknown family code %d", kind, static_cast<int>(row.family));
    logged = true;
    row.family = static_cast<int32_t>(EnemyFamily::None);
    row.rank = kNoRank;
  }
}
