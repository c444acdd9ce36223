// units.h — the unit roster, targeting, behaviours and the unit tables.
#pragma once

void InitHeroInfo();
void InitUnitAll();
