// drops_placeholder.cpp — stands in for the drops on the field until items
// are built: no drop is made (the table reports full) and there is nothing
// for a hero to collect.
#include "items/items.h"

int MakeDropItem(int, int, int, int, int) { return -1; }
void GetDropItem(_OBJECT*, int) {}
