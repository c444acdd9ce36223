// field_scene_test.cpp — the battlefield picture's scene, run headless as
// zuruza-field-shot runs it: every body is drawn over the mosaic, back to
// front by depth, in the order the engine renders, and the cast really
// walks and attacks under the game's animation step.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "field_scene.h"

#include "battle/battle.h"
#include "render/render.h"
#include "shell/engine/engine.h"
#include "shell/shell.h"
#include "world/world.h"

namespace {

class FieldSceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterBattleHooks();
    EngineConfig config;
    config.headless = true;
    config.mute = true;
    config.dataDir = ZURUZA_TEST_DATA_DIR;
    config.pixelW = kFieldViewW;
    config.pixelH = kFieldViewH;
    ASSERT_EQ(Eng_Init(config), 0);
    Eng_SetDesignResolution(kFieldViewW, kFieldViewH);
    mg.screenW = float(kFieldViewW);
    mg.screenH = float(kFieldViewH);
    mg.zoom = 1.0f;
    mg.opacity = 255;
    InitGraphic();
    ASSERT_TRUE(SetFieldScene());
    for (int f = 0; f < kFieldFrames; f++) StepFieldScene();
  }
  void TearDown() override {
    FreeFieldScene();
    Eng_Shutdown();
  }

  // Where each display item comes in the engine's rendering.
  static std::vector<int> RenderRanks() {
    std::vector<int> rank(size_t(Eng_DisplayCount()), -1);
    for (int k = 0; k < Eng_DisplayCount(); k++) rank[size_t(Eng_DisplayDrawIndex(k))] = k;
    return rank;
  }

  // The bodies in the order their draws came in the depth pass.
  static std::vector<int> DrawingOrder() {
    std::vector<int> order;
    for (int i = 0; i < kFieldBodies; i++) order.push_back(i);
    std::sort(order.begin(), order.end(),
              [](int a, int b) { return g_fieldBody[a].firstItem < g_fieldBody[b].firstItem; });
    return order;
  }

  // Every body's items render after the mosaic, in one run per body, and
  // the runs follow the bodies' depth from the back.
  static void ExpectBackToFront() {
    const int mosaic = (kMosaicRows + 1) * (swMapW / kMosaicPieceW + 1);
    const std::vector<int> rank = RenderRanks();
    int lastRank = -1;
    float lastZ = -1.0f;
    for (int i : DrawingOrder()) {
      const FieldBody& b = g_fieldBody[i];
      SCOPED_TRACE(kFieldCast[i].what);
      ASSERT_GT(b.endItem, b.firstItem) << "the body drew nothing";
      EXPECT_GE(b.firstItem, mosaic) << "a body drawn under the mosaic";
      EXPECT_EQ(b.avt.obj.y, float(swTY)) << "the cast stands on the ground line";
      EXPECT_GE(b.avt.obj.z, lastZ) << "a nearer body drawn before a farther one";
      lastZ = b.avt.obj.z;
      for (int item = b.firstItem; item < b.endItem; item++) {
        EXPECT_GT(rank[size_t(item)], lastRank) << "item " << item << " renders out of the drawing order";
        lastRank = rank[size_t(item)];
      }
    }
  }
};

TEST_F(FieldSceneTest, BodiesAreDrawnBackToFrontOverTheMosaic) {
  DrawFieldScene();
  ExpectBackToFront();
}

TEST_F(FieldSceneTest, ABodyMovedToTheBackIsDrawnFirstNextFrame) {
  DrawFieldScene();
  const std::vector<int> before = DrawingOrder();
  const int nearest = before.back();
  const int farthest = before.front();

  // The registry holds last frame's order; the next pass must sort again.
  g_fieldBody[nearest].avt.obj.z = g_fieldBody[farthest].avt.obj.z - 4.0f;
  StepFieldScene();
  DrawFieldScene();
  EXPECT_EQ(DrawingOrder().front(), nearest);
  ExpectBackToFront();
}

TEST_F(FieldSceneTest, TheCastStandsWalksAndAttacksUnderTheAnimationStep) {
  for (int i = 0; i < kFieldBodies; i++) {
    const FieldCast& c = kFieldCast[i];
    const _AVATAR& a = g_fieldBody[i].avt;
    SCOPED_TRACE(c.what);
    switch (c.pose) {
      case FIELD_STAND:
        EXPECT_LE(a.state, AVT_READY);
        EXPECT_EQ(a.obj.x, float(c.x));
        break;
      case FIELD_WALK:
        EXPECT_EQ(a.action, AVT_WALK);
        // Forward is the way the body faces: larger x for the player's side.
        EXPECT_GT((a.obj.x - float(c.x)) * (c.team == 0 ? 1.0f : -1.0f), 0.0f) << "a walker that does not walk";
        break;
      case FIELD_ATTACK:
        EXPECT_EQ(a.state, AVT_SKILL);
        EXPECT_GT(a.action, AVT_SKILL) << "attacks play the kind's skill animation";
        break;
    }
  }
}

}  // namespace
