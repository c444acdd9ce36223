// stress_field.cpp — see stress_field.h.
#include "stress_field.h"

#include "player/flags.h"
#include "battle/battle.h"
#include "render/screen.h"
#include "units/units.h"
#include "world/world.h"

namespace {

// Keeps a battle crowded by replacing lost bodies up to a fixed total. StressField_Start stores
// the total and does the first fill; StressField_TopUp must then be called again as bodies go.
// Both sides share StressField_FillTeam, and their counters carry over between calls, so new
// bodies continue the run of kinds and positions.
constexpr float kUnfallen = 1.0e7f;

int g_bodies = 0;
int g_nextPlayer = 0;
int g_nextEnemy = 0;

}  // namespace

int StressField_CountTeam(int team) {
  int n = 0;
  // A body counts while its slot is in use, whatever its health.
  for (const _UNIT& u : stUnit) n += u.inUse && u.avt.team == team ? 1 : 0;
  return n;
}

void StressField_FillTeam(int team, int want, int* next, int from, int span, bool unfallen) {
  const int kinds = team == kTeamPlayer ? kTroopKinds : (UnitNum > 0 ? UnitNum : 1);
  const int depth = stBattle.fieldDepth > 0 ? stBattle.fieldDepth : 1;
  if (span < 1) span = 1;
  // Tries stop at twice the number wanted, so a MakeUnit that keeps failing cannot hang the loop;
  // a failed try still moves the counter on.
  for (int have = StressField_CountTeam(team), tries = 0; have < want && tries < 2 * want; ++tries) {
    const int i = (*next)++;
    const int x = from + (i * 97) % span;
    const int y = stBattle.fieldTop + (i * 53) % depth;
    const int made = MakeUnit(team, i % kinds, x, y, 0, 0, 0);
    if (made < 0) continue;
    if (unfallen) stUnit[made].avt.hp = stUnit[made].avt.maxHp = kUnfallen;
    ++have;
  }
}

void StressField_HoldTheGates() {
  if (_AVATAR* c = GetChampionAvt()) c->hp = c->maxHp = kUnfallen;
  for (_TOWER& t : stTower) {
    if (t.inUse) t.hp = t.maxHp = kUnfallen;
  }
}

void StressField_Start(int bodies) {
  g_bodies = bodies > 0 ? bodies : 0;
  g_nextPlayer = g_nextEnemy = 0;
  StressField_HoldTheGates();
  StressField_TopUp();
}

// The player's side enters from its gate to past the middle, the enemy's
// from before the middle to its own end.
void StressField_TopUp() {
  if (g_bodies <= 0 || g.state != GS_PLAY) return;
  const int span = swMapW * 3 / 5;
  StressField_FillTeam(kTeamPlayer, g_bodies / 2, &g_nextPlayer, swMapW / 10, span, false);
  // The enemy takes the odd body: 301 splits into 150 and 151.
  StressField_FillTeam(kTeamEnemy, g_bodies - g_bodies / 2, &g_nextEnemy, swMapW * 3 / 10, span, false);
}

int StressField_Count() { return StressField_CountTeam(kTeamPlayer) + StressField_CountTeam(kTeamEnemy); }
