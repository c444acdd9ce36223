// web_gl.cpp — WebGL through the GLES2 emulation: the context on the page's
// canvas, one shader, and a sprite batch that joins quads of the same
// texture, blend and clip into one draw call. The blends are the SDL
// backend's: straight alpha over, and additive weighted by the source alpha.
// Also the offscreen target that snapshots and tools read back.
#include <GLES2/gl2.h>
#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#include <stb_image_write.h>

#include "shell/engine/web/web_internal.h"

// Decodes a PNG in web_textures.cpp (the one stb_image implementation).
namespace eng::web {
// Quads given in target pixels are collected in one vertex array and sent to WebGL when the
// texture, blend or clip changes, the array is full or the pass ends. RenderDisplayList makes such
// a pass over the game's display list, into whichever framebuffer is bound: the canvas for the
// screen, or an offscreen one for snapshots. Gl_Open must succeed first, and quads belong between
// Batch_Begin and Batch_End. A snapshot is read back into g_readback, from which single pixels and
// PNG files are taken.
unsigned char* DecodeImage(const unsigned char* data, int size, int* w, int* h);
}

namespace eng::web {
namespace {

// Four vertices each give 16384, so the highest index, 16383, fits the 16-bit index buffer.
constexpr int kMaxQuads = 4096;
constexpr int kFloatsPerVertex = 8;  // x, y, u, v, r, g, b, a

EMSCRIPTEN_WEBGL_CONTEXT_HANDLE g_context = 0;
GLuint g_program = 0, g_buffer = 0, g_indexBuffer = 0, g_white = 0;
GLint g_locTarget = -1;
float g_vertices[kMaxQuads * 4 * kFloatsPerVertex];
int g_quads = 0;
// Texture and blend shared by the quads now waiting in g_vertices; Flush draws them with these.
GLuint g_batchTexture = 0;
bool g_batchAdditive = false;
int g_targetW = 0, g_targetH = 0;
// The first counts the pass under way, the second keeps the total of the last finished one.
long g_drawCalls = 0, g_lastDrawCalls = 0;

// The offscreen target of snapshots: a framebuffer the surface's size.
GLuint g_fbo = 0, g_fboColor = 0;
int g_fboW = 0, g_fboH = 0;
uint32_t* g_readback = nullptr;   // 0xRRGGBBAA, top row first
// Size of the picture in g_readback, set only after a complete readback.
int g_readW = 0, g_readH = 0;

// Turns pixels with y pointing down into clip space with y pointing up. On an 800 x 600 target (0,
// 0) becomes (-1, 1), (400, 300) becomes (0, 0) and (800, 600) becomes (1, -1).
const char* kVertexShader =
    "attribute vec2 aPos; attribute vec2 aUv; attribute vec4 aColor;\n"
    "uniform vec2 uTarget; varying vec2 vUv; varying vec4 vColor;\n"
    "void main() {\n"
    "  gl_Position = vec4(aPos.x / uTarget.x * 2.0 - 1.0, 1.0 - aPos.y / uTarget.y * 2.0, 0.0, 1.0);\n"
    "  vUv = aUv; vColor = aColor;\n"
    "}\n";
// The vertex colour multiplies the texture, alpha included, so a white texture gives a plain
// coloured quad.
const char* kFragmentShader =
    "precision mediump float; uniform sampler2D uTex; varying vec2 vUv; varying vec4 vColor;\n"
    "void main() { gl_FragColor = texture2D(uTex, vUv) * vColor; }\n";

GLuint Compile(GLenum kind, const char* source) {
  const GLuint s = glCreateShader(kind);
  glShaderSource(s, 1, &source, nullptr);
  glCompileShader(s);
  GLint ok = 0;
  glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char log[512] = {};
    glGetShaderInfoLog(s, sizeof(log), nullptr, log);
    Eng_LogError("WebGL shader: %s", log);
  }
  return s;
}

// Sends the waiting quads as one draw call. The index buffer already holds the pattern for a full
// batch, so only its start is used: 3 quads upload 12 vertices, or 384 bytes, and draw 18 indices.
void Flush() {
  if (g_quads == 0) return;
  glBindTexture(GL_TEXTURE_2D, g_batchTexture);
  if (g_batchAdditive) {
    // Additive light leaves the target's alpha untouched.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
  } else {
    // Alpha has its own factors so that an opaque target stays opaque: a source alpha of 0.5 over
    // 1 gives 0.5 + 1 * 0.5 = 1. With the colour factors it would fall to 0.75, and snapshots
    // would show it.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  }
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(g_quads * 4 * kFloatsPerVertex * sizeof(float)), g_vertices,
               GL_STREAM_DRAW);
  glDrawElements(GL_TRIANGLES, g_quads * 6, GL_UNSIGNED_SHORT, nullptr);
  ++g_drawCalls;
  g_quads = 0;
}

}  // namespace

