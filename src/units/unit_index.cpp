// unit_index.cpp — the roster ordered by x, one list per team, so that the
// searches of the unit step look only at the bodies their reach can touch.
//
// The lists are built when the unit step begins and closed when it ends;
// outside the step the searches walk the whole roster. Within it a body's
// position and box change only in its own step, so the stepping body is
// placed again before each search and after its step, and the champion
// with it (its revival moves it back home). Bodies made during the step are
// kept apart and always looked at. A listed body keeps its key (its x when
// last placed); a search widens its window by the widest body box listed,
// so every body that can pass a reach test is among the candidates, and
// the exact tests decide as before.
#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdint>
#include <limits>

#include "units/units.h"
#include "units/units_internal.h"

namespace {

constexpr int kTeams = 2;
constexpr float kRoundingSlack = 2.0f;   // a distance rounded to float may fall just inside a reach

// A search starts at the first key at or past its x. The field is cut into
// cells of equal width, and each list keeps how many of its keys lie below
// each cell's left edge, so the start is found from the cell's count and a
// step or two instead of a binary search, whose every step is a branch the
// processor cannot foresee.
constexpr int kMaxCells = 512;

// The keys ride along with the indices, so a walk of a window reads the
// list alone and touches a unit record only for the bodies it visits.
struct TeamList {
  int16_t order[kMaxUnits];   // unit indices by key
  float x[kMaxUnits];         // their keys
  float z[kMaxUnits];         // their depths when last placed
  int count;
  int16_t below[kMaxCells + 1];   // the keys below each cell's left edge
};

// The cells, the same for both lists: g_cells of them from g_cellOrigin,
// each g_cellWidth wide (a power of two, so every edge is exact).
float g_cellOrigin = 0.0f;
float g_cellWidth = 1.0f;
float g_cellScale = 1.0f;
int g_cells = 0;

float CellEdge(int c) { return g_cellOrigin + static_cast<float>(c) * g_cellWidth; }

// A key as the cell counts see it: a NaN is below no edge, like +inf.
float CountedKey(float k) { return k == k ? k : std::numeric_limits<float>::infinity(); }

// The cell holding x: the last whose left edge is at or below x, -1 when
// x lies before the first (or is a NaN).
int CellOf(float x) {
  const float f = (x - g_cellOrigin) * g_cellScale;
  int c = -1;
  if (f >= static_cast<float>(g_cells)) c = g_cells;
  else if (f >= 0.0f) c = static_cast<int>(f);
  while (c >= 0 && CellEdge(c) > x) --c;
  while (c < g_cells && CellEdge(c + 1) <= x) ++c;
  return c;
}

// A key moved from `from` to `to`: the edges between them count it no
// longer, or now.
void MoveAcrossCells(TeamList& l, float from, float to) {
  from = CountedKey(from);
  to = CountedKey(to);
  if (from == to) return;
  const float lo = std::min(from, to), hi = std::max(from, to);
  const int16_t step = from < to ? -1 : 1;
  for (int c = CellOf(lo) + 1; c <= g_cells && CellEdge(c) <= hi; ++c) {
    l.below[c] = static_cast<int16_t>(l.below[c] + step);
  }
}

// The counts from the keys: each key is below the edges past its cell.
void CountCells(TeamList& l) {
  for (int c = 0; c <= g_cells; ++c) l.below[c] = 0;
  for (int p = 0; p < l.count; ++p) {
    const int first = CellOf(CountedKey(l.x[p])) + 1;
    if (first <= g_cells) ++l.below[first];
  }
  for (int c = 1; c <= g_cells; ++c) l.below[c] = static_cast<int16_t>(l.below[c] + l.below[c - 1]);
}

TeamList g_lists[kTeams];
// The keys and depths when the index opened, for building the lists; from
// then on a listed body's key and depth are its list entry's.
float g_key[kMaxUnits];
int16_t g_pos[kMaxUnits];      // place in its team's list, or -1
int8_t g_listTeam[kMaxUnits];  // the list it is in, or -1
uint8_t g_isFresh[kMaxUnits];
// 1 for a body below its most life when the lists were built or hurt since;
// one healed meanwhile keeps its 1 and is looked at for nothing.
uint8_t g_mayBeWounded[kMaxUnits];
int16_t g_fresh[kMaxUnits];    // bodies made since the lists were built
int g_freshCount = 0;
float g_depth[kMaxUnits];
int16_t g_barricades[kMaxUnits];   // the barricades when the lists were built, in roster order
int g_barricadeCount = 0;
float g_widest = 0.0f;         // the widest half box of any listed body
float g_deepest = 0.0f;        // the deepest half box of any listed body
bool g_open = false;
const _UNIT* g_stepping = nullptr;

float HalfBox(const _UNIT& u) { return static_cast<float>(BoxReach(u.avt.obj.body)); }

float HalfDepth(const _UNIT& u) { return static_cast<float>(BoxDepthReach(u.avt.obj.body)); }

bool HasList(const _UNIT& u) { return u.avt.team >= 0 && u.avt.team < kTeams; }

// The watch on AddAvtHP while the lists are open: a body of the roster
// found from its avatar's address, anything else passed over.
void NoteAvtHurt(const _AVATAR* a) {
  const auto at = reinterpret_cast<uintptr_t>(a);
  const auto first = reinterpret_cast<uintptr_t>(&stUnit[0].avt);
  if (at < first) return;
  const uintptr_t offset = at - first;
  if (offset % sizeof(_UNIT) != 0 || offset / sizeof(_UNIT) >= static_cast<uintptr_t>(kMaxUnits)) return;
  g_mayBeWounded[offset / sizeof(_UNIT)] = 1;
}

// Moves a listed body to its key's place by neighbour swaps: a body moves
// a few pixels a frame, so it passes few others.
void Reseat(int index, float k, float depth) {
  TeamList& l = g_lists[g_listTeam[index]];
  int p = g_pos[index];
  MoveAcrossCells(l, l.x[p], k);
  auto take = [&l](int to, int from) {
    l.order[to] = l.order[from];
    l.x[to] = l.x[from];
    l.z[to] = l.z[from];
    g_pos[l.order[to]] = static_cast<int16_t>(to);
  };
  while (p > 0 && l.x[p - 1] > k) {
    take(p, p - 1);
    --p;
  }
  while (p + 1 < l.count && l.x[p + 1] < k) {
    take(p, p + 1);
    ++p;
  }
  l.order[p] = static_cast<int16_t>(index);
  l.x[p] = k;
  l.z[p] = depth;
  g_pos[index] = static_cast<int16_t>(p);
}

void Place(const _UNIT* u) {
  if (!g_open || u == nullptr) return;
  const int index = GetUnitIndex(u);
  if (index < 0 || g_isFresh[index] || g_listTeam[index] < 0) return;
  g_widest = std::max(g_widest, HalfBox(*u));
  g_deepest = std::max(g_deepest, HalfDepth(*u));
  // Most searches of a step come from a body that has not moved since.
  const TeamList& l = g_lists[g_listTeam[index]];
  const int p = g_pos[index];
  if (u->avt.obj.x == l.x[p] && u->avt.obj.z == l.z[p]) return;
  Reseat(index, u->avt.obj.x, u->avt.obj.z);
}

// The first place in a list whose key is at least x, by halving.
[[maybe_unused]] int HalvingLowerBound(const TeamList& l, float x) {
  int lo = 0, hi = l.count;
  while (lo < hi) {
    const int mid = (lo + hi) / 2;
    if (l.x[mid] < x) lo = mid + 1;
    else hi = mid;
  }
  return lo;
}

// The same place from the cell of x: every key below the cell's left edge
// lies below x, and a few more may.
int LowerBound(const TeamList& l, float x) {
  const int c = CellOf(x);
  int p = c >= 0 ? l.below[c] : 0;
  while (p < l.count && l.x[p] < x) ++p;
  assert(p == HalvingLowerBound(l, x) && "the cell counts follow the keys");
  return p;
}

// Lists the team's bodies in the order the list held them when last
// closed, then those new to it, and sorts them by key. Bodies move a few
// pixels a frame, so the kept order is all but sorted and an insertion sort
// costs a pass; a list mostly new (the first step of a battle) is sorted
// whole.
void RebuildList(int team) {
  TeamList& l = g_lists[team];
  const int kept = l.count;
  l.count = 0;
  for (int p = 0; p < kept; ++p) {
    const int i = l.order[p];
    if (g_listTeam[i] != team || g_pos[i] >= 0) continue;
    g_pos[i] = 0;   // taken; its real place is set below
    l.order[l.count++] = static_cast<int16_t>(i);
  }
  const int old = l.count;
  for (int i = 0; i < kMaxUnits; ++i) {
    if (g_listTeam[i] == team && g_pos[i] < 0) l.order[l.count++] = static_cast<int16_t>(i);
  }
  auto byKey = [](int16_t a, int16_t b) { return g_key[a] < g_key[b]; };
  if (l.count - old > l.count / 8) {
    std::sort(l.order, l.order + l.count, byKey);
  } else {
    for (int p = 1; p < l.count; ++p) {
      const int16_t i = l.order[p];
      int q = p;
      for (; q > 0 && byKey(i, l.order[q - 1]); --q) l.order[q] = l.order[q - 1];
      l.order[q] = i;
    }
  }
  for (int p = 0; p < l.count; ++p) {
    const int i = l.order[p];
    g_pos[i] = static_cast<int16_t>(p);
    l.x[p] = g_key[i];
    l.z[p] = g_depth[i];
  }
}

// The cells for this step, from the least and greatest key the lists open
// with: wide enough that about two bodies of a crowded field share one,
// and few enough to span the field.
void ChooseCells(float lo, float hi) {
  float width = 8.0f;
  while (width * static_cast<float>(kMaxCells) < hi - lo && width < 65536.0f) width *= 2.0f;
  g_cellWidth = width;
  g_cellScale = 1.0f / width;
  g_cellOrigin = std::floor(lo / width) * width;
  g_cells = std::min(kMaxCells, static_cast<int>((hi - g_cellOrigin) / width) + 1);
}

}  // namespace

