// items_placeholder.cpp — stands in for items and drops until they are
// built: nothing is ever dropped on the field and no item can be used.
#include "items/items.h"

void InitDropItemAll() {}
void MoveDropItemAll() {}
int IsAnyDropItem() { return -1; }
int CanUseItem(int) { return 0; }
int UseItem(int) { return 0; }
