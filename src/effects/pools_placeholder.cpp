// pools_placeholder.cpp — stands in for the effect, particle and feedback
// pools until effects are built: they are always empty, so there is
// nothing to clear, move or draw, and no particle is ever alive.
#include "effects/effects.h"

void InitFXAll() {}
void InitParticleAll() {}
void InitUIFX() {}
void DoParticleAll() {}
int IsParticle(int) { return 0; }
void DrawFXAll(int) {}
void DrawUIFXAll() {}