int BoxReach(const _BOX& b) { return std::max(std::max(std::abs(b.x0), std::abs(b.x1)), 0); }
int BoxDepthReach(const _BOX& b) { return std::max(std::max(std::abs(b.z0), std::abs(b.z1)), 0); }

void OpenUnitIndex() {
  g_freshCount = 0;
  g_barricadeCount = 0;
  g_widest = 0.0f;
  g_deepest = 0.0f;
  g_stepping = nullptr;
  float lo = 0.0f, hi = 0.0f;   // the least and greatest finite key listed
  bool anyKey = false;
  for (int i = 0; i < kMaxUnits; ++i) {
    const _UNIT& u = stUnit[i];
    g_isFresh[i] = 0;
    g_pos[i] = -1;
    g_listTeam[i] = -1;
    g_mayBeWounded[i] = u.inUse && u.avt.hp < u.avt.maxHp;
    if (u.inUse && u.barricade) g_barricades[g_barricadeCount++] = static_cast<int16_t>(i);
    if (!u.inUse || !HasList(u)) continue;
    g_key[i] = u.avt.obj.x;
    g_depth[i] = u.avt.obj.z;
    g_listTeam[i] = static_cast<int8_t>(u.avt.team);
    g_widest = std::max(g_widest, HalfBox(u));
    g_deepest = std::max(g_deepest, HalfDepth(u));
    const float k = g_key[i];
    if (!std::isfinite(k)) continue;
    lo = anyKey ? std::min(lo, k) : k;
    hi = anyKey ? std::max(hi, k) : k;
    anyKey = true;
  }
  ChooseCells(lo, hi);
  for (int team = 0; team < kTeams; ++team) {
    RebuildList(team);
    CountCells(g_lists[team]);
  }
  g_open = true;
  SetAvtHurtWatch(NoteAvtHurt);
}

