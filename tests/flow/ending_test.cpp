// ending_test.cpp — the ending's pictures in their order and timing, the
// tap that is taken only once the last picture shows, and the way out.
#include "flow/flow.h"
#include "flow/flow_fixture.h"
#include "render/render.h"
#include "render/screen.h"
#include "render/touch.h"
#include "resources/image.h"

namespace {

class EndingTest : public FlowTest {
 protected:
  void SetUp() override {
    FlowTest::SetUp();
    SetGameState(GS_ENDING);
  }

  void Frame() {
    InitMBtn();
    Gp_Ending();
  }

  // Frames run until the given picture is the one shown.
  int FramesUntilPicture(int picture) {
    int frames = 0;
    while (frames < 1000 && ov.step < picture) {
      Frame();
      ++frames;
    }
    return frames;
  }
};

TEST_F(EndingTest, FourPicturesFollowEachOtherThenWaitForATap) {
  Frame();
  EXPECT_EQ(g.step, ENDING_SHOWN);
  EXPECT_EQ(GetGameFrame(), 4);

  // Each picture shows for 3 x its step + 16 frames: steps 24, 24, 20.
  EXPECT_EQ(1 + FramesUntilPicture(1), 88);
  EXPECT_EQ(FramesUntilPicture(2), 88);
  Press(KEY_TOUCH_SCREEN);
  EXPECT_EQ(g.step, ENDING_SHOWN);   // no tap before the last picture
  EXPECT_EQ(FramesUntilPicture(3), 76);

  Frame();
  EXPECT_EQ(ov.touch, 1);
  for (int i = 0; i < 200; ++i) Frame();
  EXPECT_EQ(ov.step, 3);   // the last picture stays
  EXPECT_EQ(g.state, GS_ENDING);
}

TEST_F(EndingTest, ATapOnTheLastPictureLeadsToTheWorldMapAndFreesThePictures) {
  const int keys[] = {KEY_TOUCH_SCREEN, KEY_CLEAR_NEXT};
  for (int key : keys) {
    SetGameState(GS_ENDING);
    Frame();
    FramesUntilPicture(3);
    Frame();
    Press(key);
    EXPECT_EQ(g.step, ENDING_LEAVE);
    Frame();
    EXPECT_EQ(g.state, GS_WORLDMAP);
    for (const _IMAGE& img : imgEnding) EXPECT_EQ(img.tex, 0);
  }
}

}  // namespace
