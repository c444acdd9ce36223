// objects.cpp — creating world objects, the registry of live objects, and
// the frame's depth sort and draw pass.
//
// The registry does not own objects: each lives inside its owner's record.
// The sort starts from the previous frame's drawing order, so a scene that
// changes little costs few comparisons, and nothing is allocated.
#include "world/objects.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <cstring>
#include <limits>

#include "render/render.h"
#include "shell/engine/engine.h"
#include "world/lanes.h"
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

// Where each known object sits: its registry slot and its node in the
// frame's sort list, found by its address in an open-addressed table, so
// registering and unregistering cost a few probes instead of a pass over
// every slot. A node is the object's only while the entry carries the
// number of the sort that made it: the next sort lets every node go at
// once, without a probe. An entry is dropped when its object is
// unregistered; that of an object a full registry left without a slot
// stays, holding neither, until the object is registered again or
// unregistered.
struct Place {
  const _OBJECT* obj;
  int16_t slot;   // index into pObject, or -1
  int16_t node;   // index into SortObj when `sort` is the current sort's, else none
  uint32_t sort;
};
uint32_t g_sortNumber = 1;   // the current sort's; entries start at 0

bool HasNode(const Place* e) { return e->node >= 0 && e->sort == g_sortNumber; }
constexpr int kIndexBits = 13;
constexpr int kIndexSize = 1 << kIndexBits;   // more than twice the objects a slot or a node can hold
static_assert(kIndexSize > 2 * kMaxObjects, "the object index needs room for every slot and every node");
Place g_index[kIndexSize];
int g_freeHint = 0;   // no slot below it is free

uint32_t HashOf(const _OBJECT* obj) {
  const uint64_t a = static_cast<uint64_t>(reinterpret_cast<uintptr_t>(obj)) >> 3;
  return static_cast<uint32_t>((a * 0x9E3779B97F4A7C15ull) >> (64 - kIndexBits));
}

Place* FindPlace(const _OBJECT* obj) {
  for (uint32_t h = HashOf(obj);; h = (h + 1) & (kIndexSize - 1)) {
    Place& e = g_index[h];
    if (e.obj == obj) return &e;
    if (e.obj == nullptr) return nullptr;
  }
}

Place* AddPlace(const _OBJECT* obj) {
  for (uint32_t h = HashOf(obj);; h = (h + 1) & (kIndexSize - 1)) {
    Place& e = g_index[h];
    if (e.obj == obj) return &e;
    if (e.obj == nullptr) {
      e = {obj, -1, -1, 0};
      return &e;
    }
  }
}

// Empties an entry and shifts the entries after it back, so every probe
// chain stays unbroken.
void DropPlace(Place* e) {
  uint32_t hole = static_cast<uint32_t>(e - g_index);
  for (uint32_t h = (hole + 1) & (kIndexSize - 1); g_index[h].obj != nullptr; h = (h + 1) & (kIndexSize - 1)) {
    const uint32_t home = HashOf(g_index[h].obj);
    // The entry may fill the hole when its home is not within (hole, h].
    if (((h - home) & (kIndexSize - 1)) >= ((h - hole) & (kIndexSize - 1))) {
      g_index[hole] = g_index[h];
      hole = h;
    }
  }
  g_index[hole] = {nullptr, -1, -1, 0};
}

bool InSortList(const _OBJECT* obj) {
  const Place* e = FindPlace(obj);
  return e != nullptr && HasNode(e);
}

bool InRegistry(const _OBJECT* obj) {
  const Place* e = FindPlace(obj);
  return e != nullptr && e->slot >= 0;
}

}  // namespace

