// ending_placeholder.cpp — stands in for the ending until it is built.
#include "flow/flow.h"

void Gp_Ending() {}
void Gp_Ending_KeyPress() {}
