// unit_tables_fuzz.cpp — feeds arbitrary bytes as the champion/troop table
// and as the enemy table, then reads every stat the menus and the battle
// derive from each row at every troop level.
#include <cstddef>
#include <cstdint>
#include <initializer_list>

#include "avatar/avatar.h"
#include "fuzz_kit.h"
#include "progress/progress.h"
#include "units/units.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  FuzzOpenEngine();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (!FuzzWriteDataFile("t.mot", data, size)) return 0;
  double sum = 0;
  const int heroes = LoadHeroTable("t.mot");
  for (int k = 0; k < heroes; ++k) {
    for (const int level : {0, 1, 2, 20, 21}) {
      sum += GetHeroMaxHP(k, level) + GetHeroMaxMP(k, level) + GetHeroAtt(k, level) + GetHeroDef(k, level) +
             GetHeroAttSpd(k, level);
      _AVATAR a{};
      a.team = kTeamPlayer;
      UpdateAvtSt(&a, level, k);
      sum += a.hp;
    }
    sum += GetHeroSpd(k) + GetHeroRange(k) + GetTroopGold(k) + GetTroopUseMP(k) + GetTroopDelay(k) +
           GetTroopType(k) + GetUnitPictureShift(kTeamPlayer, k);
    GetTroopName(k);
  }
  const int enemies = LoadEnemyTable("t.mot");
  for (int k = 0; k < enemies; ++k) {
    for (const int level : {0, 1, 2, 40}) {
      for (int i = 0; i < 4; ++i) sum += GetEnemyState(k, i, level);
      _AVATAR a{};
      a.team = kTeamEnemy;
      UpdateAvtSt(&a, level, k);
      sum += a.hp + a.attMin;
    }
    sum += GetEnemyUnitID(k) + GetUnitPictureShift(kTeamEnemy, k);
  }
  return sum == -1.0 ? 1 : 0;
}
