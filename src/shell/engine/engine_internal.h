// engine_internal.h — what the engine's own files share: the backend record,
// the mapping from design units to pixels, and the entry points each file
// offers the others. Only files in this folder include it.
#pragma once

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

// labels.cpp
void Labels_Reset();
void Labels_ForgetRenderer(RenderSlot slot);
void Labels_Draw(SDL_Renderer* renderer, RenderSlot slot, const Viewport& view,
                 const EngLabel& label);
bool Labels_Prepare(const Viewport& view, const EngLabel& label);
void Labels_EndPass();

// audio.cpp
void Audio_Open();
void Audio_Close();

// input.cpp
void Input_Reset();
void Input_PollWindow();
void Input_Deliver();
int Pads_Open();
void Pads_Close();

// window_state.cpp
void Window_NoteChanged();

// snapshot.cpp
void Offscreen_Release();

}  // namespace eng
