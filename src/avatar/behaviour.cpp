// behaviour.cpp — the shared decision step of every body the player does not
// steer: find something to attack, walk to it or to a goal, hold formation
// when idle, and start an attack when the attack timer runs out.
#include <cmath>

#include "avatar/avatar.h"
#include "render/render.h"

namespace {

constexpr int kModeNoSearch = 2;   // enemies retreat; the player's side skips the search
constexpr int kModeEscort = 3;     // walk to the goal without engaging

// The facing has a magnitude of 2, so code that multiplies by dir divides it out: pace * 2 / 2 is
// full pace in RetreatStep, pace * 2 / 4 is half pace in IdleEnemy.
constexpr float kRight = 2.0f;
constexpr float kLeft = -2.0f;
constexpr int kIdleFrames = 3;
// A goal within 8 units to either side leaves the facing alone, so a body almost level with it
// does not keep turning round.
constexpr float kGoalDeadZone = 8.0f;
constexpr float kLeftFieldEdge = 32.0f;
constexpr float kWanderBackLimit = 480.0f;

// What one call of AI_Avt works from. SearchTargets may clear goal, which sends the body to
// MoveFreely; a set hit keeps it from steering on towards the goal.
struct Decision {
  _AVATAR* goal;
  _AVATAR* hit;     // the body found within reach, if any
  float pace;
};

bool IsCharmed(const _AVATAR* a) { return a->abnKind == ABN_CHARM; }
bool IsWalking(const _AVATAR* a) { return a->state >= AVT_WALK && a->state <= 5; }
bool IsStanding(const _AVATAR* a) { return a->state <= 2; }
bool IsWandering() { return Field().mode == Champion || Field().mode == Infinity; }

void Face(_AVATAR* a, float dir) {
  a->obj.dir = dir;
  a->obj.flip = dir != kLeft ? 1 : 0;
}

void Stand(_AVATAR* a) {
  SetAction(a, AVT_STAND);
  a->obj.vx = 0.0f;
  a->obj.vz = 0.0f;
}

void StartWalking(_AVATAR* a) {
  SetAction(a, AVT_WALK);
  a->aiCount = 0;
}

// --- target search -----------------------------------------------------------

void SearchTargets(_AVATAR* a, Decision* d) {
  const int reach = Trunc(a->range);
  // A charmed body searches its own team: team 0 gives 0 instead of 1.
  const int opposing = IsCharmed(a) ? a->team : 1 - a->team;

  if (d->goal != nullptr) {
    bool stopHere = false;
    // A goal at or past the right edge of the map is given up, and the player-side body moves
    // freely instead.
    if (a->team == 0 && d->goal->obj.x >= static_cast<float>(swMapW)) {
      d->goal = nullptr;
    } else if (IsUnitAttRange(&a->obj, &d->goal->obj, reach)) {
      a->attTarget = &d->goal->obj;
      d->hit = d->goal;
      // Only player-side bodies with a nonzero unitClass settle for the goal. For the others the
      // search below still runs, and a body it finds replaces the goal as target.
      stopHere = a->team == 0 && a->unitClass != 0;
    }
    if (stopHere) return;
  }

  _AVATAR* found = AvtHooks().searchAttackAvt(opposing, &a->obj, reach);
  if (found != nullptr) {
    a->attTarget = &found->obj;
    d->hit = found;
  }
  // A structure is the last choice, taken only when no body is in reach. It leaves hit empty.
  if (a->attTarget == nullptr) a->attTarget = AvtHooks().closeStructure(1 - a->team, &a->obj, reach);
}

// Enemies of the endless floors back off from a stronger champion.
void UpdateRetreat(_AVATAR* a) {
  const _AVATAR* champion = AvtHooks().championAvt();
  if (Field().mode != Infinity || champion == nullptr) return;

  const float d = std::fabs(a->obj.x - champion->obj.x);
  const float near = a->range * 2.0f / 3.0f;
  const float x = a->obj.x;
  const float mapW = static_cast<float>(swMapW);
  // With a range of 90 the champion must be nearer than 60. The roll comes last, so it is drawn
  // only when all else holds, and then succeeds about one call in ten.
  if (a->aiMode == 1 && a->hp < champion->hp && d < near && x > 156.0f && x < mapW - 156.0f && Rand(0, 100) < 10) {
    a->aiMode = 2;
    a->aiCount = 0;
  } else if (a->aiMode == 2) {
    // The edge margin is 128 here but 156 for starting, so a retreat begun near an edge does not
    // end at once. After more than 8 steps each further call has an even chance of ending it.
    if (d >= near || x <= 128.0f || x >= mapW - 128.0f || (a->aiCount > 8 && Rand(0, 2) == 0)) a->aiMode = 0;
  }
}

void RetreatStep(_AVATAR* a, float pace) {
  Face(a, kRight);
  if (a->action != AVT_WALK) SetAction(a, AVT_WALK);
  a->obj.vx = pace * a->obj.dir / 2.0f;
  a->obj.vz = 0.0f;
  ++a->aiCount;
}

// --- engaging and steering ------------------------------------------------

void Engage(_AVATAR* a) {
  Stand(a);
  a->aiMode = 1;
  a->aiCount = 0;
  // EngagedStep puts the body back on this x once. Zero means nothing is saved, and the cap keeps
  // the spot at least 16 units inside the right edge.
  a->savedX = Trunc(a->obj.x);
  if (a->savedX > swMapW - 16) a->savedX = swMapW - 16;
  if (a->team == 0) a->aiCount = static_cast<int8_t>(Trunc(a->attSpd));
}

// Landing exactly on the target is not passing it: from 10, a step of 3 passes 12 but not 13. A
// zero step never passes.
bool WouldPass(float from, float step, float to) {
  return (step > 0.0f && from + step > to) || (step < 0.0f && from + step < to);
}

void SteerToGoal(_AVATAR* a, const _AVATAR* goal, float pace) {
  _OBJECT* o = &a->obj;
  const float gx = goal->obj.x, gz = goal->obj.z;
  const double angle = GetRadian(o->x, o->z, gx, gz);
  // The angle is measured from the z axis, hence sine for x and cosine for z; together they give a
  // velocity of length pace.
  o->vx = static_cast<float>(std::sin(angle)) * pace;
  o->vz = static_cast<float>(std::cos(angle)) * pace;
  if (IsStanding(a) && (o->vx != 0.0f || o->vz != 0.0f)) StartWalking(a);
  if (!IsWalking(a)) return;

  if (o->vx != 0.0f) {
    if (o->x > gx + kGoalDeadZone) Face(a, kLeft);
    else if (o->x < gx - kGoalDeadZone) Face(a, kRight);
  }
  // An axis that would overshoot stops where it is, up to one step short: at x 100 with vx 5 and a
  // goal at 103, the body stays at 100.
  if (WouldPass(o->x, o->vx, gx)) o->vx = 0.0f;
  if (WouldPass(o->z, o->vz, gz)) o->vz = 0.0f;

  // Only movement towards an edge is stopped, so a body already beyond one can still walk back in.
  if ((o->vx < 0.0f && o->x + o->vx <= kLeftFieldEdge) || (o->vx > 0.0f && o->x + o->vx >= swMapW)) o->vx = 0.0f;
  const float depth = static_cast<float>(Field().fieldDepth);
  if ((o->vz < 0.0f && o->z + o->vz <= 0.0f) || (o->vz > 0.0f && o->z + o->vz >= depth)) o->vz = 0.0f;

  if (o->vx == 0.0f && o->vz == 0.0f) SetAction(a, AVT_STAND);
}

// --- free movement -----------------------------------------------------------

// Depth drifts back to the body's own lane: a step away from it turns round,
// and a step that would pass it lands on it.
void HeadForHomeZ(_AVATAR* a) {
  _OBJECT* o = &a->obj;
  const float home = static_cast<float>(a->homeZ);
  if (o->vz == 0.0f) return;
  if (o->z == home) {
    o->vz = 0.0f;
    return;
  }
  // With home 40, z 42 and vz 3 the body is moving away, so vz becomes -3; the step to 39 would
  // pass 40, so it lands there. The equal case must be handled first, as it has no direction home.
  const bool away = (o->vz > 0.0f) != (home > o->z);
  if (away) o->vz = -o->vz;
  if (WouldPass(o->z, o->vz, home)) {
    o->z = home;
    o->vz = 0.0f;
  }
}

// The line a player-side body holds: its reach short of the open field.
float FormationLine(const _AVATAR* a) { return static_cast<float>(Field().frontier) - a->range; }

// Returns false when the body stopped and the step ends.
bool WalkPlayerSide(_AVATAR* a) {
  _OBJECT* o = &a->obj;
  const float line = FormationLine(a);
  if ((o->vx > 0.0f && o->x > line) || (o->vx < 0.0f && o->x < line)) {
    Stand(a);
    // Already above kIdleFrames, so IdlePlayerSide can send the body back to the line on the next
    // call without a pause.
    a->aiCount = 4;
    return false;
  }
  if (WouldPass(o->x, o->vx, line)) {
    o->x = line;
    o->vx = 0.0f;
  }
  HeadForHomeZ(a);
  if (o->vx == 0.0f && o->vz == 0.0f) SetAction(a, AVT_STAND);
  return true;
}

void WalkEnemyInLine(_AVATAR* a) {
  HeadForHomeZ(a);
  if (a->obj.vx == 0.0f && a->obj.vz == 0.0f) SetAction(a, AVT_STAND);
}

void WanderEnemy(_AVATAR* a, float pace) {
  _OBJECT* o = &a->obj;
  if (o->z <= 0.0f || o->z >= static_cast<float>(Field().fieldDepth)) o->vz = -o->vz;
  const float frontier = static_cast<float>(Field().frontier);
  // Wandering keeps to a band behind the frontier: with the frontier at 1000, a body turns right
  // at 520 and left at 1000.
  if (o->x <= 0.0f || o->x <= frontier - kWanderBackLimit) {
    Face(a, kRight);
    o->vx = pace / 2.0f;
  } else if (o->x >= frontier) {
    Face(a, kLeft);
    o->vx = -pace / 2.0f;
  }
  ++a->aiCount;
  // The limit is rolled anew on every step, so a walk ends somewhere from its 24th to its 47th
  // step.
  if (a->aiCount >= Rand(24, 48)) {
    SetAction(a, AVT_STAND);
    a->aiCount = 0;
  }
}

void IdlePlayerSide(_AVATAR* a, float pace) {
  _OBJECT* o = &a->obj;
  ++a->aiCount;
  if (a->aiCount <= kIdleFrames) return;

  const float line = FormationLine(a);
  if (o->x < line) {
    Face(a, kRight);
    // A body less than a step from the line stays put instead of swinging across it: at 517 with
    // pace 4 and the line at 520, vx is 0.
    o->vx = o->x + pace >= line ? 0.0f : pace;
  } else if (o->x > line) {
    // Backs up to the line still facing the enemy.
    Face(a, kRight);
    o->vx = o->x - pace / 2.0f < line ? 0.0f : -pace / 2.0f;
  }
  const float home = static_cast<float>(a->homeZ);
  if (o->z < home) o->vz = pace / 2.0f;
  else if (o->z > home) o->vz = -pace / 2.0f;
  if (o->vx != 0.0f || o->vz != 0.0f) StartWalking(a);
}

void IdleEnemy(_AVATAR* a, float pace) {
  _OBJECT* o = &a->obj;
  ++a->aiCount;
  if (a->aiCount <= kIdleFrames) return;

  if (!IsWandering()) {
    Face(a, kLeft);
    o->vx = -pace;
    o->vz = 0.0f;
  } else {
    Face(a, Rand(0, 2) == 0 ? kLeft : kRight);
    if (Rand(0, 2) == 0) {
      o->vx = pace * o->dir / 4.0f;
      o->vz = 0.0f;
    } else {
      o->vx = 0.0f;
      o->vz = Rand(0, 2) == 0 ? pace / 4.0f : -pace / 4.0f;
    }
  }
  StartWalking(a);
}

void MoveFreely(_AVATAR* a, float pace) {
  if (IsWalking(a)) {
    if (a->team == 0) {
      if (!WalkPlayerSide(a)) return;
    } else if (IsWandering()) {
      WanderEnemy(a, pace);
    } else {
      WalkEnemyInLine(a);
    }
  }
  // Tested afresh, not as an else, so a body whose walk has just ended above can begin its idle
  // count in the same call.
  if (IsStanding(a)) {
    if (a->team == 0) IdlePlayerSide(a, pace);
    else IdleEnemy(a, pace);
  }
}

void BounceOffDepthEdges(_AVATAR* a) {
  _OBJECT* o = &a->obj;
  const float depth = static_cast<float>(Field().fieldDepth);
  if ((o->vz < 0.0f && o->z + o->vz <= 0.0f) || (o->vz > 0.0f && o->z + o->vz >= depth)) o->vz = -o->vz;
}

// --- the engaged step ----------------------------------------------------------

void ReturnToSavedX(_AVATAR* a) {
  if (a->savedX == 0) return;
  a->obj.x = static_cast<float>(a->savedX);
  a->savedX = 0;
}

void EngagedStep(_AVATAR* a) {
  // AI_Avt clears and searches for the target on every call, so none here means nothing is in
  // reach now. Mode 0 lets the body walk again from the next call.
  if (a->attTarget == nullptr) {
    a->aiMode = 0;
    a->aiCount = 0;
    ReturnToSavedX(a);
    return;
  }
  if (a->state == AVT_RUN || a->state == 12) {
    SetAction(a, AVT_RUN_STOP);
    return;
  }
  // Higher states are left to play out, and the attack timer below does not advance meanwhile.
  if (a->state > 5) return;

  Face(a, a->obj.x > a->attTarget->x ? kLeft : kRight);
  ReturnToSavedX(a);
  if (a->state != AVT_STAND) Stand(a);

  if (a->newTick) {
    ++a->attCount;
    // attSpd is an interval in ticks, so a smaller value attacks more often: at 20 the attack
    // starts on the twentieth tick counted from 0.
    if (a->attCount >= a->attSpd && a->state != AVT_SKILL) {
      a->attCount = 0;
      SetAction(a, AVT_SKILL);
      a->obj.vx = a->obj.vz = 0.0f;
    }
  }
}

}  // namespace

