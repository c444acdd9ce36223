// alloc_test.cpp — the unit step and the unit drawing take nothing from the
// heap. Every allocation is counted while a few hundred frames of a crowded
// fight run.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "battle/battle.h"
#include "player/champion.h"
#include "unit_fixture.h"
#include "shell/engine/engine.h"
#include "world/world.h"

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
void Count() {
  if (g_counting.load(std::memory_order_relaxed)) g_allocations.fetch_add(1, std::memory_order_relaxed);
}
#ifdef ZURUZA_ASAN
void OnMalloc(const volatile void*, size_t) { Count(); }
void OnFree(const volatile void*) {}
#endif
}  // namespace

#ifndef ZURUZA_ASAN
void* operator new(size_t size) {
  Count();
  void* p = std::malloc(size == 0 ? 1 : size);
  if (p == nullptr) throw std::bad_alloc();
  return p;
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, size_t) noexcept { std::free(p); }
#endif

namespace {

class UnitAllocTest : public UnitTest {};

TEST_F(UnitAllocTest, ACrowdedFightAllocatesNothing) {
  for (int i = 0; i < 60; ++i) {
    Make(kTeamPlayer, i % 12, 300.0f + 4.0f * i, 20.0f + 3.0f * i);
    Make(kTeamEnemy, i % 40, 520.0f + 4.0f * i, 20.0f + 3.0f * i);
  }
  _UNIT* c = Make(kTeamPlayer, kChampionKind, 400, 120);
  pm.champion = c;
  Frames(5);
#ifdef ZURUZA_ASAN
  __sanitizer_install_malloc_and_free_hooks(OnMalloc, OnFree);
#endif
  CaptureLogs(false);
  g_allocations = 0;
  g_counting = true;
  for (int f = 0; f < 300; ++f) {
    Eng_RemoveAllChildren();
    Frame();
    for (int i = 0; i < kMaxUnits; ++i) DrawUnit(i);
  }
  g_counting = false;
  CaptureLogs(true);
#ifdef ZURUZA_ASAN
  __sanitizer_install_malloc_and_free_hooks(nullptr, nullptr);
#endif
  EXPECT_EQ(g_allocations.load(), 0);
  EXPECT_LT(stBattle.liveEnemies + stBattle.liveAllies, 121) << "the fight did take lives";
}

}  // namespace
