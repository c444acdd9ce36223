// map_writer.h — turns a checked map source into the bytes of the map
// container: entry 0 the map index, then the tile layer and collision
// script of each layout at entries 2B + 1 and 2B + 2.
#pragma once

#include <cstdint>
#include <vector>

#include "map_source.h"

bool WriteMapContainer(const MapSource& src, std::vector<uint8_t>* out);
