// menus.h — world map, champion and troops menus, shop, the confirmation
// popup and the guide's speech box.
#pragma once

// The confirmation popup.
int IsSelect();        // non-zero while the popup is open
void DrawSelect();
int KeySelect();       // non-zero when the popup took the key
// The guide character's speech box; arrow shows the tap hint.
void DrawZuruzanGuide(const char* text, int kind, int arrow);
void DrawStoreMenu(int a, int b);
