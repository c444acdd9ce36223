// objects.cpp — creating world objects, the registry of live objects, and
// the frame's depth sort (ordered by depth_order.cpp) and draw pass.
//
// The registry does not own objects: each lives inside its owner's record.
// The sort starts from the previous frame's drawing order, so a scene that
// changes little costs few comparisons, and nothing is allocated.
#include "world/objects.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <cstring>

#include "render/render.h"
#include "shell/engine/engine.h"
#include "world/depth_order.h"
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

// The sort nodes in use: those past it are empty.
int g_sortUsed = 0;

// Where each registered object sits, its registry slot and its node in the
// frame's sort list, is noted in the object itself (regSlot, regNode,
// regSort), so registering and unregistering touch the object's own record
// instead of a table of every address. A note is believed only where
// pObject or SortObj holds that very object: a copy of the record, a
// zeroed one, or one the registry was cleared under is simply not
// registered. A node is the object's only while the object carries the
// number of the sort that made it, so the next sort lets every node go at
// once.
uint32_t g_sortNumber = 1;   // the current sort's; a zeroed object carries 0

bool HasNode(const _OBJECT* o) {
  const int n = o->regNode;
  return o->regSort == g_sortNumber && n >= 0 && n < g_sortUsed && SortObj[n].obj == o;
}

// The object's registry slot, or -1 when it holds none.
int SlotOf(const _OBJECT* o) {
  const int s = o->regSlot;
  return s >= 0 && s < kMaxObjects && pObject[s] == o ? s : -1;
}

// The note as one record: set at once, or kept across a write of the
// whole object.
struct Note {
  int16_t slot, node;
  uint32_t sort;
};
Note NoteOf(const _OBJECT* o) { return {o->regSlot, o->regNode, o->regSort}; }
void PutNote(const _OBJECT* o, Note n) {
  o->regSlot = n.slot;
  o->regNode = n.node;
  o->regSort = n.sort;
}

int g_freeHint = 0;   // no slot below it is free

// One bit a registry slot, set while the slot is taken, so the first free
// slot is found a word at a time: once a frame's objects fill the registry
// from the start, a slot freed low down and taken again would leave a walk
// from the hint over hundreds of taken slots.
constexpr int kSlotWords = (kMaxObjects + 63) / 64;
uint64_t g_takenSlots[kSlotWords];

void SetSlot(int i, _OBJECT* obj) {
  pObject[i] = obj;
  const uint64_t bit = uint64_t{1} << (i & 63);
  if (obj != nullptr) g_takenSlots[i >> 6] |= bit;
  else g_takenSlots[i >> 6] &= ~bit;
}

// The first free slot at or after `from`, or kMaxObjects when none is.
int FirstFreeSlot(int from) {
  if (from >= kMaxObjects) return kMaxObjects;
  uint64_t free = ~g_takenSlots[from >> 6] & (~uint64_t{0} << (from & 63));
  for (int w = from >> 6;;) {
    if (free != 0) return std::min(64 * w + std::countr_zero(free), kMaxObjects);
    if (++w == kSlotWords) return kMaxObjects;
    free = ~g_takenSlots[w];
  }
}

bool InRegistry(const _OBJECT* obj) { return SlotOf(obj) >= 0; }

}  // namespace

void InitObjPtr() {
  std::memset(pObject, 0, sizeof(pObject));
  std::memset(SortObj, 0, sizeof(SortObj));
  pFirstObj = nullptr;
  g_inDrawPass = false;
  g_sortUsed = 0;
  g_sortNumber = 1;
  g_freeHint = 0;
  std::memset(g_takenSlots, 0, sizeof(g_takenSlots));
}

/*
==============
SetObj

Zeroes the object, places it, and registers it for drawing.
==============
*/
_OBJECT* SetObj(_OBJECT* obj, int x, int y, int z, int owner, ObjDrawFn draw) {
  if (obj == nullptr) return nullptr;
  // An object set afresh while it is registered stays registered, once.
  const Note note = NoteOf(obj);
  std::memset(obj, 0, sizeof(*obj));
  PutNote(obj, note);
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
  if (InRegistry(obj)) return;
  if (g_inDrawPass && HasNode(obj)) return;
  const int i = FirstFreeSlot(g_freeHint);
  if (i < kMaxObjects) {
    SetSlot(i, obj);
    obj->regSlot = static_cast<int16_t>(i);
    g_freeHint = i + 1;
    return;
  }
  g_freeHint = kMaxObjects;
  static bool logged = false;
  if (!logged) Eng_Log("world objects: the registry of %d drawn objects is full; an object is not drawn", kMaxObjects);
  logged = true;
}

