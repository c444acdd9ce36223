// records_placeholder.cpp — stands in for the play records until they are
// built: kills and losses in battle are not counted or reported yet.
#include "progress/progress.h"

void Record_Kill(int) {}
void Record_Dead(int) {}
