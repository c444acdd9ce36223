// avatar_placeholder.cpp — the motion database comes with the avatars.
#include "avatar/avatar.h"

void InitAvtMotDB() {}
