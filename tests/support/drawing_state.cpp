// drawing_state.cpp — see drawing_state.h.
#include "support/drawing_state.h"

#include <cstring>

#include "render/render.h"
#include "shell/shell.h"

// Overwrites the drawing globals in three separate steps; here the general reset comes first, so
// the test screen's values land on top of what it leaves.
void ResetScreenRecord() {
  ResetMainRecord();
  mg.screenW = static_cast<float>(kTestScreenW);
  mg.screenH = static_cast<float>(kTestScreenH);
  mg.opacity = 255;
  mg.zoom = 1.0f;
  mg.zoomMin = 0.5f;
  mg.zoomMax = 1.0f;
}

void ResetScreenMetrics() {
  scrWidth = kTestScreenW;
  scrHeight = kTestScreenH;
  // Integer halves: 480 / 2 = 240 across and 320 / 2 = 160 down.
  scrCx = kTestScreenW / 2;
  scrCy = kTestScreenH / 2;
}

void ResetDrawingLayer() {
  g_alpha4 = 0;
  g_ImageLayer = 0;
  g_TextLayer = 1;
  g_fontR = g_fontG = g_fontB = 0.0f;
  isZoomLock = false;
}
