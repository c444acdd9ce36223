// ui_fx_test.cpp — floating feedback: a full pool, how each kind moves,
// how long it lives, the labels' slam and fade, and the heal emitter.
#include "avatar/avatar.h"
#include "effects/effects.h"
#include "effects_fixture.h"
#include "render/render.h"
#include "shell/engine/engine.h"

namespace {

using FloatingFeedback = EffectsTest;

int LiveUIFX() {
  int n = 0;
  for (const _UIFX& u : UIFX) n += u.inUse ? 1 : 0;
  return n;
}

int LiveFX(int anim) {
  int n = 0;
  for (const _FX& fx : FX) n += fx.inUse && fx.anim == anim ? 1 : 0;
  return n;
}

TEST_F(FloatingFeedback, AFullPoolDropsNewNumbersUntilOneEnds) {
  SetAvtUIFX(6, nullptr, 100, 100, 1, 0);   // lives 8 frames
  for (int i = 1; i < kMaxUIFX; ++i) SetUIFX(4, 100, 100, 0, i);   // live 24
  ASSERT_EQ(LiveUIFX(), kMaxUIFX);
  SetUIFX(1, 100, 100, 0, 99);
  EXPECT_EQ(LiveUIFX(), kMaxUIFX);
  for (const _UIFX& u : UIFX) EXPECT_NE(u.number, 99);

  for (int f = 0; f < 8; ++f) DrawUIFXAll();
  EXPECT_EQ(UIFX[0].inUse, 0);
  SetUIFX(1, 100, 100, 0, 99);
  EXPECT_EQ(UIFX[0].inUse, 1);
  EXPECT_EQ(UIFX[0].number, 99);
}

TEST_F(FloatingFeedback, EachKindMovesItsOwnWayAndLivesItsSpan) {
  struct Case {
    int type;
    bool fromBody;        // SetAvtUIFX (pops sideways) or SetUIFX (rises)
    int life;
    int dyAfterThree;     // y after three frames, from the start
  };
  // Spirit rises 2 a frame; poison 4; burn falls back by 4 more each frame
  // (-2, +2, +6); labels and the heal emitter stay where they are.
  for (const Case c : {Case{0, false, 24, -6}, Case{4, false, 24, -12}, Case{1, false, 24, 6}, Case{6, true, 8, 0},
                       Case{7, true, 8, 0}, Case{8, true, 32, 0}}) {
    InitUIFX();
    InitFXAll();
    if (c.fromBody) {
      SetAvtUIFX(c.type, nullptr, 300, 150, 1, 5);
    } else {
      SetUIFX(c.type, 300, 150, 0, 5);
    }
    ASSERT_EQ(UIFX[0].life, c.life) << c.type;
    for (int f = 0; f < 3; ++f) DrawUIFXAll();
    EXPECT_EQ(UIFX[0].y - 150, c.dyAfterThree) << c.type;
    for (int f = 3; f < c.life - 1; ++f) DrawUIFXAll();
    EXPECT_EQ(UIFX[0].inUse, 1) << c.type;
    DrawUIFXAll();
    EXPECT_EQ(UIFX[0].inUse, 0) << c.type;
  }
}

TEST_F(FloatingFeedback, NumbersFromABodyPopTowardTheirSide) {
  for (int toRight : {0, 1}) {
    for (int i = 0; i < 20; ++i) {
      InitUIFX();
      SetAvtUIFX(1, nullptr, 0, 0, toRight, 3);
      const int speed = toRight ? UIFX[0].vx : -UIFX[0].vx;
      EXPECT_TRUE(speed == 2 || speed == 4 || speed == 6 || speed == 8) << UIFX[0].vx;
      EXPECT_LE(UIFX[0].vy, -4);
      EXPECT_GE(UIFX[0].vy, -7);
    }
  }
}

TEST_F(FloatingFeedback, ALabelSlamsInLargeThenSettlesAndFades) {
  struct Step {
    float scale;
    int opacity;
  };
  const Step steps[] = {{8, 255}, {7, 255}, {6, 255}, {5, 255}, {1, 191}, {1, 127}, {1, 63}};
  SetAvtUIFX(7, nullptr, 200, 150, 0, -3);
  for (const Step& s : steps) {
    DrawUIFXAll();
    const std::vector<EngSprite> sprites = TakeSprites();
    ASSERT_FALSE(sprites.empty());
    EXPECT_FLOAT_EQ(sprites[0].scaleX, s.scale);
    EXPECT_EQ(sprites[0].opacity, s.opacity);
  }
  EXPECT_EQ(GetImageAlpha(), 0);   // the fade does not leak into later drawing
  EXPECT_EQ(GetAlpha(), 255);
}

TEST_F(FloatingFeedback, TheHealEmitterScattersEightSparklesAroundItsBody) {
  _OBJECT body{};
  body.x = 500.0f;
  body.y = static_cast<float>(kGround);
  body.z = 50.0f;
  SetAvtUIFX(8, &body, 0, -32, 0, 0);
  int sparkles = 0;
  while (UIFX[0].inUse) {
    DrawUIFXAll();
    sparkles += LiveFX(57);
    for (_FX& fx : FX) {
      if (!fx.inUse) continue;
      EXPECT_GE(fx.x, 500);
      EXPECT_LT(fx.x, 532);
      EXPECT_GE(fx.y, kGround + 50 - 32);
      EXPECT_LT(fx.y, kGround + 50);
      EXPECT_EQ(fx.layer, 1);
      fx.inUse = 0;
    }
  }
  EXPECT_EQ(sparkles, 8);
}

}  // namespace