void InitObjPtr() {
  std::memset(pObject, 0, sizeof(pObject));
  std::memset(SortObj, 0, sizeof(SortObj));
  pFirstObj = nullptr;
  g_inDrawPass = false;
  g_sortUsed = 0;
  std::memset(g_index, 0, sizeof(g_index));
  g_sortNumber = 1;
  g_freeHint = 0;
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
  if (InRegistry(obj)) return;
  if (g_inDrawPass && InSortList(obj)) return;
  for (int i = g_freeHint; i < kMaxObjects; i++) {
    if (pObject[i] == nullptr) {
      pObject[i] = obj;
      AddPlace(obj)->slot = static_cast<int16_t>(i);
      g_freeHint = i + 1;
      return;
    }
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
  Place* e = FindPlace(obj);
  if (e == nullptr) return;
  if (e->slot >= 0) {
    pObject[e->slot] = nullptr;
    g_freeHint = std::min(g_freeHint, static_cast<int>(e->slot));
  }
  if (HasNode(e)) SortObj[e->node].obj = nullptr;
  DropPlace(e);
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

// The drawing order while it is built: a chain of shelves of blocks, each
// block holding the sort keys of up to kBlock placed objects side by side.
// Blocks and shelves keep the bounds of what they hold; one whose bounds
// rule out all three cases of DrawsBefore is passed over whole, so an
// object that goes after most of the others (the previous frame's order
// changes little) costs a walk over the shelves, not over every object. An
// object placed in a block stays in it until the block splits, and a block
// stays on its shelf until the shelf splits, so the bounds are exact:
// adding an object widens them by that object only, and a split recomputes
// both halves. Each keeps a set of bounds per group of objects: one for
// the frame's commonest ground, and the rest (in the air or on other
// ground) split into bands of depth, so bodies in the air do not make a
// stretch of walkers look as if anything could be drawn after it, and a
// walker is tried only against those in the air over its own depth. Four
// groups fill one four-lane test; more commonest grounds or finer bands
// prune a little more but cost more than they save at every crowd size.
constexpr int kBlock = 32;  // a block's members fit one 32-bit mask
constexpr int kGrounds = 1;
constexpr int kRestBands = 3;
constexpr int kGroups = kGrounds + kRestBands;
constexpr int kMaxBlocks = kMaxObjects / (kBlock / 2) + 2;
constexpr int kShelf = 8;
constexpr int kMaxShelves = kMaxBlocks / (kShelf / 2) + 2;

// The bounds of each group side by side, so one pass over the groups tests
// them all at once. An empty group holds bounds no object can pass: +inf
// for the lows and -inf for the highs, so it needs no flag of its own.
struct Bounds {
  float minFoot[kGroups], maxFoot[kGroups], minTop[kGroups], minNear[kGroups], maxNear[kGroups], maxFar[kGroups];
};

struct Block {
  float foot[kBlock];
  float top[kBlock];
  float nearZ[kBlock];
  float farZ[kBlock];
  int16_t node[kBlock];
  int count;
  Bounds group;
  uint32_t members[kGroups];  // bit p: the object at place p is in that group
};

struct Shelf {
  int block[kShelf];  // indices into the block store, in drawing order
  int count;
  int next;           // the following shelf, -1 at the end
  int prev;           // the shelf before, -1 at the start
  Bounds group;
  Bounds before;      // the bounds of every shelf before this one
};

struct SortBlocks {
  Block block[kMaxBlocks];
  Shelf shelf[kMaxShelves];
  int blocksUsed;
  int shelvesUsed;
  int first;         // the first shelf in drawing order, -1 when empty
  int last;          // the last shelf in drawing order
  // Each node's sort keys, read from its object once a frame.
  float nodeFoot[kMaxObjects], nodeTop[kMaxObjects], nodeNear[kMaxObjects], nodeFar[kMaxObjects];
  float groupFoot[kGrounds];  // the feet of the frame's commonest grounds
  float restNear0;            // where the first band of depth begins
  float restScale;            // bands per unit of depth
};
SortBlocks g_sort;

// The band of depth of an object on none of the commonest grounds.
int BandOf(float nearZ) {
  const float band = (nearZ - g_sort.restNear0) * g_sort.restScale;
  // Written so that a NaN lands in the first band.
  if (!(band >= 1.0f)) return kGrounds;
  if (band >= static_cast<float>(kRestBands - 1)) return kGroups - 1;
  return kGrounds + static_cast<int>(band);
}

constexpr float kInf = std::numeric_limits<float>::infinity();

void ClearGroups(Bounds& w) {
  for (int g = 0; g < kGroups; ++g) {
    w.minFoot[g] = w.minTop[g] = w.minNear[g] = kInf;
    w.maxFoot[g] = w.maxNear[g] = w.maxFar[g] = -kInf;
  }
}

// A NaN never widens a bound: each case of DrawsBefore fails on a NaN in
// any field it reads, and reads the other fields only in conjunction.
float Low(float bound, float v) { return v < bound ? v : bound; }
float High(float bound, float v) { return v > bound ? v : bound; }

void WidenBounds(Bounds& w, int g, float foot, float top, float nearZ, float farZ) {
  w.minFoot[g] = Low(w.minFoot[g], foot);
  w.maxFoot[g] = High(w.maxFoot[g], foot);
  w.minTop[g] = Low(w.minTop[g], top);
  w.minNear[g] = Low(w.minNear[g], nearZ);
  w.maxNear[g] = High(w.maxNear[g], nearZ);
  w.maxFar[g] = High(w.maxFar[g], farZ);
}

void MergeBounds(Bounds& w, const Bounds& b) {
  for (int g = 0; g < kGroups; ++g) {
    w.minFoot[g] = Low(w.minFoot[g], b.minFoot[g]);
    w.maxFoot[g] = High(w.maxFoot[g], b.maxFoot[g]);
    w.minTop[g] = Low(w.minTop[g], b.minTop[g]);
    w.minNear[g] = Low(w.minNear[g], b.minNear[g]);
    w.maxNear[g] = High(w.maxNear[g], b.maxNear[g]);
    w.maxFar[g] = High(w.maxFar[g], b.maxFar[g]);
  }
}

// The block's bounds from its members, whose groups it keeps.
void RecomputeBlock(Block& b) {
  ClearGroups(b.group);
  for (int g = 0; g < kGroups; ++g) {
    for (uint32_t m = b.members[g]; m != 0; m &= m - 1) {
      const int p = std::countr_zero(m);
      WidenBounds(b.group, g, b.foot[p], b.top[p], b.nearZ[p], b.farZ[p]);
    }
  }
}

void RecomputeShelf(Shelf& sh) {
  ClearGroups(sh.group);
  for (int i = 0; i < sh.count; ++i) MergeBounds(sh.group, g_sort.block[sh.block[i]].group);
}

// The groups whose bounds allow one of the cases of DrawsBefore, one bit
// each: four groups at a time, without branches.
static_assert(kGroups % 4 == 0, "the groups are tested four at a time");

[[gnu::always_inline]] inline uint32_t GroupsMayDrawBefore(const Bounds& b, float fn, float tn, float nn, float farn) {
  const Lanes f = {fn, fn, fn, fn}, t = {tn, tn, tn, tn}, n = {nn, nn, nn, nn}, fa = {farn, farn, farn, farn};
  uint32_t hit = 0;
  for (int q = 0; q < kGroups; q += 4) {
    const Lanes minFoot = LoadLanes(&b.minFoot[q]), maxFoot = LoadLanes(&b.maxFoot[q]);
    const Lanes minNear = LoadLanes(&b.minNear[q]), maxNear = LoadLanes(&b.maxNear[q]);
    const LaneMask under = (minFoot < f) & (minFoot <= t) & (minNear <= n) & (maxNear > fa);
    const LaneMask level = (minFoot <= f) & (f <= maxFoot) & (maxNear > n);
    const LaneMask over = (maxFoot > f) & (f >= LoadLanes(&b.minTop[q])) & (LoadLanes(&b.maxFar[q]) > n);
    const LaneMask any = under | level | over;
    hit |= LaneBits(any) << q;
  }
  return hit;
}

// Within one block, the first place whose object the new one is drawn
// before (DrawsBefore over the arrays), or the block's count. Only the
// members of the groups given are tried.
int FirstDrawnAfterIn(const Block& b, uint32_t groups, float fn, float tn, float nn, float farn) {
  uint32_t candidates = 0;
  for (; groups != 0; groups &= groups - 1) candidates |= b.members[std::countr_zero(groups)];
  // The three cases of DrawsBefore four places at a time, without branches:
  // most tries fail, and which test fails first is unpredictable.
  const Lanes f = {fn, fn, fn, fn}, t = {tn, tn, tn, tn}, n = {nn, nn, nn, nn}, fa = {farn, farn, farn, farn};
  for (int q = 0; q < kBlock; q += 4) {
    const uint32_t want = (candidates >> q) & 0xFu;
    if (want == 0) continue;
    const Lanes fr = LoadLanes(&b.foot[q]), nr = LoadLanes(&b.nearZ[q]);
    const LaneMask under = (fr < f) & (fr <= t) & (nr <= n) & (nr > fa);
    const LaneMask level = (fr == f) & (nr > n);
    const LaneMask over = (fr > f) & (f >= LoadLanes(&b.top[q])) & (LoadLanes(&b.farZ[q]) > n);
    const LaneMask any = under | level | over;
    const uint32_t bits = LaneBits(any) & want;
    if (bits != 0) return q + std::countr_zero(bits);
  }
  return b.count;
}

int NewBlock() {
  Block& b = g_sort.block[g_sort.blocksUsed];
  b.count = 0;
  ClearGroups(b.group);
  for (uint32_t& m : b.members) m = 0;
  return g_sort.blocksUsed++;
}

// Moves the second half of a full shelf onto a new shelf after it.
void SplitShelf(int index) {
  SortBlocks& s = g_sort;
  Shelf& sh = s.shelf[index];
  const int newIndex = s.shelvesUsed++;
  Shelf& n = s.shelf[newIndex];
  n.count = sh.count - kShelf / 2;
  std::memcpy(n.block, &sh.block[kShelf / 2], static_cast<size_t>(n.count) * sizeof(int));
  sh.count = kShelf / 2;
  n.next = sh.next;
  n.prev = index;
  if (n.next >= 0) s.shelf[n.next].prev = newIndex;
  else s.last = newIndex;
  sh.next = newIndex;
  RecomputeShelf(sh);
  RecomputeShelf(n);
  n.before = sh.before;
  MergeBounds(n.before, sh.group);
}

// Moves the second half of a full block into a new block after it on the
// same shelf, which has room. The store holds enough blocks and shelves for
// every object in half-full ones.
void SplitBlock(Shelf& sh, int slot) {
  SortBlocks& s = g_sort;
  Block& b = s.block[sh.block[slot]];
  const int newIndex = NewBlock();
  Block& n = s.block[newIndex];
  const size_t moved = static_cast<size_t>(b.count - kBlock / 2);
  std::memcpy(n.foot, &b.foot[kBlock / 2], moved * sizeof(float));
  std::memcpy(n.top, &b.top[kBlock / 2], moved * sizeof(float));
  std::memcpy(n.nearZ, &b.nearZ[kBlock / 2], moved * sizeof(float));
  std::memcpy(n.farZ, &b.farZ[kBlock / 2], moved * sizeof(float));
  std::memcpy(n.node, &b.node[kBlock / 2], moved * sizeof(int16_t));
  n.count = static_cast<int>(moved);
  b.count = kBlock / 2;
  constexpr uint32_t kLowHalf = (1u << (kBlock / 2)) - 1u;
  for (int g = 0; g < kGroups; ++g) {
    n.members[g] = b.members[g] >> (kBlock / 2);
    b.members[g] &= kLowHalf;
  }
  RecomputeBlock(b);
  RecomputeBlock(n);
  std::memmove(&sh.block[slot + 2], &sh.block[slot + 1], static_cast<size_t>(sh.count - slot - 1) * sizeof(int));
  sh.block[slot + 1] = newIndex;
  ++sh.count;
}

void PutInBlock(Block& b, int p, float fn, float tn, float nn, float farn, int nodeIndex) {
  const size_t tail = static_cast<size_t>(b.count - p);
  std::memmove(&b.foot[p + 1], &b.foot[p], tail * sizeof(float));
  std::memmove(&b.top[p + 1], &b.top[p], tail * sizeof(float));
  std::memmove(&b.nearZ[p + 1], &b.nearZ[p], tail * sizeof(float));
  std::memmove(&b.farZ[p + 1], &b.farZ[p], tail * sizeof(float));
  std::memmove(&b.node[p + 1], &b.node[p], tail * sizeof(int16_t));
  b.foot[p] = fn;
  b.top[p] = tn;
  b.nearZ[p] = nn;
  b.farZ[p] = farn;
  b.node[p] = static_cast<int16_t>(nodeIndex);
  ++b.count;
  const uint32_t below = (1u << p) - 1u;
  for (uint32_t& m : b.members) m = (m & below) | ((m & ~below) << 1);
}

// Where an object is to go: the shelf, the block's slot on it and the place
// in the block of the first object it is drawn before, else the end of the
// last block.
struct SortPlace {
  int shelf, slot, p;
};

SortPlace FirstPlaceDrawnAfter(float fn, float tn, float nn, float farn) {
  const SortBlocks& s = g_sort;
  // Most objects go into the last shelves or after them. Stepping back from
  // the last shelf, the first whose predecessors' bounds all rule the object
  // out is where the walk starts: nothing before it can be drawn after. A
  // list of a shelf or two is walked from the start at once.
  int start = s.shelvesUsed > 2 ? s.last : s.first;
  while (start != s.first && GroupsMayDrawBefore(s.shelf[start].before, fn, tn, nn, farn) != 0) {
    start = s.shelf[start].prev;
  }
  int last = start;
  for (int i = start; i >= 0; i = s.shelf[i].next) {
    last = i;
    const Shelf& sh = s.shelf[i];
    if (GroupsMayDrawBefore(sh.group, fn, tn, nn, farn) == 0) continue;
    for (int k = 0; k < sh.count; ++k) {
      const Block& b = s.block[sh.block[k]];
      const uint32_t groups = GroupsMayDrawBefore(b.group, fn, tn, nn, farn);
      if (groups == 0) continue;
      const int q = FirstDrawnAfterIn(b, groups, fn, tn, nn, farn);
      if (q < b.count) return {i, k, q};
    }
  }
  const int slot = s.shelf[last].count - 1;
  return {last, slot, s.block[s.shelf[last].block[slot]].count};
}

// The keys and final place of the object placed last. An object whose keys
// are bit for bit the same goes straight after it: no object before it was
// drawn after those keys, the object itself is not (equal keys never are),
// and what follows it is the one it was put before, or nothing.
struct LastPlaced {
  bool valid;
  float keys[4];
  SortPlace at;
};
LastPlaced g_lastPlaced;

void PlaceSorted(int nodeIndex, int group) {
  SortBlocks& s = g_sort;
  const float fn = s.nodeFoot[nodeIndex], tn = s.nodeTop[nodeIndex];
  const float nn = s.nodeNear[nodeIndex], farn = s.nodeFar[nodeIndex];
  if (s.first < 0) {
    s.first = s.shelvesUsed++;
    s.last = s.first;
    Shelf& sh = s.shelf[s.first];
    sh.count = 1;
    sh.next = -1;
    sh.prev = -1;
    ClearGroups(sh.group);
    ClearGroups(sh.before);
    sh.block[0] = NewBlock();
    g_lastPlaced.valid = false;
  }
  const float keys[4] = {fn, tn, nn, farn};   // compared bit for bit
  SortPlace to{};
  if (g_lastPlaced.valid && std::memcmp(keys, g_lastPlaced.keys, sizeof(keys)) == 0) {
    to = g_lastPlaced.at;
    ++to.p;
  } else {
    to = FirstPlaceDrawnAfter(fn, tn, nn, farn);
  }
  if (s.block[s.shelf[to.shelf].block[to.slot]].count == kBlock) {
    if (s.shelf[to.shelf].count == kShelf) {
      SplitShelf(to.shelf);
      if (to.slot >= kShelf / 2) {
        to.shelf = s.shelf[to.shelf].next;
        to.slot -= kShelf / 2;
      }
    }
    SplitBlock(s.shelf[to.shelf], to.slot);
    if (to.p > kBlock / 2) {
      ++to.slot;
      to.p -= kBlock / 2;
    }
  }
  Shelf& sh = s.shelf[to.shelf];
  Block& b = s.block[sh.block[to.slot]];
  PutInBlock(b, to.p, fn, tn, nn, farn, nodeIndex);
  WidenBounds(b.group, group, fn, tn, nn, farn);
  b.members[group] |= 1u << to.p;
  WidenBounds(sh.group, group, fn, tn, nn, farn);
  for (int j = sh.next; j >= 0; j = s.shelf[j].next) WidenBounds(s.shelf[j].before, group, fn, tn, nn, farn);
  g_lastPlaced.valid = true;
  std::memcpy(g_lastPlaced.keys, keys, sizeof(keys));
  g_lastPlaced.at = to;
}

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
  SortBlocks& s = g_sort;
  s.blocksUsed = 0;
  s.shelvesUsed = 0;
  s.first = -1;
  // The registered objects in slot order, moved into the sort nodes, with
  // their keys kept side by side for the votes below and the placing.
  const float* feet = s.nodeFoot;
  const float* nears = s.nodeNear;
  static int8_t ground[kMaxObjects];   // the ground each stands on, kGrounds for none
  int used = 0;
  for (int i = 0; i < kMaxObjects; i++) {
    _OBJECT* o = pObject[i];
    if (o == nullptr) continue;
    Place* e = AddPlace(o);
    e->slot = -1;
    e->node = static_cast<int16_t>(used);
    e->sort = g_sortNumber;
    SortObj[used].obj = o;
    s.nodeFoot[used] = FootY(o);
    s.nodeTop[used] = TopY(o);
    s.nodeNear[used] = NearZ(o);
    s.nodeFar[used] = FarZ(o);
    ground[used++] = kGrounds;
    pObject[i] = nullptr;
  }
  g_freeHint = 0;
  // The grounds most objects stand on, each found by a majority vote among
  // the objects not on an earlier one: any choice keeps the bounds exact,
  // the commonest feet keep them tight.
  for (int g = 0; g < kGrounds; ++g) {
    int votes = 0;
    s.groupFoot[g] = 0.0f;
    for (int k = 0; k < used; ++k) {
      if (ground[k] < kGrounds) continue;
      const float foot = feet[k];
      if (votes == 0) {
        s.groupFoot[g] = foot;
        votes = 1;
      } else {
        votes += foot == s.groupFoot[g] ? 1 : -1;
      }
    }
    for (int k = 0; k < used; ++k) {
      if (ground[k] == kGrounds && feet[k] == s.groupFoot[g]) ground[k] = static_cast<int8_t>(g);
    }
  }
  // The depth the rest spans, cut into equal bands.
  float lo = 0.0f, hi = 0.0f;
  bool anyRest = false;
  for (int k = 0; k < used; ++k) {
    if (ground[k] < kGrounds || !(nears[k] == nears[k])) continue;
    lo = anyRest ? std::min(lo, nears[k]) : nears[k];
    hi = anyRest ? std::max(hi, nears[k]) : nears[k];
    anyRest = true;
  }
  s.restNear0 = lo;
  s.restScale = hi > lo ? static_cast<float>(kRestBands) / (hi - lo) : 0.0f;
  for (int k = 0; k < used; k++) PlaceSorted(k, ground[k] < kGrounds ? ground[k] : BandOf(nears[k]));
  g_sortUsed = used;
  _SORTOBJ* prev = nullptr;
  for (int i = s.first; i >= 0; i = s.shelf[i].next) {
    for (int k = 0; k < s.shelf[i].count; ++k) {
      const Block& b = s.block[s.shelf[i].block[k]];
      for (int p = 0; p < b.count; ++p) {
        _SORTOBJ* node = &SortObj[b.node[p]];
        node->prev = prev;
        if (prev != nullptr) prev->next = node;
        else pFirstObj = node;
        prev = node;
      }
    }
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
      pObject[slot] = obj;
      AddPlace(obj)->slot = static_cast<int16_t>(slot);
      g_freeHint = ++slot;
    }
  }
  SetOffViewCulling(false);
  g_inDrawPass = false;
}
