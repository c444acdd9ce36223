// depth_order.cpp — the frame's drawing order from the objects' sort keys,
// exactly as inserting them one by one before the first object each is
// drawn before would make it, without walking the whole list for each.
#include "world/depth_order.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>

#include "world/lanes.h"
#include "world/objects.h"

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
static_assert(kGroups == 4, "the groups fill one four-lane test");
static_assert(kShelf == 8, "a shelf's blocks fill two four-lane tests");
static_assert(kGrounds == 1, "the first group is the one ground its members share");

// N sets of bounds side by side, one set a lane, so one pass tests four
// sets at once. An empty set holds bounds no object can pass: +inf for the
// lows and -inf for the highs, so it needs no flag of its own.
template <int N>
struct BoundSets {
  float minFoot[N], maxFoot[N], minTop[N], minNear[N], maxNear[N], maxFar[N];
};
// The bounds of each group.
using Bounds = BoundSets<kGroups>;
// The bounds of one group in each block of a shelf, so that once the
// shelf's bounds name the groups an object may be drawn before, one pass
// per such group finds the blocks worth a look. Slots past the shelf's
// count hold bounds no object can pass.
using Column = BoundSets<kShelf>;

// Each array has room for four places past the last, so that making room
// for an object can move whole quads without testing for the end.
constexpr int kBlockRoom = kBlock + 4;

struct Block {
  float foot[kBlockRoom];
  float top[kBlockRoom];
  float nearZ[kBlockRoom];
  float farZ[kBlockRoom];
  int16_t node[kBlockRoom];
  int count;
  uint32_t members[kGroups];  // bit p: the object at place p is in that group
};

