// camera.cpp — the battlefield camera: follow with smoothing, touch-scroll
// dragging, the clamp that keeps the view inside the map, and the
// screen/world conversions every battle drawing routine uses.
//
// Depends on the shell's screen metrics and touch record, the drawing
// layer's zoom, and the map globals for the clamp bounds.
#include "render/touch_phases.h"
#include "world/camera.h"

#include <cstring>

#include "render/render.h"
#include "render/screen.h"
#include "render/touch.h"
#include "world/map.h"

_CAMERA Cam;
float g_camMove[2];

namespace {

constexpr float kFollowRate = 0.25f;     // part of the distance to the target covered each frame
constexpr float kDragDecay = 1.4f;       // the drag vector's fall-off while not dragging

// The zoom the view is seen at. Like SetZoom, a zoom that was never set
// (0 or less) counts as 1, so the conversions never divide by zero.
float ViewZoom() {
  const float z = GetZoom();
  return z > 0.0f ? z : 1.0f;
}

// One axis of the clamp: the view of `visible` world pixels keeps inside
// [0, mapSize], or is centred when it is at least as large as the map.
float ClampAxis(float pos, float drag, float visible, float mapSize) {
  if (pos <= 0.0f && pos + visible >= mapSize) return (mapSize - visible) / 2.0f;
  float next = pos - drag * ViewZoom();
  if (next <= 0.0f) next = 0.0f;
  if (next + visible >= mapSize) next = mapSize - visible;
  return next;
}

void FollowFocus() {
  if (Cam.focusX != 0.0f) Cam.x = static_cast<int32_t>(Cam.x + (Cam.focusX - Cam.x) * kFollowRate);
  if (Cam.focusY != 0.0f) Cam.y = static_cast<int32_t>(Cam.y + (Cam.focusY - Cam.y) * kFollowRate);
  if (Cam.focusX != 0.0f) RevisionCam(0.0f, 0.0f);

  if (mTouch.dragX != 0.0f) mTouch.dragX /= kDragDecay;
  if (mTouch.dragY != 0.0f) mTouch.dragY /= kDragDecay;
}

// The camera follows the finger: only the part of the drag not yet applied
// moves it, so a held finger does not keep scrolling.
void FollowFinger() {
  if (mTouch.state == TOUCH_MOVED) {
    RevisionCam(mTouch.dragX - g_camMove[0], mTouch.dragY - g_camMove[1]);
    g_camMove[0] = mTouch.dragX;
    g_camMove[1] = mTouch.dragY;
  } else {
    g_camMove[0] = 0.0f;
    g_camMove[1] = 0.0f;
  }
}

}  // namespace

/*
==============
InitCam
==============
*/
void InitCam() {
  std::memset(&Cam, 0, sizeof(Cam));
  g_camMove[0] = g_camMove[1] = 0.0f;
  SetPinchHandler(SetZoomRate);
}

/*
==============
SetCam

Takes the view size and moves the camera by half the difference between
view and world, then clamps. The shifts are accepted for the callers'
sake; the map bounds, not the world size, limit the view.
==============
*/
void SetCam(const void*, int viewW, int viewH, int, int, int worldW, int worldH) {
  Cam.w = viewW;
  Cam.h = viewH;
  Cam.x += worldW < viewW ? (worldW - viewW) / 2 : (viewW - worldW) / 2;
  Cam.y += worldH < viewH ? (worldH - viewH) / 2 : (viewH - worldH) / 2;
  RevisionCam(0.0f, 0.0f);
}

void SetCamPos(int x, int y) {
  Cam.x = x;
  Cam.y = y;
  RevisionCam(0.0f, 0.0f);
}

/*
==============
SetCamFocus

Targets the camera so that the world point ends up in the view's centre,
and takes one smoothing step at once. In touch-scroll mode the player's
finger leads, so any target is dropped.
==============
*/
void SetCamFocus(float worldX, float worldY) {
  if (mg.touchScroll) {
    Cam.focusX = 0.0f;
    Cam.focusY = 0.0f;
  } else {
    Cam.focusX = worldX - static_cast<float>(Cam.w / 2);
    Cam.focusY = worldY - static_cast<float>(Cam.h / 2);
    PlayCam();
  }
  RevisionCam(0.0f, 0.0f);
}

void SetCamLock(int flag) { Cam.isLock = flag != 0 ? 1 : 0; }


int IsTouchScroll() { return mg.touchScroll; }

// The request is kept, but nothing shakes the view: damage asks for it and
// the offsets stay 0.
void SetCamVib(int duration, int strength) {
  Cam.vibFrame = duration;
  Cam.vibMax = duration;
  Cam.vibPower = strength;
  if (duration == 0) {
    Cam.vibX = 0;
    Cam.vibY = 0;
  }
}

/*
==============
PlayCam

Once per frame, before the field is drawn.
==============
*/
void PlayCam() {
  PlayZoom();
  if (!Cam.isLock) {
    if (!mg.touchScroll) {
      FollowFocus();
    } else {
      FollowFinger();
    }
  }
  Cam.vibX = 0;
  Cam.vibY = 0;
}

/*
==============
RevisionCam

The visible world is the screen divided by the zoom; a drag to the right
moves the camera to the left. The results are truncated toward zero.
==============
*/
void RevisionCam(float dx, float dy) {
  const float zoom = ViewZoom();
  const float visibleW = static_cast<float>(scrWidth) / zoom;
  const float visibleH = static_cast<float>(scrHeight) / zoom;
  Cam.x = static_cast<int32_t>(ClampAxis(static_cast<float>(Cam.x), dx, visibleW, static_cast<float>(swMapW)));
  Cam.y = static_cast<int32_t>(ClampAxis(static_cast<float>(Cam.y), dy, visibleH, static_cast<float>(swMapH)));
}

int GetCamX() { return Cam.x + Cam.vibX; }
int GetCamY() { return Cam.y + Cam.vibY; }
int GetCamW() { return Cam.w; }
int GetCamH() { return Cam.h; }
int GetCamCntX() { return GetCamX() + (Cam.w >> 1); }
int GetCamCntY() { return GetCamY() + (Cam.h >> 1); }

float GetWorldX(int screenDistance) { return static_cast<float>(screenDistance) / ViewZoom(); }
float GetWorldY(int screenDistance) { return static_cast<float>(screenDistance) / ViewZoom(); }

float GetMapScrX(float screenX) { return screenX / ViewZoom() + static_cast<float>(GetCamX()); }
