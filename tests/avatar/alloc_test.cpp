// alloc_test.cpp — the per-frame paths of the bodies (animation, movement
// and drawing) take nothing from the heap. Every allocation of the program
// is counted while a few hundred frames run.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "avatar_fixture.h"
#include "battle/battle.h"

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

#ifdef ZURUZA_ASAN
// The sanitizer's allocator reports every malloc and every new.
void OnMalloc(const volatile void*, size_t) {
  if (g_counting.load(std::memory_order_relaxed)) g_allocations.fetch_add(1, std::memory_order_relaxed);
}
void OnFree(const volatile void*) {}
#endif

void CountNew() {
  if (g_counting.load(std::memory_order_relaxed)) g_allocations.fetch_add(1, std::memory_order_relaxed);
}

}  // namespace

#ifndef ZURUZA_ASAN
// Without the sanitizer, operator new is replaced to count (malloc calls
// from C code are not seen then).
void* operator new(size_t size) {
  CountNew();
  void* p = std::malloc(size == 0 ? 1 : size);
  if (p == nullptr) throw std::bad_alloc();
  return p;
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, size_t) noexcept { std::free(p); }
#endif

namespace {

class AllocTest : public AvatarTest {};

TEST_F(AllocTest, AnimatingMovingAndDrawingBodiesAllocatesNothing) {
#ifdef ZURUZA_ASAN
  __sanitizer_install_malloc_and_free_hooks(OnMalloc, OnFree);
#endif
  (void)CountNew;

  MotionDesc desc = PlainMotion(28);
  desc.sprites.push_back(SpriteDesc{{{-10, -50, 20, 50, -4, 8}}, {{0, -30, 20, 10, -2, 4}}, {{2, 0, 3, -4, 1, 0x11}}});
  desc.actions[3] = ActionDesc{2, 3, {{0, 0, 0, 0, 0}, {1, 0, 0, 4, 0}, {0, 1, 0x2b, 8, 0}}};
  desc.actions[27] = ActionDesc{1, 0, {{1, 0, 0x09}, {1}}};
  WriteMotion(50, desc);

  std::vector<_AVATAR> bodies;
  for (int i = 0; i < 12; ++i) {
    _AVATAR a = MakeBody(50, i % 2);
    a.obj.x = 200.0f + 40.0f * static_cast<float>(i);
    a.speed = 3.0f;
    a.range = 50.0f;
    a.attSpd = 4.0f;
    a.flashFrames = static_cast<int8_t>(i);
    if (i % 3 == 0) SetAdnormal(&a, ABN_SHOCK, 30, 0.0f, 0);
    SetAvtBuff(&a, BUFF_HASTE, 2, 30);
    bodies.push_back(a);
  }
  Eng_RemoveAllChildren();

  g_allocations = 0;
  g_counting = true;
  for (int frame = 0; frame < 300; ++frame) {
    stBattle.ticks = frame / 3;
    stBattle.seconds = frame / 15;
    for (size_t i = 0; i < bodies.size(); ++i) {
      _AVATAR& a = bodies[i];
      _AVATAR* goal = &bodies[(i + 1) % bodies.size()];
      AI_Avt(&a, goal, 0);
      MoveAvt(&a);
      UpdateAvtAni(&a);
    }
    for (_AVATAR& a : bodies) {
      DrawAvt(&a, a.sprite, a.obj.flip, a.scale, a.scale);
      DrawAvtBuff(&a);
    }
  }
  g_counting = false;
#ifdef ZURUZA_ASAN
  __sanitizer_install_malloc_and_free_hooks(nullptr, nullptr);
#endif
  EXPECT_EQ(g_allocations.load(), 0);
  EXPECT_GT(Eng_DisplayCount(), 0) << "the frames did draw";
}

}  // namespace
