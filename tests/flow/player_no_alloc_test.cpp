// player_no_alloc_test.cpp — battle frames with the player's side in
// action (the champion, troops, attack flags, bullets and magic of
// player_scene.h) must not touch the heap once the battle is under way.
#include <algorithm>

#include "flow/flow_fixture.h"
#include "player_scene.h"
#include "shell/shell.h"
#include "support/alloc_counter.h"

namespace {

constexpr int kStage = 15;
constexpr long kSettleFrames = 150;   // every troop and enemy kind has entered, every sound played once
constexpr long kCountedFrames = 300;

class PlayerNoAllocTest : public FlowTest {};

TEST_F(PlayerNoAllocTest, FramesWithThePlayersSideInActionDoNotAllocate) {
  LoadGameData();
  ASSERT_TRUE(SetUpPlayerScene(kStage));

  long frame = 0;
  for (; frame < kSettleFrames; ++frame) {
    TopUpPlayerScene();
    PlayerSceneFrame(frame);
  }

  // The fewest of each thing seen in a counted frame: the scene must have
  // stayed as busy as it claims for the count to mean anything.
  PlayerSceneCounts least{1, kSceneTroops, kSceneEnemies, kSceneFlags, kSceneMagic, kSceneBullets};
  StartCountingAllocations();
  for (; frame < kSettleFrames + kCountedFrames; ++frame) {
    TopUpPlayerScene();
    const PlayerSceneCounts c = CountPlayerScene();
    least = {std::min(least.champion, c.champion), std::min(least.troops, c.troops),
             std::min(least.enemies, c.enemies),   std::min(least.flags, c.flags),
             std::min(least.magic, c.magic),       std::min(least.bullets, c.bullets)};
    PlayerSceneFrame(frame);
  }
  EXPECT_EQ(StopCountingAllocations(), 0);

  EXPECT_EQ(g.state, GS_PLAY);
  EXPECT_EQ(least.champion, 1);
  EXPECT_EQ(least.troops, kSceneTroops);
  EXPECT_GE(least.enemies, kSceneEnemies / 2);
  EXPECT_EQ(least.flags, kSceneFlags);
  EXPECT_GE(least.magic, kSceneMagic / 2);
  EXPECT_GT(least.bullets, 0);
}

}  // namespace
