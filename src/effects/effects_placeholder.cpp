// effects_placeholder.cpp — the effect database comes with the effects.
#include "effects/effects.h"

void InitFXDB() {}
