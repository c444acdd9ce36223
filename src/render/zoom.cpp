// zoom.cpp — the zoom of the battlefield view: direct settings, the pinch
// step and the animated zoom toward a target.
//
// The zoom scales positions about the window's top-left corner; the camera
// (world) keeps the view inside the map after every change.
#include "render/render.h"
#include "shell/shell.h"
#include "world/world.h"

bool isZoomLock = false;

namespace {
constexpr float kZoomLowest = 0.5f;
constexpr float kZoomHighest = 2.0f;
constexpr float kZoomAnimStep = 0.2f;

float ClampZoom(float z, float lo, float hi) { return z < lo ? lo : (z > hi ? hi : z); }

// Map width shown by the window at the current zoom.
float VisibleMapWidth() { return GetMapScrX(static_cast<float>(scrWidth)) - GetMapScrX(0.0f); }
}  // namespace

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

void SetZoomIn(float z) {
  mg.zoomTarget = ClampZoom(z, kZoomLowest, kZoomHighest);
  mg.zoomAnim = 1;
}

void SetZoomOut(float z) { SetZoomIn(z); }

void StopZoomInOut() { mg.zoomAnim = 0; }

/*
==============
PlayZoom

One step of the zoom animation, once per frame. Zooming out stops early
when the window already shows a map that is less than twice its width.
==============
*/
void PlayZoom() {
  if (!mg.zoomAnim) return;

  const float target = mg.zoomTarget;
  const float old = mg.zoom;
  if (target < old) {
    mg.zoom = old - kZoomAnimStep;
    const float visible = VisibleMapWidth();
    if (target >= mg.zoom) {
      mg.zoom = target;
      mg.zoomAnim = 0;
    }
    if (2 * scrWidth > swMapW && visible >= static_cast<float>(scrWidth)) {
      mg.zoom = old;
      mg.zoomAnim = 0;
    }
  } else if (target > old) {
    mg.zoom = old + kZoomAnimStep;
    if (mg.zoom >= target) {
      mg.zoom = target;
      mg.zoomAnim = 0;
    }
  }
  RevisionCam(0.0f, 0.0f);
}

/*
==============
SetZoomRate

One pinch step of d. A step that would show more than the whole map, or
more than the window of a map narrower than the window, is undone.
==============
*/
void SetZoomRate(float d) {
  if (isZoomLock) return;

  const float old = mg.zoom;
  mg.zoomStep = d;
  mg.zoom = ClampZoom(old + d, mg.zoomMin, mg.zoomMax);

  const float visible = VisibleMapWidth();
  if (d > 0.0f && visible >= static_cast<float>(swMapW)) {
    mg.zoom = old;
    return;
  }
  if (swMapW < scrWidth && visible >= static_cast<float>(scrWidth)) {
    mg.zoom = old;
    return;
  }
  RevisionCam(0.0f, 0.0f);
}
