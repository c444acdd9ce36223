// record_scope.h — the scopes at which the game's global records are cleared,
// and the one way every layer asks for it: the shell registers its record
// table's reset at start-up.
#pragma once

// Widest first: resetting a scope also resets every narrower one.
enum class RecordScope : int {
  Startup = 0,   // the program starts: the window, textures, play records
  Game = 1,      // a new or loaded game: progress, slots, the shell record
  Battle = 2,    // a battle is set up: every battle table
};
// The popup and the button registry are listed at start-up: their owners
// also clear them as screens open and close (the registry every frame).

using RecordReset = void (*)(RecordScope scope);
void SetRecordReset(RecordReset reset);
// Clears every record of this scope and of every narrower one, through the
// registered table; does nothing before the shell has registered it.
void ResetRecordsTo(RecordScope scope);