bool Gl_Open() {
  EmscriptenWebGLContextAttributes attrs;
  emscripten_webgl_init_context_attributes(&attrs);
  // An opaque canvas keeps the page behind it from showing through.
  attrs.alpha = false;
  attrs.antialias = false;
  attrs.premultipliedAlpha = false;
  // The browser test reads the canvas back after the frame was shown.
  attrs.preserveDrawingBuffer = true;
  g_context = emscripten_webgl_create_context("#canvas", &attrs);
  // Failure is zero or a negative number, hence the signed test here and in Gl_Close. The page may
  // supply a noWebGL function to tell the player.
  if (g_context <= 0) {
    Eng_LogError("no WebGL on this page");
    EM_ASM({ if (Module["noWebGL"]) Module["noWebGL"](); });
    return false;
  }
  emscripten_webgl_make_context_current(g_context);
  g_program = glCreateProgram();
  glAttachShader(g_program, Compile(GL_VERTEX_SHADER, kVertexShader));
  glAttachShader(g_program, Compile(GL_FRAGMENT_SHADER, kFragmentShader));
  // Locations take effect at the next link, so they are bound before glLinkProgram; the attribute
  // pointers below rely on 0, 1 and 2.
  glBindAttribLocation(g_program, 0, "aPos");
  glBindAttribLocation(g_program, 1, "aUv");
  glBindAttribLocation(g_program, 2, "aColor");
  glLinkProgram(g_program);
  glUseProgram(g_program);
  g_locTarget = glGetUniformLocation(g_program, "uTarget");
  glUniform1i(glGetUniformLocation(g_program, "uTex"), 0);

  glGenBuffers(1, &g_buffer);
  glBindBuffer(GL_ARRAY_BUFFER, g_buffer);
  static unsigned short indices[kMaxQuads * 6];
  // Each quad becomes two triangles, corners 0 1 2 and 0 2 3, so its corners must be given in
  // order around the edge. Quad 1 uses vertices 4 to 7 and gets 4 5 6 and 4 6 7.
  for (int q = 0; q < kMaxQuads; ++q) {
    const unsigned short base = static_cast<unsigned short>(q * 4);
    const unsigned short quad[6] = {base, static_cast<unsigned short>(base + 1), static_cast<unsigned short>(base + 2),
                                    base, static_cast<unsigned short>(base + 2), static_cast<unsigned short>(base + 3)};
    std::memcpy(&indices[q * 6], quad, sizeof(quad));
  }
  glGenBuffers(1, &g_indexBuffer);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g_indexBuffer);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, sizeof(indices), indices, GL_STATIC_DRAW);
  const GLsizei stride = kFloatsPerVertex * sizeof(float);
  glEnableVertexAttribArray(0);
  glEnableVertexAttribArray(1);
  glEnableVertexAttribArray(2);
  // Position, texture coordinates and colour start at bytes 0, 8 and 16 of a 32-byte vertex. The
  // pointers refer to g_buffer, bound above, and Flush refills that same buffer, so the layout is
  // set only once.
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(0));
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(2 * sizeof(float)));
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(4 * sizeof(float)));
  glEnable(GL_BLEND);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  // One white pixel lets filled rectangles use the same shader and batch as pictures.
  const unsigned char white[4] = {255, 255, 255, 255};
  g_white = UploadTexture(white, 1, 1).id;
  return true;
}

void Gl_Close() {
  // Must run while the context still exists, since it deletes GL objects.
  Offscreen_Release();
  if (g_context > 0) emscripten_webgl_destroy_context(g_context);
  g_context = 0;
  // Destroying the context took these objects with it, so only the names are cleared. A zero
  // g_program makes RenderDisplayList and Eng_RenderOffscreen refuse to draw.
  g_program = g_buffer = g_indexBuffer = g_white = 0;
}

