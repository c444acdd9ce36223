// units_placeholder.cpp — the roster and the champion tables come with the
// units; until then there is nothing to clear.
#include "units/units.h"

void InitHeroInfo() {}
void InitUnitAll() {}
