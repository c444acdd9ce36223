// load_placeholder.cpp — stands in for reading the save file until the save
// code is built: there is never anything to read, so a loaded game is a
// fresh one.
#include "progress/progress.h"

int Load() { return 0; }
