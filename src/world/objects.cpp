// objects.cpp — creating world objects, the registry of live objects, and
// the frame's depth sort and draw pass.
//
// The registry does not own objects: each lives inside its owner's record.
// The sort starts from the previous frame's drawing order, so a scene that
// changes little costs few comparisons, and nothing is allocated.
#include "world/objects.h"

#include <algorithm>
#include <cstring>

#include "shell/engine/engine.h"
#include "world/map.h"

_OBJECT* pObject[kMaxObjects];
_SORTOBJ SortObj[kMaxObjects];
_SORTOBJ* pFirstObj;

namespace {

// Set while DarwObjPtr walks the list: the objects then sit in the sort
// nodes, not in pObject.
bool g_inDrawPass = false;

float FootY(const _OBJECT* o) { return o->y + static_cast<float>(o->body.y1); }
float TopY(const _OBJECT* o) { return o->y + static_cast<float>(o->body.y0); }
float NearZ(const _OBJECT* o) { return o->z + static_cast<float>(o->body.z1); }
float FarZ(const _OBJECT* o) { return o->z + static_cast<float>(o->body.z0); }

/*
==============
DrawsBefore

Whether new object n goes in front of (is drawn before) the listed object
r: r stands lower and overlaps n's depth from behind, or both stand on the
same line and r is nearer, or r is higher and lies wholly behind it.
==============
*/
bool DrawsBefore(const _OBJECT* n, const _OBJECT* r) {
  if (FootY(r) < FootY(n) && FootY(r) <= TopY(n) && NearZ(r) <= NearZ(n) && NearZ(r) > FarZ(n)) return true;
  if (FootY(r) == FootY(n) && NearZ(r) > NearZ(n)) return true;
  if (FootY(r) > FootY(n) && FootY(n) >= TopY(r) && FarZ(r) > NearZ(n)) return true;
  return false;
}

bool InSortList(const _OBJECT* obj) {
  for (const _SORTOBJ& node : SortObj) {
    if (node.obj == obj) return true;
  }
  return false;
}

}  // namespace

void InitObjPtr() {
  std::memset(pObject, 0, sizeof(pObject));
  std::memset(SortObj, 0, sizeof(SortObj));
  pFirstObj = nullptr;
  g_inDrawPass = false;
}

/*
==============
SetObj

Zeroes the object, places it, and registers it for drawing.
==============
*/
_OBJECT* SetObj(_OBJECT* obj, int x, int y, int z, int owner, ObjDrawFn draw) {
  if (obj == nullptr) return nullptr;
  std::memset(obj, 0, sizeof(*obj));
  SetObjPos(obj, x, y, z, 0);
  obj->owner = owner;
  obj->draw = draw;
  InsertObjPtr(obj);
  return obj;
}

// A facing of 0 keeps the old one; units face with +-2, and +2 shows the
// art mirrored toward larger x.
void SetObjPos(_OBJECT* obj, int x, int y, int z, int facing) {
  if (obj == nullptr) return;
  obj->x = static_cast<float>(x);
  obj->y = static_cast<float>(y);
  obj->z = static_cast<float>(z);
  if (facing != 0) {
    obj->dir = static_cast<float>(facing);
    obj->flip = obj->dir == 2.0f ? 1 : 0;
  }
  obj->vx = obj->vy = obj->vz = 0.0f;
}

/*
==============
SetObjOnMap

Places an object in the middle of a width x depth plot. With a depth
offset the plot is given directly; without one the map cell at (x, y)
gives the ground's height and depth.
==============
*/
_OBJECT* SetObjOnMap(_OBJECT* obj, int x, int y, int depthOffset, int width, int depth, int owner, ObjDrawFn draw) {
  int px = x + (width >> 1);
  int py = 0;
  int pz = 0;
  if (depthOffset != 0) {
    py = y - depthOffset;
    pz = depthOffset + (depth >> 1);
  } else {
    int floorY = 0, floorDepth = 0;
    GetMapCol(x, y, &floorY, &floorDepth);
    py = floorY;
    pz = floorDepth + (depth >> 1);
  }
  return SetObj(obj, px, py, pz, owner, draw);
}

