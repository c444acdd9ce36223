// fx_test.cpp — the effect pool: first-free creation and a full pool,
// playing an action to its end, layers, anchors, and effects of another
// motion record.
#include "avatar/avatar.h"
#include "effects/effects.h"
#include "effects_fixture.h"
#include "shell/engine/engine.h"
#include "world/world.h"

namespace {

using EffectPool = EffectsTest;

constexpr int kSpawnFlash = 68;
constexpr int kHeal = 57;
constexpr int kUnusedAction = 5;   // a number the game never starts: no frames

TEST_F(EffectPool, TakesRecordsFirstFreeAndDropsEffectsWhenFull) {
  for (int i = 0; i < kMaxFX; ++i) ASSERT_EQ(SetFX(kHeal, 1, 10, 20, 0, nullptr), i);
  EXPECT_EQ(SetFX(kHeal, 1, 10, 20, 0, nullptr), -1);
  EXPECT_EQ(SetFXEx(kHeal, 1, 10, 20, 0, nullptr, 1.5f, 1.5f), -1);
  EXPECT_EQ(SetAvtMotFX(&FXMot, kHeal, 1, 10, 20, 0), -1);

  SetFXLive(300, 0);
  EXPECT_EQ(GetFXLive(300), 0);
  EXPECT_EQ(SetFX(kSpawnFlash, 0, 1, 2, 1, nullptr), 300);
  EXPECT_EQ(FX[300].anim, kSpawnFlash);
  EXPECT_EQ(FX[300].layer, 0);
  EXPECT_EQ(FX[300].flip, 1);

  InitFXAll();
  EXPECT_EQ(GetFXLive(0), 0);
  EXPECT_EQ(SetFX(kHeal, 1, 0, 0, 0, nullptr), 0);
}

TEST_F(EffectPool, LivenessOutsideThePoolIsNeverSet) {
  for (int index : {-1, kMaxFX, 600}) {
    SetFXLive(index, 1);
    EXPECT_EQ(GetFXLive(index), 0) << index;
  }
}

TEST_F(EffectPool, AnEffectPlaysEachFrameOnceAndEndsWithItsAction) {
  const int frames = GetAvtMotMaxAniFrame(&FXMot, kSpawnFlash);
  ASSERT_GT(frames, 1);
  const int i = SetFX(kSpawnFlash, 1, 300, 250, 0, nullptr);
  ASSERT_GE(i, 0);

  DrawFXAll(0);   // another layer: not drawn, not advanced
  EXPECT_EQ(FX[i].frame, 0);
  EXPECT_TRUE(TakeSprites().empty());

  for (int f = 0; f < frames - 1; ++f) {
    DrawFXAll(1);
    EXPECT_FALSE(TakeSprites().empty()) << "frame " << f;
    ASSERT_EQ(GetFXLive(i), 1) << "frame " << f;
    EXPECT_EQ(FX[i].frame, f + 1);
  }
  DrawFXAll(1);
  EXPECT_FALSE(TakeSprites().empty());   // the last frame is still shown
  EXPECT_EQ(GetFXLive(i), 0);
  DrawFXAll(1);
  EXPECT_TRUE(TakeSprites().empty());
}

// Records freed below others, by an effect's end or by SetFXLive, are the
// first taken again, lowest first; then the pool grows past the highest.
TEST_F(EffectPool, FreedRecordsAreTakenAgainLowestFirst) {
  ASSERT_EQ(SetFX(kSpawnFlash, 1, 0, 0, 0, nullptr), 0);
  ASSERT_EQ(SetFX(kUnusedAction, 1, 0, 0, 0, nullptr), 1);   // ends at its first drawing
  ASSERT_EQ(SetFX(kSpawnFlash, 1, 0, 0, 0, nullptr), 2);
  ASSERT_EQ(SetFX(kSpawnFlash, 1, 0, 0, 0, nullptr), 3);
  SetFXLive(3, 0);
  DrawFXAll(1);
  ASSERT_EQ(GetFXLive(1), 0);
  EXPECT_EQ(SetFX(kHeal, 1, 0, 0, 0, nullptr), 1);
  EXPECT_EQ(SetFX(kHeal, 1, 0, 0, 0, nullptr), 3);
  EXPECT_EQ(SetFX(kHeal, 1, 0, 0, 0, nullptr), 4);
  SetFXLive(0, 0);
  EXPECT_EQ(SetFX(kHeal, 1, 0, 0, 0, nullptr), 0);
  EXPECT_EQ(SetFX(kHeal, 1, 0, 0, 0, nullptr), 5);
}

// The drawing pass walks the pool only as far as its last record in use:
// one set at a high record of an empty pool, and one taken while others
// below it end, are still drawn, and the pass shrinks back when they end.
TEST_F(EffectPool, EveryRecordInUseIsDrawnWhereverItLies) {
  SetFXData(400, kSpawnFlash, 1, 0, 0, 0);
  DrawFXAll(1);
  EXPECT_EQ(FX[400].frame, 1);
  EXPECT_FALSE(TakeSprites().empty());

  SetFXLive(400, 0);
  DrawFXAll(1);
  EXPECT_TRUE(TakeSprites().empty());
  EXPECT_EQ(FXUsed.end, 0);
  ASSERT_EQ(SetFX(kSpawnFlash, 1, 0, 0, 0, nullptr), 0);
  DrawFXAll(1);
  EXPECT_EQ(FX[0].frame, 1);
}

TEST_F(EffectPool, AnActionWithoutFramesEndsAtItsFirstDrawing) {
  const int i = SetFX(kUnusedAction, 1, 0, 0, 0, nullptr);
  ASSERT_GE(i, 0);
  DrawFX(i);
  EXPECT_EQ(GetFXLive(i), 0);
  EXPECT_TRUE(TakeSprites().empty());
}

TEST_F(EffectPool, AnAnchoredEffectFollowsItsObject) {
  _OBJECT body{};
  body.x = 400.0f;
  body.y = static_cast<float>(kGround);
  body.z = 40.0f;
  const int i = SetFX(kHeal, 1, 0, -10, 0, &body);
  ASSERT_GE(i, 0);
  DrawFX(i);
  const std::vector<EngSprite> before = TakeSprites();
  ASSERT_FALSE(before.empty());

  body.x += 50.0f;
  body.z += 20.0f;
  FX[i].frame = 0;   // the same picture again
  DrawFX(i);
  const std::vector<EngSprite> after = TakeSprites();
  ASSERT_EQ(after.size(), before.size());
  EXPECT_FLOAT_EQ(after[0].x - before[0].x, 50.0f);
  EXPECT_FLOAT_EQ(after[0].y - before[0].y, -20.0f);   // the engine's y grows upward
}

TEST_F(EffectPool, SetFXDataRestartsARecordOnTheEffectFileWithNoAnchor) {
  _OBJECT body{};
  const int i = SetFXEx(kHeal, 1, 5, 6, 0, &body, 1.5f, 1.5f);
  ASSERT_GE(i, 0);
  FX[i].frame = 3;
  SetFXData(i, kSpawnFlash, 3, 70, 80, 1);
  EXPECT_EQ(GetFXLive(i), 1);
  EXPECT_EQ(FX[i].anim, kSpawnFlash);
  EXPECT_EQ(FX[i].layer, 3);
  EXPECT_EQ(FX[i].frame, 0);
  EXPECT_EQ(FX[i].x, 70);
  EXPECT_EQ(FX[i].y, 80);
  EXPECT_EQ(FX[i].anchor, nullptr);
  EXPECT_EQ(FX[i].scaleX, 0.0f);
  EXPECT_EQ(FX[i].motion, nullptr);
}

TEST_F(EffectPool, ABossSizedEffectIsDrawnLarger) {
  const int i = SetFXEx(kHeal, 1, 100, 200, 0, nullptr, 1.5f, 1.5f);
  ASSERT_GE(i, 0);
  DrawFX(i);
  const std::vector<EngSprite> sprites = TakeSprites();
  ASSERT_FALSE(sprites.empty());
  EXPECT_FLOAT_EQ(sprites[0].scaleX, 1.5f);
}

TEST_F(EffectPool, AnEffectOfAnotherMotionPlaysThatMotion) {
  _AVTMOT empty;
  InitAvtMot(&empty);   // a motion with no actions: its effect ends at once
  const int other = SetAvtMotFX(&empty, kHeal, 1, 0, 0, 0);
  const int own = SetFX(kHeal, 1, 0, 0, 0, nullptr);
  ASSERT_GE(other, 0);
  EXPECT_EQ(FX[other].anchor, nullptr);
  EXPECT_EQ(FX[other].scaleX, 0.0f);
  DrawFXAll(1);
  EXPECT_EQ(GetFXLive(other), 0);
  EXPECT_EQ(GetFXLive(own), 1);
}

}  // namespace
