// progress_reset.cpp — the progress record back to a new game's.
#include <cstring>

#include "progress/progress.h"

void ResetProgress() { std::memset(&gm, 0, sizeof(gm)); }