void CloseUnitIndex() {
  g_open = false;
  g_stepping = nullptr;
  SetAvtHurtWatch(nullptr);
}

void NoteUnitHurt(const _UNIT* u) {
  if (!g_open || u == nullptr) return;
  const int index = GetUnitIndex(u);
  if (index >= 0) g_mayBeWounded[index] = 1;
}

void SetSteppingUnit(const _UNIT* u) {
  if (g_stepping != nullptr && g_stepping != u) Place(g_stepping);
  g_stepping = u;
  Place(GetChampionUnit());
}

void NoteUnitMade(int index) {
  if (!g_open || index < 0 || index >= kMaxUnits || g_isFresh[index]) return;
  g_isFresh[index] = 1;
  g_fresh[g_freshCount++] = static_cast<int16_t>(index);
}

int UnitsNear(int team, float x, int reach, bool inRosterOrder, int16_t* out) {
  if (!g_open || team < 0 || team >= kTeams) return -1;
  Place(g_stepping);
  Place(GetChampionUnit());
  const float half = static_cast<float>(std::max(reach, 0)) + g_widest + kRoundingSlack;
  const TeamList& l = g_lists[team];
  int n = 0;
  const int from = LowerBound(l, x - half);
  if (!inRosterOrder) {
    for (int p = from; p < l.count && l.x[p] <= x + half; ++p) {
      const int i = l.order[p];
      if (!g_isFresh[i]) out[n++] = static_cast<int16_t>(i);
    }
    for (int f = 0; f < g_freshCount; ++f) out[n++] = g_fresh[f];
    return n;
  }
  RosterMarks marked;
  for (int p = from; p < l.count && l.x[p] <= x + half; ++p) marked.Mark(l.order[p]);
  for (int f = 0; f < g_freshCount; ++f) marked.Mark(g_fresh[f]);
  return marked.ReadOut(out);
}

