// engine_internal.h — what the engine's own files share: the backend record,
// the mapping from design units to pixels, and the entry points each file
// offers the others. Only files in this folder include it.
#pragma once

#include <cmath>
#include <cstdint>

#include "shell/engine/engine.h"

// The SDL types the record holds, by name only: the web backend shares this
// record and the SDL-free files of this folder without SDL.
struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;

namespace eng {

constexpr int kPathCap = kEngPathCap;

// Which renderer a cached texture belongs to: the window's or the offscreen
// software one used for snapshots. Each keeps its own textures.
enum RenderSlot : int { kSlotWindow = 0, kSlotOffscreen = 1, kSlotCount = 2 };

// The backend record. Owned by engine_core.cpp; zeroed by Eng_Shutdown.
struct Backend {
  bool initialised = false;
  bool headless = false;
  bool mute = false;
  bool fullscreen = false;
  char dataDir[kPathCap] = {};
  char saveDir[kPathCap] = {};
  char title[128] = {};
  bool hasPosition = false;
  int windowX = 0, windowY = 0;
  bool windowChanged = false;

  SDL_Window* window = nullptr;
  SDL_Renderer* windowRenderer = nullptr;
  SDL_Surface* offscreen = nullptr;
  SDL_Renderer* offscreenRenderer = nullptr;

