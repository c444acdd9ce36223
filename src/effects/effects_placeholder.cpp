// effects_placeholder.cpp — stands in for the effect pools until effects are
// built: the effect file is not loaded, no effect record is ever taken (every
// request reports a full pool), and nothing is drawn.
#include "effects/effects.h"

void InitFXDB() {}

int SetFX(int, int, int, int, int, _OBJECT*) { return -1; }
void SetFXData(int, int, int, int, int, int) {}
int GetFXLive(int) { return 0; }
void SetFXLive(int, int) {}
void DrawFX(int) {}

void SetUIFX(int, int, int, int, int) {}
void SetAvtUIFX(int, _OBJECT*, int, int, int, int) {}
