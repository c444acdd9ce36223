// menus.h — world map, champion and troops menus, the shop and the reward
// window.
#pragma once

#include <cstdint>

#include "render/popup.h"   // the confirmation popup and the guide's speech box

void DrawStoreMenu(int a, int b);
void OpenBuyGold();             // the gold dialog of the shop

// The shop over a battle and the reward window.
void OpenShopMenu();
int KeyStoreMenu();     // non-zero when the shop took the key
int KeyReward();        // non-zero when the reward window took the key
void DrawReward();

// Releases the world map's pictures when a battle is left for the title.
void FreeWorldMap();

// The skill the champion menu's preview body demonstrates.
int GetPreviewSkillPointer();
