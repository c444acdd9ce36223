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
#include <cmath>
#include <cstdint>

#include "units/units.h"
#include "units/units_internal.h"

namespace {

constexpr int kTeams = 2;
constexpr float kRoundingSlack = 2.0f;   // a distance rounded to float may fall just inside a reach
constexpr float kNoLimit = 3.0e38f;

// The keys ride along with the indices, so a walk of a window reads the
// list alone and touches a unit record only for the bodies it visits.
struct TeamList {
  int16_t order[kMaxUnits];   // unit indices by key
  float x[kMaxUnits];         // their keys
  float z[kMaxUnits];         // their depths when last placed
  int count;
};

TeamList g_lists[kTeams];
// The keys and depths when the index opened, for building the lists; from
// then on a listed body's key and depth are its list entry's.
float g_key[kMaxUnits];
int16_t g_pos[kMaxUnits];      // place in its team's list, or -1
int8_t g_listTeam[kMaxUnits];  // the list it is in, or -1
uint8_t g_isFresh[kMaxUnits];
int16_t g_fresh[kMaxUnits];    // bodies made since the lists were built
int g_freshCount = 0;
float g_depth[kMaxUnits];
float g_widest = 0.0f;         // the widest half box of any listed body
float g_deepest = 0.0f;        // the deepest half box of any listed body
bool g_open = false;
const _UNIT* g_stepping = nullptr;

float HalfBox(const _UNIT& u) { return static_cast<float>(BoxReach(u.avt.obj.body)); }

float HalfDepth(const _UNIT& u) {
  const _BOX& b = u.avt.obj.body;
  return static_cast<float>(std::max(std::max(std::abs(b.z0), std::abs(b.z1)), 0));
}

bool HasList(const _UNIT& u) { return u.avt.team >= 0 && u.avt.team < kTeams; }

// Moves a listed body to its key's place by neighbour swaps: a body moves
// a few pixels a frame, so it passes few others.
void Reseat(int index, float k, float depth) {
  TeamList& l = g_lists[g_listTeam[index]];
  int p = g_pos[index];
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

// The first place in a list whose key is at least x.
int LowerBound(const TeamList& l, float x) {
  int lo = 0, hi = l.count;
  while (lo < hi) {
    const int mid = (lo + hi) / 2;
    if (l.x[mid] < x) lo = mid + 1;
    else hi = mid;
  }
  return lo;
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

}  // namespace

int BoxReach(const _BOX& b) { return std::max(std::max(std::abs(b.x0), std::abs(b.x1)), 0); }

void OpenUnitIndex() {
  g_freshCount = 0;
  g_widest = 0.0f;
  g_deepest = 0.0f;
  g_stepping = nullptr;
  for (int i = 0; i < kMaxUnits; ++i) {
    const _UNIT& u = stUnit[i];
    g_isFresh[i] = 0;
    g_pos[i] = -1;
    g_listTeam[i] = -1;
    if (!u.inUse || !HasList(u)) continue;
    g_key[i] = u.avt.obj.x;
    g_depth[i] = u.avt.obj.z;
    g_listTeam[i] = static_cast<int8_t>(u.avt.team);
    g_widest = std::max(g_widest, HalfBox(u));
    g_deepest = std::max(g_deepest, HalfDepth(u));
  }
  for (int team = 0; team < kTeams; ++team) RebuildList(team);
  g_open = true;
}

void CloseUnitIndex() {
  g_open = false;
  g_stepping = nullptr;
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
  // the rounding. A window with a radius bounds the distance from the
  // start. The nearest wins whatever the order of the visits, so each side
  // is walked out in turn, the nearer side first, on branches that stay
  // predictable.
  const int from = LowerBound(l, x);
  float limitX = half, limitZ = deep;
  float limitSq =
      window.radius >= 0.0f ? (window.radius + kRoundingSlack) * (window.radius + kRoundingSlack) : kNoLimit;
  auto consider = [&](int p, float gap) {
    if (gap > limitX) return false;
    const float dz = std::abs(l.z[p] - z);
    const bool within = (dz <= limitZ) & (gap * gap + dz * dz <= limitSq);
    if (within) {
      const int i = l.order[p];
      if (!g_isFresh[i]) {
        const float best = visit(i, context);
        if (best >= 0.0f) {
          const float b = best + kRoundingSlack;
          limitX = std::min(limitX, b);
          limitZ = std::min(limitZ, b);
          limitSq = std::min(limitSq, b * b);
        }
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
