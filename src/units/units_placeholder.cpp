// units_placeholder.cpp — stands in for the roster and the unit tables until
// the units are built: there are no rows to load and no units to search, so
// searches find nothing, type-8 magic strikes no one, and no row shifts its
// pictures. The champion's body is whatever battle set-up names.
#include "units/units.h"

namespace {
_AVATAR* championAvt = nullptr;
}

void InitHeroInfo() {}
void InitUnitAll() {}

_AVATAR* GetChampionAvt() { return championAvt; }
void SetChampionAvt(_AVATAR* a) { championAvt = a; }

_AVATAR* SearchAttackUnitAvt(int, const _OBJECT*, int) { return nullptr; }
int MakeUnitMagic(int, _AVATAR*, _SKILL*, int) { return 1; }
int GetUnitPictureShift(int, int) { return 0; }
