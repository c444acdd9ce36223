// stress_field.cpp — see stress_field.h.
#include "stress_field.h"

#include "player/flags.h"
#include "battle/battle.h"
#include "render/screen.h"
#include "units/units.h"
#include "world/world.h"

namespace {

constexpr float kUnfallen = 1.0e7f;

int g_bodies = 0;
int g_nextPlayer = 0;
int g_nextEnemy = 0;

int CountTeam(int team) {
  int n = 0;
  for (const _UNIT& u : stUnit) n += u.inUse && u.avt.team == team ? 1 : 0;
  return n;
}

// The player's side enters from its gate to past the middle, the enemy's
// from before the middle to its own end.
void TopUpTeam(int team, int want, int* next) {
  const int kinds = team == kTeamPlayer ? kTroopKinds : (UnitNum > 0 ? UnitNum : 1);
  const int depth = stBattle.fieldDepth > 0 ? stBattle.fieldDepth : 1;
  const int span = swMapW * 3 / 5;
  const int from = team == kTeamPlayer ? swMapW / 10 : swMapW * 3 / 10;
  for (int have = CountTeam(team), tries = 0; have < want && tries < 2 * want; ++tries) {
    const int i = (*next)++;
    const int x = from + (i * 97) % span;
    const int y = stBattle.fieldTop + (i * 53) % depth;
    if (MakeUnit(team, i % kinds, x, y, 0, 0, 0) >= 0) ++have;
  }
}

}  // namespace

void StressField_Start(int bodies) {
  g_bodies = bodies > 0 ? bodies : 0;
  g_nextPlayer = g_nextEnemy = 0;
  if (_AVATAR* c = GetChampionAvt()) c->hp = c->maxHp = kUnfallen;
  for (_TOWER& t : stTower) {
    if (t.inUse) t.hp = t.maxHp = kUnfallen;
  }
  StressField_TopUp();
}

void StressField_TopUp() {
  if (g_bodies <= 0 || g.state != GS_PLAY) return;
  TopUpTeam(kTeamPlayer, g_bodies / 2, &g_nextPlayer);
  TopUpTeam(kTeamEnemy, g_bodies - g_bodies / 2, &g_nextEnemy);
}

int StressField_Count() { return CountTeam(kTeamPlayer) + CountTeam(kTeamEnemy); }
