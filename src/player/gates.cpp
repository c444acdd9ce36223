// gates.cpp — the gates: each regains a little life every second and heals
// its keeper (the champion at home, the leader at the enemy's gate) while
// the keeper stands inside; every frame the gates' life is summed up for the
// HUD and the end test.
#include "avatar/avatar.h"
#include "effects/effects.h"
#include "player/battle_context.h"
#include "player/champion.h"
#include "player/flag_internal.h"
#include "player/flags.h"
#include "player/towers.h"
#include "render/sound_ids.h"
#include "units/units.h"

namespace {

constexpr float kHomeRegen = 1.0f;
constexpr float kEnemyRegen = 0.5f;
constexpr float kKeeperHeal = 10.0f;
constexpr float kKeeperSpirit = 1.0f;
constexpr int kFxHeal = 57;
constexpr int kFxBurstGround = 58, kFxBurstFlash1 = 59, kFxBurstFlash2 = 60;

struct GateSums {
  float homeHP, homeMaxHP;
  float enemyHP, enemyMaxHP;
};
GateSums g_gateSums;

_AVATAR* KeeperOf(const _TOWER* t) {
  if (t->side == kSidePlayer) return GetChampionAvt();
  _UNIT* leader = Battle().leaderUnit;
  return leader != nullptr && leader->inUse && leader->active ? &leader->avt : nullptr;
}

void HealKeeper(const _TOWER* t, _AVATAR* keeper) {
  if (keeper->hp < keeper->maxHp) {
    AddAvtHP(keeper, kKeeperHeal);
    const int x = static_cast<int>(keeper->obj.x);
    const int y = static_cast<int>(keeper->obj.y + keeper->obj.z);
    SetFX(kFxHeal, 1, x, y, 0, nullptr);
    PlayFXSoundRound(kSoundHeal, x, static_cast<int>(keeper->obj.z));
    if (Battle().phase == Running) {
      SetFX(kFxBurstGround, 0, x, y, 0, nullptr);
      SetFX(kFxBurstFlash1, 1, x, y, 0, nullptr);
      SetFX(kFxBurstFlash2, 1, x, y, 0, nullptr);
    }
  }
  if (t->side == kSidePlayer && keeper->mp < keeper->maxMp) AddAvtMP(keeper, kKeeperSpirit);
}

void RegainLife(_TOWER* t) {
  t->hp += t->side == kSidePlayer ? kHomeRegen : kEnemyRegen;
  if (t->hp > t->maxHp) t->hp = t->maxHp;
}

}  // namespace

void ClearGateSums() { g_gateSums = GateSums{}; }

/*
==============
DoGate
==============
*/
void DoGate(_TOWER* t) {
  if (t->newSecond != 0.0f) {
    RegainLife(t);
    _AVATAR* keeper = KeeperOf(t);
    if (keeper != nullptr && keeper->hp > 0.0f && IsColObj(&keeper->obj, &t->object)) HealKeeper(t, keeper);
  }
  if (t->side == kSidePlayer) {
    g_gateSums.homeHP += t->hp;
    g_gateSums.homeMaxHP += t->maxHp;
  } else {
    g_gateSums.enemyHP += t->hp;
    g_gateSums.enemyMaxHP += t->maxHp;
  }
}

void PublishGateSums() {
  BattleHk().setGateSums(g_gateSums.homeHP, g_gateSums.homeMaxHP, g_gateSums.enemyHP, g_gateSums.enemyMaxHP);
}
