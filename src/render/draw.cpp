// draw.cpp — the immediate-mode drawing calls: each image call becomes one
// engine sprite on the game layer for this frame, under the sticky drawing
// state (opacity, tint, additive blend, layer, zoom, look-at).
//
// Callers work in design units with the origin at the top-left and y down;
// the flip into the engine's y-up space happens here and nowhere else.
#include "render/draw_internal.h"

#include <algorithm>
#include <cmath>
#include "render/render.h"
#include "resources/image.h"
#include "shell/engine/engine.h"
#include "render/screen.h"

int8_t g_alpha4 = 0;
int32_t g_ImageLayer = 0;

namespace {

// The visible area while culling is on, with a margin for rounding.
struct CullArea {
  bool on;
  float x0, y0, x1, y1;
};
CullArea g_cull = {false, 0, 0, 0, 0};
constexpr float kCullMargin = 2.0f;

// Whether every point of the sprite's quad, however it is mirrored or
// turned about its anchor, lies outside the area: no corner lies farther
// from the anchor than its width plus its height, times the anchor's
// farthest reach past the quad's middle. A NaN is never culled.
bool OffViewAt(float x, float y, int32_t srcW, int32_t srcH, float ax, float ay, float scaleX, float scaleY) {
  const float w = static_cast<float>(srcW) * std::fabs(scaleX);
  const float h = static_cast<float>(srcH) * std::fabs(scaleY);
  const float reach = std::max(std::fabs(ax - 0.5f), std::fabs(ay - 0.5f)) + 0.5f;
  const float r = std::max(reach, 1.0f) * (w + h);
  return x + r < g_cull.x0 || x - r > g_cull.x1 || y + r < g_cull.y0 || y - r > g_cull.y1;
}

bool OffView(const EngSprite& s) {
  return g_cull.on && OffViewAt(s.x, s.y, s.srcW, s.srcH, s.anchorX, s.anchorY, s.scaleX, s.scaleY);
}

void AddSprite(const EngSprite& s) {
  if (OffView(s)) return;
  Eng_AddSprite(s, g_ImageLayer);
}

// How the flags of M_CopyImageDir / M_CopyImageEx mirror and turn a picture.
struct FlagPose {
  bool flipX, flipY;
  float ax, ay;
  float rotation;
};

FlagPose PoseFromFlags(int32_t flags, float ax, float ay, float angle) {
  FlagPose pose{false, false, ax, ay, 0.0f};
  const int mirror = flags & 0x0F;
  const int turns = (flags & 0xF0) >> 4;

  if (mirror == 1 || mirror == 3) {
    pose.flipX = true;
    pose.ax = 1.0f - ax;
  }
  if (mirror == 2 || mirror == 3) {
    pose.flipY = true;
    pose.ay = 1.0f - ay;
  }

  // A horizontal mirror reverses the sense of the game's counter-clockwise
  // angles; the engine turns clockwise.
  const bool reversed = pose.flipX;
  switch (turns) {
    case 0x1: pose.rotation = reversed ? angle + 90.0f : 270.0f - angle; break;
    case 0x2: pose.rotation = reversed ? angle + 180.0f : 180.0f - angle; break;
    case 0x3: pose.rotation = reversed ? angle + 270.0f : 90.0f - angle; break;
    default: pose.rotation = reversed ? angle : -angle; break;
  }
  return pose;
}

float CurrentZoom() { return mg.lookAt != 0 ? 1.0f : mg.zoom; }

bool IsEmptyRect(int32_t sx, int32_t sy, int32_t sw, int32_t sh) {
  return sx == 0 && sy == 0 && sw == 0 && sh == 0;
}

// Steps common to every image call: position, source, opacity, blend, tint.
bool BeginSprite(EngSprite* s, float x, float y, int32_t sx, int32_t sy, int32_t sw, int32_t sh,
                 int32_t tex, float z) {
  if (!g_drawLayerReady || tex == 0 || IsEmptyRect(sx, sy, sw, sh)) return false;
  const int texture = TextureOfSlot(tex);
  if (texture == 0) return false;

  s->texture = texture;
  s->srcX = sx;
  s->srcY = sy;
  s->srcW = sw;
  s->srcH = sh;
  s->x = z * x;
  s->y = mg.screenH - z * y;
  s->additive = mg.imageFx != 0.0f;
  s->opacity = mg.opacity;
  if (mg.tintR != 0 || mg.tintG != 0 || mg.tintB != 0) {
    s->tinted = true;
    s->tintR = mg.tintR;
    s->tintG = mg.tintG;
    s->tintB = mg.tintB;
  }
  return true;
}

}  // namespace

