// battle_menus_placeholder.cpp — stands in for the shop over a battle with
// its gold dialog, the reward window and the world map's pictures until the
// menus are built: the shop, the gold dialog and the reward window never
// open.
#include "menus/menus.h"

// The gold dialog belongs to the shop; until it is built, asking for it
// opens nothing and the question it came from is simply closed.
void OpenBuyGold() {}

void OpenShopMenu() {}
int KeyStoreMenu() { return 0; }
int KeyReward() { return 0; }
void DrawReward() {}
void FreeWorldMap() {}
