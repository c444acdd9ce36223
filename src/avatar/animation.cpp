// animation.cpp — the per-frame animation of a body: which sprite the
// current action and frame show, the boxes and displacement that sprite
// gives the body, and how an action hands over to the next.
#include <algorithm>
#include <cmath>

#include "avatar/avatar.h"
#include "avatar/motion_tables.h"

namespace {

// Every body is at least 56 wide and 16 deep, so thin sprites still collide.
constexpr int kMinHalfWidth = 28;
constexpr int kMinHalfDepth = 8;

_BOX ReadBox(const uint8_t* e) {
  const int x = static_cast<int8_t>(e[0]);
  const int y = static_cast<int8_t>(e[1]);
  const int w = e[2];
  const int h = e[3];
  const int z = static_cast<int8_t>(e[4]);
  const int d = e[5];
  return _BOX{x, y, z, x + w, y + h, z + d};
}

void WidenBodyBox(_BOX* b) {
  if (b->x0 >= -(kMinHalfWidth - 1)) b->x0 = -kMinHalfWidth;
  if (b->x1 <= kMinHalfWidth - 1) b->x1 = kMinHalfWidth;
  if (b->z0 >= -(kMinHalfDepth - 1)) b->z0 = -kMinHalfDepth;
  if (b->z1 <= kMinHalfDepth - 1) b->z1 = kMinHalfDepth;
}

const MotRecord* MotOf(const _AVTMOT* rec) { return rec != nullptr ? &rec->mot : nullptr; }

bool HasAnimation(const _AVATAR* a) {
  return a->avtMot != nullptr && a->avtMot->inUse && a->avtMot->mot.resLen[kMotActionTable] != 0;
}

// A frame number that a direct change of action left beyond the new
// action's frames wraps instead of reading past them.
int FrameWithin(const MotActionView& action, int frame) {
  if (action.frameCount <= 0) return -1;
  if (frame < 0) return 0;
  return frame % action.frameCount;
}

// Step 1 of both the animation and the collision update: the action's
// frame count and follower, and the current frame's sprite and flags.
bool ReadCurrentFrame(_AVATAR* a, MotActionView* action, MotFrame* frame) {
  if (!GetMotActionView(&a->avtMot->mot, a->action, action)) return false;
  a->frameCount = static_cast<int8_t>(action->frameCount);
  a->nextAction = static_cast<int8_t>(action->nextAction);
  const int f = FrameWithin(*action, a->frame);
  if (f < 0) {
    *frame = MotFrame{};
    return true;
  }
  *frame = GetMotFrame(*action, f);
  a->sprite = static_cast<uint8_t>(frame->sprite);
  a->frameMirror = static_cast<int8_t>(frame->mirror);
  a->frameFx = static_cast<int8_t>(frame->fx);
  return true;
}

}  // namespace

/*
==============
GetMotSprite

The sprite of a frame; the frame wraps round the action's frames.
==============
*/
int GetMotSprite(const MotRecord* mot, int action, int frame) {
  MotActionView v;
  if (!GetMotActionView(mot, action, &v)) return 0;
  const int f = FrameWithin(v, frame);
  if (f < 0) return 0;
  return GetMotFrame(v, f).sprite;
}

int GetAvtMotSprite(const _AVTMOT* rec, int action, int frame) { return GetMotSprite(MotOf(rec), action, frame); }

/*
==============
GetMotCol

Sets the object's body box and attack box from a sprite. With several body
boxes the last one wins; more than one attack box means no attack.
==============
*/
void GetMotCol(const MotRecord* mot, int sprite, _OBJECT* obj) {
  if (obj == nullptr) return;
  MotSpriteView v;
  if (!GetMotSpriteView(mot, sprite, &v)) {
    obj->attNum = 0;
    return;
  }

  for (int i = 0; i < v.nBody; ++i) {
    obj->body = ReadBox(v.body + i * kBoxBytes);
    WidenBodyBox(&obj->body);
  }

  obj->attNum = v.nAtt > 1 ? 0 : v.nAtt;
  if (v.nAtt == 1) obj->att[0] = ReadBox(v.att);
}

