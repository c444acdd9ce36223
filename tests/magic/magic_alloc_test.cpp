// magic_alloc_test.cpp — the battle frame's magic work (launching, moving,
// striking, drawing, removing) takes nothing from the heap. Every
// allocation of the program is counted while a few hundred frames run.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "magic_fixture.h"
#include "player/champion.h"
#include "shell/engine/engine.h"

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
// The sanitizer's allocator reports every malloc and every new.
void OnMalloc(const volatile void*, size_t) { CountAllocation(); }
void OnFree(const volatile void*) {}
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

namespace {

class MagicAllocTest : public MagicTest {
 protected:
  // A volley of every kind of magic at a row of foes, then the frames that
  // play it out. Returns the most sprites one frame drew.
  static int Battle(_AVTMOT* champion, int frames) {
    InitMagicAll();
    InitObjPtr();
    InitUnitAll();
    _UNIT* caster = Body(0, kTeamPlayer, 300.0f, 120.0f);
    caster->avt.avtMot = champion;
    caster->avt.scale = 1.0f;
    caster->avt.range = 80.0f;
    caster->avt.attMin = caster->avt.attMax = 20.0f;
    for (int f = 1; f <= 40; ++f) Body(f, kTeamEnemy, 300.0f + 15.0f * f, 40.0f + static_cast<float>((f * 37) % 160), 1e6f);

    _SKILL skill;
    for (int record = 4; record < 20; ++record) {
      if (!GetSkill(&skill, &champion->mot, record) || skill.magicType == 0) continue;
      skill.level = 5;
      for (int copy = 0; copy < 3; ++copy) MakeAvtMagic1(copy, kTeamPlayer, &caster->avt, &skill, &stUnit[1].avt.obj);
    }
    const int types[] = {kMagicTrail, kMagicChain, kMagicHoming, kMagicTrap, kMagicLobbed, kMagicRoller, kMagicAurora,
                         kMagicAttached};
    for (int type : types) {
      _SKILL s = Skill(type, type == kMagicTrap ? kActTrapWait : kActFlyHit, 8, 40);
      s.count = 3;
      s.radius = 200;
      if (type == kMagicRoller) s.abnCode = ABN_POISON, s.abnSec = 3;
      for (int copy = 0; copy < 3; ++copy) Launch(kTeamPlayer, &caster->avt.obj, s, 12.0f);
    }

    int mostSprites = 0;
    for (int f = 0; f < frames; ++f) {
      Eng_RemoveAllChildren();
      Frames(1);
      if (Eng_DisplayCount() > mostSprites) mostSprites = Eng_DisplayCount();
    }
    return mostSprites;
  }
};

TEST_F(MagicAllocTest, PlayingOutMagicOfEveryKindAllocatesNothing) {
  _AVTMOT* champion = LoadAvMot(1);
  ASSERT_NE(champion, nullptr);
  ASSERT_TRUE(champion->inUse);
  Battle(champion, 120);   // sounds and textures load on their first use

#ifdef ZURUZA_ASAN
  __sanitizer_install_malloc_and_free_hooks(OnMalloc, OnFree);
#endif
  g_allocations = 0;
  g_counting = true;
  const int mostSprites = Battle(champion, 120);
  g_counting = false;
#ifdef ZURUZA_ASAN
  __sanitizer_install_malloc_and_free_hooks(nullptr, nullptr);
#endif
  EXPECT_EQ(g_allocations.load(), 0);

  EXPECT_GT(mostSprites, 0) << "the magic was drawn";
  bool struck = false;
  for (int f = 1; f <= 40; ++f) struck |= stUnit[f].avt.hp < 1e6f;
  EXPECT_TRUE(struck) << "the magic struck";
}

}  // namespace
