// menus_placeholder.cpp — the popup, the guide figure and the store are
// built with the menus; until then no popup opens and the guide's box draws
// nothing.
#include "menus/menus.h"

int IsSelect() { return 0; }
void DrawSelect() {}
int KeySelect() { return 0; }
void DrawZuruzanGuide(const char*, int, int) {}
void DrawStoreMenu(int, int) {}
