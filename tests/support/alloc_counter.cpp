// alloc_counter.cpp — see alloc_counter.h.
#include "support/alloc_counter.h"

#include <atomic>
#include <cstdlib>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define ZURUZA_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZURUZA_ASAN 1
#endif
#endif

#ifdef ZURUZA_ASAN
#include <sanitizer/allocator_interface.h>
#endif

namespace {

std::atomic<bool> g_counting{false};
std::atomic<long> g_allocations{0};

void CountAllocation() {
  if (g_counting.load(std::memory_order_relaxed)) g_allocations.fetch_add(1, std::memory_order_relaxed);
}

#ifdef ZURUZA_ASAN
void OnMalloc(const volatile void*, size_t) { CountAllocation(); }
void OnFree(const volatile void*) {}

// The sanitizer keeps a handful of hook slots and never frees one, so the
// hooks go in once and stay; the counting flag decides what they count.
void InstallHooksOnce() {
  static const bool installed = __sanitizer_install_malloc_and_free_hooks(OnMalloc, OnFree) != 0;
  (void)installed;
}
#endif

}  // namespace

#ifndef ZURUZA_ASAN
void* operator new(size_t size) {
  CountAllocation();
  void* p = std::malloc(size == 0 ? 1 : size);
  if (p == nullptr) throw std::bad_alloc();
  return p;
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, size_t) noexcept { std::free(p); }
#endif

void StartCountingAllocations() {
#ifdef ZURUZA_ASAN
  InstallHooksOnce();
#endif
  g_allocations = 0;
  g_counting = true;
}

long StopCountingAllocations() {
  g_counting = false;
  return g_allocations.load();
}
