// player_scene.cpp — see player_scene.h.
//
// The fight is held in the left half of the field: troops enter just ahead
// of the home gate, enemies a few hundred pixels on, the flags stand in
// between and the champion among its troops. The champion and the home
// gate are made too strong to fall, so the scene keeps its size for as
// many frames as it is played.
#include "player_scene.h"

#include "avatar/avatar.h"
#include "battle/battle.h"
#include "flow/flow.h"
#include "magic/magic.h"
#include "player/bullets.h"
#include "player/champion.h"
#include "player/flags.h"
#include "shell/engine/engine.h"
#include "shell/shell.h"
#include "shell/touch.h"
#include "units/slots.h"
#include "units/units.h"
#include "world/world.h"

namespace {

constexpr int kFramesPerSecond = 15;
constexpr int kFramesPerTick = 3;

constexpr int kTroopX = 180;
constexpr int kEnemyX = 520;
constexpr int kSpread = 160;      // troops and enemies enter over this many pixels
constexpr int kFlagX = 260;
constexpr int kFlagStep = 40;
constexpr int kChampionX = 300;
constexpr float kUnfallen = 1.0e7f;
constexpr int kShotRise = 16;     // shots leave a flag from its top; poison from its foot

// Two flags of each attack kind: fire, ice, poison and the storm's rays.
constexpr int kAttackFlagRows[kSceneFlags] = {22, 14, 16, 18, 22, 14, 16, 18};

_SKILL g_magicSkills[kChamSkillsUsed];
int g_magicSkillCount = 0;
int g_nextSkill = 0;
int g_nextKind = 0;
int g_nextShooter = 0;
_TOWER* g_flags[kSceneFlags];

int FieldDepth() { return stBattle.fieldDepth > 0 ? stBattle.fieldDepth : 1; }

int CountUnits(int team) {
  const _UNIT* champion = GetChampionUnit();
  int n = 0;
  for (const _UNIT& u : stUnit) {
    if (u.inUse && u.avt.hp > 0.0f && &u != champion && u.avt.team == team) ++n;
  }
  return n;
}

int CountMagic() {
  int n = 0;
  for (const _MAGIC& m : Magic) n += m.inUse ? 1 : 0;
  return n;
}

bool IsSceneFlag(const _TOWER* t, int row) { return t != nullptr && t->inUse && t->row == row && t->hp > 0.0f; }

// The champion's skills that release magic, summons left out: they would
// add bodies the scene does not count.
void CollectMagicSkills(_AVATAR* champion) {
  g_magicSkillCount = 0;
  if (champion->avtMot == nullptr) return;
  for (int k = kFirstActiveSkill; k < kChamSkillsUsed; ++k) {
    _SKILL s;
    if (GetSkill(&s, &champion->avtMot->mot, champion->skillBase + k) == 0) continue;
    if (s.magicType == 0 || s.magicType == kMagicSummon) continue;
    s.level = 10;
    g_magicSkills[g_magicSkillCount++] = s;
  }
}

void TopUpUnits(int team, int want, int baseX) {
  const int kinds = team == kTeamPlayer ? kTroopKinds : (UnitNum > 0 ? UnitNum : 1);
  for (int have = CountUnits(team), tries = 0; have < want && tries < want; ++tries) {
    const int i = g_nextKind++;
    const int x = baseX + (i * 37) % kSpread;
    const int y = stBattle.fieldTop + (i * 53) % FieldDepth();
    if (MakeUnit(team, i % kinds, x, y, 0, 0, 0) >= 0) ++have;
  }
}

void TopUpFlags() {
  for (int i = 0; i < kSceneFlags; ++i) {
    if (IsSceneFlag(g_flags[i], kAttackFlagRows[i])) continue;
    const int depth = FieldDepth() * (1 + 2 * (i % 4)) / 8;
    g_flags[i] = MakeTower(kSidePlayer, kAttackFlagRows[i], kFlagX + kFlagStep * (i / 2), stBattle.fieldTop + depth, 0);
  }
}

// The champion casts at the enemies in turn.
void TopUpMagic() {
  _AVATAR* champion = GetChampionAvt();
  if (champion == nullptr || g_magicSkillCount == 0) return;
  for (int live = CountMagic(), tries = 0; live < kSceneMagic && tries < kSceneMagic; ++tries) {
    _OBJECT* target = nullptr;
    const int start = g_nextSkill * 7;
    for (int j = 0; j < kMaxUnits && target == nullptr; ++j) {
      _UNIT& u = stUnit[(start + j) % kMaxUnits];
      if (u.inUse && u.avt.team == kTeamEnemy && u.avt.hp > 0.0f) target = &u.avt.obj;
    }
    _SKILL* s = &g_magicSkills[g_nextSkill++ % g_magicSkillCount];
    if (MakeAvtMagic1(0, kTeamPlayer, champion, s, target) == 0) break;
    live = CountMagic();
  }
}

int CountBullets() {
  int n = 0;
  for (const _BULLET& b : stBullet) n += b.inUse ? 1 : 0;
  return n;
}

// Between their own shots the flags fire more, each at the nearest enemy
// in its reach, the way its own shots are aimed.
void TopUpBullets() {
  for (int live = CountBullets(), tries = 0; live < kSceneBullets && tries < kSceneFlags; ++tries) {
    const int i = g_nextShooter++ % kSceneFlags;
    _TOWER* t = g_flags[i];
    if (!IsSceneFlag(t, kAttackFlagRows[i])) continue;
    _OBJECT* aim = SearchCloseUnitObj(kTeamEnemy, &t->object, t->db.range);
    if (aim == nullptr) continue;
    const int kind = t->db.type - TOWER_FIRE;
    const int rise = t->db.type == TOWER_POISON ? 0 : kShotRise;
    if (MakeBullet(kSidePlayer, kind, IsRayBullet(kind) ? 1 : 0, &t->object, 0, -rise, 0, aim) == nullptr) break;
    live = CountBullets();
  }
}

}  // namespace

