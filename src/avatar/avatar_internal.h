// avatar_internal.h — what the avatar files share among themselves.
#pragma once

struct _AVATAR;

// An attack roll from the body's bounds and bonuses, both ends included.
int RollAvtAttack(const _AVATAR* a);