/*
==============
InsertObjPtr

Registers an object once, in the first free slot. The registry is sized
for every object a battle can hold; should it still fill, the object is not
drawn and the first such loss is logged.
==============
*/
void InsertObjPtr(_OBJECT* obj) {
  if (obj == nullptr) return;
  int freeSlot = -1;
  for (int i = 0; i < kMaxObjects; i++) {
    if (pObject[i] == obj) return;
    if (pObject[i] == nullptr && freeSlot < 0) freeSlot = i;
  }
  if (g_inDrawPass && InSortList(obj)) return;
  if (freeSlot >= 0) {
    pObject[freeSlot] = obj;
    return;
  }
  static bool logged = false;
  if (!logged) Eng_Log("world objects: the registry of %d drawn objects is full; an object is not drawn", kMaxObjects);
  logged = true;
}

// Removes every registration of the object, including its place in a draw
// pass under way, so an object that ends in its own draw is not kept.
void DelObjPtr(const _OBJECT* obj) {
  if (obj == nullptr) return;
  for (int i = 0; i < kMaxObjects; i++) {
    if (pObject[i] == obj) pObject[i] = nullptr;
    if (SortObj[i].obj == obj) SortObj[i].obj = nullptr;
  }
}

void CopyObj(_OBJECT* dst, const _OBJECT* src) {
  if (dst == nullptr || src == nullptr) return;
  const int32_t owner = dst->owner;
  std::memcpy(dst, src, sizeof(*dst));
  dst->owner = owner;
}

/*
==============
AddSortObj

Inserts a node before the first listed object it is drawn before, or at
the end; equal keys keep their order.
==============
*/
void AddSortObj(_SORTOBJ* node) {
  node->next = nullptr;
  node->prev = nullptr;
  if (pFirstObj == nullptr) {
    pFirstObj = node;
    return;
  }

  _SORTOBJ* last = nullptr;
  for (_SORTOBJ* r = pFirstObj; r != nullptr; r = r->next) {
    if (DrawsBefore(node->obj, r->obj)) {
      node->next = r;
      node->prev = r->prev;
      if (r->prev != nullptr) {
        r->prev->next = node;
      } else {
        pFirstObj = node;
      }
      r->prev = node;
      return;
    }
    last = r;
  }
  last->next = node;
  node->prev = last;
}

