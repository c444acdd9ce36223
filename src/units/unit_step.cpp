// unit_step.cpp — the per-frame update of every unit: leaders' reports,
// revival and appearance waits, dying, death, the decision, channelled
// skills, the self-destructors' burst, movement and animation, the attack
// check, and the counts the battle reads back each frame.
//
// Depends on the avatar's movement and animation, the behaviours and melee
// checks of this folder, the fog, the player record and the drops.
#include <cmath>

#include "effects/effects.h"
#include "render/render.h"
#include "render/screen.h"
#include "render/sound_ids.h"
#include "units/units.h"
#include "units/units_internal.h"
#include "world/world.h"

namespace {

constexpr int kFxAppearGround = 58;
constexpr int kFxAppearFlash1 = 59;
constexpr int kFxAppearFlash2 = 60;
constexpr int kReviveBlinkFrames = 48;
constexpr int kInfinityReviveSec = 25;
constexpr int kReviveSecPerDeath = 10;
constexpr int kBomberBlink = 19;
constexpr int kBomberBurstFrame = 18;
constexpr int kSideStepFrames = 5;
constexpr int kRightEdgeMargin = 8;
constexpr int kLeftRetreatEdge = 8;
constexpr int kAssassinSight = 96;
constexpr int kCollectRange = 96;
constexpr int kBarricadeKnockback = 24;
constexpr float kSoldierPlace = 0.25f;
constexpr float kHeroPlace = 1.0f;

void PlayAppearance(const _AVATAR* a) {
  const int x = TruncI(a->obj.x);
  const int y = TruncI(a->obj.y + a->obj.z);
  SetFX(kFxAppearGround, 0, x, y, 0, nullptr);
  SetFX(kFxAppearFlash1, 1, x, y, 0, nullptr);
  SetFX(kFxAppearFlash2, 1, x, y, 0, nullptr);
}

void ReportLeader(_UNIT* u) {
  _AVATAR* a = &u->avt;
  if (Field().mode == Attack && Field().phase == Finishing) a->hp = 0.0f;
  UnitHk().leaderSeen(a);
}

// Returns true while the unit waits to revive (it does nothing else).
bool RunReviveWait(_UNIT* u) {
  if (u->reviveSec <= 0) return false;
  u->appearDelay = 1;
  if (u->newSecond) {
    --u->reviveSec;
    if (u->reviveSec <= 0) {
      u->reviveSec = 0;
      if (IsChampionUnit(u)) {
        UnitHk().championRevived();
        if (Field().mode != Infinity) {
          SetAction(&u->avt, AVT_STAND);
          u->avt.blinkFrames = kReviveBlinkFrames;
        }
      }
    }
  }
  if (IsChampionUnit(u) && u->reviveSec > 0 && Field().seconds % 2 == 1 && u->newSecond) PlayAppearance(&u->avt);
  return true;
}

// Returns true while the unit waits to appear.
bool RunAppearDelay(_UNIT* u) {
  if (u->appearDelay <= 0) return false;
  if (IsEnemyUnit(u) && Field().phase == Finishing) return true;
  --u->appearDelay;
  if (u->appearDelay == 0) PlayAppearance(&u->avt);
  return true;
}

void CountDownTimers(_UNIT* u) {
  if (u->newSecond && u->avt.state <= 5 && u->skillCooldown > 0) --u->skillCooldown;
  --u->comboTimer;
  if (u->comboTimer < 1) {
    u->comboTimer = 0;
    u->comboStep = 0;
  }
}

// The fallen champion lies down to wait for its revival.
void StartChampionRevival(_UNIT* u) {
  int seconds = kInfinityReviveSec;
  if (Field().mode != Infinity) {
    seconds = kReviveSecPerDeath;
    if (Field().deaths > 0) seconds += kReviveSecPerDeath * (Field().deaths - 1);
    if (Field().mode != Champion) {
      UnitHk().placeChampion();
      if (GetChampionUnit() != nullptr) u = GetChampionUnit();
    }
  }
  SetAction(&u->avt, AVT_REVIVE_WAIT);
  u->avt.frame = 0;
  u->reviveSec = seconds;
  u->reviveMax = seconds;
  UpdateAvtAni(&u->avt);
}

// Returns true when the dying action is still playing or has just ended.
bool RunDying(_UNIT* u) {
  _AVATAR* a = &u->avt;
  if (a->state != AVT_DYING) return false;
  // The dying action's own length: the body's frame count may still be
  // that of the action it fell from.
  ++a->stateCount;
  if (a->stateCount >= GetAvtMotMaxAniFrame(a->avtMot, AVT_DYING)) {
    if (!IsChampionUnit(u)) {
      DestroyUnit(u);
      return true;
    }
    StartChampionRevival(u);
    return true;
  }
  UpdateAvtAni(a);
  return true;
}

void ShatterBody(_AVATAR* a, int spreadX, int upSpeed, float scale) {
  const int sprite = GetAvtMotSprite(a->avtMot, AVT_HIT, 0);
  MakeAvtParicle(a, sprite, a->obj.flip, scale, scale, spreadX, upSpeed, 2);
}

// Returns true when the unit's health ran out this frame.
bool RunDeath(_UNIT* u) {
  _AVATAR* a = &u->avt;
  if (a->hp > 0.0f) return false;
  if (IsEnemyUnit(u)) {
    const EnemyRow* row = GetEnemyRow(a->kind);
    const int base = row != nullptr ? row->deathSound : 0;
    const int sound = base == 0 ? kSoundDefaultDeath : base + Rand(0, 2);
    AvtHooks().playSoundAt(sound, TruncI(a->obj.x), TruncI(a->obj.z));
    ShatterBody(a, Rand(6, 9), -Rand(48, 72), a->scale);
    const bool boss = u->isBoss != 0;
    DestroyUnit(u);
    if (boss) UnitHk().leaderGone();
  } else {
    SetAction(a, AVT_DYING);
  }
  return true;
}

// A channelled skill holds the body in place; the champion may still be
// steered toward the point the player touched.
void RunChannel(_UNIT* u) {
  _AVATAR* a = &u->avt;
  ++a->aiCount;
  if (a->aiCount % 8 == 0) AvtHooks().playSoundAt(kSoundChannelFirst + a->aiCount % kChannelSounds, TruncI(a->obj.x), TruncI(a->obj.z));
  if (u->newSecond) ++u->channelSec;

  if (u->channelSec >= GetSkillBuffSec(&a->skill)) {
    SetAction(a, AVT_STAND);
    u->channelSec = 0;
    StopAvt(a);
    return;
  }
  StopAvt(a);
  const float tx = UnitHk().orderX();
  const float tz = UnitHk().orderZ();
  if (tx == 0.0f || tz == 0.0f) return;
  const float step = static_cast<float>(a->skill.step);
  if (std::fabs(tx - a->obj.x) <= 16.0f + step && std::fabs(tz - a->obj.z) <= 16.0f + step) {
    UnitHk().stopWalk();
    return;
  }
  const double angle = GetRadian(a->obj.x, a->obj.z, tx, tz);
  a->obj.vx = static_cast<float>(std::sin(angle)) * step;
  a->obj.vz = static_cast<float>(std::cos(angle)) * step;
}

// Returns true when the unit was freed.
bool RunDecision(_UNIT* u) {
  _AVATAR* a = &u->avt;
  if (a->state < AVT_SKILL) {
    if (IsEnemyUnit(u)) {
      AI_Enemy(u);
    } else if (u->castOnce) {
      ++a->stateCount;
      if (a->stateCount >= a->frameCount - 1) {
        FreeUnit(u);
        return true;
      }
    } else {
      AI_Unit(u);
    }
  } else if (a->skill.skillKind == kSkillKindChannelled) {
    RunChannel(u);
  }
  return false;
}

// Returns true when the unit was freed.
bool RunEnemySpecials(_UNIT* u) {
  _AVATAR* a = &u->avt;
  if (IsBomber(u) && a->state == AVT_SKILL) {
    a->blinkFrames = kBomberBlink;
    if (a->frame == kBomberBurstFrame) {
      ShatterBody(a, 8, -80, 0.0f);
      StopAvt(a);
      UnitHk().enemyRemoved();
      FreeUnit(u);
      return true;
    }
  }
  if (IsAssassin(u) && u->hideMove == 1) {
    const int before = a->stateCount;
    ++a->stateCount;
    if (before > kSideStepFrames) {
      a->obj.vz = 0.0f;
      u->hideMove = 0;
    }
  }
  return false;
}

// Returns true when the unit was freed.
bool KeepEnemyOnField(_UNIT* u) {
  if (g.state != GS_PLAY) return false;
  _OBJECT* o = &u->avt.obj;
  const float left = static_cast<float>(Field().baseZone);
  const float right = static_cast<float>(swMapW - kRightEdgeMargin);
  if (o->vx < 0.0f && o->x < left) {
    o->x = left;
    o->vx = 0.0f;
  } else if (o->vx > 0.0f && o->x > right) {
    o->x = right;
    o->vx = 0.0f;
    if (u->avt.aiMode == 2) {
      if (!u->isBoss) {
        FreeUnit(u);
        return true;
      }
      u->avt.aiMode = 0;
      SetAction(&u->avt, AVT_STAND);
      StopAvt(&u->avt);
    }
  }
  return false;
}

void KeepBarricadeBody(_UNIT* u) {
  _AVATAR* a = &u->avt;
  a->obj.body.x0 = -40;
  a->obj.body.z0 = -24;
  a->obj.body.z1 = 24;
  if (IsUnitFamilyRank(u, EnemyFamily::Barricade, kRankArmedBarricade)) {
    a->skill.abnCode = ABN_KNOCKBACK;
    a->skill.abnSec = kBarricadeKnockback;
    CheckUnitCol(u);
  }
}

void UpdateAssassinSight(_UNIT* u) {
  const _UNIT* c = GetChampionUnit();
  u->invisible = 1;
  if (c == nullptr || !c->active) return;
  const _OBJECT& o = u->avt.obj;
  const _OBJECT& co = c->avt.obj;
  if (GetDistance(o.x, o.y + o.z, co.x, co.y + co.z) <= kAssassinSight) u->invisible = 0;
}

// Returns true when the unit was freed.
bool EnemyBookkeeping(_UNIT* u) {
  UnitHk().enemyCounted(u);
  // A Champion-mode enemy knocked past the open part of the field would
  // stand hidden in the clouds, out of every search, and its section could
  // never be finished: like the player's side, it is kept at the frontier.
  // The leader is the exception: it waits at the far end until the last
  // section opens.
  if (Field().mode == Champion && !u->isBoss && u->avt.obj.x > static_cast<float>(Field().frontier)) {
    u->avt.obj.x = static_cast<float>(Field().frontier);
  }
  u->fogged = UnitHk().inFog(&u->avt) ? 1 : 0;
  if (IsUnitFamilyRank(u, EnemyFamily::Wolf, kRankRedWolf)) CheckUnitCol(u);
  if (KeepEnemyOnField(u)) return true;
  if (u->barricade) KeepBarricadeBody(u);
  if (IsAssassin(u)) UpdateAssassinSight(u);
  return false;
}

// Returns true when the unit was freed.
bool PlayerBookkeeping(_UNIT* u) {
  _AVATAR* a = &u->avt;
  const float frontier = static_cast<float>(Field().frontier);
  if (a->unitClass == kClassMarcher && a->obj.x >= frontier) {
    FreeUnit(u);
    return true;
  }
  if (Field().mode == Champion && a->obj.x > frontier) a->obj.x = frontier;
  if (a->aiMode == 2 && a->obj.x < static_cast<float>(kLeftRetreatEdge)) {
    FreeUnit(u);
    return true;
  }
  UnitHk().allyCounted();
  if (IsChampionUnit(u)) return false;
  // A marching squad was called without taking a place, so it counts none.
  if (a->unitClass == kClassSoldier) {
    UnitHk().troopCounted(kSoldierPlace, -1);
  } else if (a->unitClass == kClassHero) {
    UnitHk().troopCounted(kHeroPlace, a->kind);
    UnitHk().collectDrops(&a->obj, kCollectRange);
  }
  return false;
}

void StepUnit(_UNIT* u) {
  _AVATAR* a = &u->avt;
  if (IsEnemyUnit(u) && u->isBoss) ReportLeader(u);

  u->active = 0;
  u->newSecond = Field().seconds != u->lastSecond ? 1 : 0;
  if (u->newSecond) u->lastSecond = Field().seconds;

  if (RunReviveWait(u)) return;
  if (RunAppearDelay(u)) return;

  u->active = 1;
  u->fogged = 0;
  CountDownTimers(u);

  if (RunDying(u)) return;
  if (RunDeath(u)) return;
  if (RunDecision(u)) return;
  if (IsEnemyUnit(u) && RunEnemySpecials(u)) return;

  MoveAvt(a);
  UpdateAvtAni(a);
  if (a->action > 26) {
    CheckUnitAtt(u);
    if (!u->inUse) return;
  }

  if (IsEnemyUnit(u)) EnemyBookkeeping(u);
  else PlayerBookkeeping(u);
}

// Steps the units of a team made up to madeBefore, so that a unit made
// while the roster is walked acts from the next frame on, whatever record
// it took.
void StepTeam(int team, uint32_t madeBefore) {
  for (_UNIT& u : stUnit) {
    if (!u.inUse || u.avt.team != team || u.madeNo > madeBefore) continue;
    SetSteppingUnit(&u);
    StepUnit(&u);
  }
  SetSteppingUnit(nullptr);
}

}  // namespace

/*
==============
DoUnitAll

The player's side moves first, so the enemy sees where it went. A unit
made during either side's step waits for the next frame.
==============
*/
void DoUnitAll() {
  UnitHk().beginCount();
  const uint32_t madeBefore = g_unitsMade;
  OpenUnitIndex();
  StepTeam(kTeamPlayer, madeBefore);
  StepTeam(kTeamEnemy, madeBefore);
  CloseUnitIndex();
}

/*
==============
DoUnit
==============
*/
void DoUnit(int team) { StepTeam(team, g_unitsMade); }