void Gl_CanvasSize(int* w, int* h) {
  // A size of 0 x 0 makes RenderDisplayList return without drawing.
  if (emscripten_get_canvas_element_size("#canvas", w, h) != EMSCRIPTEN_RESULT_SUCCESS) *w = *h = 0;
}

// Expects tightly packed RGBA rows, top row first, and returns an empty texture for null pixels or
// an empty size. The caller owns the result and gives it back through FreeTexture.
GlTexture UploadTexture(const unsigned char* rgba, int w, int h) {
  GlTexture t;
  if (!rgba || w <= 0 || h <= 0) return t;
  glGenTextures(1, &t.id);
  glBindTexture(GL_TEXTURE_2D, t.id);
  // WebGL 1 samples a texture whose sides are not powers of two only with clamped edges and a
  // filter without mipmaps, so these settings let pictures have any size.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
  t.w = w;
  t.h = h;
  g_batchTexture = 0;  // the batch binds its own texture again
  return t;
}

void FreeTexture(GlTexture& t) {
  if (t.id) glDeleteTextures(1, &t.id);
  // Clearing the caller's handle keeps the deleted name from being drawn or deleted again.
  t = GlTexture{};
}

// Starts a pass on the framebuffer bound by the caller and drops quads left from an unfinished
// one. The target height kept here is also what Batch_SetClip needs.
void Batch_Begin(int targetW, int targetH) {
  g_targetW = targetW;
  g_targetH = targetH;
  g_quads = 0;
  g_drawCalls = 0;
  glViewport(0, 0, targetW, targetH);
  glUseProgram(g_program);
  glBindBuffer(GL_ARRAY_BUFFER, g_buffer);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g_indexBuffer);
  glUniform2f(g_locTarget, static_cast<float>(targetW), static_cast<float>(targetH));
  glDisable(GL_SCISSOR_TEST);
}

void Batch_Add(const GlTexture& tex, const Quad& q, const float rgba[4], bool additive) {
  if (!tex.id) return;
  // Waiting quads are drawn before the state changes, which keeps the painting order: textures A,
  // A, B, A take three draw calls, not two.
  if (g_quads > 0 && (tex.id != g_batchTexture || additive != g_batchAdditive)) Flush();
  if (g_quads >= kMaxQuads) Flush();
  g_batchTexture = tex.id;
  g_batchAdditive = additive;
  float* v = &g_vertices[g_quads * 4 * kFloatsPerVertex];
  for (int i = 0; i < 4; ++i) {
    const float vertex[kFloatsPerVertex] = {q.x[i], q.y[i], q.u[i], q.v[i], rgba[0], rgba[1], rgba[2], rgba[3]};
    std::memcpy(v + i * kFloatsPerVertex, vertex, sizeof(vertex));
  }
  ++g_quads;
}

void Batch_SetClip(int x, int y, int w, int h) {
  // Quads already waiting were added under the old clip and must be drawn with it.
  Flush();
  // An empty rectangle means no clipping, not that everything is hidden.
  if (w <= 0 || h <= 0) {
    glDisable(GL_SCISSOR_TEST);
    return;
  }
  glEnable(GL_SCISSOR_TEST);
  // The scissor counts from the bottom edge: on a target 720 high, y = 100 with h = 50 starts at
  // 720 - 150 = 570.
  glScissor(x, g_targetH - (y + h), w, h);
}

void Batch_FillRect(float x, float y, float w, float h, const float rgba[4]) {
  if (w <= 0 || h <= 0) return;
  const GlTexture white{g_white, 1, 1};
  // All four corners sample the centre of the single white pixel.
  const Quad q = {{x, x + w, x + w, x}, {y, y, y + h, y + h}, {0.5f, 0.5f, 0.5f, 0.5f}, {0.5f, 0.5f, 0.5f, 0.5f}};
  Batch_Add(white, q, rgba, false);
}

void Batch_End() {
  Flush();
  // The scissor also limits glClear, so a clip left on would spoil a later clear.
  glDisable(GL_SCISSOR_TEST);
  g_lastDrawCalls = g_drawCalls;
}

long Batch_DrawCalls() { return g_lastDrawCalls; }

