// magic_table.cpp — the table of live magic objects: clearing it at battle
// set-up, removing one magic or all of them, and the empty test the menu
// previews wait on.
#include <cstring>

#include "magic/magic.h"
#include "units/units.h"

_MAGIC Magic[kMaxMagic];
PoolMarks MagicUsed;
uint32_t g_magicMade = 0;

/*
==============
InitMagicAll

Those in use are unregistered first: the skill preview sets its field up
again without clearing the object registry, and a zeroed record must not
stay registered.
==============
*/
void InitMagicAll() {
  for (const _MAGIC& m : Magic) {
    if (m.inUse) DelObjPtr(&m.obj);
  }
  std::memset(Magic, 0, sizeof(Magic));
  g_magicMade = 0;
  MagicUsed = {};
}

/*
==============
DelMagic

A seeker that ends drops the player's pick of its target, so the target
marker does not outlive the skill aimed at it.
==============
*/
void DelMagic(_MAGIC* m) {
  if (m == nullptr) return;
  if (m->magicType == kMagicSeeker && m->targetObj != nullptr && Orders().skillTarget != nullptr &&
      m->targetObj == &Orders().skillTarget->avt.obj) {
    UnitHk().skillTargetDone();
  }
  DelObjPtr(&m->obj);
  std::memset(m, 0, sizeof(*m));
}

/*
==============
DelMagicAll
==============
*/
void DelMagicAll() {
  for (_MAGIC& m : Magic) {
    if (m.inUse) DelMagic(&m);
  }
}

/*
==============
IsNoMagic
==============
*/
int IsNoMagic() {
  for (const _MAGIC& m : Magic) {
    if (m.inUse) return 0;
  }
  return 1;
}
