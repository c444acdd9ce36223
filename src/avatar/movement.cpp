// movement.cpp — the per-frame physical step of a body: the second and tick
// flags, bringing the action and the state together, the abnormal state,
// the frame's boxes and displacement, gravity, and what the states do once
// the body has moved.
#include <cmath>

#include "avatar/avatar.h"

namespace {

constexpr int kFxStance = 16;
constexpr int kLandingFrames = 16;
constexpr float kJumpBackPace = -2.0f;
constexpr float kDepthMargin = 8.0f;

bool OnGround(const _AVATAR* a) { return a->obj.y == static_cast<float>(swTY); }

void StopFlat(_AVATAR* a) {
  a->obj.vx = 0.0f;
  a->obj.vz = 0.0f;
}

void UpdateBattleFlags(_AVATAR* a) {
  a->newSecond = Field().seconds != a->lastSecond ? 1 : 0;
  if (a->newSecond) {
    a->lastSecond = Field().seconds;
    DoAvtBuffSec(a);
  }
  a->newTick = Field().ticks != a->lastTick ? 1 : 0;
  if (a->newTick) a->lastTick = Field().ticks;
}

// An action that followed by itself (or was set directly) becomes the state.
void AlignActionAndState(_AVATAR* a) {
  if (a->action <= AVT_READY + 1) {
    a->action = AVT_STAND;
    a->state = AVT_STAND;
    if (a->aiMode == 1) a->action = AVT_READY;
  } else if (a->action <= 15 && a->action != a->state) {
    SetAction(a, a->action);
  }

  if (a->state <= AVT_READY + 1 && OnGround(a)) StopFlat(a);

  if (a->state == AVT_HIT) {
    if (OnGround(a)) {
      ++a->stateCount;
      if (a->stateCount > 1) a->obj.vx = 0.0f;
      a->obj.vz = 0.0f;
    } else {
      SetAction(a, AVT_FALL);
    }
  }
}

void RunStateAfterMove(_AVATAR* a) {
  switch (a->state) {
    case AVT_DYING:
      a->obj.vx = a->obj.vy = a->obj.vz = 0.0f;
      break;
    case AVT_STANCE:
      ++a->stateCount;
      if (a->stateCount % 8 == 0) AvtHooks().setFX(kFxStance, 1, 0, a->obj.body.y0, a->obj.flip, &a->obj);
      break;
    case AVT_JUMP: {
      const int before = a->stateCount;
      ++a->stateCount;
      if (before == 1 && a->obj.vx == 0.0f) a->obj.vx = kJumpBackPace * a->obj.dir;
      break;
    }
    case AVT_FALL:
      if (a->obj.y >= static_cast<float>(swTY)) {
        StopFlat(a);
        SetAction(a, AVT_LANDING);
        a->stateCount = 0;
      }
      break;
    default:
      break;
  }

  if (a->action == AVT_LANDING) {
    if (OnGround(a)) StopFlat(a);
    if (a->abnKind == 0) {
      ++a->stateCount;
      if (a->stateCount >= kLandingFrames) SetAction(a, AVT_STAND);
    }
  }
}

// On every frame of a skill that carries an attack box the skill's magic is
// released, or a plain blow's sound plays.
void RunAttackFrame(_AVATAR* a) {
  const _SKILL& s = a->skill;
  if (s.magicType != 0) {
    if (s.delay == 0) AvtHooks().makeMagic(a->team, a, nullptr);
  } else if (s.sound > 0) {
    AvtHooks().playSoundAt(s.sound, static_cast<int>(a->obj.x), static_cast<int>(a->obj.z));
  }
}

void ClampDepth(_AVATAR* a) {
  const float deepest = static_cast<float>(Field().fieldDepth) - kDepthMargin;
  if (a->obj.z < kDepthMargin) a->obj.z = kDepthMargin;
  if (a->obj.z > deepest) a->obj.z = deepest;
}

// A standing body below a third of its full health stands weary. hp x 3 is
// compared with maxHp in double, which is exact where maxHp / 3 would round.
bool IsBelowAThird(const _AVATAR* a) { return static_cast<double>(a->hp) * 3.0 < static_cast<double>(a->maxHp); }

}  // namespace

/*
==============
MoveAvt

Called once a frame for every live unit, after its decision and before its
animation step.
==============
*/
void MoveAvt(_AVATAR* a) {
  if (a == nullptr) return;
  UpdateBattleFlags(a);
  AlignActionAndState(a);

  DoAdnormal(a);
  UpdateAvtCol(a);
  MoveObj(&a->obj);

  RunStateAfterMove(a);

  if (a->action > 26 && a->obj.attNum > 0) {
    RunAttackFrame(a);
  } else if (a->action == AVT_STAND && IsBelowAThird(a)) {
    a->action = AVT_WEAK;
  }

  ClampDepth(a);
}
