// camera_test.cpp — the clamp to the map and the zoom link, following a
// focus, dragging in touch-scroll mode, the lock, and the conversions.
#include "render/render.h"
#include "shell/shell.h"
#include "shell/touch.h"
#include "world/world_fixture.h"

namespace {

class CameraTest : public WorldTest {};

TEST_F(CameraTest, ClampKeepsTheViewInsideTheMap) {
  struct Case {
    float zoom;
    int x;
    float drag;
    int expected;
  };
  // A 480-wide window over a 960-wide map.
  const Case cases[] = {
      {1.0f, 200, 0, 200},      {1.0f, -50, 0, 0},        {1.0f, 600, 0, 480},
      {1.0f, 200, 30, 170},     // a drag to the right moves the camera left
      {1.0f, 10, 30, 0},        {1.0f, 470, -30, 480},
      {2.0f, 900, 0, 720},      // zoomed in the view is 240 wide
      {2.0f, 300, 30, 240},     // and a drag moves the camera by drag x zoom
      {0.25f, -480, 0, -480},   // a view wider than the map is centred
      {0.25f, -480, 50, -480},  // and a drag does not move it
      {0.0f, 600, 30, 480},     // a zoom never set counts as 1
  };
  for (const Case& c : cases) {
    mg.zoom = c.zoom;
    Cam.x = c.x;
    RevisionCam(c.drag, 0.0f);
    EXPECT_EQ(Cam.x, c.expected) << "zoom " << c.zoom << " x " << c.x << " drag " << c.drag;
  }
}

TEST_F(CameraTest, ClampUsesTheMapGlobalsNotTheWorldSize) {
  SetCam(nullptr, 480, 320, 0, 0, 5000, 5000);
  EXPECT_EQ(Cam.w, 480);
  EXPECT_EQ(Cam.h, 320);
  EXPECT_EQ(Cam.x, 0);   // moved left by half the excess, then clamped back
  EXPECT_EQ(Cam.y, 0);

  Cam.y = 500;
  RevisionCam(0.0f, 0.0f);
  EXPECT_EQ(Cam.y, 400);   // 720 - 320
}

TEST_F(CameraTest, ZoomChangesReclampTheCamera) {
  Cam.x = 480;
  mg.zoom = 1.0f;
  SetZoomSize(0.5f, 2.0f);
  SetZoomRate(-0.5f);   // the view grows to 960: only x = 0 shows it inside the map
  EXPECT_FLOAT_EQ(GetZoom(), 0.5f);
  EXPECT_EQ(Cam.x, 0);
}

TEST_F(CameraTest, FocusIsCentredAndApproachedByAQuarterEachFrame) {
  SetCam(nullptr, 480, 320, 0, 0, 960, 720);
  SetCamFocus(600.0f, 400.0f);
  EXPECT_FLOAT_EQ(Cam.focusX, 360.0f);
  EXPECT_FLOAT_EQ(Cam.focusY, 240.0f);
  EXPECT_EQ(Cam.x, 90);   // one step is taken at once
  EXPECT_EQ(Cam.y, 60);

  for (int i = 0; i < 40; i++) PlayCam();
  EXPECT_NEAR(Cam.x, 360, 3);
  EXPECT_NEAR(Cam.y, 240, 3);
  EXPECT_EQ(GetCamCntX(), Cam.x + 240);
  EXPECT_EQ(GetCamCntY(), Cam.y + 160);
}

TEST_F(CameraTest, AFocusCornerOfZeroIsNotFollowedOnThatAxis) {
  SetCam(nullptr, 480, 320, 0, 0, 960, 720);
  Cam.x = 100;
  Cam.y = 100;
  SetCamFocus(240.0f, 460.0f);   // x corner 0: no target on x
  EXPECT_EQ(Cam.x, 100);
  EXPECT_EQ(Cam.y, 100 + 50);
}

TEST_F(CameraTest, TouchScrollFollowsOnlyTheNewPartOfTheDrag) {
  Cam.x = 300;
  SetTouchScroll(1);
  EXPECT_EQ(IsTouchScroll(), 1);
  mTouch.state = 2;
  mTouch.dragX = 30.0f;
  PlayCam();
  EXPECT_EQ(Cam.x, 270);
  PlayCam();   // the finger has not moved since
  EXPECT_EQ(Cam.x, 270);
  mTouch.dragX = 50.0f;
  PlayCam();
  EXPECT_EQ(Cam.x, 250);

  mTouch.state = 3;
  PlayCam();
  EXPECT_FLOAT_EQ(g_camMove[0], 0.0f);
  EXPECT_EQ(Cam.x, 250);

  // In touch-scroll mode a focus is dropped instead of followed.
  SetCamFocus(800.0f, 400.0f);
  EXPECT_FLOAT_EQ(Cam.focusX, 0.0f);
  EXPECT_FLOAT_EQ(Cam.focusY, 0.0f);
  EXPECT_EQ(Cam.x, 250);
}

TEST_F(CameraTest, TheDragDecaysWhileTheCameraFollows) {
  mTouch.dragX = 14.0f;
  mTouch.dragY = -7.0f;
  PlayCam();
  EXPECT_FLOAT_EQ(mTouch.dragX, 10.0f);
  EXPECT_FLOAT_EQ(mTouch.dragY, -5.0f);
}

TEST_F(CameraTest, ALockedCameraIgnoresFocusAndDragButNotPlacement) {
  SetCam(nullptr, 480, 320, 0, 0, 960, 720);
  SetCamLock(7);
  EXPECT_EQ(Cam.isLock, 1);
  SetCamFocus(700.0f, 500.0f);
  EXPECT_EQ(Cam.x, 0);
  SetTouchScroll(1);
  mTouch.state = 2;
  mTouch.dragX = -40.0f;
  PlayCam();
  EXPECT_EQ(Cam.x, 0);

  SetCamPos(120, 32);
  EXPECT_EQ(Cam.x, 120);
  EXPECT_EQ(Cam.y, 32);
  SetCamPos(5000, -3);   // placement is still clamped
  EXPECT_EQ(Cam.x, 480);
  EXPECT_EQ(Cam.y, 0);
}

TEST_F(CameraTest, ProjectionBetweenScreenAndWorld) {
  SetCamPos(100, 40);
  SetCamVib(10, 5);   // a shake request moves nothing
  EXPECT_EQ(GetCamX(), 100);
  EXPECT_EQ(GetCamY(), 40);
  EXPECT_FLOAT_EQ(GetMapScrX(240.0f), 340.0f);

  mg.zoom = 2.0f;
  EXPECT_FLOAT_EQ(GetWorldX(240), 120.0f);
  EXPECT_FLOAT_EQ(GetWorldY(-60), -30.0f);
  EXPECT_FLOAT_EQ(GetMapScrX(240.0f), 220.0f);
}

}  // namespace
