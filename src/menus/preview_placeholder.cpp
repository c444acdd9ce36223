// preview_placeholder.cpp — stands in for the champion menu's skill preview
// until the menus are built: the preview body demonstrates skill 1.
#include "menus/menus.h"

int GetPreviewSkillPointer() { return 1; }
