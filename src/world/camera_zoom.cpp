// camera_zoom.cpp — the zoom as it moves the battlefield view: the pinch
// step and the animated zoom toward a target, each kept from showing more
// than the map; the camera keeps the view inside the map after every change.
#include "render/render.h"
#include "render/screen.h"
#include "world/world.h"

namespace {
constexpr float kZoomAnimStep = 0.2f;

// Map width shown by the window at the current zoom.
float VisibleMapWidth() { return GetMapScrX(static_cast<float>(scrWidth)) - GetMapScrX(0.0f); }
}  // namespace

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
    SetZoomDirect(old - kZoomAnimStep);
    const float visible = VisibleMapWidth();
    if (target >= mg.zoom) {
      SetZoomDirect(target);
      StopZoomInOut();
    }
    if (2 * scrWidth > swMapW && visible >= static_cast<float>(scrWidth)) {
      SetZoomDirect(old);
      StopZoomInOut();
    }
  } else if (target > old) {
    SetZoomDirect(old + kZoomAnimStep);
    if (mg.zoom >= target) {
      SetZoomDirect(target);
      StopZoomInOut();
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
  SetZoomStep(d);
  SetZoomDirect(ClampZoom(old + d, mg.zoomMin, mg.zoomMax));

  const float visible = VisibleMapWidth();
  if (d > 0.0f && visible >= static_cast<float>(swMapW)) {
    SetZoomDirect(old);
    return;
  }
  if (swMapW < scrWidth && visible >= static_cast<float>(scrWidth)) {
    SetZoomDirect(old);
    return;
  }
  RevisionCam(0.0f, 0.0f);
}