void GetAvtMotCol(const _AVTMOT* rec, int sprite, _OBJECT* obj) { GetMotCol(MotOf(rec), sprite, obj); }

/*
==============
GetAvtMotMaxAniFrame
==============
*/
int GetAvtMotMaxAniFrame(const _AVTMOT* rec, int action) {
  MotActionView v;
  return GetMotActionView(MotOf(rec), action, &v) ? v.frameCount : 0;
}

/*
==============
GetAvtMotNextAni
==============
*/
int GetAvtMotNextAni(const _AVTMOT* rec, int action) {
  MotActionView v;
  return GetMotActionView(MotOf(rec), action, &v) ? v.nextAction : 0;
}

/*
==============
SetAction

Starts an action from its first frame. Skill animations (28 and above) keep
the state at 27 and keep its counter.
==============
*/
void SetAction(_AVATAR* a, int action) {
  if (a == nullptr) return;
  if (action <= AVT_SKILL) {
    a->state = static_cast<int8_t>(action);
    a->stateCount = 0;
  } else {
    a->state = AVT_SKILL;
  }
  a->action = static_cast<int8_t>(action);
  a->frame = 0;
  if (a->state == AVT_JUMP) a->obj.vy = -24.0f;
}

/*
==============
UpdateAvtAni

One frame of animation: a held frame stays until its hold runs out; after
the last frame the action hands over to its next action.
==============
*/
void UpdateAvtAni(_AVATAR* a) {
  if (a == nullptr || !HasAnimation(a)) return;

  MotActionView action;
  MotFrame frame;
  if (!ReadCurrentFrame(a, &action, &frame)) return;

  if (a->hold != 0) {
    --a->hold;
    if (a->hold > 0) {
      a->frozen = 1;
      return;
    }
  }

  ++a->frame;
  if (a->frame >= a->frameCount) {
    a->action = a->nextAction;
    a->frame = 0;
  }
}

/*
==============
UpdateAvtCol

Gives the body the current frame's boxes and displacement. A frame held by
the animation strikes nothing and moves nothing, once.
==============
*/
void UpdateAvtCol(_AVATAR* a) {
  if (a == nullptr) return;
  _OBJECT* obj = &a->obj;
  if (a->frozen) {
    a->frozen = 0;
    obj->attNum = 0;
    obj->mx = obj->my = 0;
    return;
  }
  if (!HasAnimation(a)) return;

  MotActionView action;
  MotFrame frame;
  if (!ReadCurrentFrame(a, &action, &frame)) {
    obj->attNum = 0;
    obj->mx = obj->my = 0;
    obj->isMotMove = 0;
    return;
  }

  obj->mx = obj->my = 0;
  obj->isMotMove = 0;
  if (action.format == 2 && action.frameCount > 0) {
    const int f = FrameWithin(action, a->frame);
    const MotFrame previous = f > 0 ? GetMotFrame(action, f - 1) : MotFrame{};
    obj->mx = frame.x - previous.x;
    obj->my = frame.y - previous.y;
    if (obj->mx != 0) obj->vx = 0.0f;
    obj->isMotMove = (frame.x != 0 || frame.y != 0) ? 1 : 0;
  }
  if (obj->flip) obj->mx = -obj->mx;

  GetAvtMotCol(a->avtMot, a->sprite, obj);

  // An attack reaches exactly `range` in front of the body and at least half
  // of it to either side in depth.
  const int reach = static_cast<int>(std::trunc(a->range));
  const int halfReach = static_cast<int>(std::trunc(a->range / 2.0f));
  for (int i = 0; i < obj->attNum && i < kMaxAttBoxes; ++i) {
    _BOX& b = obj->att[i];
    b.x0 = -reach;
    b.z0 = std::min(b.z0, -halfReach);
    b.z1 = std::max(b.z1, halfReach);
    if (frame.mirror) {
      const int x0 = b.x0;
      b.x0 = -b.x1;
      b.x1 = -x0;
    }
  }
}
