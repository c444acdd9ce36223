// world_placeholder.cpp — the camera and the battle map are built with the
// battlefield; until then the field is an empty map of zero width and the
// camera stays at the origin.
#include "world/world.h"

#include "render/render.h"

int swMapW = 0;
int swMapH = 0;

void InitCam() {}
void InitMap() { swMapW = 0; swMapH = 0; }
float GetMapScrX(float screenX) { return screenX / GetZoom(); }
void RevisionCam(float, float) {}
