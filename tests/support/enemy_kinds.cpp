// enemy_kinds.cpp — the packaged enemy table's families, one row a family.
#include "support/enemy_kinds.h"

#include <iterator>

namespace {

// Turns a kind number into a family and rank by scanning runs of consecutive kinds. A kind's rank
// is its distance from the first kind of its run, unless the run is unranked.
struct FamilyRun {
  EnemyFamily family;
  int firstKind;
  int kinds;
  bool ranked;
};

// The runs cover 0 to 39 without gap or overlap, so at most one row matches a kind.
constexpr FamilyRun kRuns[] = {
    {EnemyFamily::Soldier, 0, 3, true},     {EnemyFamily::Axe, 3, 3, true},
    {EnemyFamily::Spear, 6, 3, true},       {EnemyFamily::Archer, 9, 3, true},
    {EnemyFamily::Shield, 12, 3, true},     {EnemyFamily::Drummer, 15, 3, true},
    {EnemyFamily::Shaman, 18, 3, false},    {EnemyFamily::Bomber, 21, 3, true},
    {EnemyFamily::Barricade, 24, 3, true},  {EnemyFamily::Wolf, 27, 3, true},
    {EnemyFamily::Under, 30, 3, true},      {EnemyFamily::Assassin, 33, 3, true},
    {EnemyFamily::Large, 36, 3, true},      {EnemyFamily::Giant, 39, 1, false},
};

}  // namespace

FixtureFamily StandardEnemyFamily(int kind) {
  for (const FamilyRun& run : kRuns) {
    if (kind >= run.firstKind && kind < run.firstKind + run.kinds) {
      // Kind 10 falls in the run starting at 9, giving Archer with rank 1; kind 19 is a Shaman and
      // gets kNoRank.
      return {run.family, run.ranked ? kind - run.firstKind : kNoRank};
    }
  }
  return {EnemyFamily::None, kNoRank};
}

// Only family and rank are written; the row's other fields keep their values.
void PutStandardFamily(int kind, EnemyRow* row) {
  const FixtureFamily f = StandardEnemyFamily(kind);
  row->family = static_cast<int32_t>(f.family);
  row->rank = f.rank;
}
