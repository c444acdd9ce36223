// alloc_test.cpp — the per-frame paths of the bodies (animation, movement
// and drawing) take nothing from the heap. Every allocation of the program
// is counted while a few hundred frames run.
#include <gtest/gtest.h>

#include "avatar_fixture.h"
#include "battle/battle.h"
#include "support/alloc_counter.h"

namespace {

// Runs twelve bodies through decision, movement, animation and drawing for 300 frames and expects
// no heap allocation. The motion file, the vector of bodies and their states are all prepared
// before counting starts, because that work may allocate.
class AllocTest : public AvatarTest {};

TEST_F(AllocTest, AnimatingMovingAndDrawingBodiesAllocatesNothing) {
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

  StartCountingAllocations();
  for (int frame = 0; frame < 300; ++frame) {
    // Three frames make a tick and fifteen a second, so the loop ends in second 19 and the
    // 30-second shock and haste last throughout.
    stBattle.ticks = frame / 3;
    stBattle.seconds = frame / 15;
    for (size_t i = 0; i < bodies.size(); ++i) {
      _AVATAR& a = bodies[i];
      // Teams alternate, so the next body, wrapping from 11 to 0, is an opponent.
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
  EXPECT_EQ(StopCountingAllocations(), 0);
  // Without this, a run that drew nothing would pass as well.
  EXPECT_GT(Eng_DisplayCount(), 0) << "the frames did draw";
}

}  // namespace
