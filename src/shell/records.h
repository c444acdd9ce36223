// records.h — the table of the game's global records: each one's owner, size,
// reset function and the scope at which it is cleared. Start-up, a new game,
// the battle set-up and the test fixtures all clear records through it.
#pragma once

#include <cstddef>

#include "render/record_scope.h"

struct RecordEntry {
  const char* name;     // the record as the code names it
  const char* owner;    // the folder under src/ that changes it
  size_t size;          // bytes
  void (*reset)();
  RecordScope scope;
};

// The whole table, in the order its resets run.
const RecordEntry* RecordTable(int* count);

// Runs the reset of every record of this scope and of every narrower one.
void ResetRecords(RecordScope scope);
