// hero_menu_placeholder.cpp — stands in for the champion menu until it is built.
#include "flow/flow.h"

void Gp_HeroMenu() {}
void Gp_HeroMenu_KeyPress() {}
