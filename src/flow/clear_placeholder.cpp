// clear_placeholder.cpp — stands in for the clear screen until it is built.
#include "flow/flow.h"

void Gp_PlayClear() {}
void Gp_PlayClear_KeyPress() {}
