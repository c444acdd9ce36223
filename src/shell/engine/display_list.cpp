// display_list.cpp — the children of the game's one layer for the current
// frame: a fixed store filled by the draw calls, label texts copied into a
// per-frame arena, drawn by z order and then in the order they were added.
// Nothing here allocates once the program runs.
#include <algorithm>
#include <cstring>

#include "shell/engine/engine_internal.h"

namespace eng {
namespace {

constexpr int kMaxItems = 16384;  // a full field in view draws about 16 sprites a body
constexpr int kArenaBytes = 256 * 1024;

EngDisplayItem g_items[kMaxItems];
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

EngDisplayItem* NewItem() {
  if (g_count >= kMaxItems) {
    if (!g_overflowLogged) Eng_Log("display list full (%d children); the rest of this frame is dropped", kMaxItems);
    g_overflowLogged = true;
    return nullptr;
  }
  g_orderValid = false;
  return &g_items[g_count++];
}

// Stable by construction: ties in z fall back to the insertion index.
void SortDrawOrder() {
  if (g_orderValid) return;
  for (int i = 0; i < g_count; ++i) g_drawOrder[i] = i;
  std::sort(g_drawOrder, g_drawOrder + g_count, [](int a, int b) {
    if (g_items[a].z != g_items[b].z) return g_items[a].z < g_items[b].z;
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
}

int DisplayList_PrepareLabels(const Viewport& view) {
  int ready = 0;
  for (int i = 0; i < g_count; ++i) {
    if (g_items[i].isLabel && Labels_Prepare(view, g_items[i].label)) ++ready;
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
  EngDisplayItem* item = eng::NewItem();
  if (!item) return;
  item->isLabel = false;
  item->z = z;
  item->sprite = sprite;
}

void Eng_AddLabel(const EngLabel& label, int z) {
  const char* text = eng::ArenaCopy(label.text);
  const char* font = text ? eng::ArenaCopy(label.font) : nullptr;
  if (!text || !font) {
    if (!eng::g_overflowLogged) Eng_Log("label text store full; the rest of this frame's labels are dropped");
    eng::g_overflowLogged = true;
    return;
  }
  EngDisplayItem* item = eng::NewItem();
  if (!item) return;
  item->isLabel = true;
  item->z = z;
  item->label = label;
  item->label.text = text;
  item->label.font = font;
}

int Eng_DisplayCount() { return eng::g_count; }

const EngDisplayItem* Eng_DisplayItem(int i) {
  if (i < 0 || i >= eng::g_count) return nullptr;
  return &eng::g_items[i];
}

int Eng_DisplayDrawIndex(int k) {
  if (k < 0 || k >= eng::g_count) return -1;
  eng::SortDrawOrder();
  return eng::g_drawOrder[k];
}