/*
==============
M_CopyImage

The picture at (x, y) by its own anchor, at the zoom scale.
==============
*/
void M_CopyImage(float x, float y, int32_t sx, int32_t sy, int32_t sw, int32_t sh, float ax, float ay,
                 int32_t tex) {
  const float z = CurrentZoom();
  EngSprite s;
  if (!BeginSprite(&s, x, y, sx, sy, sw, sh, tex, z)) return;
  s.anchorX = ax;
  s.anchorY = ay;
  s.scaleX = s.scaleY = z;
  AddSprite(s);
}

/*
==============
M_CopyImageDir

As M_CopyImage, mirrored and turned by quarter turns from the flags.
==============
*/
void M_CopyImageDir(float x, float y, int32_t sx, int32_t sy, int32_t sw, int32_t sh, float ax, float ay,
                    int32_t tex, int32_t flags) {
  const float z = CurrentZoom();
  EngSprite s;
  if (!BeginSprite(&s, x, y, sx, sy, sw, sh, tex, z)) return;
  const FlagPose pose = PoseFromFlags(flags, ax, ay, 0.0f);
  s.anchorX = pose.ax;
  s.anchorY = pose.ay;
  s.flipX = pose.flipX;
  s.flipY = pose.flipY;
  s.rotation = pose.rotation;
  s.scaleX = s.scaleY = z;
  AddSprite(s);
}

/*
==============
M_CopyImageEx

As M_CopyImageDir plus a free angle and a per-axis scale (0 counts as 1).
==============
*/
void M_CopyImageEx(float x, float y, int32_t sx, int32_t sy, int32_t sw, int32_t sh, float ax, float ay,
                   int32_t tex, int32_t flags, float angle, float scaleX, float scaleY) {
  const float z = CurrentZoom();
  const float zoomX = z * (scaleX != 0.0f ? scaleX : 1.0f), zoomY = z * (scaleY != 0.0f ? scaleY : 1.0f);
  // Culled before the sprite is built: where it would land and how large,
  // as BeginSprite and the pose would make it (a mirror keeps the anchor's
  // reach from the middle), so the built sprite needs no second test.
  if (g_cull.on && OffViewAt(z * x, mg.screenH - z * y, sw, sh, ax, ay, zoomX, zoomY)) return;
  EngSprite s;
  if (!BeginSprite(&s, x, y, sx, sy, sw, sh, tex, z)) return;
  const FlagPose pose = PoseFromFlags(flags, ax, ay, angle);
  s.anchorX = pose.ax;
  s.anchorY = pose.ay;
  s.flipX = pose.flipX;
  s.flipY = pose.flipY;
  s.rotation = pose.rotation;
  s.scaleX = zoomX;
  s.scaleY = zoomY;
  s.opacityModifiesColor = s.tinted;
  Eng_AddSprite(s, g_ImageLayer);
}

/*
==============
FillRect

Stretches the 100 x 100 white square over (x, y, w, h), tinted with the
current colour. Obeys zoom, look-at, opacity and blend like any image.
==============
*/
void FillRect(float x, float y, float w, float h) {
  const float sx = w / 100.0f;
  const float sy = h / 100.0f;
  if (sx <= 0.0f || sy <= 0.0f) return;

  SetImageColorRGB(mg.colorR, mg.colorG, mg.colorB);
  M_CopyImageEx(x, y, IMG_ARGS(imgRect[0]), 0, 0.0f, sx, sy);
  SetImageColor(0);
}

