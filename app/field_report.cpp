// field_report.cpp — the bodies standing on the field, counted for the
// program's --report-units line, so a test driving the real window can see
// what its clicks put on the battlefield.
#include <cstdio>

#include "app/app.h"
#include "units/units.h"

/*
==============
FormatFieldReport

A body counts while its record is in use and it has health left: one
still playing its dying action has already fallen.
==============
*/
int FormatFieldReport(char* out, int cap) {
  const _UNIT* champion = GetChampionUnit();
  int champions = 0, troops = 0, enemies = 0;
  for (const _UNIT& u : stUnit) {
    if (!u.inUse || u.avt.hp <= 0.0f) continue;
    if (&u == champion) {
      ++champions;
    } else if (u.avt.team == kTeamPlayer) {
      ++troops;
    } else {
      ++enemies;
    }
  }
  if (out == nullptr || cap <= 0) return 0;
  const int n = std::snprintf(out, static_cast<size_t>(cap), "field: champion %d, troops %d, enemies %d",
                              champions, troops, enemies);
  if (n < 0) {
    out[0] = '\0';
    return 0;
  }
  return n < cap ? n : cap - 1;
}
