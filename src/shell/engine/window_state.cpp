// window_state.cpp — the window's placement as the player left it: size,
// position and full screen, for a program that keeps them between runs.
#include <SDL.h>

#include "shell/engine/engine_internal.h"

bool Eng_GetWindowPlacement(EngWindowPlacement* out) {
  const eng::Backend& b = eng::g_backend;
  if (b.window == nullptr || out == nullptr) return false;
  EngWindowPlacement p;
  p.fullscreen = (SDL_GetWindowFlags(b.window) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_FULLSCREEN_DESKTOP)) != 0;
  SDL_GetWindowSize(b.window, &p.w, &p.h);
  SDL_GetWindowPosition(b.window, &p.x, &p.y);
  *out = p;
  return true;
}

void Eng_SetWindowSize(int w, int h) {
  if (eng::g_backend.window != nullptr && w > 0 && h > 0) SDL_SetWindowSize(eng::g_backend.window, w, h);
}
