// pool_end.h — where the used part of a record pool taken first-free ends.
#pragma once

// No record at or past `end` is in use, so a walk of the pool stops there
// instead of reading every free record above the live ones. Taking a record
// moves the end past it; a walk that has read every record below the end
// lets it fall back over the free ones at the top. The end may lie past the
// last record in use (one freed since the last walk), never before it, so
// a walk that reads the end afresh at each step also meets the records
// taken while it runs.
struct PoolEnd {
  int end = 0;

  void Taken(int index) {
    if (index >= end) end = index + 1;
  }

  template <typename InUse>
  void Settle(InUse inUse) {
    while (end > 0 && !inUse(end - 1)) --end;
  }
};
