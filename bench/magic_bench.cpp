// magic_bench.cpp — the magic of a battle frame, headless, on the built
// data: N magic objects of the champion's skills (thrown spears, seeking
// spears, falling fire spears and storms) fly through a full roster of 512
// bodies. One iteration tops the table back up to N, then runs the magic
// step (movement and the hit test of every magic against the roster), the
// depth sort and the draw pass. Read the median of BM_MagicFrame/40 (a busy
// battle) and /256 (a full table).
#include <benchmark/benchmark.h>

#include <cstring>
#include <string>

#include "avatar/avatar.h"
#include "battle/battle.h"
#include "bench_engine.h"
#include "magic/magic.h"
#include "player/champion.h"
#include "render/render.h"
#include "shell/engine/engine.h"
#include "shell/shell.h"
#include "units/units.h"
#include "world/world.h"

namespace {

constexpr int kChampionMotion = 1;
constexpr int kFirstChampionSkill = 4;
constexpr int kChampionSkills = 16;

bool StartEngine() {
  if (!StartBuiltDataEngine()) return false;
  InitGraphic();
  return true;
}

_SKILL g_skills[kChampionSkills];
int g_skillCount = 0;

// The champion on the left, 511 bodies that never fall spread over the field.
void SetField(_AVTMOT* champion) {
  swTY = 266;
  swTH = 240;
  swMapW = 3000;
  stBattle = BattleRecord{};
  stBattle.fieldDepth = 240;
  stBattle.fieldTop = 266;
  std::memset(&pm, 0, sizeof(pm));
  InitObjPtr();
  InitUnitAll();
  InitMagicAll();
  for (int i = 0; i < kMaxUnits; ++i) {
    _UNIT& u = stUnit[i];
    u.inUse = 1;
    u.active = 1;
    _AVATAR& a = u.avt;
    a.team = i == 0 ? kTeamPlayer : kTeamEnemy;
    a.hp = a.maxHp = 1e9f;
    a.obj.owner = i;
    a.obj.x = i == 0 ? 200.0f : 300.0f + static_cast<float>((i * 97) % 2400);
    a.obj.y = 266.0f;
    a.obj.z = static_cast<float>((i * 53) % 240);
    a.obj.body = _BOX{-10, -50, -4, 10, 0, 4};
    a.obj.dir = i == 0 ? 2.0f : -2.0f;
    a.obj.flip = i == 0 ? 1 : 0;
  }
  _AVATAR& c = stUnit[0].avt;
  c.avtMot = champion;
  c.scale = 1.0f;
  c.range = 80.0f;
  c.attMin = c.attMax = 30.0f;
  SetChampionAvt(&c);
}

void TopUp(int n, int* next) {
  _AVATAR* c = &stUnit[0].avt;
  int live = 0;
  for (const _MAGIC& m : Magic) live += m.inUse ? 1 : 0;
  while (live < n) {
    _SKILL* s = &g_skills[(*next)++ % g_skillCount];
    _OBJECT* target = &stUnit[1 + (*next * 7) % (kMaxUnits - 1)].avt.obj;
    if (!MakeAvtMagic1(0, kTeamPlayer, c, s, target)) break;
    ++live;
  }
}

void BM_MagicFrame(benchmark::State& state) {
  static const bool started = StartEngine();
  if (!started) {
    state.SkipWithError("the headless engine did not start");
    return;
  }
  ResetAvtMotDB();
  InitAvtMotDB();
  _AVTMOT* champion = LoadAvMot(kChampionMotion);
  if (champion == nullptr || !champion->inUse) {
    state.SkipWithError("the champion's motion file is not in the data directory");
    return;
  }
  g_skillCount = 0;
  for (int k = 0; k < kChampionSkills; ++k) {
    _SKILL s;
    if (GetSkill(&s, &champion->mot, kFirstChampionSkill + k) && s.magicType != 0) {
      s.level = 10;
      g_skills[g_skillCount++] = s;
    }
  }
  if (g_skillCount == 0) {
    state.SkipWithError("the champion has no magic skills");
    return;
  }

  SetField(champion);
  const int n = static_cast<int>(state.range(0));
  int next = 0;
  for (auto _ : state) {
    Eng_RemoveAllChildren();
    TopUp(n, &next);
    MoveMagicAll();
    DarwObjPtr();
    DrawMagicAurora();
    for (_UNIT& u : stUnit) {
      if (u.avt.blinkFrames > 0) --u.avt.blinkFrames;
      if (u.avt.blinkFrames2 > 0) --u.avt.blinkFrames2;
      u.avt.abnKind = 0;
    }
    ++swFrame;
  }
  InitMagicAll();
  InitUnitAll();
  InitObjPtr();
  SetChampionAvt(nullptr);
}
BENCHMARK(BM_MagicFrame)->Arg(40)->Arg(256)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