struct Shelf {
  int block[kShelf];  // indices into the block store, in drawing order
  int count;
  int next;           // the following shelf, -1 at the end
  int prev;           // the shelf before, -1 at the start
  Bounds group;
  Bounds before;      // the bounds of every shelf before this one
  Column column[kGroups];  // each group's bounds in each of the blocks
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

// Which of `cells` equal cells from `origin` (`scale` of them a unit) holds
// v; values beyond either end, and a NaN, fall in the end cells.
int ClampedCell(float v, float origin, float scale, int cells) {
  const float t = (v - origin) * scale;
  if (!(t >= 0.0f)) return 0;
  if (t >= static_cast<float>(cells - 1)) return cells - 1;
  return static_cast<int>(t);
}

// The band of depth of an object on none of the commonest grounds.
int BandOf(float nearZ) { return kGrounds + ClampedCell(nearZ, g_sort.restNear0, g_sort.restScale, kRestBands); }

constexpr float kInf = std::numeric_limits<float>::infinity();

// A float's bits and back (every compiler the game is built with has
// memcpy; not every library has std::bit_cast).
uint32_t BitsOf(float f) {
  uint32_t u;
  std::memcpy(&u, &f, sizeof(u));
  return u;
}

float FloatOf(uint32_t u) {
  float f;
  std::memcpy(&f, &u, sizeof(f));
  return f;
}

// The greatest near depth so far of each foot off the commonest grounds,
// open-addressed by the foot's bits; an entry is the frame's while it
// carries the frame's stamp, so a frame starts without clearing the table.
// A frame of objects each on a foot of its own leaves it about half empty.
constexpr int kFeetBits = 12;
constexpr uint32_t kFeetSlots = 1u << kFeetBits;
static_assert(kFeetSlots >= kMaxObjects + kMaxObjects / 2, "the table of feet keeps room to spare");

struct FootEntry {
  uint32_t key;
  uint32_t stamp;
  float nearest;
};
struct FeetTable {
  FootEntry entry[kFeetSlots];
  uint32_t now;
};
FeetTable g_feet;

void StartFeetTable() {
  if (++g_feet.now != 0) return;
  for (FootEntry& e : g_feet.entry) e.stamp = 0;
  g_feet.now = 1;
}

// The entry of a foot (not a NaN), made at -inf when new; 0 and -0 are one.
float& NearestOnFoot(float foot) {
  FeetTable& t = g_feet;
  const uint32_t key = foot == 0.0f ? 0u : BitsOf(foot);
  uint32_t h = (key * 0x9E3779B1u) >> (32 - kFeetBits);
  while (t.entry[h].stamp == t.now && t.entry[h].key != key) h = (h + 1) & (kFeetSlots - 1);
  FootEntry& e = t.entry[h];
  if (e.stamp != t.now) e = {key, t.now, -kInf};
  return e.nearest;
}

// Set i holds no bounds.
template <int N>
void Clear(BoundSets<N>& w, int i) {
  w.minFoot[i] = w.minTop[i] = w.minNear[i] = kInf;
  w.maxFoot[i] = w.maxNear[i] = w.maxFar[i] = -kInf;
}

// A NaN never widens a bound: each case of DrawsBefore fails on a NaN in
// any field it reads, and reads the other fields only in conjunction.
float Low(float bound, float v) { return v < bound ? v : bound; }
float High(float bound, float v) { return v > bound ? v : bound; }

// One object's part in a set of bounds. Only an object whose top is above
// its foot can be drawn after one standing within its height (the third
// case of DrawsBefore), so the bounds that case alone reads, the lowest top
// and the farthest far depth, come from those only: flat objects (shadows,
// sparks) would otherwise widen them until they matched almost anything.
struct Part {
  float foot, top, nearZ, farZ;  // top +inf and farZ -inf for a flat object
};

Part PartOf(float foot, float top, float nearZ, float farZ) {
  // Chosen with masks rather than branches: flat and tall objects mix
  // without a pattern.
  const uint32_t tall = top < foot ? ~0u : 0u;
  const uint32_t lowTop = (BitsOf(top) & tall) | (BitsOf(kInf) & ~tall);
  const uint32_t highFar = (BitsOf(farZ) & tall) | (BitsOf(-kInf) & ~tall);
  return {foot, FloatOf(lowTop), nearZ, FloatOf(highFar)};
}

// Set i takes in an object.
template <int N>
void Widen(BoundSets<N>& w, int i, const Part& o) {
  w.minFoot[i] = Low(w.minFoot[i], o.foot);
  w.maxFoot[i] = High(w.maxFoot[i], o.foot);
  w.minTop[i] = Low(w.minTop[i], o.top);
  w.minNear[i] = Low(w.minNear[i], o.nearZ);
  w.maxNear[i] = High(w.maxNear[i], o.nearZ);
  w.maxFar[i] = High(w.maxFar[i], o.farZ);
}

// Set i takes in set j of another.
template <int N, int M>
void Merge(BoundSets<N>& w, int i, const BoundSets<M>& b, int j) {
  w.minFoot[i] = Low(w.minFoot[i], b.minFoot[j]);
  w.maxFoot[i] = High(w.maxFoot[i], b.maxFoot[j]);
  w.minTop[i] = Low(w.minTop[i], b.minTop[j]);
  w.minNear[i] = Low(w.minNear[i], b.minNear[j]);
  w.maxNear[i] = High(w.maxNear[i], b.maxNear[j]);
  w.maxFar[i] = High(w.maxFar[i], b.maxFar[j]);
}

// Set i becomes set j of another.
template <int N>
void Copy(BoundSets<N>& w, int i, const BoundSets<N>& b, int j) {
  w.minFoot[i] = b.minFoot[j];
  w.maxFoot[i] = b.maxFoot[j];
  w.minTop[i] = b.minTop[j];
  w.minNear[i] = b.minNear[j];
  w.maxNear[i] = b.maxNear[j];
  w.maxFar[i] = b.maxFar[j];
}

void ClearGroups(Bounds& w) {
  for (int g = 0; g < kGroups; ++g) Clear(w, g);
}

void ClearSlot(Shelf& sh, int k) {
  for (Column& c : sh.column) Clear(c, k);
}

void MergeBounds(Bounds& w, const Bounds& b) {
  for (int g = 0; g < kGroups; ++g) Merge(w, g, b, g);
}

// The bounds of the block in slot k from its members, whose groups it keeps.
// Place by place, each widening the column of its own group: the loop runs
// over the block's count, and picking the column needs no branch, where a
// walk over each group's members would end unpredictably.
void RecomputeSlot(Shelf& sh, int k) {
  ClearSlot(sh, k);
  const Block& b = g_sort.block[sh.block[k]];
  static_assert(kGroups == 4, "two bits name a group");
  for (int p = 0; p < b.count; ++p) {
    const int g = static_cast<int>(((b.members[1] | b.members[3]) >> p & 1u) | ((b.members[2] | b.members[3]) >> p & 1u) << 1);
    Widen(sh.column[g], k, PartOf(b.foot[p], b.top[p], b.nearZ[p], b.farZ[p]));
  }
}

void RecomputeShelf(Shelf& sh) {
  ClearGroups(sh.group);
  for (int g = 0; g < kGroups; ++g) {
    for (int k = 0; k < sh.count; ++k) Merge(sh.group, g, sh.column[g], k);
  }
}

// The float just below f, for any f above -inf.
float FloatBelow(float f) {
  const uint32_t bits = BitsOf(f == 0.0f ? -0.0f : f);
  return FloatOf(f > 0.0f ? bits - 1u : bits + 1u);
}

// An object's keys over four lanes for the tests against bounds and
// members. The first case's two tests of a member's foot (less than the
// object's foot, not more than its top) fold into one, and it is ruled out
// at once for an object with no span of depth (its far depth not short of
// its near one), which no depth lies within.
struct Probe {
  Lanes foot, top, nearZ, farZ;
  Lanes under;  // the greatest foot the first case allows; NaN when it cannot hold
};

Probe ProbeOf(float fn, float tn, float nn, float farn) {
  Probe o;
  o.foot = SplatLanes(fn);
  o.top = SplatLanes(tn);
  o.nearZ = SplatLanes(nn);
  o.farZ = SplatLanes(farn);
  // Exactly: a foot less than the object's and not more than its top is
  // one not more than the lesser of its top and the float just below its
  // foot. A NaN fails every test, as the case does for a NaN foot or top.
  float under = std::numeric_limits<float>::quiet_NaN();
  if (farn < nn && fn > -kInf && tn == tn) under = tn < fn ? tn : FloatBelow(fn);
  o.under = SplatLanes(under);
  return o;
}

// The three cases of DrawsBefore against four sets of bounds at a time,
// without branches: lanes whose bounds allow one of them. Which cases can
// hold depends on whether the object and the lane's members may share a
// ground: two objects on the commonest ground share their foot, which
// rules out the first and third cases and leaves the second to the near
// depth alone; an object and members of the other kind never share one,
// which rules out the second.
enum class Kin { kSameGround, kApart, kMaybe };

template <Kin kKin>
[[gnu::always_inline]] inline LaneMask MayDrawBefore(const Probe& o, Lanes minFoot, Lanes maxFoot, Lanes minTop,
                                                     Lanes minNear, Lanes maxNear, Lanes maxFar) {
  if constexpr (kKin == Kin::kSameGround) {
    return maxNear > o.nearZ;
  } else {
    // The second and third cases both need a member's foot not less than
    // the object's: the same, or more.
    const LaneMask under = (minFoot <= o.under) & (minNear <= o.nearZ) & (maxNear > o.farZ);
    const LaneMask over = (minTop <= o.foot) & (maxFar > o.nearZ);
    if constexpr (kKin == Kin::kApart) {
      return under | ((maxFoot >= o.foot) & over);
    } else {
      const LaneMask same = (minFoot <= o.foot) & (maxNear > o.nearZ);
      return under | ((maxFoot >= o.foot) & (same | over));
    }
  }
}

// What the objects placed so far off the commonest ground offer one on
// it: the least foot (the highest standing) in each cell of near depth, the
// cells kNearCellDepth deep or more, and the farthest far depth of those
// that reach up through the ground from below it. Eight cells past the
// last let a look read two whole quads.
constexpr int kNearCells = 128;
constexpr float kNearCellDepth = 4.0f;
struct NearCells {
  float leastFoot[kNearCells + 8];  // +inf where none stands
  float lo, scale;
  float ground;      // the commonest ground's foot
  float throughFar;  // -inf while none reaches through it
};
NearCells g_nearCells;

void StartNearCells(float lo, float hi, float ground) {
  NearCells& c = g_nearCells;
  c.lo = lo;
  c.scale = 1.0f / std::max(kNearCellDepth, (hi - lo) / static_cast<float>(kNearCells - 1));
  for (float& f : c.leastFoot) f = kInf;
  c.ground = ground;
  c.throughFar = -kInf;
}

int NearCellOf(float nearZ) { return ClampedCell(nearZ, g_nearCells.lo, g_nearCells.scale, kNearCells); }

void NoteOffGround(float foot, float top, float nearZ, float farZ) {
  NearCells& c = g_nearCells;
  if (nearZ == nearZ) {
    float& least = c.leastFoot[NearCellOf(nearZ)];
    least = Low(least, foot);
  }
  if (foot > c.ground && top <= c.ground) c.throughFar = High(c.throughFar, farZ);
}

// Whether an object on the commonest ground may be drawn before one placed
// off it. Only the first case of DrawsBefore (one standing within its depth
// and not below `under`, the greatest foot that case allows, NaN when it
// cannot hold) and the third (one reaching up through the ground farther
// than the object is near) can hold between them, as nothing off the
// ground shares its foot. Exact but for the cells at the ends of its depth,
// which are taken whole, and a depth deeper than eight cells, taken as
// possible.
bool MayMeetOffGround(float under, float nearZ, float farZ) {
  const NearCells& c = g_nearCells;
  if (c.throughFar > nearZ) return true;
  if (!(under == under)) return false;
  const int first = NearCellOf(farZ), span = NearCellOf(nearZ) - first;
  if (span >= 8) return true;
  const Lanes u = SplatLanes(under);
  const uint32_t low = LaneBits(LoadLanes(&c.leastFoot[first]) <= u);
  const uint32_t high = LaneBits(LoadLanes(&c.leastFoot[first + 4]) <= u);
  return ((low | high << 4) & ((2u << span) - 1u)) != 0;
}

// Who is being placed: an object on the commonest ground that may be drawn
// before one off it, or one that cannot, which most of them are, and for
// which only the ground's own group need be tried; one off the ground that
// may meet the second case of DrawsBefore with the others off it (an object
// placed before it stands on the same foot, nearer), or one that cannot,
// which most of them are, and for which no bounds need try that case.
enum class Seeker { kOnGround, kOnGroundAlone, kOffGround, kOffGroundLevel };

// The groups whose bounds allow one of the cases of DrawsBefore, one bit
// each: the first group is the commonest ground's.
template <Seeker kSeeker>
[[gnu::always_inline]] inline uint32_t GroupsMayDrawBefore(const Bounds& b, const Probe& o) {
  const Lanes minFoot = LoadLanes(b.minFoot), maxFoot = LoadLanes(b.maxFoot), minTop = LoadLanes(b.minTop);
  const Lanes minNear = LoadLanes(b.minNear), maxNear = LoadLanes(b.maxNear), maxFar = LoadLanes(b.maxFar);
  const LaneMask apart = MayDrawBefore<Kin::kApart>(o, minFoot, maxFoot, minTop, minNear, maxNear, maxFar);
  if constexpr (kSeeker == Seeker::kOnGroundAlone) {
    return LaneBits(maxNear > o.nearZ) & 1u;
  } else if constexpr (kSeeker == Seeker::kOnGround) {
    const LaneMask same = MayDrawBefore<Kin::kSameGround>(o, minFoot, maxFoot, minTop, minNear, maxNear, maxFar);
    return (LaneBits(apart) & ~1u) | (LaneBits(same) & 1u);
  } else if constexpr (kSeeker == Seeker::kOffGround) {
    return LaneBits(apart);
  } else {
    // Only the first case and the third reach the commonest ground; the
    // second needs the same foot, which only the others may share.
    const LaneMask same = (minFoot <= o.foot) & (maxFoot >= o.foot) & (maxNear > o.nearZ);
    return LaneBits(apart) | (LaneBits(same) & ~1u);
  }
}

// The blocks of a shelf whose bounds for one group allow one of the cases,
// one bit each.
template <Kin kKin>
[[gnu::always_inline]] inline uint32_t BlocksMayDrawBefore(const Column& c, const Probe& o) {
  uint32_t hit = 0;
  for (int h = 0; h < kShelf; h += 4) {
    hit |= LaneBits(MayDrawBefore<kKin>(o, LoadLanes(&c.minFoot[h]), LoadLanes(&c.maxFoot[h]), LoadLanes(&c.minTop[h]),
                                        LoadLanes(&c.minNear[h]), LoadLanes(&c.maxNear[h]), LoadLanes(&c.maxFar[h])))
           << h;
  }
  return hit;
}

// Within one block, the first place whose object the new one is drawn
// before (DrawsBefore over the arrays), or the block's count. Only the
// members of the groups given are tried.
int FirstDrawnAfterIn(const Block& b, uint32_t groups, const Probe& o) {
  uint32_t candidates = 0;
  for (; groups != 0; groups &= groups - 1) candidates |= b.members[std::countr_zero(groups)];
  // The three cases of DrawsBefore four places at a time, without branches:
  // most tries fail, and which test fails first is unpredictable.
  // Only the quads holding candidates are tried, in order.
  for (uint32_t left = candidates; left != 0;) {
    const int q = std::countr_zero(left) & ~3;
    const uint32_t want = (left >> q) & 0xFu;
    left &= ~(0xFu << q);
    const Lanes fr = LoadLanes(&b.foot[q]), nr = LoadLanes(&b.nearZ[q]);
    const LaneMask under = (fr <= o.under) & (nr <= o.nearZ) & (nr > o.farZ);
    const LaneMask level = (fr == o.foot) & (nr > o.nearZ);
    const LaneMask over = (fr > o.foot) & (o.foot >= LoadLanes(&b.top[q])) & (LoadLanes(&b.farZ[q]) > o.nearZ);
    const LaneMask any = under | level | over;
    const uint32_t bits = LaneBits(any) & want;
    if (bits != 0) return q + std::countr_zero(bits);
  }
  return b.count;
}

// Within one block, the first member on the commonest ground nearer than
// an object on that same ground, or the block's count. For two objects on
// one ground only the second case of DrawsBefore can hold, and it reduces
// to the member's near depth being greater. The block's bounds for that
// group already said one such member exists, so all eight quads are tested
// without a branch and the first hit is taken.
int FirstNearerOnGround(const Block& b, const Probe& o) {
  uint32_t hit = 0;
  for (int q = 0; q < kBlock; q += 4) hit |= LaneBits(LoadLanes(&b.nearZ[q]) > o.nearZ) << q;
  hit &= b.members[0];
  return hit != 0 ? std::countr_zero(hit) : b.count;
}

int NewBlock() {
  Block& b = g_sort.block[g_sort.blocksUsed];
  b.count = 0;
  for (uint32_t& m : b.members) m = 0;
  return g_sort.blocksUsed++;
}

int NewShelf() {
  Shelf& sh = g_sort.shelf[g_sort.shelvesUsed];
  ClearGroups(sh.group);
  for (int k = 0; k < kShelf; ++k) ClearSlot(sh, k);
  return g_sort.shelvesUsed++;
}

// Moves the second half of a full shelf onto a new shelf after it.
void SplitShelf(int index) {
  SortBlocks& s = g_sort;
  const int newIndex = NewShelf();
  Shelf& sh = s.shelf[index];
  Shelf& n = s.shelf[newIndex];
  n.count = sh.count - kShelf / 2;
  std::memcpy(n.block, &sh.block[kShelf / 2], static_cast<size_t>(n.count) * sizeof(int));
  for (int g = 0; g < kGroups; ++g) {
    for (int k = 0; k < n.count; ++k) Copy(n.column[g], k, sh.column[g], kShelf / 2 + k);
  }
  for (int k = kShelf / 2; k < sh.count; ++k) ClearSlot(sh, k);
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
  // The blocks after the slot, and their bounds, move up one.
  for (int k = sh.count; k > slot + 1; --k) {
    sh.block[k] = sh.block[k - 1];
    for (Column& c : sh.column) Copy(c, k, c, k - 1);
  }
  sh.block[slot + 1] = newIndex;
  ++sh.count;
  RecomputeSlot(sh, slot);
  RecomputeSlot(sh, slot + 1);
}

// Moves the four places from `from` on up by one.
template <typename T>
[[gnu::always_inline]] inline void MoveQuadUp(T* a, int from) {
  T quad[4];
  std::memcpy(quad, &a[from], sizeof(quad));
  std::memcpy(&a[from + 1], quad, sizeof(quad));
}

// Makes room at place p by moving places p up to the block's last one up
// by one in every array, four at a time: the quads above p + 4 from the
// top down, each read before anything below it is written, then places
// p + 1 to p + 4 from what places p to p + 3 held beforehand. Places past
// the last take whatever was there, which nothing reads, so an object put
// at the end moves nothing and needs no branch of its own; a library move
// of a varying length costs more than the few places most moves take.
void PutInBlock(Block& b, int p, float fn, float tn, float nn, float farn, int nodeIndex) {
  float foot[4], top[4], nearZ[4], farZ[4];
  int16_t node[4];
  std::memcpy(foot, &b.foot[p], sizeof(foot));
  std::memcpy(top, &b.top[p], sizeof(top));
  std::memcpy(nearZ, &b.nearZ[p], sizeof(nearZ));
  std::memcpy(farZ, &b.farZ[p], sizeof(farZ));
  std::memcpy(node, &b.node[p], sizeof(node));
  for (int from = b.count - 4; from >= p + 1; from -= 4) {
    MoveQuadUp(b.foot, from);
    MoveQuadUp(b.top, from);
    MoveQuadUp(b.nearZ, from);
    MoveQuadUp(b.farZ, from);
    MoveQuadUp(b.node, from);
  }
  std::memcpy(&b.foot[p + 1], foot, sizeof(foot));
  std::memcpy(&b.top[p + 1], top, sizeof(top));
  std::memcpy(&b.nearZ[p + 1], nearZ, sizeof(nearZ));
  std::memcpy(&b.farZ[p + 1], farZ, sizeof(farZ));
  std::memcpy(&b.node[p + 1], node, sizeof(node));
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

template <Seeker kSeeker>
SortPlace FirstPlaceDrawnAfter(const Probe& o) {
  constexpr bool kOnGround = kSeeker == Seeker::kOnGround || kSeeker == Seeker::kOnGroundAlone;
  const SortBlocks& s = g_sort;
  // Most objects go into the last shelves or after them. Stepping back from
  // the last shelf, the first whose predecessors' bounds all rule the object
  // out is where the walk starts: nothing before it can be drawn after. A
  // list of a shelf or two is walked from the start at once.
  int start = s.shelvesUsed > 2 ? s.last : s.first;
  while (start != s.first && GroupsMayDrawBefore<kSeeker>(s.shelf[start].before, o) != 0) {
    start = s.shelf[start].prev;
  }
  int last = start;
  for (int i = start; i >= 0; i = s.shelf[i].next) {
    last = i;
    const Shelf& sh = s.shelf[i];
    uint32_t groups = GroupsMayDrawBefore<kSeeker>(sh.group, o);
    if (groups == 0) continue;
    // The blocks worth a look, each group's in a byte of its own.
    uint32_t blocks = 0;
    if ((groups & 1u) != 0) {
      blocks = kOnGround ? BlocksMayDrawBefore<Kin::kSameGround>(sh.column[0], o)
                         : BlocksMayDrawBefore<Kin::kApart>(sh.column[0], o);
    }
    for (groups &= ~1u; groups != 0; groups &= groups - 1) {
      const int g = std::countr_zero(groups);
      constexpr Kin kKin = kSeeker == Seeker::kOffGroundLevel ? Kin::kMaybe : Kin::kApart;
      blocks |= BlocksMayDrawBefore<kKin>(sh.column[g], o) << (8 * g);
    }
    for (uint32_t any = blocks | blocks >> 8 | blocks >> 16 | blocks >> 24; (any & 0xFFu) != 0; any &= any - 1) {
      const int k = std::countr_zero(any);
      // The groups of block k: its bit from each byte, gathered in the top byte.
      const uint32_t inBlock = (((blocks >> k) & 0x01010101u) * 0x01020408u) >> 24;
      const Block& b = s.block[sh.block[k]];
      const int q = kOnGround && inBlock == 1 ? FirstNearerOnGround(b, o) : FirstDrawnAfterIn(b, inBlock, o);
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
  // The second case of DrawsBefore puts an object before one on its own
  // foot that is nearer, so off the commonest grounds it can hold only for
  // an object that one placed before it on its foot is nearer than: few of
  // them, as what shares a foot comes mostly from far to near.
  float* nearestOnFoot = group >= kGrounds && fn == fn ? &NearestOnFoot(fn) : nullptr;
  const bool level = nearestOnFoot != nullptr && *nearestOnFoot > nn;
  if (s.first < 0) {
    s.first = NewShelf();
    s.last = s.first;
    Shelf& sh = s.shelf[s.first];
    sh.count = 1;
    sh.next = -1;
    sh.prev = -1;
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
    const Probe probe = ProbeOf(fn, tn, nn, farn);
    if (group >= kGrounds) {
      to = level ? FirstPlaceDrawnAfter<Seeker::kOffGroundLevel>(probe)
                 : FirstPlaceDrawnAfter<Seeker::kOffGround>(probe);
    } else if (MayMeetOffGround(probe.under[0], nn, farn)) {
      to = FirstPlaceDrawnAfter<Seeker::kOnGround>(probe);
    } else {
      to = FirstPlaceDrawnAfter<Seeker::kOnGroundAlone>(probe);
    }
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
  b.members[group] |= 1u << to.p;
  const Part part = PartOf(fn, tn, nn, farn);
  Widen(sh.column[group], to.slot, part);
  Widen(sh.group, group, part);
  for (int j = sh.next; j >= 0; j = s.shelf[j].next) Widen(s.shelf[j].before, group, part);
  g_lastPlaced.valid = true;
  std::memcpy(g_lastPlaced.keys, keys, sizeof(keys));
  g_lastPlaced.at = to;
  if (group >= kGrounds) NoteOffGround(fn, tn, nn, farn);
  if (nearestOnFoot != nullptr) *nearestOnFoot = High(*nearestOnFoot, nn);
}

}  // namespace

DepthKeys DepthOrderKeys() { return {g_sort.nodeFoot, g_sort.nodeTop, g_sort.nodeNear, g_sort.nodeFar}; }

void DepthOrder(int count, int16_t* order) {
  SortBlocks& s = g_sort;
  s.blocksUsed = 0;
  s.shelvesUsed = 0;
  s.first = -1;
  const float* feet = s.nodeFoot;
  const float* nears = s.nodeNear;
  static int8_t ground[kMaxObjects];   // the ground each stands on, kGrounds for none
  for (int k = 0; k < count; ++k) ground[k] = kGrounds;
  // The grounds most objects stand on, each found by a majority vote among
  // the objects not on an earlier one: any choice keeps the bounds exact,
  // the commonest feet keep them tight.
  for (int g = 0; g < kGrounds; ++g) {
    int votes = 0;
    s.groupFoot[g] = 0.0f;
    for (int k = 0; k < count; ++k) {
      if (ground[k] < kGrounds) continue;
      const float foot = feet[k];
      if (votes == 0) {
        s.groupFoot[g] = foot;
        votes = 1;
      } else {
        votes += foot == s.groupFoot[g] ? 1 : -1;
      }
    }
    for (int k = 0; k < count; ++k) {
      if (ground[k] == kGrounds && feet[k] == s.groupFoot[g]) ground[k] = static_cast<int8_t>(g);
    }
  }
  // The depth the rest spans, cut into equal bands.
  float lo = 0.0f, hi = 0.0f;
  bool anyRest = false;
  for (int k = 0; k < count; ++k) {
    if (ground[k] < kGrounds || !(nears[k] == nears[k])) continue;
    lo = anyRest ? std::min(lo, nears[k]) : nears[k];
    hi = anyRest ? std::max(hi, nears[k]) : nears[k];
    anyRest = true;
  }
  s.restNear0 = lo;
  s.restScale = hi > lo ? static_cast<float>(kRestBands) / (hi - lo) : 0.0f;
  StartNearCells(lo, hi, s.groupFoot[0]);
  StartFeetTable();
  for (int k = 0; k < count; k++) PlaceSorted(k, ground[k] < kGrounds ? ground[k] : BandOf(nears[k]));
  int n = 0;
  for (int i = s.first; i >= 0; i = s.shelf[i].next) {
    for (int k = 0; k < s.shelf[i].count; ++k) {
      const Block& b = s.block[s.shelf[i].block[k]];
      for (int p = 0; p < b.count; ++p) order[n++] = b.node[p];
    }
  }
}
