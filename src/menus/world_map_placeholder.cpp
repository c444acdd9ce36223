// world_map_placeholder.cpp — stands in for the world map until it is built.
#include "flow/flow.h"

void Gp_WorldMap() {}
void Gp_WorldMap_KeyPress() {}
