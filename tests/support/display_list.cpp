// display_list.cpp — see display_list.h.
#include "support/display_list.h"

namespace {
// Walks the engine's display list by index and copies out the items whose label flag matches, so a
// result keeps list order and may be empty.
std::vector<EngDisplayItem> Items(bool labels) {
  std::vector<EngDisplayItem> items;
  for (int i = 0; i < Eng_DisplayCount(); ++i) {
    const EngDisplayItem* item = Eng_DisplayItem(i);
    if (item->isLabel == labels) items.push_back(*item);
  }
  return items;
}
}  // namespace

std::vector<EngDisplayItem> DisplayedSprites() { return Items(false); }
std::vector<EngDisplayItem> DisplayedLabels() { return Items(true); }
