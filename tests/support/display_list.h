// display_list.h — what the current frame put on the engine's display list,
// split into sprites and labels, in insertion order.
#pragma once

#include <vector>

#include "shell/engine/engine.h"

std::vector<EngDisplayItem> DisplayedSprites();
std::vector<EngDisplayItem> DisplayedLabels();
