// drops_no_alloc_test.cpp — battle frames with every drop record on the
// field, bouncing, lying, expiring and being picked up, must not touch the
// heap once the battle is under way.
#include <algorithm>

#include "drop_scene.h"
#include "flow/flow_fixture.h"
#include "items/items.h"
#include "player_scene.h"
#include "shell/shell.h"
#include "support/alloc_counter.h"

namespace {

constexpr int kStage = 15;
constexpr long kSettleFrames = 150;
constexpr long kCountedFrames = 300;

class DropsNoAllocTest : public FlowTest {};

TEST_F(DropsNoAllocTest, FramesWithTheDropTableFullDoNotAllocate) {
  LoadGameData();
  ASSERT_TRUE(SetUpPlayerScene(kStage));
  long frame = 0;
  for (; frame < kSettleFrames; ++frame) {
    TopUpPlayerScene();
    TopUpDropScene();
    PlayerSceneFrame(frame);
  }
  int fewest = kMaxDropItems;
  StartCountingAllocations();
  for (; frame < kSettleFrames + kCountedFrames; ++frame) {
    TopUpPlayerScene();
    fewest = std::min(fewest, TopUpDropScene());
    PlayerSceneFrame(frame);
  }
  EXPECT_EQ(StopCountingAllocations(), 0);
  EXPECT_EQ(g.state, GS_PLAY);
  EXPECT_EQ(fewest, kMaxDropItems) << "the table stayed full for every counted frame";
}

}  // namespace