/*
==============
AI_Avt

goal: the body to walk to or fight (may be none). mode 0 and 1 normal; 2 an
enemy retreats, the player's side skips the search; 3 walk to the goal
without engaging.
==============
*/
void AI_Avt(_AVATAR* a, _AVATAR* goal, int mode) {
  if (a == nullptr) return;
  // Cleared before the early return, so a dead, struck or stopping body holds no target from an
  // earlier call.
  a->attTarget = nullptr;
  if (a->hp <= 0.0f || (a->state >= AVT_HIT && a->state <= AVT_DYING) || a->state == AVT_RUN_STOP) return;

  Decision d{goal, nullptr, a->speed + a->speedBonus};
  if (a->team == 0) {
    if (mode != kModeNoSearch) SearchTargets(a, &d);
  } else {
    // Runs before the mode test because it may start or end the retreat; a body whose retreat ends
    // here searches for targets in this same call.
    UpdateRetreat(a);
    if (a->aiMode == 2 || mode == kModeNoSearch) {
      RetreatStep(a, d.pace);
      return;
    }
    SearchTargets(a, &d);
  }

  if (a->aiMode == 0 || mode == kModeEscort) {
    if (a->attTarget != nullptr) {
      if (mode != kModeEscort && a->aiMode == 0) Engage(a);
      else if (mode == kModeEscort && a->state != AVT_STAND) Stand(a);
    }
    // With a goal still set and a body in reach, neither branch runs and the body holds its place.
    if (d.goal != nullptr && d.hit == nullptr) SteerToGoal(a, d.goal, d.pace);
    else if (d.goal == nullptr) MoveFreely(a, d.pace);
    BounceOffDepthEdges(a);
  }

  // Engage may have set mode 1 in the block above, so both blocks can run in one call; EngagedStep
  // then stops any walk MoveFreely began.
  if (a->aiMode == 1 && mode != kModeEscort) EngagedStep(a);
}
