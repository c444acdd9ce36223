// unit_spans.cpp — the roster sorted into columns of the field by x, for
// the magic step: a magic's attack boxes reach only the bodies whose x and
// depth lie near them, so its hit test looks at a few columns instead of
// every unit record, and at the place kept in the column, not the record.
// Bodies do not move while the magic steps; a body made meanwhile is kept
// apart and always looked at.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "units/units.h"
#include "units/units_internal.h"

namespace {

constexpr int kColumns = 128;
constexpr float kTruncSlack = 3.0f;   // positions are truncated before the box tests

struct Spans {
  int16_t start[kColumns + 1];   // first place of each column in `order`
  int16_t order[kMaxUnits];      // unit indices by column, in roster order within one
  float x[kMaxUnits], z[kMaxUnits];   // where each of them stands
  int16_t apart[kMaxUnits];      // bodies with no column: made while open, or at no finite x
  int apartCount;
  float x0;                      // where column 0 begins
  float perColumn;               // columns per unit of x
  float widest;                  // the widest half body box at opening
  float deepest;                 // the deepest half body box at opening
  bool open;
};
Spans g_spans;
uint8_t g_inColumns[kMaxUnits];

int ColumnOf(float x) {
  const float c = (x - g_spans.x0) * g_spans.perColumn;
  if (!(c >= 0.0f)) return 0;
  if (c >= static_cast<float>(kColumns - 1)) return kColumns - 1;
  return static_cast<int>(c);
}

}  // namespace

void OpenUnitSpans() {
  Spans& s = g_spans;
  s.apartCount = 0;
  s.widest = 0.0f;
  s.deepest = 0.0f;
  float lo = 0.0f, hi = 0.0f;
  bool any = false;
  for (int i = 0; i < kMaxUnits; ++i) {
    const _UNIT& u = stUnit[i];
    g_inColumns[i] = 0;
    if (!u.inUse) continue;
    const float x = u.avt.obj.x;
    if (!std::isfinite(x)) {
      s.apart[s.apartCount++] = static_cast<int16_t>(i);
      continue;
    }
    g_inColumns[i] = 1;
    s.widest = std::max(s.widest, static_cast<float>(BoxReach(u.avt.obj.body)));
    s.deepest = std::max(s.deepest, static_cast<float>(BoxDepthReach(u.avt.obj.body)));
    lo = any ? std::min(lo, x) : x;
    hi = any ? std::max(hi, x) : x;
    any = true;
  }
  s.x0 = lo;
  s.perColumn = hi > lo ? static_cast<float>(kColumns) / (hi - lo) : 0.0f;
  // A counting sort by column keeps roster order within each column.
  int count[kColumns] = {};
  for (int i = 0; i < kMaxUnits; ++i) {
    if (g_inColumns[i]) ++count[ColumnOf(stUnit[i].avt.obj.x)];
  }
  s.start[0] = 0;
  for (int c = 0; c < kColumns; ++c) s.start[c + 1] = static_cast<int16_t>(s.start[c] + count[c]);
  int16_t fill[kColumns];
  std::copy(s.start, s.start + kColumns, fill);
  for (int i = 0; i < kMaxUnits; ++i) {
    if (!g_inColumns[i]) continue;
    const _OBJECT& o = stUnit[i].avt.obj;
    const int p = fill[ColumnOf(o.x)]++;
    s.order[p] = static_cast<int16_t>(i);
    s.x[p] = o.x;
    s.z[p] = o.z;
  }
  s.open = true;
}

void CloseUnitSpans() { g_spans.open = false; }

void NoteUnitMadeForSpans(int index) {
  Spans& s = g_spans;
  if (!s.open || index < 0 || index >= kMaxUnits || g_inColumns[index] == 2) return;
  // A record reused while open leaves its column: it is looked at apart.
  g_inColumns[index] = 2;
  s.apart[s.apartCount++] = static_cast<int16_t>(index);
}

int UnitsTouchingSpan(float lo, float hi, float zlo, float zhi, int16_t* out) {
  const Spans& s = g_spans;
  if (!s.open) return -1;
  const float reach = s.widest + kTruncSlack;
  const float deep = s.deepest + kTruncSlack;
  const float left = lo - reach, right = hi + reach, front = zlo - deep, back = zhi + deep;
  const int first = ColumnOf(left), last = ColumnOf(right);
  // Columns hold roster order each, not across them: the answers are
  // marked and read back in roster order.
  RosterMarks marked;
  for (int p = s.start[first]; p < s.start[last + 1]; ++p) {
    const int i = s.order[p];
    const bool near = (s.x[p] >= left) & (s.x[p] <= right) & (s.z[p] >= front) & (s.z[p] <= back);
    marked.MarkIf(i, near & (g_inColumns[i] == 1));
  }
  for (int a = 0; a < s.apartCount; ++a) marked.Mark(s.apart[a]);
  return marked.ReadOut(out);
}