void ClearFrame(int t) {
  SetColorRGB(1, 1, 1);
  SetAlpha(t);
  FillRect(0.0f, 0.0f, mg.screenW, mg.screenH);
  mg.opacity = 255;
}

void ClearRGB(int red, int green, int blue) {
  Eng_SetClearColor(static_cast<float>(red) / 255.0f, static_cast<float>(green) / 255.0f,
                    static_cast<float>(blue) / 255.0f, 1.0f);
}

void Clear() { ClearRGB(mg.colorR, mg.colorG, mg.colorB); }

// ---------------------------------------------------------------------------
// The sticky drawing state
// ---------------------------------------------------------------------------

namespace {
uint8_t ClampByte(int v) { return static_cast<uint8_t>(v < 0 ? 0 : (v > 255 ? 255 : v)); }
}  // namespace

// A transparency: 0 opaque, 255 invisible.
void SetAlpha(int t) { mg.opacity = static_cast<uint8_t>(255 - ClampByte(t)); }

// Levels of a quarter each: 0 opaque, 4 and above invisible.
void SetImageAlpha(int k) {
  g_alpha4 = static_cast<int8_t>(k);
  const int opacity = 255 - 64 * k;
  mg.opacity = ClampByte(opacity);
}

int GetImageAlpha() { return g_alpha4; }
int GetAlpha() { return mg.opacity; }

void SetImageFX(float n) { mg.imageFx = n; }

// 255 and 0 are nudged to 254 and 1 so that a tint set this way is always on.
void RestoreImageTint(uint8_t red, uint8_t green, uint8_t blue) {
  mg.tintR = red;
  mg.tintG = green;
  mg.tintB = blue;
}

void SetImageColorRGB(int red, int green, int blue) {
  auto nudge = [](int v) -> uint8_t {
    const uint8_t c = ClampByte(v);
    if (c == 255) return 254;
    if (c == 0) return 1;
    return c;
  };
  mg.tintR = nudge(red);
  mg.tintG = nudge(green);
  mg.tintB = nudge(blue);
}

void SetImageColor(int v) { mg.tintR = mg.tintG = mg.tintB = ClampByte(v); }

void SetColorRGB(int red, int green, int blue) {
  mg.colorR = ClampByte(red);
  mg.colorG = ClampByte(green);
  mg.colorB = ClampByte(blue);
}

void M_SetImageLayer(int z) { g_ImageLayer = z; }
void SetLookAt(int on) { mg.lookAt = on; }

void SetOffViewCulling(bool on) {
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  g_cull.on = on && Eng_VisibleArea(&x0, &y0, &x1, &y1);
  g_cull.x0 = x0 - kCullMargin;
  g_cull.y0 = y0 - kCullMargin;
  g_cull.x1 = x1 + kCullMargin;
  g_cull.y1 = y1 + kCullMargin;
}


// ---------------------------------------------------------------------------
// DrawStateGuard
// ---------------------------------------------------------------------------

DrawStateGuard::DrawStateGuard()
    : opacity_(mg.opacity),
      colorR_(mg.colorR),
      colorG_(mg.colorG),
      colorB_(mg.colorB),
      tintR_(mg.tintR),
      tintG_(mg.tintG),
      tintB_(mg.tintB),
      alpha4_(g_alpha4),
      imageLayer_(g_ImageLayer),
      textLayer_(g_TextLayer),
      lookAt_(mg.lookAt),
      fontR_(g_fontR),
      fontG_(g_fontG),
      fontB_(g_fontB) {}

DrawStateGuard::~DrawStateGuard() {
  mg.opacity = opacity_;
  mg.colorR = colorR_;
  mg.colorG = colorG_;
  mg.colorB = colorB_;
  mg.tintR = tintR_;
  mg.tintG = tintG_;
  mg.tintB = tintB_;
  g_alpha4 = alpha4_;
  g_ImageLayer = imageLayer_;
  g_TextLayer = textLayer_;
  mg.lookAt = lookAt_;
  g_fontR = fontR_;
  g_fontG = fontG_;
  g_fontB = fontB_;
}
