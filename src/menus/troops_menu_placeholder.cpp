// troops_menu_placeholder.cpp — stands in for the troops menu until it is built.
#include "flow/flow.h"

void Gp_TroopsMenu() {}
void Gp_TroopsMenu_KeyPress() {}
