// unit_spans.cpp — the roster sorted into columns of the field by x, for
// the magic step: a magic's attack boxes reach only the bodies whose x lies
// near them, so its hit test looks at a few columns instead of every unit
// record. Bodies do not move while the magic steps; a body made meanwhile
// is kept apart and always looked at.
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
  int16_t apart[kMaxUnits];      // bodies with no column: made while open, or at no finite x
  int apartCount;
  float x0;                      // where column 0 begins
  float perColumn;               // columns per unit of x
  float widest;                  // the widest half body box at opening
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
    if (g_inColumns[i]) s.order[fill[ColumnOf(stUnit[i].avt.obj.x)]++] = static_cast<int16_t>(i);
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

int UnitsTouchingSpan(float lo, float hi, int16_t* out) {
  const Spans& s = g_spans;
  if (!s.open) return -1;
  const float reach = s.widest + kTruncSlack;
  const int first = ColumnOf(lo - reach), last = ColumnOf(hi + reach);
  // Columns hold roster order each, not across them: the answers are
  // marked and read back in roster order.
  RosterMarks marked;
  for (int p = s.start[first]; p < s.start[last + 1]; ++p) {
    const int i = s.order[p];
    if (g_inColumns[i] != 1) continue;
    const float x = stUnit[i].avt.obj.x;
    if (x >= lo - reach && x <= hi + reach) marked.Mark(i);
  }
  for (int a = 0; a < s.apartCount; ++a) marked.Mark(s.apart[a]);
  return marked.ReadOut(out);
}
