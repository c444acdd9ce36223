// champion_internal.h — what the champion's files share among themselves.
#pragma once

struct _AVATAR;

// A shop, reward window or gold dialog is open over the battle: orders and
// spirit regeneration wait.
bool IsPlayerMenuOpen();
// Stunned or frozen: no skill can be cast.
bool IsCastForbidden(const _AVATAR* a);
// The field's depth band for taps: a world y kept between the band's top
// and bottom margins.
float ClampFieldY(float worldY);