namespace {

// The drawing order while it is built: the sort keys of the placed objects
// in order, side by side, with bounds per block of places. A block whose
// bounds rule out all three cases of DrawsBefore is passed over whole, so
// an object that goes after most of the others (the previous frame's order
// changes little) costs a walk over the blocks, not over every object.
// Bounds only widen while objects shift between blocks, so they stay true.
constexpr int kBlock = 32;
constexpr int kBlocks = (kMaxObjects + kBlock - 1) / kBlock;

struct Bounds {
  float minFoot, maxFoot, minTop, minNear, maxNear, maxFar;
};

struct SortKeys {
  float foot[kMaxObjects];
  float top[kMaxObjects];
  float nearZ[kMaxObjects];
  float farZ[kMaxObjects];
  int16_t node[kMaxObjects];
  Bounds block[kBlocks];
  int count;
};
SortKeys g_keys;

void Widen(Bounds& b, int p) {
  const SortKeys& k = g_keys;
  b.minFoot = std::min(b.minFoot, k.foot[p]);
  b.maxFoot = std::max(b.maxFoot, k.foot[p]);
  b.minTop = std::min(b.minTop, k.top[p]);
  b.minNear = std::min(b.minNear, k.nearZ[p]);
  b.maxNear = std::max(b.maxNear, k.nearZ[p]);
  b.maxFar = std::max(b.maxFar, k.farZ[p]);
}

void StartBounds(Bounds& b, int p) {
  const SortKeys& k = g_keys;
  b = {k.foot[p], k.foot[p], k.top[p], k.nearZ[p], k.nearZ[p], k.farZ[p]};
}

bool MayDrawBefore(const Bounds& b, float fn, float tn, float nn, float farn) {
  if (b.minFoot < fn && b.minFoot <= tn && b.minNear <= nn && b.maxNear > farn) return true;
  if (b.minFoot <= fn && fn <= b.maxFoot && b.maxNear > nn) return true;
  return b.maxFoot > fn && fn >= b.minTop && b.maxFar > nn;
}

// The first place whose object the new one is drawn before (DrawsBefore
// over the arrays), or the end.
int FirstDrawnAfter(float fn, float tn, float nn, float farn) {
  const SortKeys& k = g_keys;
  for (int first = 0; first < k.count; first += kBlock) {
    if (!MayDrawBefore(k.block[first / kBlock], fn, tn, nn, farn)) continue;
    const int end = std::min(first + kBlock, k.count);
    for (int p = first; p < end; ++p) {
      const float fr = k.foot[p], nr = k.nearZ[p];
      if (fr < fn && fr <= tn && nr <= nn && nr > farn) return p;
      if (fr == fn && nr > nn) return p;
      if (fr > fn && fn >= k.top[p] && k.farZ[p] > nn) return p;
    }
  }
  return k.count;
}

void PlaceSorted(int nodeIndex) {
  const _OBJECT* o = SortObj[nodeIndex].obj;
  const float fn = FootY(o), tn = TopY(o), nn = NearZ(o), farn = FarZ(o);
  SortKeys& k = g_keys;
  const int p = FirstDrawnAfter(fn, tn, nn, farn);
  const size_t tail = static_cast<size_t>(k.count - p);
  std::memmove(&k.foot[p + 1], &k.foot[p], tail * sizeof(float));
  std::memmove(&k.top[p + 1], &k.top[p], tail * sizeof(float));
  std::memmove(&k.nearZ[p + 1], &k.nearZ[p], tail * sizeof(float));
  std::memmove(&k.farZ[p + 1], &k.farZ[p], tail * sizeof(float));
  std::memmove(&k.node[p + 1], &k.node[p], tail * sizeof(int16_t));
  k.foot[p] = fn;
  k.top[p] = tn;
  k.nearZ[p] = nn;
  k.farZ[p] = farn;
  k.node[p] = static_cast<int16_t>(nodeIndex);
  ++k.count;
  // The new object joins its block; each later block gains the object
  // shifted in from the block before it (a new last block starts with it).
  const int last = (k.count - 1) / kBlock;
  if (p % kBlock == 0 && p == k.count - 1) StartBounds(k.block[p / kBlock], p);
  else Widen(k.block[p / kBlock], p);
  for (int b = p / kBlock + 1; b <= last; ++b) {
    if (b * kBlock == k.count - 1) StartBounds(k.block[b], b * kBlock);
    else Widen(k.block[b], b * kBlock);
  }
}

}  // namespace

// Moves every registered object into the sorted list and empties pObject.
// Each object goes where AddSortObj would put it.
void SortObjPtr() {
  std::memset(SortObj, 0, sizeof(SortObj));
  pFirstObj = nullptr;
  g_keys.count = 0;
  int used = 0;
  for (int i = 0; i < kMaxObjects; i++) {
    if (pObject[i] == nullptr) continue;
    SortObj[used].obj = pObject[i];
    pObject[i] = nullptr;
    PlaceSorted(used++);
  }
  _SORTOBJ* prev = nullptr;
  for (int p = 0; p < g_keys.count; ++p) {
    _SORTOBJ* node = &SortObj[g_keys.node[p]];
    node->prev = prev;
    if (prev != nullptr) prev->next = node;
    else pFirstObj = node;
    prev = node;
  }
}

/*
==============
DarwObjPtr

Sorts, then draws back to front and refills pObject in drawing order. An
object registered by a draw callback keeps the slot it took.
==============
*/
void DarwObjPtr() {
  SortObjPtr();
  g_inDrawPass = true;
  int slot = 0;
  for (_SORTOBJ* node = pFirstObj; node != nullptr; node = node->next) {
    _OBJECT* obj = node->obj;
    if (obj == nullptr) continue;
    if (obj->draw != nullptr) obj->draw(obj->owner);
    if (node->obj == nullptr) continue;   // unregistered by its own draw
    while (slot < kMaxObjects && pObject[slot] != nullptr) slot++;
    if (slot < kMaxObjects) pObject[slot++] = obj;
  }
  g_inDrawPass = false;
}
