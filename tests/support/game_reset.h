// game_reset.h — the one fixture step that brings the game's global records
// back to a scope, through the game's own record table.
#pragma once

#include "shell/records.h"

// Registers the table with the layers that reset through it (a new game, the
// battle set-up) and the battle's hooks with the avatars and units, and clears every record of the scope and narrower ones.
void ResetGameTo(RecordScope scope);
