// web_internal.h — what the browser backend's files share: the WebGL sprite
// batch, the pictures as GL textures, the label rasteriser and the input,
// audio and save-directory entry points. Only files in this folder include it.
#pragma once

#include <cstdint>

#include "shell/engine/engine_internal.h"

namespace eng::web {

// One GL texture and its size; id 0 = nothing to draw.
struct GlTexture {
  unsigned id = 0;
  int w = 0, h = 0;
};
GlTexture UploadTexture(const unsigned char* rgba, int w, int h);
void FreeTexture(GlTexture& t);

// The sprite batch: quads with corners in target pixels (y down), texture
// coordinates, one colour (r, g, b, a in 0..1) and a blend mode. Quads of the
// same texture, blend and clip join one draw call.
struct Quad {
  float x[4], y[4];   // top-left, top-right, bottom-right, bottom-left
  float u[4], v[4];
};
void Batch_Begin(int targetW, int targetH);
void Batch_Add(const GlTexture& tex, const Quad& q, const float rgba[4], bool additive);
// Clip rectangle in target pixels (y down); w <= 0 = none.
void Batch_SetClip(int x, int y, int w, int h);
void Batch_FillRect(float x, float y, float w, float h, const float rgba[4]);
void Batch_End();
long Batch_DrawCalls();  // draw calls of the last pass

// Draws the display list into the bound framebuffer of this size.
void RenderDisplayList(int targetW, int targetH);

// web_textures.cpp (its reset is the seam's Textures_Reset)
void Textures_Draw(const Viewport& view, const EngSprite& s);

// web_labels.cpp (the cache and reset are label_cache.cpp's)
void Labels_Draw(const Viewport& view, const EngLabel& label);

// web_input.cpp: the page's event callbacks into the input queue.
void Input_Install();

// web_gl.cpp (its offscreen release is the seam's Offscreen_Release)
bool Gl_Open();
void Gl_Close();
void Gl_CanvasSize(int* w, int* h);

}  // namespace eng::web