bool SetUpPlayerScene(int stage) {
  if (StartStageBattle(stage) != 0) return false;
  stBattle.phase = Running;
  stBattle.objectiveShown = 1;

  _AVATAR* champion = GetChampionAvt();
  if (champion == nullptr) return false;
  champion->hp = champion->maxHp = kUnfallen;
  champion->obj.x = static_cast<float>(kChampionX);
  for (_TOWER& t : stTower) {
    if (t.inUse && IsHomeGate(&t)) t.hp = t.maxHp = kUnfallen;
  }
  CollectMagicSkills(champion);
  if (g_magicSkillCount == 0) return false;

  for (_TOWER*& f : g_flags) f = nullptr;
  g_nextSkill = 0;
  g_nextKind = 0;
  g_nextShooter = 0;
  TopUpPlayerScene();
  return true;
}

void TopUpPlayerScene() {
  TopUpUnits(kTeamPlayer, kSceneTroops, kTroopX);
  TopUpUnits(kTeamEnemy, kSceneEnemies, kEnemyX);
  TopUpFlags();
  TopUpMagic();
  TopUpBullets();
}

void PlayerSceneFrame(long frame) {
  Eng_RemoveAllChildren();
  InitMBtn();
  PlayGame();
  RenderGame();
  PlayBattle();
  if (frame % kFramesPerSecond == 0) PlayBattleSec();
  if (frame % kFramesPerTick == 0) PlayBattleSysSec();
}

PlayerSceneCounts CountPlayerScene() {
  PlayerSceneCounts c{};
  const _AVATAR* champion = GetChampionAvt();
  c.champion = champion != nullptr && champion->hp > 0.0f ? 1 : 0;
  c.troops = CountUnits(kTeamPlayer);
  c.enemies = CountUnits(kTeamEnemy);
  for (int i = 0; i < kSceneFlags; ++i) c.flags += IsSceneFlag(g_flags[i], kAttackFlagRows[i]) ? 1 : 0;
  c.magic = CountMagic();
  c.bullets = CountBullets();
  return c;
}
