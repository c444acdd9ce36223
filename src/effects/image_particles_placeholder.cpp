// image_particles_placeholder.cpp — stands in for picture debris until
// effects are built: a fallen structure simply vanishes, no piece flies.
#include "effects/effects.h"

void MakeImageParticle(const _IMAGE*, int, int, int, int, int, int, int, int, int, int) {}
