// drawing_state.h — puts the screen record, the screen metrics and the
// drawing layer's sticky state back to a fresh 480 x 320 game, so that no
// test sees what the one before it drew with.
#pragma once

constexpr int kTestScreenW = 480;
constexpr int kTestScreenH = 320;

// `mg` cleared, then a 480 x 320 screen at full opacity and zoom 1 (within
// 0.5 .. 1).
void ResetScreenRecord();
// scrWidth, scrHeight and the centre scrCx, scrCy of a 480 x 320 screen.
void ResetScreenMetrics();
// No image transparency, images on layer 0 under text on layer 1, black
// text, the zoom unlocked.
void ResetDrawingLayer();
