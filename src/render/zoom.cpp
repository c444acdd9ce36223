// zoom.cpp — the zoom of the drawing layer: direct settings, its range and
// the target of the animated zoom. The pinch step and the animation itself
// move the battlefield view, so the camera (world) runs them.
//
// The zoom scales positions about the window's top-left corner.
#include "render/render.h"
#include "render/screen.h"

bool isZoomLock = false;

namespace {
constexpr float kZoomLowest = 0.5f;
constexpr float kZoomHighest = 2.0f;

}  // namespace

float ClampZoom(float z, float lo, float hi) { return z < lo ? lo : (z > hi ? hi : z); }

void SetZoom(float z) {
  if (z <= 0.0f) {
    mg.zoom = 1.0f;
  } else if (z <= kZoomLowest) {
    mg.zoom = kZoomLowest;
  } else if (z >= kZoomHighest) {
    mg.zoom = kZoomHighest;
  } else {
    mg.zoom = z;
  }
}

float GetZoom() { return mg.zoom; }

void SetZoomSize(float min, float max) {
  mg.zoomMin = min;
  mg.zoomMax = max;
}

void SetZoomLock(bool lock) { isZoomLock = lock; }

void SetTouchScroll(int flag) { mg.touchScroll = flag != 0 ? 1 : 0; }

void SetZoomIn(float z) {
  mg.zoomTarget = ClampZoom(z, kZoomLowest, kZoomHighest);
  mg.zoomAnim = 1;
}

void SetZoomOut(float z) { SetZoomIn(z); }

void StopZoomInOut() { mg.zoomAnim = 0; }

void SetZoomDirect(float z) { mg.zoom = z; }

void SetZoomStep(float d) { mg.zoomStep = d; }
