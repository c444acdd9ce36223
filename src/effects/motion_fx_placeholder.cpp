// motion_fx_placeholder.cpp — stands in for effects that play another
// motion record's action until effects are built: like every effect
// request for now, it reports a full pool and nothing is shown.
#include "effects/effects.h"

int SetAvtMotFX(const _AVTMOT*, int, int, int, int, int) { return -1; }