// Removes every registration of the object, including its place in a draw
// pass under way, so an object that ends in its own draw is not kept.
void DelObjPtr(const _OBJECT* obj) {
  if (obj == nullptr) return;
  if (const int slot = SlotOf(obj); slot >= 0) {
    SetSlot(slot, nullptr);
    g_freeHint = std::min(g_freeHint, slot);
  }
  if (HasNode(obj)) SortObj[obj->regNode].obj = nullptr;
  PutNote(obj, {-1, -1, 0});
}

void CopyObj(_OBJECT* dst, const _OBJECT* src) {
  if (dst == nullptr || src == nullptr) return;
  const int32_t owner = dst->owner;
  const Note note = NoteOf(dst);
  std::memcpy(dst, src, sizeof(*dst));
  dst->owner = owner;
  PutNote(dst, note);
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

#ifndef NDEBUG
// Debug builds compare every 32nd frame's order with AddSortObj's, one by
// one, of the same nodes, so every test that draws a scene checks the sort
// on real frames. It costs the square of the objects, hence not every frame.
void CheckAgainstInsertion(int used) {
  static int sorts = 0;
  if (++sorts % 32 != 0) return;
  static _SORTOBJ reference[kMaxObjects];
  _SORTOBJ* const sorted = pFirstObj;
  pFirstObj = nullptr;
  for (int k = 0; k < used; ++k) {
    reference[k].obj = SortObj[k].obj;
    AddSortObj(&reference[k]);
  }
  const _SORTOBJ* r = pFirstObj;
  for (const _SORTOBJ* node = sorted; node != nullptr; node = node->next, r = r->next) {
    assert(r != nullptr && node - SortObj == r - reference && "the depth sort keeps the order of one-by-one insertion");
  }
  assert(r == nullptr && "the depth sort keeps every object");
  pFirstObj = sorted;
}
#endif

}  // namespace

// Moves every registered object into the sorted list and empties pObject.
// Each object goes where AddSortObj would put it.
void SortObjPtr() {
  // The last frame's nodes are let go: an entry's node is the object's only
  // while it carries this sort's number.
  if (++g_sortNumber == 0) g_sortNumber = 1;   // 0 is a new entry's
  std::memset(SortObj, 0, static_cast<size_t>(g_sortUsed) * sizeof(SortObj[0]));
  g_sortUsed = 0;
  pFirstObj = nullptr;
  // The registered objects in slot order, moved into the sort nodes, with
  // their keys kept side by side for the ordering.
  const DepthKeys keys = DepthOrderKeys();
  int used = 0;
  for (int i = 0; i < kMaxObjects; i++) {
    _OBJECT* o = pObject[i];
    if (o == nullptr) continue;
    assert(SlotOf(o) == i && "a registered object keeps the note of its one slot");
    PutNote(o, {-1, static_cast<int16_t>(used), g_sortNumber});   // a slot from the draw pass
    SortObj[used].obj = o;
    keys.foot[used] = FootY(o);
    keys.top[used] = TopY(o);
    keys.nearZ[used] = NearZ(o);
    keys.farZ[used++] = FarZ(o);
    pObject[i] = nullptr;
  }
  g_freeHint = 0;
  std::memset(g_takenSlots, 0, sizeof(g_takenSlots));
  static int16_t order[kMaxObjects];
  DepthOrder(used, order);
  g_sortUsed = used;
  _SORTOBJ* prev = nullptr;
  for (int k = 0; k < used; ++k) {
    _SORTOBJ* node = &SortObj[order[k]];
    node->prev = prev;
    if (prev != nullptr) prev->next = node;
    else pFirstObj = node;
    prev = node;
  }
#ifndef NDEBUG
  CheckAgainstInsertion(used);
#endif
}

/*
==============
DarwObjPtr

Sorts, then draws back to front and refills pObject in drawing order.
==============
*/
void DarwObjPtr() {
  SortObjPtr();
  DrawSortedObjPtr();
}

// Draws the sorted list back to front and refills pObject in drawing order.
// An object registered by a draw callback keeps the slot it took.
void DrawSortedObjPtr() {
  g_inDrawPass = true;
  // Every object is drawn, but what lands wholly beyond the window adds no
  // child to the display list.
  SetOffViewCulling(true);
  int slot = 0;
  for (_SORTOBJ* node = pFirstObj; node != nullptr; node = node->next) {
    _OBJECT* obj = node->obj;
    if (obj == nullptr) continue;
    if (obj->draw != nullptr) obj->draw(obj->owner);
    if (node->obj == nullptr) continue;   // unregistered by its own draw
    while (slot < kMaxObjects && pObject[slot] != nullptr) slot++;
    if (slot < kMaxObjects) {
      SetSlot(slot, obj);
      obj->regSlot = static_cast<int16_t>(slot);
      g_freeHint = ++slot;
    }
  }
  SetOffViewCulling(false);
  g_inDrawPass = false;
}
