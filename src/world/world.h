// world.h — the battlefield's space: camera, battle map, world objects.
#pragma once

extern int swMapW;   // map width in world pixels
extern int swMapH;

void InitCam();
void InitMap();
// Map x under screen x (the camera's offset and the zoom applied).
float GetMapScrX(float screenX);
// Keeps the camera inside the map after a zoom or a drag.
void RevisionCam(float dx, float dy);
