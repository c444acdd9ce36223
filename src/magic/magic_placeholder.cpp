// magic_placeholder.cpp — stands in for the magic objects until they are
// built: the table exists but no magic can be launched yet, so a skill that
// would release one releases nothing.
#include "magic/magic.h"

_MAGIC Magic[kMaxMagic];

_MAGIC* MakeMagicSkill(int, _OBJECT*, _AVTMOT*, _SKILL*, int, _OBJECT*, float) { return nullptr; }
