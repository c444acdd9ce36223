// display_list.cpp — the children of the game's one layer for the current
// frame: a fixed store filled by the draw calls, label texts copied into a
// per-frame arena, drawn by z order and then in the order they were added.
// Nothing here allocates once the program runs.
//
// A crowded field adds a couple of thousand sprites a frame, so a sprite is
// stored in one cache line of its own; labels, rare and large, are kept
// apart. Readers that want a whole child record (tests, tools) get one from
// a copy filled when first asked for.
#include <algorithm>
#include <cstring>

#include "shell/engine/engine_internal.h"

namespace eng {
namespace {

constexpr int kMaxItems = 16384;  // a full field in view draws about 16 sprites a body
constexpr int kArenaBytes = 256 * 1024;

constexpr int kMaxLabels = 4096;

struct Child {
  EngSprite sprite;  // when not a label
  int z;
};
static_assert(sizeof(Child) <= 64, "a sprite child fits one cache line");

Child g_children[kMaxItems];
int16_t g_labelOf[kMaxItems];  // index into g_labels, or -1 for a sprite
EngLabel g_labels[kMaxLabels];
int g_labelCount = 0;
// Whole records of the first g_recordCount children, filled on demand.
// Children are only ever appended within a frame, so a record once filled
// stays true until the frame is cleared.
EngDisplayItem g_records[kMaxItems];
int g_recordCount = 0;
int g_drawOrder[kMaxItems];
int g_count = 0;
bool g_orderValid = true;
char g_arena[kArenaBytes];
int g_arenaUsed = 0;
bool g_overflowLogged = false;

// What of the design plane the window shows (y up), taken when the frame's
// children are cleared; unknown until then.
struct VisibleArea {
  bool known;
  float x0, y0, x1, y1;
};
VisibleArea g_visible = {false, 0, 0, 0, 0};

void TakeVisibleArea() {
  const Viewport v = MakeViewport(Eng_PixelWidth(), Eng_PixelHeight());
  g_visible.known = v.scale > 0.0f && v.pixelW > 0 && v.pixelH > 0;
  if (!g_visible.known) return;
  g_visible.x0 = -v.offsetX / v.scale;
  g_visible.x1 = (static_cast<float>(v.pixelW) - v.offsetX) / v.scale;
  g_visible.y0 = v.designH - (static_cast<float>(v.pixelH) - v.offsetY) / v.scale;
  g_visible.y1 = v.designH + v.offsetY / v.scale;
}

// Copies s into the frame's arena; nullptr when the arena is full.
const char* ArenaCopy(const char* s) {
  if (!s) s = "";
  const int len = static_cast<int>(std::strlen(s)) + 1;
  if (g_arenaUsed + len > kArenaBytes) return nullptr;
  char* dst = g_arena + g_arenaUsed;
  std::memcpy(dst, s, static_cast<size_t>(len));
  g_arenaUsed += len;
  return dst;
}

Child* NewChild(int z) {
  if (g_count >= kMaxItems) {
    if (!g_overflowLogged) Eng_Log("display list full (%d children); the rest of this frame is dropped", kMaxItems);
    g_overflowLogged = true;
    return nullptr;
  }
  g_orderValid = false;
  g_labelOf[g_count] = -1;
  Child* c = &g_children[g_count++];
  c->z = z;
  return c;
}

// Stable by construction: ties in z fall back to the insertion index.
void SortDrawOrder() {
  if (g_orderValid) return;
  for (int i = 0; i < g_count; ++i) g_drawOrder[i] = i;
  std::sort(g_drawOrder, g_drawOrder + g_count, [](int a, int b) {
    if (g_children[a].z != g_children[b].z) return g_children[a].z < g_children[b].z;
    return a < b;
  });
  g_orderValid = true;
}

}  // namespace

void DisplayList_Reset() {
  g_visible.known = false;
  g_count = 0;
  g_arenaUsed = 0;
  g_orderValid = true;
  g_overflowLogged = false;
  g_labelCount = 0;
  g_recordCount = 0;
}

int DisplayList_PrepareLabels(const Viewport& view) {
  int ready = 0;
  for (int i = 0; i < g_labelCount; ++i) {
    if (Labels_Prepare(view, g_labels[i])) ++ready;
  }
  return ready;
}

}  // namespace eng

void Eng_RemoveAllChildren() {
  eng::DisplayList_Reset();
  eng::TakeVisibleArea();
}

bool Eng_VisibleArea(float* x0, float* y0, float* x1, float* y1) {
  const eng::VisibleArea& a = eng::g_visible;
  if (!a.known) return false;
  *x0 = a.x0;
  *y0 = a.y0;
  *x1 = a.x1;
  *y1 = a.y1;
  return true;
}

void Eng_AddSprite(const EngSprite& sprite, int z) {
  eng::Child* c = eng::NewChild(z);
  if (c != nullptr) c->sprite = sprite;
}

void Eng_AddLabel(const EngLabel& label, int z) {
  const char* text = eng::ArenaCopy(label.text);
  const char* font = text ? eng::ArenaCopy(label.font) : nullptr;
  if (!text || !font || eng::g_labelCount >= eng::kMaxLabels) {
    if (!eng::g_overflowLogged) Eng_Log("label store full; the rest of this frame's labels are dropped");
    eng::g_overflowLogged = true;
    return;
  }
  eng::Child* c = eng::NewChild(z);
  if (c == nullptr) return;
  c->sprite = EngSprite{};
  const int index = eng::g_labelCount++;
  eng::g_labelOf[eng::g_count - 1] = static_cast<int16_t>(index);
  EngLabel& stored = eng::g_labels[index];
  stored = label;
  stored.text = text;
  stored.font = font;
}

int Eng_DisplayCount() { return eng::g_count; }

const EngDisplayItem* Eng_DisplayItem(int i) {
  using namespace eng;
  if (i < 0 || i >= g_count) return nullptr;
  for (; g_recordCount <= i; ++g_recordCount) {
    EngDisplayItem& r = g_records[g_recordCount];
    const int label = g_labelOf[g_recordCount];
    r.isLabel = label >= 0;
    r.z = g_children[g_recordCount].z;
    r.sprite = g_children[g_recordCount].sprite;
    r.label = label >= 0 ? g_labels[label] : EngLabel{};
  }
  return &g_records[i];
}

const EngSprite* Eng_DisplaySprite(int i) {
  if (i < 0 || i >= eng::g_count || eng::g_labelOf[i] >= 0) return nullptr;
  return &eng::g_children[i].sprite;
}

const EngLabel* Eng_DisplayLabel(int i) {
  if (i < 0 || i >= eng::g_count || eng::g_labelOf[i] < 0) return nullptr;
  return &eng::g_labels[eng::g_labelOf[i]];
}

int Eng_DisplayDrawIndex(int k) {
  if (k < 0 || k >= eng::g_count) return -1;
  eng::SortDrawOrder();
  return eng::g_drawOrder[k];
}
