// director.cpp — what every backend's start-up and frame loop share: the
// backend record and its checked set-up, the order of one frame, the
// mapping from design units to pixels, the clock, the design resolution,
// the pause and stop switches, the window-changed flag and the timer of the
// last picture. A backend adds opening its window or canvas, pacing the
// frames and drawing the picture.
#include <cstdio>
#include <cstring>

#include "shell/engine/engine_internal.h"

namespace eng {

Backend g_backend;

namespace {

double g_drawSeconds = 0;

void CopyText(char* dst, size_t cap, const char* src) { std::snprintf(dst, cap, "%s", src ? src : ""); }

}  // namespace

bool Core_Configure(const EngineConfig& config) {
  // A directory cut to fit its buffer would be another directory.
  const char* const dirs[] = {config.dataDir, config.saveDir};
  for (const char* dir : dirs) {
    if (dir && std::strlen(dir) > static_cast<size_t>(kEngMaxDirLength)) {
      Eng_LogError("directory path of %zu bytes refused; at most %d fit", std::strlen(dir), kEngMaxDirLength);
      return false;
    }
  }
  Backend& b = g_backend;
  b = Backend{};
  b.headless = config.headless;
  b.mute = config.mute || config.headless;
  b.fullscreen = config.fullscreen && !config.headless;
  b.pixelW = config.pixelW > 0 ? config.pixelW : 960;
  b.pixelH = config.pixelH > 0 ? config.pixelH : 640;
  CopyText(b.dataDir, sizeof(b.dataDir), config.dataDir);
  CopyText(b.saveDir, sizeof(b.saveDir), config.saveDir);
  CopyText(b.title, sizeof(b.title), config.title);
  b.hasPosition = config.hasPosition;
  b.windowX = config.windowX;
  b.windowY = config.windowY;
  g_drawSeconds = 0;
  return true;
}

// One frame in the order the game relies on: input, the frame hook, the
// timers, the draw hook. The backend draws the picture after it.
bool Core_RunGameFrame(double dt) {
  Backend& b = g_backend;
  Input_Deliver();
  if (b.quit) return false;
  if (!b.animationStopped) {
    if (b.handlers.frame) b.handlers.frame(b.frame);
    if (!b.paused) Scheduler_Advance(dt);
    if (b.handlers.draw) b.handlers.draw();
  }
  return true;
}

void Core_EndFrame(double dt) {
  g_backend.clockSeconds += dt;
  ++g_backend.frame;
}

void Core_NoteDrawSeconds(double seconds) { g_drawSeconds = seconds; }

void Core_ReleaseAll() {
  Audio_Close();
  Labels_Reset();
  Textures_Reset();
  Offscreen_Release();
  DisplayList_Reset();
  Scheduler_Reset();
  Input_Reset();
  g_drawSeconds = 0;
}

Viewport MakeViewport(int pixelW, int pixelH) {
  const Backend& b = g_backend;
  Viewport v;
  v.pixelW = pixelW;
  v.pixelH = pixelH;
  v.designW = static_cast<float>(b.designW > 0 ? b.designW : pixelW);
  v.designH = static_cast<float>(b.designH > 0 ? b.designH : pixelH);
  if (v.designW <= 0 || v.designH <= 0 || pixelW <= 0 || pixelH <= 0) return v;
  const float sx = static_cast<float>(pixelW) / v.designW;
  const float sy = static_cast<float>(pixelH) / v.designH;
  v.scale = sx < sy ? sx : sy;
  v.offsetX = (static_cast<float>(pixelW) - v.designW * v.scale) * 0.5f;
  v.offsetY = (static_cast<float>(pixelH) - v.designH * v.scale) * 0.5f;
  return v;
}

void Window_NoteChanged() { g_backend.windowChanged = true; }

}  // namespace eng

using eng::g_backend;

void Eng_Quit() { g_backend.quit = true; }
long Eng_FrameCount() { return g_backend.frame; }
double Eng_ClockSeconds() { return g_backend.clockSeconds; }
double Eng_LastDrawSeconds() { return eng::g_drawSeconds; }

void Eng_SetDesignResolution(int w, int h) {
  if (w <= 0 || h <= 0) return;
  g_backend.designW = w;
  g_backend.designH = h;
}

float Eng_WinWidth() {
  return static_cast<float>(g_backend.designW > 0 ? g_backend.designW : Eng_PixelWidth());
}
float Eng_WinHeight() {
  return static_cast<float>(g_backend.designH > 0 ? g_backend.designH : Eng_PixelHeight());
}

void Eng_SetAnimationInterval(double seconds) {
  if (seconds > 0) g_backend.interval = seconds;
}
double Eng_AnimationInterval() { return g_backend.interval; }
void Eng_Pause() { g_backend.paused = true; }
void Eng_Resume() { g_backend.paused = false; }
bool Eng_IsPaused() { return g_backend.paused; }
void Eng_StopAnimation() { g_backend.animationStopped = true; }
void Eng_StartAnimation() { g_backend.animationStopped = false; }

void Eng_SetClearColor(float r, float g, float b, float a) {
  g_backend.clearR = r;
  g_backend.clearG = g;
  g_backend.clearB = b;
  g_backend.clearA = a;
}

bool Eng_TakeWindowChanged() {
  const bool changed = g_backend.windowChanged;
  g_backend.windowChanged = false;
  return changed;
}
