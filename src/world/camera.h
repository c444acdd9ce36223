// camera.h — the one camera of the battlefield: the world position of the
// screen's top-left corner, its follow target, touch-scroll dragging, the
// clamp to the map and the conversions between screen and world.
#pragma once

#include <cstdint>

// The camera. Zeroed once at start-up by InitCam and kept across battles:
// each battle re-clamps it (SetCam) and re-targets it (SetCamFocus).
struct _CAMERA {
  float focusX, focusY;        // top-left corner being approached; 0 = no target on that axis
  int32_t x, y;                // top-left corner now, before shake
  int32_t w, h;                // view size used for centring
  int32_t vibX, vibY;          // shake offsets, reset every frame
  int32_t vibFrame, vibMax, vibPower;   // the last shake request
  int8_t isLock;               // set: neither the focus nor a drag moves the camera
};
extern _CAMERA Cam;
extern float g_camMove[2];     // the drag seen last frame in touch-scroll mode

void InitCam();
void SetCam(const void* unused, int viewW, int viewH, int offX, int offY, int worldW, int worldH);
void SetCamPos(int x, int y);
void SetCamFocus(float worldX, float worldY);
void SetCamLock(int flag);
int IsTouchScroll();
void SetCamVib(int duration, int strength);

// The camera's per-frame step: zoom animation, follow or drag, shake reset.
void PlayCam();
// Moves the camera against a drag (screen pixels) and keeps it in the map.
void RevisionCam(float dx, float dy);

// The zoom as it moves the view: one step of the zoom animation a frame, and
// one pinch step of d (also the layer's pinch handler, registered by InitCam).
void PlayZoom();
void SetZoomRate(float d);

int GetCamX();
int GetCamY();
int GetCamW();
int GetCamH();
int GetCamCntX();
int GetCamCntY();
float GetWorldX(int screenDistance);
float GetWorldY(int screenDistance);
// The map x under a screen x (the camera's offset and the zoom applied).
float GetMapScrX(float screenX);