  int pixelW = 0, pixelH = 0;    // headless surface; the window asks SDL
  int designW = 0, designH = 0;  // 0 until the game sets them
  double interval = 1.0 / 60.0;
  bool paused = false;
  bool animationStopped = false;
  bool quit = false;
  long frame = 0;
  double clockSeconds = 0;     // clock handed to the frames so far (Eng_ClockSeconds)
  float clearR = 0, clearG = 0, clearB = 0, clearA = 1;
  EngHandlers handlers;
};
extern Backend g_backend;

// One audio request into the trace that Eng_AudioEvent reads
// (audio_trace.cpp); every backend traces each request it is given.
void AudioTrace_Add(const char* kind, const char* name, float volume);

// Design units -> pixels for one render target: the design area is scaled to
// fit and centred, bars outside it stay black.
struct Viewport {
  float scale = 1, offsetX = 0, offsetY = 0;
  float designW = 0, designH = 0;
  int pixelW = 0, pixelH = 0;
};
Viewport MakeViewport(int pixelW, int pixelH);
inline float ToPixelX(const Viewport& v, float x) { return v.offsetX + x * v.scale; }
inline float ToPixelY(const Viewport& v, float yUp) { return v.offsetY + (v.designH - yUp) * v.scale; }

// A sprite's picture in pixels, as both drawing backends place it: its size,
// the anchor inside it (measured from its top left, the point it turns
// about) and its mirroring; a negative scale mirrors it about the anchor.
struct SpriteBox {
  float w, h;
  float anchorX, anchorY;
  bool flipX, flipY;
};
inline SpriteBox BoxOfSprite(const Viewport& view, const EngSprite& s) {
  float ax = s.anchorX, ay = s.anchorY;
  bool flipX = s.flipX, flipY = s.flipY;
  if (s.scaleX < 0) {
    ax = 1 - ax;
    flipX = !flipX;
  }
  if (s.scaleY < 0) {
    ay = 1 - ay;
    flipY = !flipY;
  }
  const float w = static_cast<float>(s.srcW) * std::fabs(s.scaleX) * view.scale;
  const float h = static_cast<float>(s.srcH) * std::fabs(s.scaleY) * view.scale;
  return {w, h, ax * w, (1 - ay) * h, flipX, flipY};
}

// director.cpp: the start-up and frame steps every backend shares.
// Checks the directories and fills the record from the config (false: refused).
bool Core_Configure(const EngineConfig& config);
// Input, frame hook, timers, draw hook; false when the game quit this frame.
bool Core_RunGameFrame(double dt);
void Core_EndFrame(double dt);
// The backend's time to draw the last picture (Eng_LastDrawSeconds).
void Core_NoteDrawSeconds(double seconds);
// Closes sound, labels, pictures, the offscreen target, the display list,
// the timers and the input, in that order.
void Core_ReleaseAll();
void Window_NoteChanged();

// files.cpp
bool ResolveDataPath(const char* name, char* out, int cap);
bool DataFileExists(const char* name);
// user_dir.cpp (web: the backend's own): a file of the writable directory was
// replaced, so a backend whose disk is not the real one can push it through.
void Files_Replaced();

// scheduler.cpp
void Scheduler_Reset();
void Scheduler_Advance(double dt);

// display_list.cpp
void DisplayList_Reset();
void DisplayList_Render(SDL_Renderer* renderer, RenderSlot slot, const Viewport& view);
int DisplayList_PrepareLabels(const Viewport& view);

// textures.cpp
void Textures_Reset();
void Textures_ForgetRenderer(RenderSlot slot);
void Textures_DrawSprite(SDL_Renderer* renderer, RenderSlot slot, const Viewport& view,
                         const EngSprite& s);

// label_cache.cpp: fonts by name, the cache of rasterised labels and their
// placement, shared by the backends. A cache entry is an index; the backend
// keeps each entry's picture in a table of kLabelEntries.
constexpr int kMaxCachedLabels = 256;
constexpr int kUncachedLabel = kMaxCachedLabels;  // the entry used while the cache is off
constexpr int kLabelEntries = kMaxCachedLabels + 1;
void Labels_Reset();
void Labels_EndPass();
bool Labels_Prepare(const Viewport& view, const EngLabel& label);
// The label's entry with its picture's size in pixels, or -1 when it has
// nothing to show.
int Labels_Find(const Viewport& view, const EngLabel& label, int* w, int* h);
// Where the picture lands in target pixels: cut to the label's box (the cut
// pixels of the picture on each side), and its clip rectangle (y down).
struct LabelPlacement {
  float x = 0, y = 0, w = 0, h = 0;
  float cutL = 0, cutT = 0, cutR = 0, cutB = 0;
  bool clip = false;
  int clipX = 0, clipY = 0, clipW = 0, clipH = 0;
};
// False when nothing of the label is left to draw.
bool Labels_Place(const Viewport& view, const EngLabel& label, int textW, int textH, LabelPlacement* out);
void Labels_NoteMissingFont(const char* name);  // once per name
// Next codepoint of a UTF-8 string; malformed bytes read as themselves.
uint32_t Labels_NextCodepoint(const unsigned char*& p);
long Labels_Pass();  // render passes so far

// What the backend's font engine gives the label cache (labels.cpp,
// web/web_labels.cpp).
struct LabelFont;
bool LabelFont_Ready();
// The face of a data file at a pixel size; nullptr (and noted missing) when
// it cannot be read.
LabelFont* LabelFont_Open(const char* file, int pixelSize);
bool LabelFont_HasGlyph(LabelFont* font, uint32_t codepoint);
void LabelFont_CloseAll();
// White text on clear pixels, wrapped at wrapPx (0 = at line breaks only)
// and aligned 0 left, 1 centre, 2 right; false when nothing was drawn.
bool LabelPicture_Make(int entry, LabelFont* font, const char* text, int pixelSize, int wrapPx, int hAlign,
                       int* w, int* h);
void LabelPicture_Free(int entry);

// labels.cpp
void Labels_ForgetRenderer(RenderSlot slot);
void Labels_Draw(SDL_Renderer* renderer, RenderSlot slot, const Viewport& view,
                 const EngLabel& label);

// audio.cpp
void Audio_Open();
void Audio_Close();

// input_queue.cpp: the queue every backend's events go into, delivered at
// the start of a frame. Kinds are the touch phases and the kEngInput* kinds,
// and the window's close button.
constexpr int kInputClose = kEngInputRestored + 1;
// Render-target pixels (origin top-left) -> design units.
EngTouch Input_DesignPoint(float px, float py);
void Input_PushEvent(int kind);
void Input_PushTouches(int phase, const EngTouch* t, int n);
// Up to five fingers by the backend's id; each change reports all of them.
void Input_FingerDown(long long id, EngTouch at);
void Input_FingerMoved(long long id, EngTouch at);
void Input_FingerUp(long long id, EngTouch at);
// The left mouse button is one finger; moves count while it is down.
void Input_MousePress(EngTouch at);
void Input_MouseDrag(EngTouch at);
void Input_MouseRelease(EngTouch at);
// Wheel notches as a two-finger pinch about the pointer (up zooms in).
void Input_WheelPinch(EngTouch centre, int notches);
void Input_ResetQueue();
void Input_Deliver();

// input.cpp (web: web_input.cpp): the backend's own events.
void Input_Reset();
void Input_PollWindow();
int Pads_Open();
void Pads_Close();

// snapshot.cpp
void Offscreen_Release();

}  // namespace eng
