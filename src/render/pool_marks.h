// pool_marks.h — where the free records of a record pool taken first-free
// may begin, and where its used part ends.
#pragma once

// No record below `freeFrom` is free, so the search for the first free one
// starts there instead of walking past every live record; freeing a record
// moves it back. No record at or past `end` is in use, so a walk of the
// pool stops there instead of reading every free record above the live
// ones: taking a record moves the end past it, and a walk that has read
// every record below the end lets it fall back over the free ones at the
// top. The end may lie past the last record in use (one freed since the
// last walk), never before it, so a walk that reads the end afresh at each
// step also meets the records taken while it runs.
struct PoolMarks {
  int freeFrom = 0;
  int end = 0;

  // The first free record of `size`, or -1 when none is.
  template <typename InUse>
  int FirstFree(int size, InUse inUse) {
    for (int i = freeFrom; i < size; ++i) {
      if (!inUse(i)) {
        freeFrom = i;
        return i;
      }
    }
    freeFrom = size;
    return -1;
  }

  void Taken(int index) {
    if (index >= end) end = index + 1;
  }

  void Freed(int index) {
    if (index < freeFrom) freeFrom = index;
  }

  template <typename InUse>
  void Settle(InUse inUse) {
    while (end > 0 && !inUse(end - 1)) --end;
  }
};