void RenderDisplayList(int targetW, int targetH) {
  if (targetW <= 0 || targetH <= 0 || !g_program) return;
  const Backend& b = g_backend;
  const Viewport view = MakeViewport(targetW, targetH);
  Batch_Begin(targetW, targetH);
  // Letterbox bars black, the design area the game's clear colour, opaque.
  glClearColor(0, 0, 0, 1);
  // Clears the whole target, which works because Batch_Begin has switched the scissor off.
  glClear(GL_COLOR_BUFFER_BIT);
  auto channel = [](float f) { return std::clamp(f, 0.0f, 1.0f); };
  const float clear[4] = {channel(b.clearR), channel(b.clearG), channel(b.clearB), 1};
  Batch_FillRect(view.offsetX, view.offsetY, view.designW * view.scale, view.designH * view.scale, clear);
  Flush();
  const int count = Eng_DisplayCount();
  for (int k = 0; k < count; ++k) {
    // k is the place in the painting order and i the entry's own index; later entries cover
    // earlier ones.
    const int i = Eng_DisplayDrawIndex(k);
    if (const EngLabel* label = Eng_DisplayLabel(i)) {
      Labels_Draw(view, *label);
    } else {
      Textures_Draw(view, *Eng_DisplaySprite(i));
    }
  }
  Batch_End();
}

}  // namespace eng::web

namespace eng {
using namespace web;
// Also discards the last snapshot, so Eng_OffscreenPixel answers false until another is rendered.
void Offscreen_Release() {
  if (g_fbo) glDeleteFramebuffers(1, &g_fbo);
  if (g_fboColor) glDeleteTextures(1, &g_fboColor);
  g_fbo = g_fboColor = 0;
  g_fboW = g_fboH = 0;
  std::free(g_readback);
  g_readback = nullptr;
  g_readW = g_readH = 0;
}
}  // namespace eng

namespace eng::web {
namespace {

// Keeps the target while the size stays the same and otherwise builds a new one, which drops the
// previous snapshot. The canvas is bound again on return in either outcome of building.
bool EnsureOffscreen(int w, int h) {
  if (g_fbo && g_fboW == w && g_fboH == h) return true;
  Offscreen_Release();
  glGenTextures(1, &g_fboColor);
  glBindTexture(GL_TEXTURE_2D, g_fboColor);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glGenFramebuffers(1, &g_fbo);
  glBindFramebuffer(GL_FRAMEBUFFER, g_fbo);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, g_fboColor, 0);
  const bool ok = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  g_batchTexture = 0;
  if (!ok) {
    Eng_Log("no offscreen target of %dx%d", w, h);
    Offscreen_Release();
    return false;
  }
  // Recorded only after the completeness check, so a failed target is never taken for a usable
  // one.
  g_fboW = w;
  g_fboH = h;
  return true;
}

}  // namespace
}  // namespace eng::web

