// box_reward_placeholder.cpp — stands in for the chest's reward until items
// are built: an opened chest drops nothing, as the drop table reports full.
#include "items/items.h"

void MakeRandomBoxItem(int, int, int) {}
