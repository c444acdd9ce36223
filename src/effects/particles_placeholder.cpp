// particles_placeholder.cpp — stands in for scaled effects and body
// particles until effects are built: no effect record is taken (the pool
// reports full) and no body shatters into pieces.
#include "effects/effects.h"

int SetFXEx(int, int, int, int, int, _OBJECT*, float, float) { return -1; }
void MakeAvtParicle(_AVATAR*, int, int, float, float, int, int, int) {}