// Returns 0 with the picture in g_readback, or -1. Each path after the binding puts the canvas
// back, or the next frame would be drawn offscreen.
int Eng_RenderOffscreen() {
  using namespace eng::web;
  const int w = eng::g_backend.pixelW, h = eng::g_backend.pixelH;
  if (!g_program || !EnsureOffscreen(w, h)) return -1;
  glBindFramebuffer(GL_FRAMEBUFFER, g_fbo);
  RenderDisplayList(w, h);
  auto* pixels = static_cast<unsigned char*>(std::malloc(static_cast<size_t>(w) * h * 4));
  auto* rows = static_cast<uint32_t*>(std::malloc(static_cast<size_t>(w) * h * 4));
  if (!pixels || !rows) {
    std::free(pixels);
    std::free(rows);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return -1;
  }
  // Reads from the bound framebuffer, so it comes before the canvas is bound again.
  glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  // GL reads bottom row first; the snapshot is top row first.
  for (int y = 0; y < h; ++y) {
    // With h = 3, output row 0 comes from GL row 2 and row 2 from GL row 0.
    const unsigned char* src = pixels + static_cast<size_t>(h - 1 - y) * w * 4;
    for (int x = 0; x < w; ++x) {
      const unsigned char* p = src + x * 4;
      rows[y * w + x] = (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | p[3];
    }
  }
  std::free(pixels);
  // The former picture is freed only now, so running out of memory above does not lose it.
  std::free(g_readback);
  g_readback = rows;
  g_readW = w;
  g_readH = h;
  return 0;
}

bool Eng_OffscreenPixel(int x, int y, uint8_t rgba[4]) {
  using namespace eng::web;
  if (!g_readback || x < 0 || y < 0 || x >= g_readW || y >= g_readH) return false;
  const uint32_t p = g_readback[y * g_readW + x];
  // Undoes the packing of the readback: 0xFF8000FF gives 255, 128, 0, 255.
  rgba[0] = static_cast<uint8_t>(p >> 24);
  rgba[1] = static_cast<uint8_t>(p >> 16);
  rgba[2] = static_cast<uint8_t>(p >> 8);
  rgba[3] = static_cast<uint8_t>(p);
  return true;
}

int Eng_PrepareLabels() {
  // Uses the snapshot's size rather than the canvas's, so labels are prepared at the scale
  // Eng_RenderOffscreen draws them.
  const eng::Viewport view = eng::MakeViewport(eng::g_backend.pixelW, eng::g_backend.pixelH);
  return eng::DisplayList_PrepareLabels(view);
}

int Eng_SaveScreenshot(const char* path) {
  // Renders afresh, so Eng_OffscreenPixel afterwards reads the same picture that was saved.
  if (!path || Eng_RenderOffscreen() != 0) return -1;
  return Eng_WriteTestPNG(path, eng::web::g_readW, eng::web::g_readH, eng::web::g_readback);
}

int Eng_WriteTestPNG(const char* path, int w, int h, const uint32_t* rgba) {
  if (!path || !rgba || w <= 0 || h <= 0) return -1;
  auto* bytes = static_cast<unsigned char*>(std::malloc(static_cast<size_t>(w) * h * 4));
  if (!bytes) return -1;
  // The shifts put red first whatever the machine's byte order; on a little-endian one the raw
  // words would start with alpha.
  for (int i = 0; i < w * h; ++i) {
    bytes[i * 4 + 0] = static_cast<unsigned char>(rgba[i] >> 24);
    bytes[i * 4 + 1] = static_cast<unsigned char>(rgba[i] >> 16);
    bytes[i * 4 + 2] = static_cast<unsigned char>(rgba[i] >> 8);
    bytes[i * 4 + 3] = static_cast<unsigned char>(rgba[i]);
  }
  const int ok = stbi_write_png(path, w, h, 4, bytes, w * 4);
  std::free(bytes);
  if (!ok) Eng_Log("cannot write the picture %s", path);
  return ok ? 0 : -1;
}

// Returns pixels as 0xRRGGBBAA, top row first, to be released with Eng_FreePNG. A missing, empty,
// cut-short or undecodable file gives nullptr and leaves w and h unchanged.
uint32_t* Eng_ReadPNG(const char* path, int* w, int* h) {
  FILE* f = path ? std::fopen(path, "rb") : nullptr;
  if (!f) return nullptr;
  std::fseek(f, 0, SEEK_END);
  const long size = std::ftell(f);
  std::fseek(f, 0, SEEK_SET);
  // An empty file or a failed ftell still asks for one byte, and the size test on the next line
  // rejects it.
  auto* data = static_cast<unsigned char*>(std::malloc(size > 0 ? static_cast<size_t>(size) : 1));
  const bool read = data && size > 0 && std::fread(data, 1, static_cast<size_t>(size), f) == static_cast<size_t>(size);
  std::fclose(f);
  int pw = 0, ph = 0;
  unsigned char* rgba = read ? eng::web::DecodeImage(data, static_cast<int>(size), &pw, &ph) : nullptr;
  std::free(data);
  if (!rgba) return nullptr;
  auto* out = static_cast<uint32_t*>(std::malloc(static_cast<size_t>(pw) * ph * 4));
  // The test of out skips the loop when memory ran out, so rgba is still freed and nullptr
  // returned.
  for (int i = 0; out && i < pw * ph; ++i) {
    const unsigned char* p = rgba + i * 4;
    out[i] = (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | p[3];
  }
  std::free(rgba);
  if (out && w) *w = pw;
  if (out && h) *h = ph;
  return out;
}

void Eng_FreePNG(uint32_t* pixels) { std::free(pixels); }
