// menus_placeholder.cpp — the store is built with the shop; until then its
// screen draws nothing.
#include "menus/menus.h"

void DrawStoreMenu(int, int) {}
