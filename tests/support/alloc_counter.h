// alloc_counter.h — counts the heap allocations of the whole program while
// a per-frame path runs, for the tests that hold such paths to none.
//
// Under AddressSanitizer the sanitizer's allocator reports every malloc and
// every new. Without it, the program's operator new is replaced to count
// (malloc calls from C code are not seen then). Outside a count nothing is
// counted and new behaves as the library's does.
#pragma once

// Starts a count from zero.
void StartCountingAllocations();
// Stops the count and returns the allocations seen since the start.
long StopCountingAllocations();