int BarricadesNow(int16_t* out) {
  if (!g_open) return -1;
  if (g_freshCount == 0) {
    std::copy(g_barricades, g_barricades + g_barricadeCount, out);
    return g_barricadeCount;
  }
  RosterMarks marked;
  for (int k = 0; k < g_barricadeCount; ++k) marked.Mark(g_barricades[k]);
  for (int f = 0; f < g_freshCount; ++f) marked.Mark(g_fresh[f]);
  return marked.ReadOut(out);
}

int VisitUnitsOutward(int team, float x, float z, const UnitWindow& window, UnitVisit visit, void* context) {
  if (!g_open || team < 0 || team >= kTeams) return -1;
  Place(g_stepping);
  Place(GetChampionUnit());
  const float half = window.alongX + window.boxShareX * g_widest + kRoundingSlack;
  const float deep = window.alongZ + window.boxShareZ * g_deepest + kRoundingSlack;
  const TeamList& l = g_lists[team];
  // A distance measured between centres is at least the gap along x and
  // the gap in depth, so once a body has been found only those as near
  // along x, in depth and between centres can be nearer; the slack covers
  // the rounding. The window's radius bounds the distance from the start.
  // The nearest wins whatever the order of the visits, so each side is
  // walked out in turn, the nearer side first, on branches that stay
  // predictable.
  const int from = LowerBound(l, x);
  float limitX = half, limitZ = deep;
  float limitSq = (window.radius + kRoundingSlack) * (window.radius + kRoundingSlack);
  auto consider = [&](int p, float gap) {
    if (gap > limitX) return false;
    const float dz = std::abs(l.z[p] - z);
    const bool within = (dz <= limitZ) & (gap * gap + dz * dz <= limitSq);
    if (within) {
      const int i = l.order[p];
      if (!g_isFresh[i] && (g_mayBeWounded[i] || !window.woundedOnly)) {
        // Nothing found yet leaves the limits as they are, without a branch.
        const float b = visit(i, context) + kRoundingSlack;
        limitX = std::min(limitX, b);
        limitZ = std::min(limitZ, b);
        limitSq = std::min(limitSq, b * b);
      }
    }
    return true;
  };
  auto walkRight = [&] {
    for (int p = from; p < l.count && consider(p, l.x[p] - x); ++p) {
    }
  };
  auto walkLeft = [&] {
    for (int p = from - 1; p >= 0 && consider(p, x - l.x[p]); --p) {
    }
  };
  const bool rightFirst = from < l.count && (from == 0 || l.x[from] - x <= x - l.x[from - 1]);
  if (rightFirst) {
    walkRight();
    walkLeft();
  } else {
    walkLeft();
    walkRight();
  }
  for (int f = 0; f < g_freshCount; ++f) visit(g_fresh[f], context);
  return 0;
}
